// A pointing hand that hides itself a few seconds after it was shown, so it never lingers over
// a tool the child has already found.
#pragma once

#include "platform/core/component.h"

namespace salon {

class HelpingHand : public platform::Component {
 public:
  static constexpr float kShowSeconds = 5.0f;
  // Seconds left before the hand hides itself.
  float timer = kShowSeconds;

  void OnEnable() override;
  void Update() override;
  void SetPosition(float x, float y, float z);
};

}  // namespace salon
