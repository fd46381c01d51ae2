// Keeps its object at a hundred times the scale of a UI rectangle, so that a world-space effect
// can follow a UI element's scale tween.
#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/ui/rect_transform.h"

namespace salon {

class GetPos : public platform::Component {
 public:
  platform::Ref<platform::RectTransform> pos;

  void Update() override;
};

}  // namespace salon
