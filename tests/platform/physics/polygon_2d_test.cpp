/*
 * Checks the splitting of 2D outlines into convex pieces and the building of convex hulls. A table
 * of outlines runs through one parameterised body, which tests each piece by itself and then the
 * sum of the piece areas against the expected area. Plain tests cover outlines that yield nothing
 * and a hull with superfluous points.
 */
#include "platform/physics/polygon_2d.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace platform;
using namespace platform::polygon2d;

namespace {

float Area(const std::vector<Vector2>& p) {
  // SignedArea2 is twice the area, signed by winding, so the sign is dropped and the value halved.
  return std::fabs(SignedArea2(p)) / 2;
}

struct PiecesCase {
  const char* name;
  std::vector<Vector2> outline;
  float area;
};

class Pieces : public ::testing::TestWithParam<PiecesCase> {};

TEST_P(Pieces, CoverTheOutlineWithConvexPiecesOfAtMostEightCorners) {
  const PiecesCase& c = GetParam();
  auto pieces = ConvexPieces(c.outline);
  ASSERT_FALSE(pieces.empty());
  float total = 0;
  for (auto& p : pieces) {
    EXPECT_GE(p.size(), 3u);
    EXPECT_LE(p.size(), 8u);
    EXPECT_TRUE(IsConvex(p));
    EXPECT_GT(SignedArea2(p), 0);  // counter-clockwise
    total += Area(p);
  }
  // A gap between pieces would lower the sum and an overlap would raise it.
  EXPECT_NEAR(total, c.area, 1e-3f);
}

std::vector<Vector2> RegularPolygon(int n, float r) {
  std::vector<Vector2> p;
  for (int i = 0; i < n; ++i) {
    float a = 2 * kPi * i / n;
    p.push_back({r * std::cos(a), r * std::sin(a)});
  }
  return p;
}

// The regular 20-gon of radius 1 has area 20 * 0.5 * sin(18 degrees), about 3.09, and must be
// split because it exceeds eight corners.
INSTANTIATE_TEST_SUITE_P(
    Outlines, Pieces,
    ::testing::Values(
        PiecesCase{"Square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1},
        PiecesCase{"ClockwiseSquare", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, 1},
        PiecesCase{"ConcaveL", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 3},
        PiecesCase{"TwentyCorners", RegularPolygon(20, 1), 20 * 0.5f * std::sin(2 * kPi / 20)},
        PiecesCase{"RepeatedAndCollinear", {{0, 0}, {0.5f, 0}, {1, 0}, {1, 0}, {1, 1}, {0, 1}}, 1},
        // A bow tie crosses itself: its hull stands in for it.
        PiecesCase{"BowTie", {{0, 0}, {1, 1}, {1, 0}, {0, 1}}, 1}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(Polygon2D, DegenerateOutlinesGiveNoPieces) {
  EXPECT_TRUE(ConvexPieces({}).empty());
  EXPECT_TRUE(ConvexPieces({{0, 0}, {1, 1}}).empty());
  EXPECT_TRUE(ConvexPieces({{0, 0}, {1, 1}, {2, 2}}).empty());  // a line
  EXPECT_TRUE(ConvexPieces({{0, 0}, {NAN, 1}, {1, 0}}).empty());
}

TEST(Polygon2D, HullDropsInnerAndCollinearPoints) {
  // (1, 0) lies on the bottom edge and two points lie inside, which leaves the four corners of a 2
  // by 2 square.
  auto hull = ConvexHull({{0, 0}, {2, 0}, {1, 0}, {2, 2}, {0, 2}, {1, 1}, {0.5f, 0.5f}});
  EXPECT_EQ(hull.size(), 4u);
  EXPECT_NEAR(Area(hull), 4, 1e-5f);
  EXPECT_GT(SignedArea2(hull), 0);
}

}  // namespace
