// The dragging tools: towel, comb and brush pull the node nearest the finger when it moved.
#pragma once

#include "hair/tool_context.h"
#include "hair/touch_frame.h"

namespace salon {
class HairController;
}

namespace salon::hairtools {

// Nearest node to the finger's previous position within `touchRadius` (straight distance), into
// the strand's `touchNodeIndex`, `distanceToTouch` and `isBeingPulled`. Node 0 hands its pull to
// node 1, back strands cannot be grabbed where the face covers them, and every node in reach
// loses its bubble. With `aheadOnly` (the brush) only nodes ahead of the movement count.
void SearchNodeToPull(HairController& strand, const TouchFrame& touch, float touchRadius,
                      bool aheadOnly);
// Hands the drag to node `index`: hair mode or chain mode of its solver.
void PullNode(HairController& strand, int index, platform::Vector2 pull, bool chainMode);

void Towel(HairController& strand, const TouchFrame& touch, const HairToolContext& tools);
void Comb(HairController& strand, const TouchFrame& touch, const HairToolContext& tools);
void Brush(HairController& strand, const TouchFrame& touch, const HairToolContext& tools);

}  // namespace salon::hairtools
