#include "app/ui_button_tavvo.h"

#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"

namespace salon {

void UIButton_Tavvo::Start() {
  if (!selfButton) selfButton = GetComponent<platform::Button>();
  if (!selfButton) return;
  selfButton->onClick.Add(this, &UIButton_Tavvo::OnClickButton);
  subscribed_ = selfButton;
}

void UIButton_Tavvo::OnDestroy() {
  if (subscribed_) subscribed_->onClick.Remove(this, &UIButton_Tavvo::OnClickButton);
}

void UIButton_Tavvo::OnClickButton() {
  const float now = platform::Time::realtimeSinceStartup();
  if (now < timer + disableDoubleClickTime) return;
  timer = now;
  platform::Transform* t = transform();
  if (UsePunchMove)
    Punch(movePunch_,
          platform::Tween::PunchPosition(t, moveVector, moveDuration, moveVibrato, moveElasticity,
                                         false),
          moveDelay);
  if (UsePunchRotate)
    Punch(rotatePunch_,
          platform::Tween::PunchRotation(t, rotateVector, rotateDuration, rotateVibrato,
                                         rotateElasticity),
          rotateDelay);
  if (UsePunchScale)
    Punch(scalePunch_,
          platform::Tween::PunchScale(t, scaleVector, scaleDuration, scaleVibrato, scaleElasticity),
          scaleDelay);
  onClickEvent.Raise(clickSound);
}

// A punch ends exactly where it started; finishing the previous one first keeps a quick second
// press from taking a mid-swing value as its rest and leaving the button off its place.
void UIButton_Tavvo::Punch(platform::Tween& running, platform::Tween next, float delay) {
  if (running.IsActive()) running.Kill(true);
  next.SetDelay(delay);
  running = next;
}

void UIButton_Tavvo::SetInteractable(bool flag) {
  if (!selfButton) selfButton = GetComponent<platform::Button>();
  if (selfButton) selfButton->interactable = flag;
}

}  // namespace salon
