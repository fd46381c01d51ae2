// Turns its object so that its up direction points at the object named "SoundControl".
#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace salon {

class LookAtZero : public platform::Component {
 public:
  platform::Vector2 targetPos;
  platform::Vector2 dir;
  platform::Vector3 rotateAngle;

  void Start() override;
  void Update() override;
};

}  // namespace salon
