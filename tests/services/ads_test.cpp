/*
 * Follows advertising from a game request to the outcome the game hears, with a local ad network
 * in place of a real one. The network answers on its own thread and leaves flags on the managers;
 * the next frame turns them into bridge events, which the tests collect as words. Tests therefore
 * flush the network first and run a frame after it, except where an outcome is due within the call
 * itself. Further tests cover the timed overlay, a scene without managers, and the loader that
 * creates the managers. Network settings and reachability are static, so they are set before the
 * managers' first frame and cleaned up at the end.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <thread>

#include "app/global_value.h"
#include "platform/services/ad_network.h"
#include "platform/services/ad_overlay.h"
#include "platform/services/ad_overlay_view.h"
#include "platform/services/network.h"
#include "services/ads_bridge_script.h"
#include "services/ads_manager.h"
#include "services/analytics_manager.h"
#include "services/error_popup.h"
#include "services/error_popup_ui.h"
#include "services/house_ad_art.h"
#include "services/loader.h"
#include "services/tavvo_manager.h"
#include "support/test_runtime.h"

using namespace platform;
using namespace salon;
using testing_support::TestRuntime;

namespace {

// The three persistent advertising objects as a scene makes them, over the local ad network
// with no overlay (shown ads finish at once) and instant loads.
class AdsTest : public ::testing::Test {
 protected:
  // The settings must be in place before the first frame, because the managers send their requests
  // in it. Zero load time and a fill rate of 1 mean that the closing flush leaves both an
  // interstitial and a rewarded video loaded, which is the state the tests start from.
  void SetUp() override {
    AdNetworkSettings s;
    s.loadSeconds = 0;
    s.fillRate = 1;
    AdNetwork::SetSettings(s);
    Network::SetReachableOverride(1);
    GameObject::Create("Ads")->AddComponent<AdsManager>();
    GameObject::Create("Tavvo")->AddComponent<TavvoManager>();
    auto* fb = GameObject::Create("Fb");
    fb->AddComponent<FacebookAnalytics>();
    bridge = GameObject::Create("Bridge")->AddComponent<AdsBridgeScript>();
    bridge->errorPopup = ErrorPopupUi::MakeTemplate();
    bridge->OnSuccessfulWatchAds.Add([this] { events.push_back("success"); });
    bridge->OnCanceledWatchAds.Add([this] { events.push_back("cancel"); });
    bridge->OnNoAdsAvaiable.Add([this] { events.push_back("noads"); });
    bridge->OnNoInternet.Add([this] { events.push_back("nointernet"); });
    rt.RunFrames(1);  // first frame: the managers find each other and request ads
    AdNetwork::Flush();
  }
  // Replaces the whole settings record, so fields not named here go back to their defaults. An ad
  // that is already loaded stays loaded; the rate matters for the requests that follow.
  void UseFill(float fillRate) {
    AdNetworkSettings s;
    s.loadSeconds = 0;
    s.fillRate = fillRate;
    AdNetwork::SetSettings(s);
  }
  // Shows the loaded video (watched to the end at once, with no overlay) and clears the outcome.
  void UseUpVideo() {
    bridge->RequestAds();
    Deliver();
    // The close seen in the frame above has asked for the next video. Waiting for that answer here
    // means the caller finds the loaded state settled.
    AdNetwork::Flush();
    events.clear();
  }
  // Lets outstanding answers finish while the managers still exist, then stops the network. The
  // fixture's runtime is destroyed only after this method returns.
  void TearDown() override {
    AdNetwork::Flush();
    Network::SetReachableOverride(-1);
    AdNetwork::Shutdown();
  }
  // Lets the network's thread deliver, then one frame for the main thread to see it.
  void Deliver() {
    AdNetwork::Flush();
    rt.RunFrames(1);
  }

  TestRuntime rt;
  // Belongs to its game object, so it is valid only while the runtime keeps that object.
  AdsBridgeScript* bridge = nullptr;
  // Outcomes in the order they were raised, filled by the four listeners added in SetUp.
  std::vector<std::string> events;
};

// A fully watched video gives two outcomes, the reward and then the close, and the close is
// reported as a cancel. A caller that wants only the first must take off both of its handlers
// inside the success handler, so the event has to allow removal while it is being raised.
TEST_F(AdsTest, WatchedVideoRaisesSuccessThenCancelAndSelfRemovingHandlerSeesFirstOnly) {
  ASSERT_TRUE(AdsManager::instance->IsLoadedRewardedVideo());
  int seenByOneShot = 0;
  // Handlers are registered as an object and method pair, and removal names the same pair. Once
  // OnSuccess has run, the bridge holds no pointer to this stack object.
  struct OneShot {
    AdsBridgeScript* b;
    int* n;
    void OnSuccess() {
      ++*n;
      b->OnSuccessfulWatchAds.Remove(this, &OneShot::OnSuccess);
      b->OnCanceledWatchAds.Remove(this, &OneShot::OnFail);
    }
    void OnFail() { ++*n; }
  } oneShot{bridge, &seenByOneShot};
  bridge->OnSuccessfulWatchAds.Add(&oneShot, &OneShot::OnSuccess);
  bridge->OnCanceledWatchAds.Add(&oneShot, &OneShot::OnFail);
  bridge->RequestAds();
  EXPECT_TRUE(events.empty()) << "outcomes arrive in a later frame";
  Deliver();
  EXPECT_EQ(events, (std::vector<std::string>{"success", "cancel"}));
  // A count of 2 would mean the cancel still reached the removed handler.
  EXPECT_EQ(seenByOneShot, 1);
  // The close asked for the next video.
  AdNetwork::Flush();
  EXPECT_TRUE(AdsManager::instance->IsLoadedRewardedVideo());
}

// An interstitial gives no reward, so having none to show counts as success and the game moves on.
// No flush or frame is run before the check, which proves that the outcome came within the call.
// The placement is logged with "ads_" in front of it.
TEST_F(AdsTest, InterstitialWithNoneLoadedSucceedsInTheSameCallAndLogsPlacement) {
  AdsManager::instance->destroyInterstitial();
  bridge->ShowInterstitialAds("PhotoScene_Home_Button");
  EXPECT_EQ(events, std::vector<std::string>{"success"});
  std::ifstream in(rt.dataDir() / "analytics" / "app_events.jsonl");
  std::stringstream ss;
  ss << in.rdbuf();
  EXPECT_NE(ss.str().find("ads_PhotoScene_Home_Button"), std::string::npos);
  EXPECT_TRUE(rt.Logged("ShowInterstitial ads null"));
}

// With an interstitial loaded, success waits for the ad to close: nothing is raised during the
// call, and one delivered frame brings it.
TEST_F(AdsTest, ShownInterstitialReportsSuccessOnTheFrameAfterItsClose) {
  ASSERT_TRUE(AdsManager::instance->IsLoadedInterstitial());
  bridge->ShowInterstitialAds("CutScene_Next_Button");
  EXPECT_TRUE(events.empty());
  Deliver();
  EXPECT_EQ(events, std::vector<std::string>{"success"});
  EXPECT_TRUE(rt.Logged("***** show ads *****"));
}

// With no video to show, reachability decides the reason given: override 0 leads to "nointernet"
// and 1 to "noads". The fill rate is set to 0 before the loaded video is used up, so the request
// made at its close finds nothing.
TEST_F(AdsTest, NoVideoAndNoNetworkShowsNoInternetPopup) {
  AdNetworkSettings s;
  s.loadSeconds = 0;
  s.fillRate = 0;
  AdNetwork::SetSettings(s);
  // Use up the loaded video, then ask again with nothing loaded.
  bridge->RequestAds();
  Deliver();
  events.clear();
  AdNetwork::Flush();
  Network::SetReachableOverride(0);
  ASSERT_FALSE(AdsManager::instance->IsLoadedRewardedVideo());
  bridge->RequestAds();
  EXPECT_EQ(events, std::vector<std::string>{"nointernet"});
  ASSERT_TRUE(bridge->popup);
  EXPECT_EQ(bridge->popup->text(), "No internet, please check your internet connection");
  Network::SetReachableOverride(1);
  bridge->RequestAds();
  // The earlier "nointernet" is still in the list, so only the last entry is compared.
  EXPECT_EQ(events.back(), "noads");
  EXPECT_EQ(bridge->popup->text(), "No ads available");
}

// The log already holds what the managers asked for during SetUp, so no ad has to be shown here.
// The check that it is not empty matters, since the loop would otherwise pass without testing
// anything.
TEST_F(AdsTest, EveryRequestIsChildDirected) {
  auto log = AdNetwork::requestLog();
  ASSERT_FALSE(log.empty());
  for (auto& r : log) {
    EXPECT_TRUE(r.tagForChildDirectedTreatment);
    EXPECT_EQ(r.extras.at("color_bg"), "9B30FF");
    EXPECT_EQ(r.keywords, std::vector<std::string>{"game"});
    EXPECT_EQ(r.testDevices.size(), 8u);
  }
}

// Game handlers may touch scene objects, so they have to run on the main thread. The network's
// thread only sets the two flags, and the next frame raises the events and clears them.
TEST_F(AdsTest, NetworkAnswersWaitForTheNextFrameAndArriveOnTheMainThread) {
  const auto mainThread = std::this_thread::get_id();
  std::vector<std::thread::id> threads;
  bridge->OnSuccessfulWatchAds.Add([&] { threads.push_back(std::this_thread::get_id()); });
  bridge->OnCanceledWatchAds.Add([&] { threads.push_back(std::this_thread::get_id()); });
  bridge->RequestAds();
  AdNetwork::Flush();  // the network's thread has answered: only flags are set
  EXPECT_TRUE(events.empty());
  // With no overlay the video ends at once, so the reward and the close are both waiting before a
  // frame has run.
  EXPECT_TRUE(TavvoManager::instance->isRewardedComplete);
  EXPECT_TRUE(TavvoManager::instance->isRewardedCancel);
  rt.RunFrames(1);
  EXPECT_EQ(events, (std::vector<std::string>{"success", "cancel"}));
  ASSERT_EQ(threads.size(), 2u);
  for (auto id : threads) EXPECT_EQ(id, mainThread);
  EXPECT_FALSE(TavvoManager::instance->isRewardedComplete);
  EXPECT_FALSE(TavvoManager::instance->isRewardedCancel);
  // Extra frames show that the cleared flags do not raise the same outcomes again.
  rt.RunFrames(3);
  EXPECT_EQ(events.size(), 2u) << "each answer is delivered once";
}

TEST_F(AdsTest, FillRateDecidesWhetherAVideoIsThere) {
  struct Case {
    float fillRate;
    std::vector<std::string> outcome;
  };
  // The order of the cases matters. The first starts with the video loaded in SetUp and uses it up
  // at rate 0. The second starts with none, so the refused request inside UseUpVideo has to bring
  // the new video at rate 1.
  for (const Case& c : {Case{0, {"noads"}}, Case{1, {"success", "cancel"}}}) {
    UseFill(c.fillRate);
    UseUpVideo();  // the closed video asks for the next one at this fill rate
    Deliver();
    bridge->RequestAds();
    Deliver();
    EXPECT_EQ(events, c.outcome) << "fill rate " << c.fillRate;
    if (c.fillRate == 0) {
      ASSERT_TRUE(bridge->popup);
      EXPECT_EQ(bridge->popup->text(), "No ads available");
      EXPECT_TRUE(bridge->popup->noAdsIcon->activeSelf());
      EXPECT_TRUE(rt.Logged("HandleRewardBasedVideo FailedToLoad event received with message: "));
      // Removes the first case's popup so that the second case does not start with it on screen.
      Destroy(bridge->popup->gameObject());
      rt.RunFrames(1);
    }
    events.clear();
  }
}

// A failed load must not block play: the caller gets success at once, just as when no request was
// made.
TEST_F(AdsTest, InterstitialWithoutFillNeverHoldsUpTheCaller) {
  UseFill(0);
  AdsManager::instance->destroyInterstitial();
  AdsManager::instance->RequestInterstitial();
  AdNetwork::Flush();
  ASSERT_FALSE(AdsManager::instance->IsLoadedInterstitial());
  EXPECT_TRUE(rt.Logged("HandleInterstitialFailedToLoad event received with message: "));
  bridge->ShowInterstitialAds("Puzzle_Minigame_TryAgain_Button");
  EXPECT_EQ(events, std::vector<std::string>{"success"});
  // With fill again, the request made by that call brings the next interstitial.
  UseFill(1);
  // Raising the rate loads nothing by itself. This call finds no interstitial and starts a load,
  // and the flush waits for its answer.
  bridge->ShowInterstitialAds("Puzzle_Minigame_TryAgain_Button");
  AdNetwork::Flush();
  EXPECT_TRUE(AdsManager::instance->IsLoadedInterstitial());
}

// The static flag alone is not proof of a loaded ad. If it were believed, the bridge would wait
// for the close of an ad that cannot be shown, and the caller would never hear back.
TEST_F(AdsTest, StaleLoadedFlagFromAReplacedInterstitialDoesNotHoldUpTheCaller) {
  UseFill(0);
  AdsManager::instance->destroyInterstitial();
  AdsManager::instance->RequestInterstitial();
  AdNetwork::Flush();
  AdsManager::_is_loaded_inter = true;  // what a late answer for the replaced one leaves
  EXPECT_FALSE(AdsManager::instance->IsLoadedInterstitial());
  bridge->ShowInterstitialAds("PhotoScene_OK_Button");
  EXPECT_EQ(events, std::vector<std::string>{"success"});
}

// Only the lines of the advertising road, in the order they were logged.
std::vector<std::string> AdLines(const TestRuntime& rt, const std::vector<std::string>& known) {
  std::vector<std::string> out;
  // Compares whole lines and keeps repeats, so a text logged twice appears twice in the result.
  for (auto& l : rt.logs())
    for (auto& k : known)
      if (l.text == k) out.push_back(l.text);
  return out;
}

TEST_F(AdsTest, WatchedVideoAndShownInterstitialLogTheirTextsInOrder) {
  const std::vector<std::string> video = {
      "HandleRewardBasedVideo Opened event received",
      "HandleRewardBasedVideo Started event received",
      "HandleRewardBasedVideo Rewarded event received for 1 coins",
      "onRewardedVideoEvent parent",
      "unlock item ok",
      "HandleRewardBasedVideo Closed event received",
      "unlock item false",
  };
  rt.ClearLogs();
  bridge->RequestAds();
  Deliver();
  // Seven texts make eight lines, because video[3] is logged once for the reward and again for the
  // close: it comes before "unlock item ok" and again before "unlock item false".
  EXPECT_EQ(AdLines(rt, video), (std::vector<std::string>{video[0], video[1], video[2], video[3],
                                                          video[4], video[5], video[3], video[6]}));
  const std::vector<std::string> interstitial = {
      "ShowInterstitial", "***** show ads *****", "HandleInterstitialOpened event received",
      "HandleInterstitialClosed event received", "ads onInterstitialEvent parrent"};
  rt.ClearLogs();
  bridge->ShowInterstitialAds("PhotoScene_Gallery_Button");
  Deliver();
  EXPECT_EQ(AdLines(rt, interstitial), interstitial);
}

// An interstitial stops counting as loaded as soon as it is shown. Its close is handled in the
// delivered frame and sends a new request, which the second flush waits for.
TEST_F(AdsTest, ClosedInterstitialAsksForTheNextOne) {
  bridge->ShowInterstitialAds("CutScene_Next_Button");
  EXPECT_FALSE(AdsManager::instance->IsLoadedInterstitial());
  Deliver();
  AdNetwork::Flush();
  EXPECT_TRUE(AdsManager::instance->IsLoadedInterstitial());
}

TEST_F(AdsTest, NoInternetPopupClosesOnItsDimmedBackground) {
  UseFill(0);
  UseUpVideo();
  Network::SetReachableOverride(0);
  bridge->RequestAds();
  EXPECT_EQ(events, std::vector<std::string>{"nointernet"});
  ASSERT_TRUE(bridge->popup);
  EXPECT_TRUE(bridge->popup->noInternetIcon->activeSelf());
  EXPECT_FALSE(bridge->popup->noAdsIcon->activeSelf());
  rt.RunFrames(1);
  // The press lands near a corner of the screen, away from the popup's own window. Press and
  // release get a frame each so that they are seen as one click.
  rt.PointerDown({60, 60});
  rt.RunFrames(1);
  rt.PointerUp({60, 60});
  rt.RunFrames(1);
  EXPECT_FALSE(bridge->popup);
}

// Reachability is asked about only when there is no video, so one loaded earlier still plays and
// rewards offline.
TEST_F(AdsTest, LoadedVideoIsShownEvenWithoutNetwork) {
  ASSERT_TRUE(AdsManager::instance->IsLoadedRewardedVideo());
  Network::SetReachableOverride(0);
  bridge->RequestAds();
  Deliver();
  EXPECT_EQ(events, (std::vector<std::string>{"success", "cancel"}));
  EXPECT_FALSE(bridge->popup);
}

// The whole road of an unlock by video on the desktop: the overlay plays the video, the reward
// comes when the bar is full, the cancel only when the player closes the ad.
TEST_F(AdsTest, VideoWatchedInTheOverlayRewardsFirstAndCancelsOnClose) {
  AdNetwork::SetPresenter(std::make_shared<AdOverlay>(HouseAdArt()));
  AdNetworkSettings s;
  s.loadSeconds = 0;
  // The checks fall on both sides of these 5 seconds: after 4 there is no outcome, and after 4 +
  // 1.2 = 5.2 the reward has come.
  s.rewardedSeconds = 5;
  AdNetwork::SetSettings(s);
  bridge->RequestAds();
  ASSERT_NE(AdOverlay::Current(), nullptr);
  rt.RunSeconds(4);
  AdNetwork::Flush();
  rt.RunFrames(1);
  EXPECT_TRUE(events.empty()) << "not watched to the end yet";
  rt.RunSeconds(1.2f);
  AdNetwork::Flush();
  rt.RunFrames(1);
  EXPECT_EQ(events, std::vector<std::string>{"success"});
  // Centre of the close button on a 1080 by 1920 screen: half the button's size plus its margin,
  // in from the right edge and down from the top. The y axis points up, so the distance from the
  // top is taken from 1920.
  const Vector2 close{1080 - AdOverlay::kCloseSize / 2 - AdOverlay::kCloseRight,
                      1920 - AdOverlay::kCloseSize / 2 - AdOverlay::kCloseTop};
  rt.PointerDown(close);
  rt.RunFrames(1);
  rt.PointerUp(close);
  rt.RunFrames(1);
  Deliver();
  EXPECT_EQ(events, (std::vector<std::string>{"success", "cancel"}));
  EXPECT_EQ(AdOverlay::Current(), nullptr);
}

// Without the service base both calls still answer at once, in opposite ways: a reward must not be
// given for a video that was not watched, while an interstitial must not stop play.
TEST(AdsNoManagerTest, WithoutServiceBaseRewardedCancelsAndInterstitialSucceeds) {
  TestRuntime rt;
  auto* bridge = GameObject::Create("Bridge")->AddComponent<AdsBridgeScript>();
  rt.RunFrames(1);
  std::vector<std::string> ev;
  bridge->OnSuccessfulWatchAds.Add([&] { ev.push_back("success"); });
  bridge->OnCanceledWatchAds.Add([&] { ev.push_back("cancel"); });
  bridge->RequestAds();
  bridge->ShowInterstitialAds("X");
  EXPECT_EQ(ev, (std::vector<std::string>{"cancel", "success"}));
}

TEST(LoaderTest, CreatesTheMissingManagersOnceFromTheirTemplates) {
  TestRuntime rt;
  PrefabRef ads = MakePrefab("AdsManager", [](GameObject& g) { g.AddComponent<AdsManager>(); });
  PrefabRef analytics =
      MakePrefab("AnalyticsManager", [](GameObject& g) { g.AddComponent<AnalyticsManager>(); });
  PrefabRef fb =
      MakePrefab("FacebookAnalytics", [](GameObject& g) { g.AddComponent<FacebookAnalytics>(); });
  // Two scenes' loaders in turn: the second finds the managers there and makes none.
  for (int i = 0; i < 2; ++i) {
    auto* go = GameObject::Create("Loader");
    go->SetActive(false);  // fields are set before its start-up, as a scene builder does
    auto* loader = go->AddComponent<Loader>();
    loader->adsManager = ads;
    loader->analyticsManager = analytics;
    loader->fbAnalytics = fb;
    // Activation is what runs the loader's start-up, now that all three templates are set.
    go->SetActive(true);
    rt.RunFrames(1);
  }
  EXPECT_EQ(FindObjectsOfType<AdsManager>().size(), 1u);
  EXPECT_EQ(FindObjectsOfType<AnalyticsManager>().size(), 1u);
  EXPECT_EQ(FindObjectsOfType<FacebookAnalytics>().size(), 1u);
  EXPECT_TRUE(AdsManager::instance && AnalyticsManager::instance && FacebookAnalytics::instance);
  // The analytics manager's dependency check runs in the background. It is waited for, and the ad
  // network stopped, before the runtime goes away.
  AnalyticsService::Join();
  AdNetwork::Shutdown();
}

// Here the loader is active from the moment it is added, so its templates are still empty at that
// point. It must therefore create the managers later, yet before the service base searches for
// them in the same first frame.
TEST(LoaderTest, TemplatesSetAfterAddingItStillMakeTheManagersBeforeTheSceneBaseLooks) {
  TestRuntime rt;
  auto* loader = GameObject::Create("Loader")->AddComponent<Loader>();
  loader->adsManager =
      MakePrefab("AdsManager", [](GameObject& g) { g.AddComponent<AdsManager>(); });
  loader->analyticsManager =
      MakePrefab("AnalyticsManager", [](GameObject& g) { g.AddComponent<AnalyticsManager>(); });
  loader->fbAnalytics =
      MakePrefab("FacebookAnalytics", [](GameObject& g) { g.AddComponent<FacebookAnalytics>(); });
  auto* tavvo = GameObject::Create("TavvoManager")->AddComponent<TavvoManager>();
  rt.RunFrames(1);
  EXPECT_TRUE(tavvo->ads);
  EXPECT_TRUE(tavvo->analytics);
  EXPECT_TRUE(tavvo->fbAnalytics);
  AnalyticsService::Join();
  AdNetwork::Shutdown();
}

}  // namespace
