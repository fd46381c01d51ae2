/*
 * Checks that a gradient blends colour and alpha keys independently, holds the end keys outside
 * their range, limits the number of keys and falls back to white when it has none.
 */
#include "platform/render/gradient.h"

#include <gtest/gtest.h>

namespace {

using namespace platform;

TEST(GradientTest, InterpolatesColourAndAlphaKeysSeparately) {
  Gradient g;
  // Sorted by time the colours run green, red, blue. At t = 0.25 the colour is half way from green
  // to red, while alpha, falling from 1 to 0 over the whole range, is 0.75.
  g.SetKeys({{Color(1, 0, 0), 0.5f}, {Color(0, 0, 1), 1}, {Color(0, 1, 0), 0}},  // unsorted
            {{1, 0}, {0, 1}});
  struct Case {
    float t;
    Color want;
  } cases[] = {
      {-1, {0, 1, 0, 1}},
      {0, {0, 1, 0, 1}},
      {0.25f, {0.5f, 0.5f, 0, 0.75f}},
      {0.5f, {1, 0, 0, 0.5f}},
      {0.75f, {0.5f, 0, 0.5f, 0.25f}},
      {1, {0, 0, 1, 0}},
      {2, {0, 0, 1, 0}},
  };
  for (const auto& c : cases) {
    Color got = g.Evaluate(c.t);
    SCOPED_TRACE(c.t);
    EXPECT_NEAR(got.r, c.want.r, 1e-5);
    EXPECT_NEAR(got.g, c.want.g, 1e-5);
    EXPECT_NEAR(got.b, c.want.b, 1e-5);
    EXPECT_NEAR(got.a, c.want.a, 1e-5);
  }
}

TEST(GradientTest, KeepsEightKeysOfEachAndIsWhiteWithoutKeys) {
  Gradient g;
  std::vector<GradientColorKey> colors;
  std::vector<GradientAlphaKey> alphas;
  for (int i = 0; i < 10; ++i) {
    colors.push_back({Color(i / 9.0f, 0, 0), i / 9.0f});
    alphas.push_back({1, i / 9.0f});
  }
  g.SetKeys(colors, alphas);
  EXPECT_EQ(g.colorKeys().size(), 8u);
  EXPECT_EQ(g.alphaKeys().size(), 8u);
  // Keys 0 to 7 of the ten survive, so the last one sits at 7/9 with red 7/9.
  EXPECT_NEAR(g.Evaluate(1).r, 7 / 9.0f, 1e-5);  // the last kept key holds to the end
  g.SetKeys({}, {});
  EXPECT_EQ(g.Evaluate(0.3f), Color::white());
}

}  // namespace
