/*
 * Holds an action back until a button has been kept down for kHoldSeconds. Ask stores the action
 * and shows the gate, Update adds up the held time on the unscaled clock, and Cancel forgets the
 * action and hides the gate.
 */
#include "services/parental_gate.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/time.h"

namespace salon {

void ParentalGate::Start() {
  platform::Ref<ParentalGate> self(this);
  if (closeButton)
    closeToken_ = closeButton->onClick.Add([self] {
      if (self) self->Cancel();
    });
}

void ParentalGate::OnDestroy() {
  if (closeButton) closeButton->onClick.Remove(closeToken_);
}

void ParentalGate::Ask(std::function<void()> passed) {
  passed_ = std::move(passed);
  held_ = 0;
  ShowFill();
  gameObject()->SetActive(true);
}

void ParentalGate::Cancel() {
  passed_ = nullptr;
  held_ = 0;
  gameObject()->SetActive(false);
}

void ParentalGate::Update() {
  if (!passed_) return;
  if (holdButton && holdButton->isPressed()) {
    held_ += platform::Time::unscaledDeltaTime();
  } else {
    held_ = 0;
  }
  ShowFill();
  if (held_ < kHoldSeconds) return;
  platform::Log::Info("ParentalGate: passed");
  // Moved out and the gate closed before the call, so an action that calls Ask again is not wiped
  // by Cancel.
  std::function<void()> passed = std::move(passed_);
  Cancel();
  passed();
}

void ParentalGate::ShowFill() {
  if (!fill) return;
  const float part = std::clamp(held_ / kHoldSeconds, 0.0f, 1.0f);
  fill->SetSizeDelta({fillWidth * part, fill->sizeDelta().y});
}

}  // namespace salon
