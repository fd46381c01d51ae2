/*
 * Writes levels to two mixer parameters and keeps one live instance: the first to start claims the
 * static reference, a later one destroys its own object.
 */
#include "app/music_controller.h"

#include "platform/audio/audio_mixer.h"
#include "platform/core/game_object.h"
#include "platform/storage/settings_store.h"

namespace salon {

void MusicController::Start() {
  if (instance && instance.get() != this) {
    platform::Destroy(gameObject());
    return;
  }
  instance = this;
  isInstance_ = true;
}

void MusicController::OnDestroy() {
  // A duplicate turned away in Start never set isInstance_, so destroying it leaves the live
  // reference alone.
  if (isInstance_ && instance.get() == this) instance.reset();
}

// The value reaches the mixer unconverted, on the scale where -80 is silent and 0 is full, and
// isn't saved.
void MusicController::SetMusicVolume(float volume) {
  platform::AudioMixer::SetFloat("musicVolume", volume);
}

void MusicController::SetSFXVolume(float volume) {
  platform::AudioMixer::SetFloat("sfxVolume", volume);
}

void MusicController::OnDisableMusic() {
  platform::AudioMixer::SetFloat("musicVolume", kSilentDecibels);
  platform::AudioMixer::SetFloat("sfxVolume", kSilentDecibels);
  platform::Settings::SetString("MUSIC", "OFF");
}

void MusicController::OnEnableMusic() {
  platform::AudioMixer::SetFloat("musicVolume", kFullDecibels);
  platform::AudioMixer::SetFloat("sfxVolume", kFullDecibels);
  platform::Settings::SetString("MUSIC", "ON");
}

}  // namespace salon
