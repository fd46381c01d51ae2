/*
 * Builds the scene loader and the sound object, each only while its controller has no live
 * instance, so repeated calls add nothing. The checks rely on the static instances that the
 * controllers claim in Awake.
 */
#include "app/persistent_objects.h"

#include "app/dont_destroy_sound_bg.h"
#include "app/scene_controller.h"
#include "app/sound_controller.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"

namespace salon {

void AddPersistentObjects() {
  using platform::GameObject;
  if (!SceneController::instance)
    GameObject::Create("SceneController")->AddComponent<SceneController>();

  // Already there from an earlier scene: skip building sources that would only remove themselves.
  if (SoundController::instance) return;
  GameObject* sound = GameObject::Create("SoundControl");
  auto* effect = sound->AddComponent<platform::AudioSource>();
  auto* music = sound->AddComponent<platform::AudioSource>();
  // Same name as the mixer parameter MusicController writes for its music volume; both music
  // sources use it.
  music->outputGroup = "musicVolume";
  music->loop = true;
  auto* minigame = sound->AddComponent<platform::AudioSource>();
  minigame->outputGroup = "musicVolume";
  minigame->loop = true;
  auto* controller = sound->AddComponent<SoundController>();
  // PlaySoundEffect drops clips while its source is empty, so these links must be set before
  // effects can play.
  controller->effectAudioSource = effect;
  controller->musicAudioSource = music;
  controller->minigameBGAudioSource = minigame;
  sound->AddComponent<DontDestroySoundBG>();
}

}  // namespace salon
