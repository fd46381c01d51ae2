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

// How far a comb stroke heading down turns the combed hair towards its own direction, in
// degrees per scene unit the finger moves: a stroke of about one unit lays a lock that stuck out
// sideways along the comb.
inline constexpr float kCombLayDegreesPerUnit = 90.0f;
// Segments within this many degrees of the stroke already run along the comb and are left to the
// drag solver, which bends them into its own smooth arc.
inline constexpr float kCombLayWithinDegrees = 30.0f;
// The comb's teeth lay the hair they catch along a downward stroke: from the scalp down to
// `heldNode`, each segment lying across the stroke (more than kCombLayWithinDegrees off it)
// turns towards `drag` by at most kCombLayDegreesPerUnit x |drag|. The drag solver alone only
// bends the joints next to the finger by their small limits and passes the sideways pull up the
// strand only as far as those joints are bent, so a lock sticking out sideways hardly came down
// under the comb. Strokes not heading down (more than 45 degrees off straight down) leave the
// hair to the solver alone.
void LayAlongCombDown(HairController& strand, int heldNode, platform::Vector2 drag);

void Towel(HairController& strand, const TouchFrame& touch, const HairToolContext& tools);
void Comb(HairController& strand, const TouchFrame& touch, const HairToolContext& tools);
void Brush(HairController& strand, const TouchFrame& touch, const HairToolContext& tools);

}  // namespace salon::hairtools
