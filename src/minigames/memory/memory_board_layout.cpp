/*
 * Looks up a board's geometry by its number of pairs and picks a level from a weighted draw;
 * neither function keeps state.
 */
#include "minigames/memory/memory_board_layout.h"

namespace salon {

MemoryBoardLayout MemoryLayoutFor(int matchNumber) {
  switch (matchNumber) {
    case 2:
      return {0.9f, 2, 2, std::vector<int>{}, 5, 4, 1.7f, 3.5f};
    case 3:
      return {0.7f, 3, 2, std::vector<int>{}, 4, 5, 1.7f, 3.5f};
    case 4:
      return {0.6f, 3, 3, std::vector<int>{4}, 4, 5, 2.2f, 2.2f};
    case 5:
      // Twelve cells less 4 and 7, the two ends of the middle row, leave ten for five pairs.
      return {0.45f, 3, 4, std::vector<int>{4, 7}, 3, 4, 2.5f, 1.7f};
    default:
      return {0.45f, 3, 4, std::nullopt, 3, 4, 2.5f, 1.7f};
  }
}

const MiniGame_MatchingConfig* PickMatchingLevel(const std::vector<MiniGame_MatchingConfig>& levels,
                                                 int r) {
  for (const auto& level : levels) {
    if (r < level.Weight) return &level;
    r -= level.Weight;
  }
  return nullptr;
}

}  // namespace salon
