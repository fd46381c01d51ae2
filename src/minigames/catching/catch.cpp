/*
 * Keeps the tweezers' catch state in the catch point's skeleton: mask interaction None means a bug
 * is carried, VisibleInsideMask means empty, so the picture and the state cannot disagree. A
 * trigger contact destroys the touched bug and dresses the skeleton in its skin. Collisions with
 * the bugs gathered in pr are then ignored until Empty restores them.
 */
#include "minigames/catching/catch.h"

#include "app/sound_controller.h"
#include "minigames/catching/catching_controller.h"
#include "minigames/catching/destroy_bug.h"
#include "platform/physics/collider_2d.h"
#include "platform/skeleton/skeleton_animation.h"

namespace salon {

using platform::GameObject;
using platform::SpriteMaskInteraction;

platform::SkeletonAnimation* Catch::Skeleton() const {
  return catchPoint ? catchPoint->GetComponent<platform::SkeletonAnimation>() : nullptr;
}

platform::CircleCollider2D* Catch::Collider() const {
  return catchPoint ? catchPoint->GetComponent<platform::CircleCollider2D>() : nullptr;
}

void Catch::FixedUpdate() {
  pr.clear();
  for (GameObject* go : GameObject::FindGameObjectsWithTag(CatchingController::kCatchTag))
    pr.emplace_back(go);
}

bool Catch::CanBePickedUp(const GameObject& bug) {
  // The catch point carries the same tag, but its order of 9 fails the test for 7 below, as does a
  // vanishing bug's 5.
  if (!bug.CompareTag(CatchingController::kCatchTag)) return false;
  auto* skeleton = bug.GetComponent<platform::SkeletonAnimation>();
  return skeleton && skeleton->maskInteraction == SpriteMaskInteraction::None &&
         skeleton->sortingOrder == DestroyBug::kLiveOrder;
}

bool Catch::loaded() const {
  platform::SkeletonAnimation* skeleton = Skeleton();
  return skeleton && skeleton->maskInteraction == SpriteMaskInteraction::None;
}

std::string Catch::carriedSkin() const {
  platform::SkeletonAnimation* skeleton = Skeleton();
  return skeleton ? skeleton->initialSkinName : std::string();
}

void Catch::OnTriggerEnter2D(platform::Collider2D* other) {
  GameObject* bug = other ? other->gameObject() : nullptr;
  // Carrying one bug, the tweezers take no other, not even one that appeared after the catch.
  if (!bug || bug == catchPoint.get() || loaded() || !CanBePickedUp(*bug)) return;
  auto* caught = bug->GetComponent<platform::SkeletonAnimation>();
  // Copied before Destroy, because the skin name belongs to the bug's own skeleton.
  const std::string bugSkin = caught->initialSkinName;
  platform::Destroy(bug);
  platform::SkeletonAnimation* skeleton = Skeleton();
  if (!skeleton) return;
  // Any name other than Green or Red becomes Yellow.
  const std::string skin = bugSkin == "Green" ? "Green" : bugSkin == "Red" ? "Red" : "Yellow";
  skeleton->SetSkin(skin);
  // carriedSkin() reads this field, so it has to follow the skin set above.
  skeleton->initialSkinName = skin;
  skeleton->SetSlotsToSetupPose();
  skeleton->maskInteraction = SpriteMaskInteraction::None;
  SetIgnoreBugs(true);
  if (SoundController* sound = SoundController::instance.get()) sound->PlaySoundEffect(clips);
}

void Catch::SetIgnoreBugs(bool ignore) {
  platform::CircleCollider2D* mine = Collider();
  if (!mine) return;
  // Covers just the bugs seen at the last physics step; for later arrivals the loaded() test in
  // OnTriggerEnter2D does the refusing.
  for (const auto& go : pr) {
    if (!go || go.get() == catchPoint.get() || !go->CompareTag(CatchingController::kCatchTag))
      continue;
    if (auto* theirs = go->GetComponent<platform::CircleCollider2D>())
      platform::Physics2D::IgnoreCollision(mine, theirs, ignore);
  }
}

void Catch::Empty() {
  if (platform::SkeletonAnimation* skeleton = Skeleton())
    skeleton->maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
  // Must undo what the catch set, or bugs ignored then would stay untouchable for the next try.
  SetIgnoreBugs(false);
}

}  // namespace salon
