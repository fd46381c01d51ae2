/*
 * Turns the screen's safe area into anchors for the object's own rectangle, on waking and again at
 * each size report.
 */
#include "app/check_scene_device.h"

#include "platform/core/input_state.h"

namespace salon {

void CheckSceneDevice::Awake() {
  safeAreaTransform = platform::RectTransform::Of(gameObject());
  ApplySafeArea();
}

void CheckSceneDevice::OnRectTransformDimensionsChange() {
  ApplySafeArea();
}

void CheckSceneDevice::ApplySafeArea() {
  if (!safeAreaTransform) return;
  const platform::Rect area = platform::Screen::safeArea();
  const float w = static_cast<float>(platform::Screen::width());
  const float h = static_cast<float>(platform::Screen::height());
  // A screen without a size would mean dividing by zero below, so the anchors stay as they are.
  if (w <= 0 || h <= 0) return;
  // Pixels become fractions of the screen: x 100 and width 1800 on a 2000 wide screen give 0.05
  // and 0.95.
  const platform::Vector2 min{area.x / w, area.y / h};
  const platform::Vector2 max{(area.x + area.width) / w, (area.y + area.height) / h};
  // Only a real change is written, so the size report this causes settles at once.
  if (safeAreaTransform->anchorMin() == min && safeAreaTransform->anchorMax() == max) return;
  safeAreaTransform->SetAnchors(min, max);
}

}  // namespace salon
