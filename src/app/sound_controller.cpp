/*
 * Claims the persistent instance and plays effects one at a time through a single source.
 */
#include "app/sound_controller.h"

#include "app/persistent_singleton.h"
#include "platform/core/game_object.h"

namespace salon {

void SoundController::Awake() {
  isInstance_ = ClaimPersistentInstance(instance, this);
}

void SoundController::OnDestroy() {
  // A copy rejected in Awake has isInstance_ false, so its removal can't clear the live instance.
  if (isInstance_ && instance.get() == this) instance.reset();
}

void SoundController::PlaySoundEffect(const platform::AudioClipRef& clip) {
  if (!isTurnOnEffect || !effectAudioSource || effectAudioSource->isPlaying()) return;
  effectAudioSource->clip = clip;
  effectAudioSource->Play();
}

}  // namespace salon
