// Fits a tool bar to the chosen character. The first two entries are the boys' own tools; for a
// girl they go away and every later entry moves up two places (to the parent and local position
// of the entry two before it), so the bar has no gap.
#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"

namespace salon {

class NavigationInitializer : public platform::Component {
 public:
  std::vector<platform::Ref<platform::Transform>> tools;
  std::vector<platform::Vector3> positions;
  std::vector<platform::Ref<platform::Transform>> parents;

  void Awake() override;
};

}  // namespace salon
