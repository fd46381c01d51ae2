/*
 * Shifts its object down once, at Start, by the strip above the safe area plus adjustAmount.
 */
#include "app/safe_area_support.h"

#include "platform/core/input_state.h"
#include "platform/core/transform.h"

namespace salon {

float SafeAreaSupport::OffsetFor(float screenHeight, float safeAreaTop, float adjustAmount) {
  float d = screenHeight - safeAreaTop;
  // A strip of 132 pixels counts as 32, while one of 100 or less counts whole.
  if (d > 100) d -= 100;
  return d + adjustAmount;
}

void SafeAreaSupport::Start() {
  const platform::Rect area = platform::Screen::safeArea();
  const float down =
      OffsetFor(static_cast<float>(platform::Screen::height()), area.y + area.height, adjustAmount);
  platform::Vector3 p = transform()->localPosition();
  p.y -= down;
  transform()->SetLocalPosition(p);
}

}  // namespace salon
