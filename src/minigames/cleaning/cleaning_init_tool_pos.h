// One shelf tool of a room: its outline on the shelf, which can stand in any of the shelf's
// slots, and the tool itself lying somewhere on the floor.
#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"

namespace salon {

class Cleaning_InitToolPos : public platform::Component {
 public:
  // Local positions the outline can take, one per shelf slot.
  std::vector<platform::Vector3> positionList;
  platform::Ref<platform::Transform> shadowTransform;
  platform::Ref<platform::Transform> onGroundTransform;

  // Entry `index` of positionList; entry 0 when `index` is outside the list.
  void SetPositionForShadowTransform(int index);
  void SetPositionForOnGroundTransform(platform::Vector3 position);
};

}  // namespace salon
