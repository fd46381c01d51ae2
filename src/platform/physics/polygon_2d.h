// Small polygon helpers for building collider outlines: hulls and cutting outlines into the
// convex pieces of at most eight corners that Box2D accepts.
#pragma once

#include <vector>

#include "platform/core/math.h"

namespace platform::polygon2d {

// Twice the signed area: positive for counter-clockwise outlines.
float SignedArea2(const std::vector<Vector2>& pts);
bool IsConvex(const std::vector<Vector2>& pts);
// Counter-clockwise, without collinear or repeated points. Fewer than 3 points when the input
// spans no area.
std::vector<Vector2> ConvexHull(std::vector<Vector2> pts);
// Convex pieces (counter-clockwise, each of 3 to maxCorners corners) covering a simple outline
// given in either winding. A self-crossing outline falls back to its convex hull.
std::vector<std::vector<Vector2>> ConvexPieces(const std::vector<Vector2>& outline,
                                               int maxCorners = 8);

}  // namespace platform::polygon2d
