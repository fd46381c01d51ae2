// A grown-up check before the game sends the player out of it (to a store page or the web): the
// button must be held for three seconds without letting go. Letting go early starts over; the
// close button gives up. Small children rarely hold on that long, and a grown-up knows to.
#pragma once

#include <functional>
#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"

namespace salon {

class ParentalGate : public platform::Component {
 public:
  static constexpr float kHoldSeconds = 3.0f;

  platform::Ref<platform::Button> holdButton;
  platform::Ref<platform::Button> closeButton;
  // Grows from nothing to its full width while the button is held.
  platform::Ref<platform::RectTransform> fill;
  float fillWidth = 0;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // Shows the gate; `passed` runs once the button was held long enough (not when given up).
  void Ask(std::function<void()> passed);
  void Cancel();
  bool isAsking() const { return static_cast<bool>(passed_); }
  float held() const { return held_; }

 private:
  void ShowFill();

  std::function<void()> passed_;
  float held_ = 0;
  platform::EventToken closeToken_ = 0;
};

}  // namespace salon
