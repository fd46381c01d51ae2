// Moves an object down below a notch: by the part of the screen above the safe area (less the
// 100 pixels every layout already keeps free when the notch is taller) plus an extra offset.
#pragma once

#include "platform/core/component.h"

namespace salon {

class SafeAreaSupport : public platform::Component {
 public:
  float adjustAmount = 0;

  void Start() override;

  // How far Start moves the object down on a screen of this height with this safe-area top.
  static float OffsetFor(float screenHeight, float safeAreaTop, float adjustAmount);
};

}  // namespace salon
