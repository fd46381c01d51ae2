#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/global_value.h"
#include "platform/services/ad_network.h"
#include "platform/services/network.h"
#include "services/ads_bridge_script.h"
#include "services/ads_manager.h"
#include "services/analytics_manager.h"
#include "services/error_popup.h"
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
    bridge->errorPopup =
        MakePrefab("ErrorPopup", [](GameObject& g) { g.AddComponent<ErrorPopup>(); });
    bridge->OnSuccessfulWatchAds.Add([this] { events.push_back("success"); });
    bridge->OnCanceledWatchAds.Add([this] { events.push_back("cancel"); });
    bridge->OnNoAdsAvaiable.Add([this] { events.push_back("noads"); });
    bridge->OnNoInternet.Add([this] { events.push_back("nointernet"); });
    rt.RunFrames(1);  // first frame: the managers find each other and request ads
    AdNetwork::Flush();
  }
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
  AdsBridgeScript* bridge = nullptr;
  std::vector<std::string> events;
};

TEST_F(AdsTest, WatchedVideoRaisesSuccessThenCancelAndSelfRemovingHandlerSeesFirstOnly) {
  ASSERT_TRUE(AdsManager::instance->IsLoadedRewardedVideo());
  int seenByOneShot = 0;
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
  EXPECT_EQ(seenByOneShot, 1);
  // The close asked for the next video.
  AdNetwork::Flush();
  EXPECT_TRUE(AdsManager::instance->IsLoadedRewardedVideo());
}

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

TEST_F(AdsTest, ShownInterstitialReportsSuccessOnTheFrameAfterItsClose) {
  ASSERT_TRUE(AdsManager::instance->IsLoadedInterstitial());
  bridge->ShowInterstitialAds("CutScene_Next_Button");
  EXPECT_TRUE(events.empty());
  Deliver();
  EXPECT_EQ(events, std::vector<std::string>{"success"});
  EXPECT_TRUE(rt.Logged("***** show ads *****"));
}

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
  EXPECT_EQ(events.back(), "noads");
  EXPECT_EQ(bridge->popup->text(), "No ads available");
}

TEST_F(AdsTest, EveryRequestIsChildDirected) {
  auto log = AdNetwork::requestLog();
  ASSERT_FALSE(log.empty());
  for (auto& r : log) {
    EXPECT_TRUE(r.tagForChildDirectedTreatment);
    EXPECT_EQ(r.extras.at("color_bg"), "9B30FF");
  }
}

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

}  // namespace
