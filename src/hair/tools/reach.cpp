/*
 * Measures how far a strand's nodes lie from the finger and finds the first one in reach, walking
 * from node 0 and skipping empty slots.
 */
#include "hair/tools/reach.h"

#include <algorithm>
#include <cmath>

#include "hair/hair_controller.h"

namespace salon::hairtools {

int ActiveNodeCount(const HairController& strand) {
  return std::min(strand.currentHairNodeQty, static_cast<int>(strand.hairNodeList.size()));
}

float SumDistance(const HairController& strand, int nodeIndex, platform::Vector2 finger) {
  const platform::Vector3 p = strand.NodePosition(nodeIndex);
  return std::fabs(p.x - finger.x) + std::fabs(p.y - finger.y);
}

int FirstNodeInReach(const HairController& strand, platform::Vector2 finger, float reach) {
  const int q = ActiveNodeCount(strand);
  for (int i = 0; i < q; ++i) {
    if (!strand.hairNodeList[static_cast<size_t>(i)]) continue;
    if (SumDistance(strand, i, finger) < reach) return i;
  }
  return -1;
}

}  // namespace salon::hairtools
