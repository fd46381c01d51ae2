// How the hair tools find the nodes under the finger.
#pragma once

#include "platform/core/math.h"

namespace salon {
class HairController;
}

namespace salon::hairtools {

// The active nodes the strand really has: its length, but never past its node list.
int ActiveNodeCount(const HairController& strand);
// |node.x - finger.x| + |node.y - finger.y| for node i of the strand.
float SumDistance(const HairController& strand, int nodeIndex, platform::Vector2 finger);
// The first active node whose sum distance to the finger is below `reach`; -1 for none.
int FirstNodeInReach(const HairController& strand, platform::Vector2 finger, float reach);

}  // namespace salon::hairtools
