/*
 * Takes a spot away under the right tool, along one of two paths chosen by `requireHolding`. A
 * held contact shrinks the spot a little per call until Finish scores and destroys it; a first
 * touch starts a timed fade that does the same at its end. Both paths pass through Cleans and set
 * `finishing_`, so a spot gives its point once.
 */
#include "minigames/cleaning/clean.h"

#include "app/sound_controller.h"
#include "minigames/cleaning/clean_room_controller.h"
#include "minigames/cleaning/cleaning_score_manager.h"
#include "minigames/cleaning/tool_mouse_drag.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/physics/collider_2d.h"
#include "platform/tween/tween.h"

namespace salon {

namespace {

void PlayEffect(const platform::AudioClipRef& clip) {
  if (SoundController* sound = SoundController::instance.get()) sound->PlaySoundEffect(clip);
}

}  // namespace

void Clean::Update() {
  curLocalScale = transform()->localScale();
}

bool Clean::Cleans(platform::Collider2D* other) const {
  if (!other || finishing_ || !other->CompareTag(tagging)) return false;
  if (!control || !control->isLive()) return false;
  // The search goes up through the parents, so a collider on a child of the tool counts as the
  // tool.
  const ToolMouseDrag* tool = other->gameObject()->GetComponentInParent<ToolMouseDrag>();
  return tool && tool->held();
}

void Clean::OnTriggerStay2D(platform::Collider2D* other) {
  if (!requireHolding || !Cleans(other)) return;
  const float seconds = control->cleanMirrorTime;
  if (seconds <= 0) {
    Finish();
    return;
  }
  // The scale drops evenly: with 2 seconds and frames of 0.02 s each call takes off 0.01, so a
  // spot at scale 1 needs about 100 calls.
  const float step = platform::Time::deltaTime() / seconds;
  platform::Vector3 s = transform()->localScale();
  s = {s.x - step, s.y - step, s.z - step};
  transform()->SetLocalScale(s);
  if (s.x <= kGoneScale) Finish();
}

void Clean::Finish() {
  finishing_ = true;
  if (scoreManager) scoreManager->AddPoint();
  if (sparkle) sparkle->SetActive(true);
  // The smudge squeaks clean as it goes.
  PlayEffect(clips);
  platform::Destroy(gameObject());
}

void Clean::OnTriggerEnter2D(platform::Collider2D* other) {
  if (requireHolding || !Cleans(other)) return;
  // Set before the routine starts, as a new touch during the fade would otherwise start a second
  // one.
  finishing_ = true;
  const bool sprayed = other->CompareTag(kSprayerTag);
  platform::Ref<platform::GameObject> mist;
  if (sprayed)
    if (platform::Transform* m = other->transform()->Find("Mist")) mist = m->gameObject();
  StartRoutine(FadeAway(sprayed, mist));
}

platform::Routine Clean::FadeAway(bool sprayed, platform::Ref<platform::GameObject> mist) {
  platform::Tween::Scale(transform(), {0, 0, 1}, kFadeSeconds);
  if (sprayed) {
    PlayEffect(clips);
    if (mist) mist->SetActive(true);
  }
  co_await platform::Wait{kMistSeconds};
  if (sprayed) {
    if (mist) mist->SetActive(false);
    for (auto& tool : {tool7, tool21})
      if (tool && tool->state()) tool->state()->SetAnimation(0, "Idle", true);
  }
  if (sparkle) sparkle->SetActive(true);
  // The 0.8 s above and these 0.2 s make up the full second of the scale tween, so the spot is
  // destroyed as it reaches nothing.
  co_await platform::Wait{kFadeSeconds - kMistSeconds};
  // Decided while it faded, the game no longer takes the point (the score manager says so).
  if (scoreManager) scoreManager->AddPoint();
  platform::Destroy(gameObject());
}

}  // namespace salon
