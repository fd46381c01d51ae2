/*
 * Drives the unlock popup against a local ad network, with frames stepped by hand. The tests open
 * the popup, end it by its button, by a rewarded video or by a direct call, and then read two
 * event counters, the panel's x position and flags in GlobalValue. Ad results come from another
 * thread, so a test has to flush the network and run frames before it checks an outcome. Network
 * settings, forced reachability and GlobalValue outlive a single test, which is why they are set
 * before and put back after each one.
 */
#include "unlock/unlock_popup_manager.h"

#include <gtest/gtest.h>

#include "app/global_value.h"
#include "platform/core/engine.h"
#include "platform/services/ad_network.h"
#include "platform/services/network.h"
#include "platform/ui/button.h"
#include "services/ads_bridge_script.h"
#include "services/ads_manager.h"
#include "services/error_popup.h"
#include "services/tavvo_manager.h"
#include "support/test_runtime.h"

using namespace salon;
using platform::AdNetwork;
using platform::AdNetworkSettings;
using platform::GameObject;
using platform::Network;
using testing_support::TestRuntime;

namespace {

// A popup panel with a close button and the five mini-game buttons, over the local ad network
// (no overlay, so a shown video finishes at once) with instant loads.
class UnlockPopupTest : public ::testing::Test {
 protected:
  // The network settings are in place before the ad components exist, so that the first load
  // already runs with full fill and no delay.
  void SetUp() override {
    GlobalValue::ResetForTests();
    UseNetwork(1.0f, true);
    GameObject::Create("Ads")->AddComponent<AdsManager>();
    GameObject::Create("Tavvo")->AddComponent<TavvoManager>();
    bridge = GameObject::Create("Bridge")->AddComponent<AdsBridgeScript>();
    bridge->errorPopup =
        platform::MakePrefab("ErrorPopup", [](GameObject& g) { g.AddComponent<ErrorPopup>(); });

    GameObject* panel = GameObject::Create("PopUpItemPanel");
    // Starting at the closed position means that a later reading of kOpenX proves the popup moved
    // the panel.
    panel->transform()->SetLocalPosition({UnlockPopupManager::kClosedX, 0, 0});
    dim = GameObject::Create("GreyBG_PopupUnlockItem");
    dim->SetActive(false);
    popup = panel->AddComponent<UnlockPopupManager>();
    popup->GreyBG_PopupUnlockItem = dim;
    popup->closeButton =
        GameObject::Create("Close", panel->transform())->AddComponent<platform::Button>();
    // The order matters: a later test takes index 0 as Puzzle and index 1 as MatchingGame.
    for (const char* game : {"Puzzle", "MatchingGame", "CuttingGame", "Catching", "Cleanning"})
      popup->minigameBTN.emplace_back(
          GameObject::Create(game, panel->transform())->AddComponent<platform::Button>());
    popup->OnCloseUnlockPopup.Add([this] { ++closes; });
    popup->OnUnlockItem.Add([this] { ++unlocks; });
    rt.RunFrames(1);
    // Waits for the load begun during setup, so that a test can start with a rewarded video ready.
    AdNetwork::Flush();
  }
  // Pending answers are flushed before the shutdown. Reachability gets -1, which is neither of the
  // values UseNetwork forces, so no forced state reaches the next test.
  void TearDown() override {
    AdNetwork::Flush();
    Network::SetReachableOverride(-1);
    AdNetwork::Shutdown();
    GlobalValue::ResetForTests();
  }
  // Fill and reachability are separate: fill 0 with a reachable network means no ads, while an
  // unreachable one means no internet.
  static void UseNetwork(float fill, bool reachable) {
    AdNetworkSettings s;
    s.loadSeconds = 0;
    s.fillRate = fill;
    AdNetwork::SetSettings(s);
    Network::SetReachableOverride(reachable ? 1 : 0);
  }
  // Lets the network's thread answer and the main thread take the answer in.
  void Deliver() {
    // The flush must come first, since frames run before the network has answered would have
    // nothing to take in.
    AdNetwork::Flush();
    rt.RunFrames(2);
  }
  // Sums the listeners on the four outcome events. Tests compare the sum before and after a video;
  // a listener left behind would react to the next video as well.
  int BridgeHandlers() const {
    return bridge->OnSuccessfulWatchAds.Count() + bridge->OnCanceledWatchAds.Count() +
           bridge->OnNoInternet.Count() + bridge->OnNoAdsAvaiable.Count();
  }
  float PanelX() const { return popup->transform()->localPosition().x; }

  TestRuntime rt;
  AdsBridgeScript* bridge = nullptr;
  UnlockPopupManager* popup = nullptr;
  GameObject* dim = nullptr;
  int closes = 0;
  int unlocks = 0;
};

TEST_F(UnlockPopupTest, OpeningSlidesInAndShowsTheDimmer) {
  popup->EnablePopupCheck();
  EXPECT_TRUE(dim->activeSelf());
  // The dimmer is checked before any time passes, while the panel needs its slide to finish first.
  rt.RunSeconds(0.5f);
  EXPECT_FLOAT_EQ(PanelX(), UnlockPopupManager::kOpenX);
}

TEST_F(UnlockPopupTest, CloseButtonClosesOnceAndUnlocksNothing) {
  popup->EnablePopupCheck();
  rt.RunSeconds(0.5f);
  popup->closeButton->onClick.Raise();
  rt.RunSeconds(0.5f);
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(unlocks, 0);
  EXPECT_FALSE(GlobalValue::itemUnlocked);
  EXPECT_FALSE(dim->activeSelf());
  EXPECT_FLOAT_EQ(PanelX(), UnlockPopupManager::kClosedX);
}

TEST_F(UnlockPopupTest, WatchedVideoClosesTwiceUnlocksOnceAndLeavesTheFlagForTheScene) {
  ASSERT_TRUE(AdsManager::instance->IsLoadedRewardedVideo());
  // A baseline rather than zero, because other listeners may already be on these events.
  const int before = BridgeHandlers();
  popup->EnablePopupCheck();
  popup->ViewAdsToUnlock();
  EXPECT_EQ(BridgeHandlers(), before + 4);
  for (auto& b : popup->minigameBTN) EXPECT_FALSE(b->interactable);
  Deliver();
  // The video reports its reward and then its closing in the same frame; the closing must not
  // reach the failure path, which would clear the flag again.
  EXPECT_EQ(closes, 2);
  // One video gives two closings but one unlock, so a listener on OnCloseUnlockPopup has to
  // tolerate a second call.
  EXPECT_EQ(unlocks, 1);
  EXPECT_TRUE(GlobalValue::itemUnlocked);
  EXPECT_EQ(BridgeHandlers(), before);
  EXPECT_FALSE(popup->isOpen());
}

// One way for a video to fail. The name becomes part of the gtest name, so it may hold only
// letters, digits and underscores.
struct FailCase {
  const char* name;
  float fill;
  bool reachable;
};
// Printed by name: test names must not carry addresses.
void PrintTo(const FailCase& c, std::ostream* os) {
  *os << c.name;
}

class UnlockPopupFailTest : public UnlockPopupTest,
                            public ::testing::WithParamInterface<FailCase> {};

TEST_P(UnlockPopupFailTest, FailedVideoLeavesThePopupOpenAndTheItemLocked) {
  // Use up the loaded video first, so that the next request finds none.
  UseNetwork(GetParam().fill, true);
  // The fill rate has changed by now, so a load that follows this video comes back empty.
  bridge->RequestAds();
  Deliver();
  AdNetwork::Flush();
  // Reachability is applied only here, because the loaded video had to be used up with the network
  // still reachable.
  UseNetwork(GetParam().fill, GetParam().reachable);
  ASSERT_FALSE(AdsManager::instance->IsLoadedRewardedVideo());
  const int before = BridgeHandlers();
  popup->EnablePopupCheck();
  // Lets the slide finish, so that kOpenX at the end shows that the failure did not move the
  // panel.
  rt.RunSeconds(0.5f);
  popup->ViewAdsToUnlock();
  Deliver();
  EXPECT_EQ(unlocks, 0);
  EXPECT_EQ(closes, 0);
  EXPECT_FALSE(GlobalValue::itemUnlocked);
  EXPECT_TRUE(popup->isOpen());
  EXPECT_FLOAT_EQ(PanelX(), UnlockPopupManager::kOpenX);
  EXPECT_EQ(BridgeHandlers(), before);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, UnlockPopupFailTest,
                         ::testing::Values(FailCase{"NoAds", 0.0f, true},
                                           FailCase{"NoInternet", 0.0f, false}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(UnlockPopupTest, WithoutAdvertisingTheVideoFailsQuietly) {
  // The destruction has to be immediate, as the next line already expects the instance to be gone.
  platform::DestroyImmediate(bridge->gameObject());
  ASSERT_FALSE(AdsBridgeScript::instance);
  popup->EnablePopupCheck();
  popup->ViewAdsToUnlock();
  rt.RunFrames(2);
  EXPECT_EQ(unlocks, 0);
  EXPECT_FALSE(GlobalValue::itemUnlocked);
  EXPECT_TRUE(popup->isOpen());
  EXPECT_TRUE(rt.Logged("no advertising bridge"));
}

TEST_F(UnlockPopupTest, MiniGameButtonsStayUnpressableWhileTheirGamesAreMissing) {
  for (auto& b : popup->minigameBTN) EXPECT_FALSE(b->interactable) << b->gameObject()->name();
  // A game that is there can be started, and its button waits for the game to end.
  rt.scenes().RegisterScene("Puzzle", [](platform::Scene&) { GameObject::Create("PuzzleRoot"); });
  // No game is running here; the call makes the popup look again at which scenes exist, so Puzzle
  // becomes pressable and MatchingGame does not.
  popup->UnloadMinigame();
  platform::Button* puzzle = popup->minigameBTN[0].get();
  EXPECT_TRUE(puzzle->interactable);
  EXPECT_FALSE(popup->minigameBTN[1]->interactable);
  popup->LoadMinigame("Puzzle");
  EXPECT_FALSE(puzzle->interactable);
  rt.RunFrames(3);
  EXPECT_NE(GameObject::Find("PuzzleRoot"), nullptr);
  popup->UnloadMinigame();
  EXPECT_TRUE(puzzle->interactable);
}

TEST_F(UnlockPopupTest, WonMiniGameUnlocksThroughUnlockItem) {
  popup->EnablePopupCheck();
  GlobalValue::itemUnlocked = true;  // what a won game sets before it calls in
  UnlockPopupManager::instance->UnlockItem();
  EXPECT_EQ(unlocks, 1);
  // One closing here, unlike the two that a watched video raises.
  EXPECT_EQ(closes, 1);
  EXPECT_TRUE(GlobalValue::itemUnlocked);
  EXPECT_FALSE(GlobalValue::move);
}

TEST_F(UnlockPopupTest, ASecondPopupRemovesItself) {
  GameObject* other = GameObject::Create("Other");
  other->AddComponent<UnlockPopupManager>();
  // Gives the removal of the second popup a frame to take effect.
  rt.RunFrames(1);
  EXPECT_EQ(UnlockPopupManager::instance.get(), popup);
  EXPECT_EQ(GameObject::Find("Other"), nullptr);
}

}  // namespace
