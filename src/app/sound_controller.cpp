#include "app/sound_controller.h"

#include "platform/core/game_object.h"

namespace salon {

void SoundController::Awake() {
  if (instance && instance.get() != this) {
    platform::Destroy(gameObject());
    return;
  }
  instance = this;
  isInstance_ = true;
  platform::DontDestroyOnLoad(gameObject());
}

void SoundController::OnDestroy() {
  if (isInstance_ && instance.get() == this) instance.reset();
}

void SoundController::PlaySoundEffect(const platform::AudioClipRef& clip) {
  if (!isTurnOnEffect || !effectAudioSource || effectAudioSource->isPlaying()) return;
  effectAudioSource->clip = clip;
  effectAudioSource->Play();
}

}  // namespace salon
