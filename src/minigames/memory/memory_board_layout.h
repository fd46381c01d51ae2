// The memory match's board sizes: for each number of pairs the card scale, the grid, the cells
// left empty and the four spacing terms of the layout.
#pragma once

#include <optional>
#include <vector>

#include "minigames/mini_game_configs.h"

namespace salon {

struct MemoryBoardLayout {
  float scale = 1;
  int rows = 0, columns = 0;
  // Cells left empty; nothing means the board keeps the empty cells it had.
  std::optional<std::vector<int>> skipIndexs;
  float a = 0, b = 0, c = 0, d = 0;
};

// 2 to 5 pairs have their own layouts; 6 and any other number share the 3 x 4 one.
MemoryBoardLayout MemoryLayoutFor(int matchNumber);

// The level a draw r in [0, sum of weights) picks: walking the list, the first level with
// r < its weight, r less that weight otherwise. Null when none is picked.
const MiniGame_MatchingConfig* PickMatchingLevel(const std::vector<MiniGame_MatchingConfig>& levels,
                                                 int r);

}  // namespace salon
