/*
 * Passes match and mismatch clips to the shared SoundController, if there is one; a delayed clip
 * instead plays on the source its caller hands in.
 */
#include "minigames/memory/memory_sound_manager.h"

#include "app/sound_controller.h"
#include "platform/core/game_object.h"

namespace salon {

void MemorySoundManager::Awake() {
  if (instance && instance.get() != this) {
    platform::Destroy(gameObject());
    return;
  }
  instance = this;
  isInstance_ = true;
}

void MemorySoundManager::OnDestroy() {
  // A duplicate removed by Awake is destroyed too; the test keeps it from unregistering the copy
  // still in use.
  if (isInstance_ && instance.get() == this) instance.reset();
}

void MemorySoundManager::PlayCorrectSound() {
  PlaySound(clipTrue);
}

void MemorySoundManager::PlayWrongSound() {
  PlaySound(clipWrong);
}

void MemorySoundManager::PlaySound(const platform::AudioClipRef& clip) {
  if (SoundController* sound = SoundController::instance.get()) sound->PlaySoundEffect(clip);
}

void MemorySoundManager::PlayDelayedClip(float delay, platform::Ref<platform::AudioSource> source) {
  StartRoutine(Delayed(delay, std::move(source)));
}

platform::Routine MemorySoundManager::Delayed(float delay,
                                              platform::Ref<platform::AudioSource> source) {
  co_await platform::Wait{delay};
  // The source may be gone after the wait.
  if (source) source->Play();
}

}  // namespace salon
