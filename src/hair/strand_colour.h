// How a strand is coloured: eight colour slots spread from root to tip.
#pragma once

namespace salon {

inline constexpr int kStrandColourSlots = 8;

// The colour slots the colour tool paints when it touches node `nodeIndex` of a strand of q >= 1
// active nodes in a normal finish: `count` slots from `first`, around the node's place along
// the strand.
struct ColourSlots {
  int first = 0;
  int count = 0;
};
ColourSlots SlotsColouredAt(int nodeIndex, int q);

}  // namespace salon
