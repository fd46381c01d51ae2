/*
 * Checks the easing curves as plain functions from time to progress, with no runtime or objects
 * involved. One list of curves goes through the end-point checks, a table pins single values
 * inside the range, and a sampled sweep bounds the overshoot of two curves.
 */
#include "platform/tween/ease.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// The end-point test sees only the curves in this list, so a new curve has to be added here to be
// covered.
constexpr Ease kAll[] = {Ease::Linear,     Ease::InSine,     Ease::OutSine,    Ease::InOutSine,
                         Ease::InQuad,     Ease::OutQuad,    Ease::InOutQuad,  Ease::InCubic,
                         Ease::OutCubic,   Ease::InOutCubic, Ease::InQuart,    Ease::OutQuart,
                         Ease::InOutQuart, Ease::InQuint,    Ease::OutQuint,   Ease::InOutQuint,
                         Ease::InExpo,     Ease::OutExpo,    Ease::InOutExpo,  Ease::InCirc,
                         Ease::OutCirc,    Ease::InOutCirc,  Ease::InBack,     Ease::OutBack,
                         Ease::InOutBack,  Ease::InElastic,  Ease::OutElastic, Ease::InOutElastic,
                         Ease::InBounce,   Ease::OutBounce,  Ease::InOutBounce};

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsExactlyAtOne) {
  for (Ease e : kAll) {
    SCOPED_TRACE(EaseName(e));
    // The comparison is exact because a tween has to land on its end value without a rounding
    // error.
    EXPECT_EQ(EaseValue(e, 0.0f), 0.0f);
    EXPECT_EQ(EaseValue(e, 1.0f), 1.0f);
    EXPECT_EQ(EaseValue(e, -0.5f), 0.0f);  // clamped
    EXPECT_EQ(EaseValue(e, 1.5f), 1.0f);
  }
}

TEST(EaseTest, KnownValues) {
  // InOutQuad at 0.25 is 2 * 0.25 * 0.25 = 0.125, OutExpo at 0.5 is 1 - 2^-5 = 0.96875, and InBack
  // is negative at 0.5 because it first pulls back.
  struct Case {
    Ease ease;
    float t, expected;
  } cases[] = {
      {Ease::Linear, 0.3f, 0.3f},        {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},      {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InOutQuad, 0.75f, 0.875f},  {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},    {Ease::InSine, 0.5f, 0.29289f},
      {Ease::OutSine, 0.5f, 0.70711f},   {Ease::InOutSine, 0.5f, 0.5f},
      {Ease::OutExpo, 0.5f, 0.96875f},   {Ease::OutBounce, 0.5f, 0.765625f},
      {Ease::InBack, 0.5f, -0.0876975f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(EaseName(c.ease));
    EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-4f);
  }
}

TEST(EaseTest, BackAndElasticOvershootTheTarget) {
  float maxBack = 0, maxElastic = 0;
  for (int i = 1; i < 100; ++i) {
    float t = i / 100.0f;
    maxBack = std::max(maxBack, EaseValue(Ease::OutBack, t));
    maxElastic = std::max(maxElastic, EaseValue(Ease::OutElastic, t));
  }
  // OutBack peaks at about 1.1, one tenth past the target.
  EXPECT_GT(maxBack, 1.05f);
  EXPECT_LT(maxBack, 1.15f);
  EXPECT_GT(maxElastic, 1.0f);
}

TEST(EaseTest, DefaultIsOutQuad) {
  EXPECT_EQ(kDefaultEase, Ease::OutQuad);
  EXPECT_STREQ(EaseName(Ease::OutBack), "OutBack");
}

}  // namespace
