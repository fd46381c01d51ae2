/*
 * Turns mouse events into a drag: a press sets held_, drag events move the tool under the pointer,
 * and PutBack ends the hold. PutBack is reached on release, from Update when tools may no longer
 * move, and from OnDisable. Del and MoveTool read held() before they count a touch. Apart from the
 * drag, the physics step looks for remaining clumps and shows the sparkle once none is left.
 */
#include "minigames/cleaning/tool_mouse_drag.h"

#include "app/sound_controller.h"
#include "minigames/cleaning/clean_room_controller.h"
#include "platform/audio/audio_source.h"
#include "platform/core/input_state.h"
#include "platform/core/transform.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"

namespace salon {

using platform::Quaternion;
using platform::Vector3;

namespace {

platform::AudioSource* EffectSource() {
  SoundController* sound = SoundController::instance.get();
  return sound ? sound->effectAudioSource.get() : nullptr;
}

// The vacuum's mouth: the box collider on a child object.
platform::BoxCollider2D* Mouth(platform::Transform* t) {
  for (int i = 0; i < t->childCount(); ++i)
    if (auto* box = t->GetChild(i)->gameObject()->GetComponent<platform::BoxCollider2D>())
      return box;
  return nullptr;
}

}  // namespace

bool ToolMouseDrag::isVacuum() const {
  return gameObject()->name() == kVacuum;
}
bool ToolMouseDrag::isSprayer() const {
  return gameObject()->name() == kSprayer;
}
bool ToolMouseDrag::mayMove() const {
  return control && control->OfftoolMove;
}

void ToolMouseDrag::Start() {
  curPos = transform()->position();
  StartRoutine(TakeRestingPlace());
}

// The position read in Start can be older than the room's placing, so it is read again at the end
// of the frame. A tool already held by then is under the finger, and that point must not become
// its resting place.
platform::Routine ToolMouseDrag::TakeRestingPlace() {
  // The room puts its floor tools in place during the first frame.
  co_await platform::EndOfFrame{};
  if (!held_) curPos = transform()->position();
}

void ToolMouseDrag::Update() {
  if (held_ && !mayMove()) PutBack();
}

void ToolMouseDrag::FixedUpdate() {
  // Rebuilt from the tag at each physics step, so the list does not depend on clumps reporting
  // their own removal.
  hairOnFloor.clear();
  for (platform::GameObject* clump : platform::GameObject::FindGameObjectsWithTag(kClumpTag))
    hairOnFloor.emplace_back(clump);
  if (hairOnFloor.empty() && sparkle && !sparkle->activeSelf()) sparkle->SetActive(true);
}

void ToolMouseDrag::OnMouseDown() {
  // A tool that may not move is not taken up at all.
  if (!mayMove()) return;
  if (isVacuum())
    if (platform::AudioSource* fx = EffectSource()) fx->clip = nullptr;
  held_ = true;
}

void ToolMouseDrag::OnMouseDrag() {
  // After a refused press held_ stays false, so the rest of that drag does nothing even if tools
  // may move meanwhile.
  if (!held_ || !mayMove()) return;
  platform::Camera* cam = platform::Camera::main();
  if (!cam) return;
  const Vector3 pointer = platform::Input::mousePosition();
  // The z given here is the depth in front of the camera, so the pointer's own z is not used.
  transform()->SetPosition(cam->ScreenToWorldPoint({pointer.x, pointer.y, distance}));
  transform()->SetRotation(Quaternion::Euler(0, 0, 0));
  if (isSprayer()) {
    if (auto* sr = GetComponent<platform::SpriteRenderer>()) sr->sortingOrder = kSprayerOrderHeld;
    transform()->SetRotation(Quaternion::Euler(0, 0, 180));
  }
  if (isVacuum()) {
    transform()->SetLocalScale({1, 1, 1});
    if (auto* mouth = Mouth(transform())) mouth->SetEnabled(true);
    transform()->SetRotation(Quaternion::Euler(0, 180, 0));
    if (SoundController* sound = SoundController::instance.get()) {
      sound->PlaySoundEffect(clips);
      if (sound->effectAudioSource) sound->effectAudioSource->loop = true;
    }
  }
}

void ToolMouseDrag::OnMouseUp() {
  PutBack();
}

void ToolMouseDrag::PutBack() {
  // Read before held_ is cleared. Releasing after a refused press also comes here, and must not
  // stop the shared effect source, which may be playing another sound.
  const bool wasHeld = held_;
  held_ = false;
  transform()->SetPosition(curPos);
  if (isSprayer()) {
    if (auto* sr = GetComponent<platform::SpriteRenderer>())
      sr->sortingOrder = kSprayerOrderResting;
    transform()->SetRotation(Quaternion::Euler(0, 0, 0));
  }
  if (isVacuum()) {
    if (wasHeld)
      if (platform::AudioSource* fx = EffectSource()) {
        fx->loop = false;
        fx->Stop();
      }
    transform()->SetLocalScale({kVacuumRestingScale, kVacuumRestingScale, 1});
    if (auto* mouth = Mouth(transform())) mouth->SetEnabled(false);
    transform()->SetRotation(Quaternion::Euler(0, 0, kVacuumRestingTurn));
  }
}

void ToolMouseDrag::OnDisable() {
  if (held_) PutBack();
}

}  // namespace salon
