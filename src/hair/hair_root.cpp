/*
 * Sweeps the root's local angle linearly to a target over half a second.
 */
#include "hair/hair_root.h"

#include "platform/core/time.h"
#include "platform/core/transform.h"

namespace salon {

void HairRoot::Update() {
  if (timer > 0.5f) return;
  timer += platform::Time::deltaTime();
  if (isOnUpdateHair)
    transform()->SetLocalZAngle(intialEulerAngle +
                                (targetEulerAngle - intialEulerAngle) * timer * 2.0f);
}

void HairRoot::HairOnWind(float TargetEulerAngle) {
  const float a = transform()->LocalZAngle();
  isOnUpdateHair = true;
  timer = 0.0f;
  intialEulerAngle = a;
  // From 350 to 10 the target becomes 370, a turn of 20 degrees forward instead of 340 back.
  targetEulerAngle = (a - TargetEulerAngle > 180.0f) ? TargetEulerAngle + 360.0f : TargetEulerAngle;
}

}  // namespace salon
