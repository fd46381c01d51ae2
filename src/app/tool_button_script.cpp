/*
 * Ties a tool button to the tutorial and to the globally picked tool. Start subscribes to the
 * button and to the flow controller's step broadcast, and during the tutorial each broadcast sets
 * whether the button is pressable. A press records the tool; in the clean and cut scenes it can
 * also play particles and store the tutorial step.
 */
#include "app/tool_button_script.h"

#include "app/coroutine_helper.h"
#include "app/flow_controller.h"
#include "app/game_logger.h"
#include "platform/storage/settings_store.h"

namespace salon {

void ToolButtonScript::Start() {
  if (toolButton) {
    clickToken_ = toolButton->onClick.Add([this] { OnClickButton(); });
    subscribedButton_ = toolButton;
  }
  if (flowController) {
    flowController->SetActiveButton.Add(this, &ToolButtonScript::SetActiveButton);
    subscribedFlow_ = flowController;
  }
}

void ToolButtonScript::OnDestroy() {
  Unsubscribe();
}

void ToolButtonScript::Unsubscribe() {
  if (subscribedButton_) subscribedButton_->onClick.Remove(clickToken_);
  if (subscribedFlow_)
    subscribedFlow_->SetActiveButton.Remove(this, &ToolButtonScript::SetActiveButton);
  // With both references empty, a second call finds nothing to remove.
  subscribedButton_.reset();
  subscribedFlow_.reset();
}

bool ToolButtonScript::TutorialFinished(int step) {
  // Steps above 100 count as finished in every scene. Otherwise step 5 of the clean scene is still
  // tutorial and 6 is past it; in the cut scene the same holds for 18 and 19.
  if (step > 100) return true;
  if (GlobalValue::currentScene == SceneType::CLEAN_SCENE && step > 5) return true;
  if (GlobalValue::currentScene == SceneType::CUT_SCENE && step > 18) return true;
  return false;
}

void ToolButtonScript::SetActiveButton(int step) {
  if (!GlobalValue::isOnTutorialMode) return;
  if (TutorialFinished(step)) {
    if (toolButton) toolButton->interactable = true;
    return;
  }
  const bool current = step == static_cast<int>(toolType);
  if (current && hand) hand->SetActive(true);
  if (toolButton) toolButton->interactable = current;
}

void ToolButtonScript::OnClickButton() {
  // Compared before the assignment below, so pressing the tool already picked isn't logged again.
  if (GlobalValue::CurrentPickedTool != toolType)
    GameLogger::DisplayCurrentTool(ToString(toolType));
  GlobalValue::CurrentPickedTool = toolType;
  if (toolType == ToolEnum::Tool_Colors) GlobalValue::IsOpenColorBoard = true;
  if (GlobalValue::currentScene != SceneType::CLEAN_SCENE &&
      GlobalValue::currentScene != SceneType::CUT_SCENE)
    return;
  if (chosenParticle && !chosenParticle->isPlaying()) StartRoutine(PlayChosenParticle());
  const int saved = platform::Settings::GetInt(GlobalValue::CurrentToolStepTutorial, 0);
  // The stored step never goes down here: with 3 saved, a tool numbered 2 changes nothing, while
  // one numbered 3 or 5 stores its own number.
  if (static_cast<int>(toolType) >= saved) {
    // Picking the tool is not the step yet: the step is reached once the tool touches the hair,
    // so the hand moves over to the hair.
    platform::Settings::SetInt(GlobalValue::CurrentToolStepTutorial, static_cast<int>(toolType));
    if (flowController) flowController->SetHandOnHair();
    if (hand) hand->SetActive(false);
  }
}

platform::Routine ToolButtonScript::PlayChosenParticle() {
  if (chosenParticle) chosenParticle->Play();
  co_await CoroutineHelper::particlePlayTime;
  // Tested again because the particle system may have been destroyed during the wait.
  if (chosenParticle) chosenParticle->Stop();
}

}  // namespace salon
