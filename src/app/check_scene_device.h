// Keeps a UI rectangle inside the device's safe area (clear of notches and rounded corners) by
// hanging its anchors on the safe-area rectangle.
#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/ui/rect_transform.h"

namespace salon {

class CheckSceneDevice : public platform::Component {
 public:
  platform::Ref<platform::RectTransform> safeAreaTransform;

  void Awake() override;
  void OnRectTransformDimensionsChange() override;

  void ApplySafeArea();
};

}  // namespace salon
