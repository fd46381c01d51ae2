// The scalp end of a strand. It can turn toward a target like a node's timed turn, without
// the hold; nothing in the salon starts that turn today, so a root keeps its built angle.
#pragma once

#include "platform/core/component.h"

namespace salon {

class HairRoot : public platform::Component {
 public:
  bool isOnUpdateHair = false;
  float intialEulerAngle = 0.0f;
  float targetEulerAngle = 0.0f;
  float timer = 0.0f;

  void Update() override;
  void HairOnWind(float TargetEulerAngle);
  void StopOnWind(float /*TargetEulerAngle*/) { isOnUpdateHair = false; }
  void StopOnSpray() { isOnUpdateHair = false; }
};

}  // namespace salon
