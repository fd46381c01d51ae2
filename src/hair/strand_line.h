// How a strand is drawn: one line through its nodes, made of quadratic curves.
#pragma once

#include "platform/core/math.h"

namespace salon {

// Line points drawn per node segment.
inline constexpr int kStrandLinePointsPerNode = 10;

// The point count that matches q active nodes: 0, 2 for one node, else 10q - 8.
int StrandLinePointCount(int q);

// What a strand's line was drawn from: the same key draws the same points, so the line is kept.
struct StrandLineKey {
  const void* strand = nullptr;  // none: not drawn from a strand's data yet
  unsigned long long changes = 0;
  int activeNodes = 0;
  int lastSegmentPoints = 0;
  int pointCount = 0;
  float pointStep = 0.0f;
  platform::Vector3 root;
  bool operator==(const StrandLineKey&) const = default;
};

// The working points of the curve drawn last (the strand keeps them readable).
struct StrandCurve {
  platform::Vector3 p0, p1, p2, position;
  float t = 0.0f;
};

// Writes the curves of a strand of q >= 2 active nodes into out[2] onward, never at or past
// `count`: for each node i from 1 to q - 1, a quadratic curve from the midpoint of nodes i - 1
// and i over node i to the midpoint of nodes i and i + 1, in 10 steps of `pointStep`. The last
// segment gets only `lastSegmentPoints` points (fewer while it grows). `nodes` holds the q node
// positions and then the tip's.
void WriteStrandCurves(const platform::Vector3* nodes, int q, float pointStep,
                       int lastSegmentPoints, platform::Vector3* out, int count,
                       StrandCurve& curve);

}  // namespace salon
