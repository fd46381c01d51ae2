/*
 * Drives the ad overlay with simulated time and taps, and checks what it reports back to its
 * caller and when. The usual path starts a TestRuntime, shows an ad, lets the clock run, taps the
 * close button and reads the strings gathered in an Outcome. AdOverlay::Current() gives the open
 * view, and null once the ad has closed. The callbacks write into the Outcome, so it must live
 * longer than an ad that may still be open.
 */
#include "platform/services/ad_overlay.h"

#include <gtest/gtest.h>

#include "content_paths.h"
#include "platform/services/ad_overlay_view.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_image.h"
#include "support/test_runtime.h"

namespace {

using namespace platform;
using testing_support::TestRuntime;
namespace paths = salon::content;

AdOverlayArt HouseAds() {
  AdOverlayArt art;
  for (int i = 1; i <= paths::kHouseAdCount; ++i) art.houseAds.push_back(paths::HouseAd(i));
  art.closeButton = paths::kAdClose;
  return art;
}

// The close button's centre in screen pixels (the test screen is the reference size).
Vector2 ClosePixels() {
  // Pointer y counts up from the bottom, so the inset from the top edge is taken off the height.
  // Half the button's size goes too, which moves the point from its corner to its centre.
  const Vector2 screen{1080, 1920};
  return {screen.x - AdOverlay::kCloseSize * 0.5f - AdOverlay::kCloseRight,
          screen.y - AdOverlay::kCloseSize * 0.5f - AdOverlay::kCloseTop};
}

// Press and release each get a frame of their own, so the UI sees a held pointer before it sees
// the release.
void Tap(TestRuntime& rt, Vector2 px) {
  rt.PointerDown(px);
  rt.RunFrames(1);
  rt.PointerUp(px);
  rt.RunFrames(1);
}

// Collects callback names in the order they arrive. Note's lambda keeps a pointer to this object
// and the bare text pointer, so the Outcome must not move or die before the last callback, and the
// text should be a literal.
struct Outcome {
  std::vector<std::string> calls;
  std::function<void()> Note(const char* what) {
    return [this, what] { calls.push_back(what); };
  }
};

TEST(AdOverlayTest, RewardedVideoFillsItsBarThenReportsRewardAndLaterTheClose) {
  Outcome out;  // outlives the runtime: an ad still open at the end reports its close
  TestRuntime rt;
  AdOverlay overlay(HouseAds());
  overlay.ShowRewarded("rewarded", 5, out.Note("rewarded"), out.Note("closed"));
  AdOverlayView* view = AdOverlay::Current();
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(view->progressFill);

  rt.RunSeconds(2.5f);
  EXPECT_NEAR(view->progress(), 0.5f, 0.02f);
  EXPECT_NEAR(view->progressFill->anchorMax().x, view->progress(), 1e-6f);
  EXPECT_TRUE(out.calls.empty());

  // 2.5 + 2.6 = 5.1 seconds, just past the 5 second video, so the reward is due but no close is.
  rt.RunSeconds(2.6f);
  EXPECT_EQ(out.calls, std::vector<std::string>{"rewarded"});
  EXPECT_FLOAT_EQ(view->progressFill->anchorMax().x, 1);
  // Watched to the end: the ad stays until the player closes it.
  rt.RunSeconds(1);
  EXPECT_EQ(out.calls, std::vector<std::string>{"rewarded"});

  Tap(rt, ClosePixels());
  EXPECT_EQ(out.calls, (std::vector<std::string>{"rewarded", "closed"}));
  EXPECT_EQ(AdOverlay::Current(), nullptr);
}

TEST(AdOverlayTest, VideoClosedEarlyReportsOnlyTheClose) {
  Outcome out;  // outlives the runtime: an ad still open at the end reports its close
  TestRuntime rt;
  AdOverlay overlay(HouseAds());
  overlay.ShowRewarded("rewarded", 5, out.Note("rewarded"), out.Note("closed"));
  rt.RunSeconds(1);
  Tap(rt, ClosePixels());
  // 1 + 6 seconds runs well past the video's end, so a reward still pending after the close would
  // show up here.
  rt.RunSeconds(6);
  EXPECT_EQ(out.calls, std::vector<std::string>{"closed"});
}

TEST(AdOverlayTest, VideoTimeStopsWhileTheAppIsInTheBackgroundButNotUnderAFrozenGameClock) {
  Outcome out;  // outlives the runtime: an ad still open at the end reports its close
  TestRuntime rt;
  AdOverlay overlay(HouseAds());
  overlay.ShowRewarded("rewarded", 5, out.Note("rewarded"), out.Note("closed"));
  rt.runtime().SetApplicationPaused(true);
  rt.RunSeconds(2);
  EXPECT_FLOAT_EQ(AdOverlay::Current()->elapsed(), 0);
  rt.runtime().SetApplicationPaused(false);
  Time::SetTimeScale(0);
  rt.RunSeconds(1);
  Time::SetTimeScale(1);
  // About 1 and not 3: the two paused seconds add nothing, while the second under a time scale of
  // 0 counts in full.
  EXPECT_NEAR(AdOverlay::Current()->elapsed(), 1, 0.05f);
}

TEST(AdOverlayTest, InterstitialShowsHouseAdsInTurnAndClosesOnItsButton) {
  TestRuntime rt;
  AdOverlay overlay(HouseAds());
  std::vector<std::string> shown;
  for (int i = 0; i < paths::kHouseAdCount + 1; ++i) {
    Outcome out;
    overlay.ShowInterstitial("interstitial", out.Note("closed"));
    rt.RunFrames(1);
    AdOverlayView* view = AdOverlay::Current();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->progressFill) << "an interstitial has no progress bar";
    auto* picture = rt.FindAny("HouseAd")->GetComponent<UIImage>();
    ASSERT_TRUE(picture->sprite) << "house ad picture loads";
    shown.push_back(picture->sprite->name);
    rt.RunSeconds(3);
    EXPECT_TRUE(out.calls.empty()) << "an interstitial waits for the player";
    Tap(rt, ClosePixels());
    EXPECT_EQ(out.calls, std::vector<std::string>{"closed"});
    ASSERT_EQ(AdOverlay::Current(), nullptr);
  }
  // Index 3 needs at least three house ads, since the loop shows one more than their number. With
  // three, the fourth show is back at the first picture.
  EXPECT_NE(shown[0], shown[1]);
  EXPECT_NE(shown[1], shown[2]);
  EXPECT_EQ(shown[0], shown[3]);
}

TEST(AdOverlayTest, PressesOnTheAdDoNotReachTheSceneUnderIt) {
  TestRuntime rt;
  // A scene button that covers the whole screen.
  auto* sceneCanvas = GameObject::Create("SceneCanvas");
  sceneCanvas->AddComponent<Canvas>();
  auto* under = GameObject::Create("Under", sceneCanvas->transform());
  RectTransform::Of(under)->Stretch();
  under->AddComponent<UIImage>();
  int clicks = 0;
  under->AddComponent<Button>()->onClick.Add([&] { ++clicks; });

  AdOverlay overlay(HouseAds());
  Outcome out;
  overlay.ShowInterstitial("interstitial", out.Note("closed"));
  rt.RunFrames(1);
  Tap(rt, {540, 960});
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(out.calls.empty());
  Tap(rt, ClosePixels());
  ASSERT_EQ(out.calls, std::vector<std::string>{"closed"});
  rt.RunFrames(1);
  Tap(rt, {540, 960});
  EXPECT_EQ(clicks, 1) << "the scene takes presses again once the ad is gone";
}

TEST(AdOverlayTest, OverlayThatGoesAwayUnpressedStillReportsItsClose) {
  Outcome out;
  {
    // Leaving this block destroys the overlay and then the runtime with the ad still open, and the
    // close has to be reported by then.
    TestRuntime rt;
    AdOverlay overlay(HouseAds());
    overlay.ShowRewarded("rewarded", 5, out.Note("rewarded"), out.Note("closed"));
    rt.RunFrames(2);
  }
  EXPECT_EQ(out.calls, std::vector<std::string>{"closed"});
}

TEST(AdOverlayTest, WithoutARunningGameAnAdClosesAtOnce) {
  AdOverlay overlay(HouseAds());
  Outcome out;
  overlay.ShowRewarded("rewarded", 5, out.Note("rewarded"), out.Note("closed"));
  EXPECT_EQ(out.calls, std::vector<std::string>{"closed"});
}

}  // namespace
