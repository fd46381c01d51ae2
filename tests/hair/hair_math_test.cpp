/*
 * Holds the vector and angle helpers of hairmath to known results. SignedAngle, Project and SinDeg
 * are checked against hand-worked values, CosSinDeg against the standard library, and
 * SinOfSignedAngle against SinDeg of SignedAngle. That last check is relative, so an error shared
 * by both readings would pass there and has to show up in the tables. Vectors without usable
 * length must give zero.
 */
#include "hair/hair_math.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace salon {
namespace {

using platform::Vector2;

TEST(HairMathTest, SignedAngle) {
  struct Case {
    Vector2 a, b;
    float deg;
  };
  // Counter-clockwise is positive, and exactly opposite vectors give +180, not -180. The last pair
  // is at right angles but too short to measure, so it counts as 0.
  const std::vector<Case> cases = {
      {{1, 0}, {0, 1}, 90},   {{0, 1}, {1, 0}, -90},       {{1, 0}, {-1, 0}, 180},
      {{0, -1}, {0, 1}, 180}, {{1, 0}, {2, 0}, 0},         {{1, 0}, {1, -1}, -45},
      {{0, 0}, {1, 0}, 0},    {{1e-9f, 0}, {0, 1e-9f}, 0},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(hairmath::SignedAngle(c.a, c.b), c.deg, 1e-4) << c.a.x << "," << c.a.y;
}

TEST(HairMathTest, Projection) {
  EXPECT_EQ(hairmath::Project({3, 4}, {2, 0}), (Vector2{3, 0}));
  EXPECT_EQ(hairmath::Project({3, 4}, {0, -1}), (Vector2{0, 4}));
  EXPECT_EQ(hairmath::Project({3, 4}, {0, 0}), (Vector2{0, 0}));
  // The square of this length is a quarter of the smallest normal float, so the direction counts
  // as having none; dividing by that square would give about 3 instead of 0.
  const float tiny = std::sqrt(std::numeric_limits<float>::min()) * 0.5f;
  EXPECT_EQ(hairmath::Project({3, 4}, {tiny, 0}), (Vector2{0, 0}));
}

TEST(HairMathTest, SineOfDegrees) {
  EXPECT_NEAR(hairmath::SinDeg(90), 1.0f, 1e-6);
  EXPECT_NEAR(hairmath::SinDeg(-30), -0.5f, 1e-6);
  EXPECT_NEAR(hairmath::SinDeg(180), 0.0f, 1e-6);
}

TEST(HairMathTest, SineOfTheSignedAngleMatchesTheTwoStepReading) {
  const std::vector<std::pair<Vector2, Vector2>> cases = {
      {{0, 1}, {0, -1}},        {{1, 0}, {0, -1}}, {{-1, 0.2f}, {0, -1}}, {{0.3f, -2}, {0.31f, -2}},
      {{1, 1}, {-1, -1.0001f}}, {{0, 0}, {1, 0}},  {{2, -1}, {-1, 3}},
  };
  for (const auto& [a, b] : cases)
    EXPECT_NEAR(hairmath::SinOfSignedAngle(a, b), hairmath::SinDeg(hairmath::SignedAngle(a, b)),
                2e-7)
        << a.x << "," << a.y << " " << b.x << "," << b.y;
  // Hanging straight: the strand's pi leaves a residue far below anything visible.
  EXPECT_NEAR(hairmath::SinOfSignedAngle({0, 1}, {0, -1}), 0.0f, 1e-7);
}

TEST(HairMathTest, CosSinDegMatchesTheLibraryEverywhere) {
  double worst = 0;
  for (float a = -1000.0f; a <= 1000.0f; a += 0.37f) {
    const Vector2 cs = hairmath::CosSinDeg(a);
    const double r = static_cast<double>(a) * 3.14159265358979323846 / 180.0;
    worst = std::max(worst, std::fabs(cs.x - std::cos(r)));
    worst = std::max(worst, std::fabs(cs.y - std::sin(r)));
  }
  EXPECT_LT(worst, 4e-7);
  // Quarter turns land exactly.
  struct Case {
    float deg;
    Vector2 cs;
  };
  const std::vector<Case> cases = {{0, {1, 0}},    {90, {0, 1}},   {180, {-1, 0}},
                                   {270, {0, -1}}, {-90, {0, -1}}, {360, {1, 0}}};
  // Compared exactly, because the cosine of 90 degrees taken through rounded radians leaves a tiny
  // residue instead of 0.
  for (const Case& c : cases) {
    EXPECT_EQ(hairmath::CosSinDeg(c.deg).x, c.cs.x) << c.deg;
    EXPECT_EQ(hairmath::CosSinDeg(c.deg).y, c.cs.y) << c.deg;
  }
}

}  // namespace
}  // namespace salon
