/*
 * Fits the hair-cutting game into the shared mini-game protocol. Its hooks work through two
 * pieces: col, whose enabled state decides whether the scissors can be grabbed, and the drop
 * manager, which is told when the game is over.
 */
#include "minigames/cutting/cutting_game_controller.h"

#include "minigames/cutting/game_manager.h"
#include "platform/core/game_object.h"

namespace salon {

using platform::GameObject;

CuttingGameController::CuttingGameController() : MiniGameController(kCuttingGame) {
  differs.characterOptional = true;
  differs.restoreCharacterOnUnloadNow = true;
}

void CuttingGameController::Awake() {
  FindCharacter();
  HideToolCanvas();
  HideSalon();
  // Loaded in Awake so that the settings are there before Start begins the game.
  config = LoadMiniGameConfig<MiniGame_CuttingConfig>(SettingsText());
}

void CuttingGameController::Start() {
  MoveCharacterAside();
  FireworkOff();
  FirstPlayOrStart();
  WireButtons();
}

void CuttingGameController::DelAll() {
  // Both lists are filled afresh from the tags, so entries from an earlier call do not linger.
  allHair.clear();
  allTool.clear();
  for (GameObject* go : GameObject::FindGameObjectsWithTag(kHairTag)) allHair.emplace_back(go);
  for (GameObject* go : GameObject::FindGameObjectsWithTag(kToolTag)) allTool.emplace_back(go);
  for (auto* list : {&allHair, &allTool})
    for (auto& go : *list)
      if (go) platform::Destroy(go.get());
}

void CuttingGameController::StopDrops() {
  if (gameManager) gameManager->GameOver();
}

void CuttingGameController::StartPlaying() {
  if (col) col->SetEnabled(true);
}

void CuttingGameController::SetInputBlocked(bool blocked) {
  if (col) col->SetEnabled(!blocked);
}

void CuttingGameController::FirstStartAfterIntro() {
  if (col) col->SetEnabled(true);
}

// Whatever decided the game, nothing more falls.
void CuttingGameController::OnGameOverExtra(bool /*won*/) {
  StopDrops();
}

void CuttingGameController::OnReplayExtra() {
  StopDrops();
}

void CuttingGameController::OnLeaveExtra() {
  // The drops are stopped first because DelAll finds just the items that exist when it runs.
  StopDrops();
  DelAll();
}

void CuttingGameController::OnUnloadNowExtra() {
  StopDrops();
}

}  // namespace salon
