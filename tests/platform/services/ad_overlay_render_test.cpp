// The ad overlay drawn by the real renderer, offscreen. Each test writes its picture to
// SALON_SHOT_DIR (or the working folder) for a look, and samples a few pixels.
#include <gtest/gtest.h>

#include "content_paths.h"
#include "platform/render/image.h"
#include "platform/services/ad_overlay.h"
#include "platform/services/ad_overlay_view.h"
#include "support/headless_render.h"
#include "support/pixel_probe.h"
#include "support/test_runtime.h"

namespace {

using namespace platform;
using namespace testing_support;
namespace paths = salon::content;

TestRuntime::Options HalfSize() {
  TestRuntime::Options o;
  o.screenWidth = 540;
  o.screenHeight = 960;
  return o;
}

AdOverlayArt HouseAds() {
  AdOverlayArt art;
  for (int i = 1; i <= paths::kHouseAdCount; ++i) art.houseAds.push_back(paths::HouseAd(i));
  art.closeButton = paths::kAdClose;
  return art;
}

// Half-size pixels of the bar (the layout is at the reference size, 1080 x 1920).
constexpr float kScale = 0.5f;
int BarRow() {
  return 960 - static_cast<int>((AdOverlay::kBarBottom + AdOverlay::kBarHeight / 2) * kScale);
}
int FillRight(float progress) {
  const float left = AdOverlay::kBarMargin + 6, width = 1080 - 2 * left;
  return static_cast<int>((left + progress * width) * kScale);
}

TEST(AdOverlayRenderTest, RewardedVideoShowsTheHouseAdWithAFillingProgressBar) {
  TestRuntime rt(HalfSize());
  HeadlessRender render(rt);
  ASSERT_TRUE(render.ok()) << render.error();
  AdOverlay overlay(HouseAds());
  overlay.ShowRewarded("rewarded", 5, nullptr, nullptr);
  rt.RunSeconds(2);
  const float p = AdOverlay::Current()->progress();
  ASSERT_NEAR(p, 0.4f, 0.02f);
  Image shot = render.RenderFrame();
  WritePng(ShotPath("ad_overlay_rewarded.png"), shot);

  const Rgb sunflower{255, 201, 77};
  const int row = BarRow();
  EXPECT_TRUE(Near(PixelAt(shot, FillRight(0) + 8, row), sunflower));
  EXPECT_TRUE(Near(PixelAt(shot, FillRight(p) - 8, row), sunflower));
  EXPECT_FALSE(Near(PixelAt(shot, FillRight(p) + 16, row), sunflower))
      << "the rest is still to come";
  // The plum edge of the bar, just inside its left end.
  EXPECT_TRUE(
      Near(PixelAt(shot, static_cast<int>(AdOverlay::kBarMargin * kScale) + 1, row), {91, 58, 94}));

  rt.RunSeconds(3.2f);
  Image full = render.RenderFrame();
  WritePng(ShotPath("ad_overlay_rewarded_done.png"), full);
  EXPECT_TRUE(Near(PixelAt(full, FillRight(1) - 8, row), sunflower));
}

TEST(AdOverlayRenderTest, InterstitialCoversTheScreenWithTheHouseAdAndAClose) {
  TestRuntime rt(HalfSize());
  HeadlessRender render(rt);
  ASSERT_TRUE(render.ok()) << render.error();
  Image before = render.RenderFrame();
  AdOverlay overlay(HouseAds());
  overlay.ShowInterstitial("interstitial", nullptr);
  Image shot = render.RenderFrame();
  WritePng(ShotPath("ad_overlay_interstitial.png"), shot);
  // The house ad paints the whole screen, corners included.
  int changed = 0;
  for (auto [x, y] : {std::pair{5, 5}, {534, 5}, {5, 954}, {534, 954}, {270, 480}})
    changed += Near(PixelAt(shot, x, y), PixelAt(before, x, y), 2) ? 0 : 1;
  EXPECT_EQ(changed, 5);
  // The close button's plum disc at its place in the top-right corner.
  const int cx =
      static_cast<int>((1080 - AdOverlay::kCloseSize / 2 - AdOverlay::kCloseRight) * kScale);
  const int cy = static_cast<int>((AdOverlay::kCloseSize / 2 + AdOverlay::kCloseTop) * kScale);
  EXPECT_TRUE(Near(PixelAt(shot, cx - 20, cy), {91, 58, 94}, 20));
  // A small finger needs a disc of at least 120 reference pixels: measured across its middle
  // row, from the first plum pixel to the last (the white cross in between counts).
  int left = -1, right = -1;
  for (int x = cx - 60; x <= cx + 60; ++x) {
    if (!Near(PixelAt(shot, x, cy), {91, 58, 94}, 40)) continue;
    if (left < 0) left = x;
    right = x;
  }
  ASSERT_GE(left, 0);
  EXPECT_GE((right - left + 1) / kScale, 120.0f);
}

}  // namespace
