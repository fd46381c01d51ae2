// One of the two dirty rooms. Of its shelf tools three are used in a game, each with its outline
// in a different shelf slot and lying in a different place on the floor.
#pragma once

#include <vector>

#include "minigames/cleaning/cleaning_init_tool_pos.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace salon {

class InitRoom : public platform::Component {
 public:
  static constexpr int kToolsUsed = 3;

  std::vector<platform::Ref<Cleaning_InitToolPos>> toolList;
  std::vector<int> randomIndexList{0, 1, 2, 3, 4};
  std::vector<int> randomIndexForGroundList{0, 1, 2, 3, 4};
  // Floor places, local to each tool's object.
  std::vector<platform::Vector3> onGroundPosList;

  void RandomMatchingTool();
};

}  // namespace salon
