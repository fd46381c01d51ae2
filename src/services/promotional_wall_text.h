// The more-games wall's text read into its entries: one section per language, the device's
// language when present, else English. The text may have been downloaded, so it is outside
// input: a text nested deeper or larger than any wall is not read, and a section or entry of
// the wrong shape is left out with a log line while the rest still reads.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "services/item_promotional_wall.h"

namespace salon {

struct WallText {
  // The section read: the asked language's, else "English".
  std::string language;
  std::vector<ItemPromotionalWall> items;
  // How many of the items the wall shows, picked at random (0: all of them).
  int numberOfShownItems = 0;
  // The "more games" entry shown after the items, when the section has one.
  std::optional<ItemPromotionalWall> moreGame;
};

// The largest wall text read (a wall of hundreds of games is a few tens of kilobytes).
inline constexpr std::size_t kMaxWallTextBytes = 4u << 20;
// The most shown items a wall text may ask for.
inline constexpr int kMaxShownWallItems = 1 << 20;

// Nothing (with an error logged) when the text is no wall or has no section to show.
std::optional<WallText> ReadWallText(const std::string& text, const std::string& language);

}  // namespace salon
