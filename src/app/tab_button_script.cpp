/*
 * Links a tab to the tutorial in both directions: a step broadcast by the flow controller sets
 * whether the tab is pressable and may show its hand, and a press hides the hand and sends the
 * tab's number back.
 */
#include "app/tab_button_script.h"

#include "app/flow_controller.h"

namespace salon {

void TabButtonScript::Start() {
  if (toolButton) {
    clickToken_ = toolButton->onClick.Add([this] { OnClickButton(); });
    // Kept apart from the public field, which may be reassigned, so OnDestroy unsubscribes from
    // the button that was actually used.
    subscribedButton_ = toolButton;
  }
  if (flowController) {
    flowController->SetActiveButton.Add(this, &TabButtonScript::SetActiveButton);
    subscribedFlow_ = flowController;
  }
}

void TabButtonScript::OnDestroy() {
  if (subscribedButton_) subscribedButton_->onClick.Remove(clickToken_);
  if (subscribedFlow_)
    subscribedFlow_->SetActiveButton.Remove(this, &TabButtonScript::SetActiveButton);
}

void TabButtonScript::SetActiveButton(int step) {
  if (!GlobalValue::isOnTutorialMode) return;
  // Unlike the tool buttons, tabs know no "past 100" rule: only the scene's last step frees them.
  const bool finished = (GlobalValue::currentScene == SceneType::CLEAN_SCENE && step > 5) ||
                        (GlobalValue::currentScene == SceneType::CUT_SCENE && step > 18);
  // In the cut scene step 18 frees only a tab whose number is 18, while step 19 frees them all.
  bool pressable = finished;
  if (!finished && step == static_cast<int>(toolType)) {
    pressable = true;
    if (hand && !isActivatedInTutorial) hand->SetActive(true);
  }
  if (toolButton) toolButton->interactable = pressable;
}

void TabButtonScript::OnClickButton() {
  if (hand) hand->SetActive(false);
  isActivatedInTutorial = true;
  if (flowController) flowController->SetActiveTools(static_cast<int>(toolType));
}

}  // namespace salon
