#include "minigames/cleaning/clean_room_controller.h"

#include "app/global_value.h"
#include "app/sound_controller.h"
#include "minigames/cleaning/cleanning_count_down.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/storage/settings_store.h"

namespace salon {

CleanRoomController::CleanRoomController() : MiniGameController(kCleaningGame) {
  differs.shadow = ShadowTween::None;
  differs.hideOtherPopup = true;
}

void CleanRoomController::Awake() {
  FindCharacter();
  HideToolCanvas();
  HideSalon();
}

void CleanRoomController::Start() {
  GlobalValue::miniGameClean += 1;
  // The first cleaning game after launch is always the first room.
  int r = 0;
  if (GlobalValue::miniGameClean >= 2) r = platform::Random::Range(0, 2);
  config = LoadMiniGameConfig<MiniGame_CleaningConfig>(SettingsText());
  roomIndex_ = r;
  if (InitRoom* chosen = room[static_cast<size_t>(r)].get()) {
    if (!chosen->gameObject()->activeSelf()) chosen->gameObject()->SetActive(true);
    cleanMirrorTime = r == 0 ? config.CleanMirrorTime_Room0 : config.CleanMirrorTime_Room1;
    chosen->RandomMatchingTool();
  } else {
    platform::Log::Error("Cleanning: room " + std::to_string(r) + " is missing");
  }
  MoveCharacterAside();
  FirstPlayOrStart();
  if (SoundController* sound = SoundController::instance.get();
      sound && sound->effectAudioSource && sound->effectAudioSource->isPlaying()) {
    sound->effectAudioSource->Stop();
    sound->effectAudioSource->loop = false;
  }
  FireworkOff();
  WireButtons();
}

void CleanRoomController::StartClock() {
  if (Clock) Clock->StartCount();
}

void CleanRoomController::StartPlaying() {
  OfftoolMove = true;
  StartClock();
}

void CleanRoomController::SetInputBlocked(bool blocked) {
  // Once decided, the tools stay still whatever the help does.
  OfftoolMove = !blocked && isLive();
}

void CleanRoomController::FirstStartAfterIntro() {
  if (isOver() || (Clock && Clock->isCounting())) return;
  // The key says the help already started a clock once; a copy whose clock never ran starts it
  // all the same, or this game could never be lost.
  if (platform::Settings::GetInt(timeFirrstCount, 0) == 0) {
    platform::Settings::SetInt(timeFirrstCount, 1);
    platform::Settings::Save();
  }
  StartClock();
}

void CleanRoomController::OnGameOverExtra(bool won) {
  if (won && Clock) Clock->StopTime();
  OfftoolMove = false;
}

void CleanRoomController::OnReplayExtra() {
  FireworkOff();
  if (win) win->SetActive(false);
  if (lose) lose->SetActive(false);
}

void CleanRoomController::OnLeaveExtra() {
  for (auto* button : {playAgainButton.get(), doneButton.get(), backButton.get()})
    if (button) button->interactable = false;
}

}  // namespace salon
