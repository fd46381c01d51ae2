// Where a character's hair grows: one anchor per strand (the last 26 carry the back hair) and the
// face circle front strands must not swing into. Set by the character template, not by code.
#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"

namespace salon {

class CharacterReferenceData : public platform::Component {
 public:
  std::vector<platform::Ref<platform::Transform>> listNodeHairPos;
  platform::Ref<platform::Transform> hairCircleColliderPos;
  float hairCircleColliderHardRadius = 0.0f;
  float hairCircleColliderSoftRadius = 0.0f;
};

}  // namespace salon
