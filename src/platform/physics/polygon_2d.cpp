/*
 * Cuts an outline into convex pieces with a limited number of corners. ConvexPieces drops useless
 * points, turns the outline counter-clockwise and then takes one of three routes: a convex outline
 * is split into fans, a self-crossing one is replaced by its hull, and the rest is ear-clipped
 * into triangles. The ear and triangle tests read a positive cross product as a left turn, so the
 * winding must be settled before them. No state is kept between calls.
 */
#include "platform/physics/polygon_2d.h"

#include <algorithm>
#include <cmath>

namespace platform::polygon2d {

namespace {

// Twice the signed area of triangle o, a, b: positive for a left turn. (0,0), (1,0), (1,1) gives
// 1.
float Cross(Vector2 o, Vector2 a, Vector2 b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Repeated neighbours and points on a straight line through their neighbours add nothing and
// upset the convexity and ear tests.
std::vector<Vector2> Clean(const std::vector<Vector2>& in) {
  std::vector<Vector2> pts;
  for (Vector2 p : in) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
    if (!pts.empty() && (pts.back() - p).sqrMagnitude() < 1e-12f) continue;
    pts.push_back(p);
  }
  while (pts.size() > 1 && (pts.front() - pts.back()).sqrMagnitude() < 1e-12f) pts.pop_back();
  bool changed = true;
  while (changed && pts.size() >= 3) {
    changed = false;
    for (size_t i = 0; i < pts.size() && pts.size() >= 3; ++i) {
      Vector2 a = pts[(i + pts.size() - 1) % pts.size()], b = pts[i], c = pts[(i + 1) % pts.size()];
      // The cross product grows with length squared, so the tolerance does too: edges of length 10
      // give a scale of 100 and a limit of 1e-5.
      float scale = std::max({(b - a).sqrMagnitude(), (c - b).sqrMagnitude(), 1e-12f});
      if (std::fabs(Cross(a, b, c)) <= 1e-7f * scale) {
        // The next point slides into slot i and is skipped by ++i; the outer loop repeats until a
        // whole pass removes nothing.
        pts.erase(pts.begin() + static_cast<long>(i));
        changed = true;
      }
    }
  }
  return pts;
}

// All comparisons are strict, so segments that merely touch or lie along each other do not count
// as crossing.
bool SegmentsCross(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
  float d1 = Cross(c, d, a), d2 = Cross(c, d, b), d3 = Cross(a, b, c), d4 = Cross(a, b, d);
  return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

bool SelfCrossing(const std::vector<Vector2>& p) {
  size_t n = p.size();
  for (size_t i = 0; i < n; ++i)
    for (size_t j = i + 2; j < n; ++j) {
      if (i == 0 && j == n - 1) continue;  // neighbours through the closing edge
      if (SegmentsCross(p[i], p[(i + 1) % n], p[j], p[(j + 1) % n])) return true;
    }
  return false;
}

// Expects a counter-clockwise triangle. Points on its border count as inside.
bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
  return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// Splits a convex counter-clockwise outline into fans of at most maxCorners corners.
void SplitConvex(const std::vector<Vector2>& p, int maxCorners,
                 std::vector<std::vector<Vector2>>& out) {
  // Each fan holds p[0] and up to step + 1 further corners, sharing one with the fan before. Ten
  // corners with a limit of 8 give p0..p7, then p0, p7, p8, p9. A limit of 2 would make step zero
  // and the loop endless.
  size_t n = p.size(), step = static_cast<size_t>(maxCorners) - 2;
  for (size_t start = 1; start + 1 < n; start += step) {
    std::vector<Vector2> piece{p[0]};
    for (size_t i = start; i <= std::min(n - 1, start + step); ++i) piece.push_back(p[i]);
    if (piece.size() >= 3) out.push_back(std::move(piece));
  }
}

}  // namespace

float SignedArea2(const std::vector<Vector2>& pts) {
  float a = 0;
  for (size_t i = 0, n = pts.size(); i < n; ++i) {
    Vector2 p = pts[i], q = pts[(i + 1) % n];
    a += p.x * q.y - q.x * p.y;
  }
  return a;
}

bool IsConvex(const std::vector<Vector2>& in) {
  std::vector<Vector2> p = Clean(in);
  if (p.size() < 3) return false;
  float sign = 0;
  for (size_t i = 0, n = p.size(); i < n; ++i) {
    float c = Cross(p[i], p[(i + 1) % n], p[(i + 2) % n]);
    if (c == 0) continue;
    if (sign == 0) sign = c;
    if ((c > 0) != (sign > 0)) return false;
  }
  // Equal turns are not enough: a five-pointed star drawn in one stroke turns the same way at
  // every corner yet crosses itself.
  return sign != 0 && !SelfCrossing(p);
}

// Builds the lower chain from left to right, then the upper chain back, popping corners that do
// not turn left. Points all on one line end up as two, which callers detect by size.
std::vector<Vector2> ConvexHull(std::vector<Vector2> pts) {
  std::erase_if(pts, [](Vector2 p) { return !std::isfinite(p.x) || !std::isfinite(p.y); });
  std::sort(pts.begin(), pts.end(),
            [](Vector2 a, Vector2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  // unique only removes neighbours, so it relies on the sort above.
  pts.erase(std::unique(pts.begin(), pts.end()), pts.end());
  if (pts.size() < 3) return pts;
  std::vector<Vector2> hull(pts.size() * 2);
  size_t k = 0;
  for (size_t i = 0; i < pts.size(); ++i) {
    while (k >= 2 && Cross(hull[k - 2], hull[k - 1], pts[i]) <= 0) --k;
    hull[k++] = pts[i];
  }
  // t keeps the second pass from popping the finished lower chain.
  for (size_t i = pts.size() - 1, t = k + 1; i > 0; --i) {
    while (k >= t && Cross(hull[k - 2], hull[k - 1], pts[i - 1]) <= 0) --k;
    hull[k++] = pts[i - 1];
  }
  // The upper chain ends on the starting point again; drop that repeat.
  hull.resize(k - 1);
  return hull;
}

std::vector<std::vector<Vector2>> ConvexPieces(const std::vector<Vector2>& outline,
                                               int maxCorners) {
  // Keeps the step in SplitConvex at 1 or more.
  maxCorners = std::max(maxCorners, 3);
  std::vector<std::vector<Vector2>> out;
  std::vector<Vector2> p = Clean(outline);
  if (p.size() < 3) return out;
  if (SignedArea2(p) < 0) std::reverse(p.begin(), p.end());
  if (IsConvex(p)) {
    SplitConvex(p, maxCorners, out);
    return out;
  }
  if (SelfCrossing(p)) {
    std::vector<Vector2> hull = ConvexHull(p);
    if (hull.size() >= 3) SplitConvex(hull, maxCorners, out);
    return out;
  }
  // Ear clipping: outlines here are a few dozen corners at most.
  std::vector<Vector2> rest = p;
  // Each round cuts off one corner or returns, so the loop ends.
  while (rest.size() > 3) {
    size_t n = rest.size();
    bool clipped = false;
    for (size_t i = 0; i < n; ++i) {
      Vector2 a = rest[(i + n - 1) % n], b = rest[i], c = rest[(i + 1) % n];
      if (Cross(a, b, c) <= 0) continue;  // reflex corner
      bool inside = false;
      for (size_t j = 0; j < n && !inside; ++j) {
        // The ear's own corners lie on its border and would count as inside.
        if (j == i || j == (i + n - 1) % n || j == (i + 1) % n) continue;
        inside = InTriangle(rest[j], a, b, c);
      }
      if (inside) continue;
      out.push_back({a, b, c});
      rest.erase(rest.begin() + static_cast<long>(i));
      clipped = true;
      break;
    }
    if (!clipped) {
      // Numerically stuck; cover what is left by its hull rather than losing it.
      std::vector<Vector2> hull = ConvexHull(rest);
      if (hull.size() >= 3) SplitConvex(hull, maxCorners, out);
      return out;
    }
  }
  // A remainder without positive area is dropped.
  if (rest.size() == 3 && Cross(rest[0], rest[1], rest[2]) > 0) out.push_back(rest);
  return out;
}

}  // namespace platform::polygon2d
