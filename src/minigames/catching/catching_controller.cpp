#include "minigames/catching/catching_controller.h"

#include "app/sound_controller.h"
#include "minigames/catching/count_down.h"
#include "minigames/catching/spawn_bug.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider_2d.h"
#include "platform/storage/settings_store.h"

namespace salon {

using platform::GameObject;

CatchingController::CatchingController() : MiniGameController(kCatchingGame) {
  all.reserve(10);
  differs.hideOtherPopup = true;
  differs.shadow = ShadowTween::None;
}

void CatchingController::Awake() {
  FindCharacter();
  HideToolCanvas();
  HideSalon();
  config = LoadMiniGameConfig<MiniGame_CatchingConfig>(SettingsText());
}

void CatchingController::Start() {
  MoveCharacterAside();
  SoundController* sound = SoundController::instance.get();
  if (sound && sound->effectAudioSource && sound->effectAudioSource->isPlaying())
    sound->effectAudioSource->Stop();
  FireworkOff();
  FirstPlayOrStart();
  // The salon's music stays quiet under the game even when music is switched off.
  if (sound && sound->musicAudioSource) sound->musicAudioSource->mute = true;
  WireButtons();
}

void CatchingController::Update() {
  all.clear();
  for (GameObject* go : GameObject::FindGameObjectsWithTag(kCatchTag)) all.emplace_back(go);
}

void CatchingController::StartSpawnersAndClock() {
  if (isOver()) return;
  playStarted_ = true;
  for (auto& spawner : movingBug)
    if (spawner) spawner->StartSpawning();
  if (CountDown* clock = Clock ? Clock->GetComponent<CountDown>() : nullptr) clock->StartCount();
}

void CatchingController::StopSpawnersAndClock() {
  for (auto& spawner : movingBug)
    if (spawner) spawner->StopSpawning();
  if (CountDown* clock = Clock ? Clock->GetComponent<CountDown>() : nullptr) clock->StopTime();
}

void CatchingController::StartPlaying() {
  StartSpawnersAndClock();
}

void CatchingController::SetInputBlocked(bool blocked) {
  if (!tweezers) return;
  if (auto* grip = tweezers->GetComponent<platform::BoxCollider2D>()) grip->SetEnabled(!blocked);
}

void CatchingController::FirstStartAfterIntro() {
  if (platform::Settings::GetInt(playSpawn, 0) == 0) {
    platform::Settings::SetInt(playSpawn, 1);
    platform::Settings::Save();
  }
  // A play still waiting for its start begins here, whatever the key says (a first play whose
  // key was stored earlier would otherwise never start); one already running keeps its rhythm.
  if (!playStarted_) StartSpawnersAndClock();
}

void CatchingController::OnGameOverExtra(bool won) {
  if (tweezers) tweezers->SetActive(false);
  // The last bug's catch or bin sound is still playing when it wins, which would keep the win
  // jingle from starting: the jingle takes over.
  SoundController* sound = SoundController::instance.get();
  if (won && sound && sound->effectAudioSource && sound->effectAudioSource->clip != clips) {
    sound->effectAudioSource->Stop();
    sound->PlaySoundEffect(clips);
    sound->effectAudioSource->loop = true;
  }
  // Whichever way the game ends, no more bugs come and the clock stands.
  StopSpawnersAndClock();
}

void CatchingController::DestroyAllCatchables() {
  for (auto& go : all)
    if (go) platform::Destroy(go.get());
  all.clear();
}

void CatchingController::OnReplayExtra() {
  DestroyAllCatchables();
}

void CatchingController::OnLeaveExtra() {
  if (playAgainButton) playAgainButton->interactable = false;
  if (doneButton) doneButton->interactable = false;
  if (backButton) backButton->interactable = false;
  DestroyAllCatchables();
}

}  // namespace salon
