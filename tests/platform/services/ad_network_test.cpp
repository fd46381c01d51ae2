/*
 * Checks ads from request to load answer, show, reward and close, with a presenter that the test
 * itself controls. Load answers arrive on another thread, so a test starts an action, calls
 * AdNetwork::Flush and only then looks at the outcome; handlers write to atomics or to lists under
 * a lock. Settings, reachability and the rewarded video are shared by the whole process, so the
 * fixture sets them up before each test and resets them afterwards. The last test stands apart and
 * checks how stored settings are limited.
 */
#include "platform/services/ad_network.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "platform/services/network.h"
#include "platform/storage/settings_store.h"

namespace {

using namespace platform;

// A presenter that shows nothing and lets the test finish the ad.
struct ScriptedPresenter : AdPresenter {
  // Both stay empty until something is shown. The test calls them to play the part of the viewer
  // earning the reward or closing the ad.
  std::function<void()> rewarded, closed;
  float seconds = 0;
  int shown = 0;
  void ShowInterstitial(const std::string&, std::function<void()> c) override {
    ++shown;
    closed = std::move(c);
  }
  void ShowRewarded(const std::string&, float s, std::function<void()> r,
                    std::function<void()> c) override {
    ++shown;
    seconds = s;
    rewarded = std::move(r);
    closed = std::move(c);
  }
};

AdRequest ChildRequest() {
  AdRequest r;
  // Requests without this flag are not filled, so tests that expect an ad start from this request.
  r.tagForChildDirectedTreatment = true;
  return r;
}

class AdNetworkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AdNetwork::Initialize("test-app");
    // A fixed seed keeps the choice between filled and unfilled loads the same from run to run.
    AdNetwork::SeedFill(7);
    Network::SetReachableOverride(1);
    Use(1);
  }
  void TearDown() override {
    // One rewarded video object serves all tests, so a load or show left under way is cut off
    // here, before the network is shut down.
    RewardBasedVideoAd::Instance().Reset();
    Network::SetReachableOverride(-1);
    AdNetwork::Shutdown();
  }
  void Use(float fillRate) {
    AdNetworkSettings s;
    // No delay, so a load is answered as soon as the network gets to it.
    s.loadSeconds = 0;
    s.fillRate = fillRate;
    s.rewardedSeconds = 5;
    AdNetwork::SetSettings(s);
  }
  // Loads one interstitial and says whether it filled (and that exactly one handler ran).
  bool LoadInterstitial(AdRequest request = ChildRequest()) {
    InterstitialAd ad("unit");
    // Atomic, because the handlers run on the network's thread.
    std::atomic<int> loaded{0}, failed{0};
    ad.OnAdLoaded = [&] { ++loaded; };
    ad.OnAdFailedToLoad = [&](const std::string&) { ++failed; };
    ad.LoadAd(request);
    // Waits for the answer. The handlers refer to local variables, so they must have run before
    // this function returns.
    AdNetwork::Flush();
    EXPECT_EQ(loaded + failed, 1);
    EXPECT_EQ(ad.IsLoaded(), loaded == 1);
    return loaded == 1;
  }
};

TEST_F(AdNetworkTest, FillRateDecidesEveryLoad) {
  struct Case {
    float fillRate;
    int expectFilled;  // of 20 loads
  };
  // Rates 0 and 1 are certain either way, so the expected counts do not depend on the seed.
  for (Case c : {Case{0, 0}, Case{1, 20}}) {
    Use(c.fillRate);
    int filled = 0;
    for (int i = 0; i < 20; ++i) filled += LoadInterstitial() ? 1 : 0;
    EXPECT_EQ(filled, c.expectFilled) << "fill rate " << c.fillRate;
  }
}

TEST_F(AdNetworkTest, NoFillWithoutNetworkOrChildDirectedFlag) {
  Network::SetReachableOverride(0);
  EXPECT_FALSE(LoadInterstitial());
  Network::SetReachableOverride(1);
  EXPECT_FALSE(LoadInterstitial(AdRequest{}));
  // The same call with the network up and the flag set does fill, which shows that each refusal
  // above had the cause being tested.
  EXPECT_TRUE(LoadInterstitial());
}

TEST_F(AdNetworkTest, LoadAnswersArriveOnTheNetworksThread) {
  InterstitialAd ad("unit");
  std::thread::id answeredOn;
  ad.OnAdLoaded = [&] { answeredOn = std::this_thread::get_id(); };
  ad.LoadAd(ChildRequest());
  AdNetwork::Flush();
  // A default thread id belongs to no thread, so this first makes sure that the handler ran at
  // all; otherwise the next check would pass for nothing.
  EXPECT_NE(answeredOn, std::thread::id{});
  EXPECT_NE(answeredOn, std::this_thread::get_id());
}

TEST_F(AdNetworkTest, DestroyedInterstitialHearsNothingMore) {
  AdNetworkSettings s;
  // The delay leaves time for Destroy to come before the answer.
  s.loadSeconds = 0.05f;
  AdNetwork::SetSettings(s);
  InterstitialAd ad("unit");
  std::atomic<int> calls{0};
  ad.OnAdLoaded = [&] { ++calls; };
  // Both outcomes are counted, so the test holds whether or not the load would have filled.
  ad.OnAdFailedToLoad = [&](const std::string&) { ++calls; };
  ad.LoadAd(ChildRequest());
  ad.Destroy();
  AdNetwork::Flush();
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(ad.IsLoaded());
}

TEST_F(AdNetworkTest, ShownInterstitialOpensThenClosesWhenThePresenterCloses) {
  // The test keeps its own handle to the presenter so that it can close the ad later.
  auto presenter = std::make_shared<ScriptedPresenter>();
  AdNetwork::SetPresenter(presenter);
  InterstitialAd ad("unit");
  std::vector<std::string> events;
  std::mutex m;
  auto note = [&](const char* e) {
    std::lock_guard<std::mutex> lock(m);
    events.push_back(e);
  };
  ad.OnAdOpening = [&] { note("opening"); };
  ad.OnAdClosed = [&] { note("closed"); };
  ad.LoadAd(ChildRequest());
  AdNetwork::Flush();
  ASSERT_TRUE(ad.IsLoaded());
  ad.Show();
  // Checked before Flush: the ad is used up as soon as Show is called, not when the presenter
  // closes.
  EXPECT_FALSE(ad.IsLoaded()) << "a shown ad is used up";
  AdNetwork::Flush();
  // Closing is not reported until the presenter says so, so "opening" stands alone here.
  EXPECT_EQ(events, std::vector<std::string>{"opening"});
  // Calling an empty std::function throws, so the test stops here if no close callback was handed
  // over.
  ASSERT_TRUE(presenter->closed);
  presenter->closed();
  AdNetwork::Flush();
  EXPECT_EQ(events, (std::vector<std::string>{"opening", "closed"}));
  ad.Show();  // nothing loaded: nothing shown
  EXPECT_EQ(presenter->shown, 1);
}

TEST_F(AdNetworkTest, RewardedVideoReportsRewardAndCloseAsSeparateEvents) {
  auto presenter = std::make_shared<ScriptedPresenter>();
  AdNetwork::SetPresenter(presenter);
  auto& video = RewardBasedVideoAd::Instance();
  std::vector<std::string> events;
  std::mutex m;
  auto note = [&](std::string e) {
    std::lock_guard<std::mutex> lock(m);
    events.push_back(std::move(e));
  };
  video.OnAdOpening = [&] { note("opening"); };
  video.OnAdStarted = [&] { note("started"); };
  video.OnAdRewarded = [&](const AdReward& r) { note("rewarded " + r.type); };
  video.OnAdClosed = [&] { note("closed"); };
  video.LoadAd(ChildRequest(), "unit");
  AdNetwork::Flush();
  ASSERT_TRUE(video.IsLoaded());
  video.Show();
  AdNetwork::Flush();
  // The 5 seconds set by the fixture's Use must reach the presenter.
  EXPECT_FLOAT_EQ(presenter->seconds, 5);
  EXPECT_EQ(events, (std::vector<std::string>{"opening", "started"}));
  // Reward and close are separate calls from the presenter, so each is made and checked in turn;
  // closing must not bring a second reward.
  presenter->rewarded();
  AdNetwork::Flush();
  EXPECT_EQ(events.back(), "rewarded coins");
  presenter->closed();
  AdNetwork::Flush();
  EXPECT_EQ(events.back(), "closed");
  // Opening, started, rewarded and closed: four in all, so none was reported twice.
  EXPECT_EQ(events.size(), 4u);
  EXPECT_FALSE(video.IsLoaded());
}

TEST_F(AdNetworkTest, RewardedVideoResetSilencesItsLoadAndShowStillUnderway) {
  auto presenter = std::make_shared<ScriptedPresenter>();
  AdNetwork::SetPresenter(presenter);
  auto& video = RewardBasedVideoAd::Instance();
  std::atomic<int> heard{0};
  // A show whose presenter is still open when the video is reset.
  video.LoadAd(ChildRequest(), "unit");
  AdNetwork::Flush();
  ASSERT_TRUE(video.IsLoaded());
  video.Show();
  AdNetwork::Flush();
  ASSERT_TRUE(presenter->closed);
  // And a load still on its way.
  AdNetworkSettings slow = AdNetwork::settings();
  // The copied settings keep the fill rate of 1, so this load would have been answered had Reset
  // not come first.
  slow.loadSeconds = 0.05f;
  AdNetwork::SetSettings(slow);
  video.LoadAd(ChildRequest(), "unit");
  video.Reset();
  // The handlers are set after Reset, so whatever they count must have leaked from the earlier
  // show or load.
  video.OnAdLoaded = [&] { ++heard; };
  video.OnAdFailedToLoad = [&](const std::string&) { ++heard; };
  video.OnAdRewarded = [&](const AdReward&) { ++heard; };
  video.OnAdClosed = [&] { ++heard; };
  // The presenter still holds callbacks from the old show; calling them late must be harmless and
  // silent.
  presenter->rewarded();
  presenter->closed();
  AdNetwork::Flush();
  EXPECT_EQ(heard, 0) << "what the old session started tells the new handlers nothing";
  EXPECT_FALSE(video.IsLoaded());
  // The reset video loads as before.
  video.LoadAd(ChildRequest(), "unit");
  AdNetwork::Flush();
  // Just the new load is counted. It still has the 0.05 second delay, so Flush has to wait for
  // delayed answers too.
  EXPECT_EQ(heard, 1);
  EXPECT_TRUE(video.IsLoaded());
}

TEST_F(AdNetworkTest, RequestLogKeepsWhatEveryRequestCarried) {
  AdRequest r = ChildRequest();
  r.keywords = {"game"};
  r.extras["color_bg"] = "9B30FF";
  LoadInterstitial(r);
  auto log = AdNetwork::requestLog();
  // One entry for one load, so the log must not carry over requests from earlier tests.
  ASSERT_EQ(log.size(), 1u);
  EXPECT_TRUE(log[0].tagForChildDirectedTreatment);
  EXPECT_EQ(log[0].keywords, std::vector<std::string>{"game"});
  EXPECT_EQ(log[0].extras.at("color_bg"), "9B30FF");
}

// Stored values that drive timers and amounts are kept to what makes sense: a load time of
// 1e30 seconds would overflow the timer.
TEST(AdNetworkSettingsTest, ValuesOutsideTheirRangeKeepTheDefault) {
  SettingsStore store;
  // The current store is a plain pointer to a local variable, so it has to be cleared before the
  // function returns.
  SettingsStore::SetCurrent(&store);
  const AdNetworkSettings defaults;
  struct Case {
    const char* key;
    float value;
    bool kept;
  };
  // Each key is tried with a value beyond its range, and most also with one that fits: a fill rate
  // of 7 falls back to the default, while 0.25 is kept.
  for (const Case& c : {Case{"ads.loadSeconds", 1e30f, false}, Case{"ads.loadSeconds", -1, false},
                        Case{"ads.loadSeconds", 2, true}, Case{"ads.fillRate", 7, false},
                        Case{"ads.fillRate", 0.25f, true}, Case{"ads.rewardedSeconds", 1e9f, false},
                        Case{"ads.rewardAmount", -5, false}, Case{"ads.rewardAmount", 3, true}}) {
    // Clearing first keeps the value of an earlier case from affecting this one.
    store.DeleteAll();
    store.SetFloat(c.key, c.value);
    const AdNetworkSettings s = AdNetworkSettings::FromSettingsStore();
    const std::string key = c.key;
    const double got = key == "ads.loadSeconds"       ? s.loadSeconds
                       : key == "ads.fillRate"        ? s.fillRate
                       : key == "ads.rewardedSeconds" ? s.rewardedSeconds
                                                      : s.rewardAmount;
    const double fallback = key == "ads.loadSeconds"       ? defaults.loadSeconds
                            : key == "ads.fillRate"        ? defaults.fillRate
                            : key == "ads.rewardedSeconds" ? defaults.rewardedSeconds
                                                           : defaults.rewardAmount;
    // An exact comparison works because a float widened to double keeps its value, and both sides
    // go through the same widening.
    EXPECT_DOUBLE_EQ(got, c.kept ? static_cast<double>(c.value) : fallback)
        << c.key << " " << c.value;
  }
  SettingsStore::SetCurrent(nullptr);
}

}  // namespace
