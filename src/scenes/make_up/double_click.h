// A second tap on an accessory within `clickDelta` seconds of the first throws it away: it flies
// off to the right along a curved path and is gone five seconds later. Only in the dressing room.
#pragma once

#include "platform/core/component.h"
#include "platform/core/routine.h"

namespace salon {

class DoubleClick : public platform::Component {
 public:
  static constexpr float kFlySeconds = 0.7f;
  static constexpr float kGoneAfter = 5.0f;

  float clickDelta = 0.35f;
  bool click = false;
  float clickTime = 0;

  void OnMouseDown() override;
  bool isThrown() const { return thrown_; }

 private:
  platform::Routine ThrowAway();
  bool thrown_ = false;
};

}  // namespace salon
