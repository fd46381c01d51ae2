#include "app/flow_controller.h"

#include "app/game_logger.h"
#include "app/global_value.h"
#include "platform/storage/settings_store.h"

namespace salon {

int FlowController::StepAfterReport(int t) {
  // Two reports jump ahead in the tool order: the thinning scissors' (7) leads to the braid, and
  // the first magic tool's (19) past the second magic tool.
  if (t == 7) return 16;
  if (t == 19) return 20;
  return t;
}

void FlowController::SetActiveTools(int t) {
  if (hand) hand->SetActive(false);
  int a = StepAfterReport(t);
  const int saved = platform::Settings::GetInt(GlobalValue::CurrentToolStepTutorial, 0);
  if (a > saved && GlobalValue::isOnTutorialMode)
    GameLogger::DisplayTutorialStep(ToString(static_cast<ToolEnum>(a)));
  // Boys have a razor, girls skip straight to the brush.
  if (a == 9) a = GlobalValue::isCharacterMale() ? 9 : 10;
  if (a < saved) {
    a = saved;
  } else {
    platform::Settings::SetInt(GlobalValue::CurrentToolStepTutorial, a);
    platform::Settings::Save();
  }
  SetActiveButton.Raise(a);
}

void FlowController::SetHandOnHair() {
  if (hand) hand->SetActive(true);
}

}  // namespace salon
