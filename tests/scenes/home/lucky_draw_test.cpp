// The lucky draw on the home screen: the wheel of locked items, a free spin that unlocks one and
// starts the 24-hour wait on the trusted clock, the video that buys one more spin, and a device
// whose clock is moved or rebooted meanwhile.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/global_value.h"
#include "platform/core/engine.h"
#include "platform/services/ad_network.h"
#include "platform/services/local_date_time.h"
#include "platform/services/network.h"
#include "platform/services/trusted_clock.h"
#include "platform/storage/settings_store.h"
#include "scenes/home/home_scene.h"
#include "scenes/home/home_scripts.h"
#include "services/ads_bridge_script.h"
#include "support/fake_device_clock.h"
#include "support/test_runtime.h"
#include "unlock/lock_item_info.h"
#include "unlock/lock_item_list.h"
#include "unlock/lock_item_manager.h"
#include "unlock/lucky_draw_manager.h"
#include "unlock/lucky_sound.h"
#include "unlock/timer_manager.h"

namespace {

using namespace salon;
using platform::AdNetwork;
using platform::LocalDateTime;
using platform::Settings;
using platform::TrustedClock;
using testing_support::FakeDeviceClock;
using testing_support::TestRuntime;

// Milliseconds, the unit in which the fake device clock is moved. The stored end time and
// NowSeconds count in seconds, so the two must not be mixed.
constexpr std::int64_t kHourMs = 3'600'000;
constexpr std::int64_t kDayMs = 24 * kHourMs;

// Drives the draw through the real home scene. A test calls OpenHome first, because it fills
// `home` and `timer`, then OpenPanel, then SpinToTheEnd; a LockOnly call comes before OpenHome so
// that the lists are stored when the scene starts.
class LuckyDrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GlobalValue::ResetForTests();
    platform::AdNetworkSettings ads;
    ads.loadSeconds = 0;
    ads.fillRate = 1;
    AdNetwork::SetSettings(ads);
    platform::Network::SetReachableOverride(1);
    // The runtime owns the clock and the fixture keeps a plain pointer to it. The clock reads its
    // time through device.Sources(), so a test shifts time by changing `device`.
    clock = rt.runtime().AddSystem(
        std::make_unique<TrustedClock>(rt.dataDir() / "clock.json", device.Sources()));
    RegisterHomeScene(rt.scenes());
  }
  // gtest calls this before the fixture's members are destroyed, so the runtime still exists while
  // the outstanding ad work is flushed. The overrides and globals are static and would otherwise
  // carry over into the next test.
  void TearDown() override {
    AdNetwork::Flush();
    platform::Network::SetReachableOverride(-1);
    AdNetwork::Shutdown();
    GlobalValue::ResetForTests();
  }

  // Only these non-background items are locked (the first start's seeding is skipped).
  void LockOnly(const std::vector<std::string>& flowers) {
    Settings::SetInt(LockItemManager::INITIAL_LOCKED_ITEM_KEY, 1);
    // The loop runs up to and including Background and writes a list for each kind, an empty one
    // for all but Flower, so the number of locked items is exactly the number of names passed in.
    for (int t = 0; t <= static_cast<int>(ItemType::Background); ++t) {
      const auto type = static_cast<ItemType>(t);
      Settings::SetString(
          LockItemManager::LockedListKey(type),
          lock_item_list::Write(type == ItemType::Flower ? flowers : std::vector<std::string>{}));
    }
  }
  // Can be called repeatedly to load the scene anew. Both pointers are read again after each load,
  // since those from the previous scene may be stale; a panel pointer obtained earlier is not
  // refreshed. A failed ASSERT here leaves this helper, not the calling test.
  void OpenHome() {
    rt.LoadScene("HomeScene");
    rt.RunFrames(2);
    home = HomeScripts::instance.get();
    timer = TimerManager::instance.get();
    ASSERT_NE(home, nullptr);
    ASSERT_NE(timer, nullptr);
  }
  // Returns null when no LuckyDrawManager is found, which is why tests that go on to use the panel
  // directly assert on the result.
  LuckyDrawManager* OpenPanel() {
    home->OpenLuckyDrawPanel(nullptr);
    rt.RunFrames(2);
    return platform::FindObjectOfType<LuckyDrawManager>();
  }
  // Spins and waits until the won item has had its show.
  void SpinToTheEnd(LuckyDrawManager* draw) {
    // The handler is raised directly, without a pointer tap, and must set isRotating before it
    // returns, as no frame runs in between. This needs a filled wheel and a free or bought spin;
    // otherwise the press does not start a rotation and the next line fails.
    draw->spinBtn->onClick.Raise();
    ASSERT_TRUE(draw->isRotating);
    // The limit of 1200 makes a wheel that keeps turning fail the test instead of hanging it.
    ASSERT_TRUE(rt.RunUntil([&] { return !draw->isRotating; }, 60 * 20)) << "the wheel stops";
  }
  std::vector<std::string> Locked() const {
    return LockItemManager::instance->GetAllLockedItem_NoBackground();
  }
  // Uses EXPECT because ASSERT cannot be used in a function that returns a value. An unparsable
  // time is therefore reported as a failure, but the test carries on with whatever `t` holds.
  std::int64_t StoredEnd() const {
    std::int64_t t = 0;
    EXPECT_TRUE(LocalDateTime::Parse(Settings::GetString(TimerManager::UNLOCK_TIME_KEY), t));
    return t;
  }
  // Works out the prize from the angle at which the wheel rests: SlotFromAngle turns it into an
  // index into slotItems. Call it after the wheel has stopped and before the next press of the
  // spin button, which fills the wheel again.
  std::string WonItem(LuckyDrawManager* draw) const {
    const float z = draw->wheelTransform->localEulerAngles().z;
    return draw->slotItems()[static_cast<size_t>(LuckyDrawManager::SlotFromAngle(z))];
  }
  static bool Contains(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
  }

  // Declared before `rt` and so destroyed after it: the clock owned by the runtime is built on
  // this object's sources.
  FakeDeviceClock device;
  TestRuntime rt;
  // These three are borrowed pointers. The clock belongs to the runtime, and the other two are set
  // by OpenHome.
  TrustedClock* clock = nullptr;
  HomeScripts* home = nullptr;
  TimerManager* timer = nullptr;
};

TEST_F(LuckyDrawTest, FirstStartWith168LockedSpinsOnceThenWaitsADay) {
  OpenHome();
  // LockOnly is not called here, so the 168 come from the first start's own seeding. One win must
  // leave 167.
  ASSERT_EQ(Locked().size(), 168u);
  EXPECT_FALSE(timer->isLuckyDrawLocked()) << "a first start has no wait";
  EXPECT_TRUE(home->BtnSpinPopup->gameObject()->activeSelf());
  EXPECT_TRUE(timer->wheelBackoff->gameObject()->activeSelf()) << "the glow shows a free spin";
  const float glowBefore = timer->wheelBackoff->transform()->localEulerAngles().z;
  rt.RunSeconds(0.5f);
  EXPECT_NE(timer->wheelBackoff->transform()->localEulerAngles().z, glowBefore) << "and turns";

  LuckyDrawManager* draw = OpenPanel();
  ASSERT_NE(draw, nullptr);
  // Eight different locked items in list order.
  const std::vector<std::string> locked = Locked();
  // Strictly rising positions prove two things at once: the slots follow the list's order and no
  // item appears twice. Positions 3, 10, 10 would fail at the third slot. Slot 0 has no
  // predecessor and is skipped.
  size_t last = 0;
  for (size_t k = 0; k < 8; ++k) {
    const auto at = std::find(locked.begin(), locked.end(), draw->slotItems()[k]);
    ASSERT_NE(at, locked.end()) << draw->slotItems()[k];
    const size_t index = static_cast<size_t>(at - locked.begin());
    if (k > 0) {
      EXPECT_GT(index, last);
    }
    last = index;
    EXPECT_TRUE(draw->spinItemList[k]->sprite) << "slot " << k << " shows its item";
    EXPECT_EQ(draw->spinItemList[k]->gameObject()->name(), draw->slotItems()[k]);
  }

  auto* tick = platform::FindObjectOfType<LuckySound>();
  ASSERT_NE(tick, nullptr);
  SpinToTheEnd(draw);
  EXPECT_GT(tick->ticks, 8) << "the pegs ticked past the pointer";
  // Read while the wheel still rests on the prize; the presses at the end of this test refill the
  // slots.
  const std::string won = WonItem(draw);
  EXPECT_EQ(Locked().size(), 167u);
  EXPECT_FALSE(Contains(Locked(), won));
  // New items are recorded under a key that depends on the kind and on whether the name contains
  // "Boy", so the test has to build the key from the item that was won.
  const std::string newKey = LockItemInfo::NewItemKey(LockItemManager::GetItemType(won),
                                                      won.find("Boy") != std::string::npos);
  const auto fresh = lock_item_list::Parse(Settings::GetString(newKey), newKey);
  ASSERT_TRUE(fresh.has_value());
  EXPECT_TRUE(Contains(*fresh, won)) << "the won item is recorded as new";
  EXPECT_TRUE(rt.Logged("Unlock: " + won));
  EXPECT_TRUE(draw->winBkgr->activeSelf());
  EXPECT_TRUE(draw->lockIcon->gameObject()->activeSelf());
  EXPECT_EQ(draw->lockIcon->sprite, draw->lockOpen) << "the lock has opened";

  // The wait: the clock's time 24 hours on, counted down in whole seconds.
  EXPECT_TRUE(timer->isLuckyDrawLocked());
  EXPECT_FALSE(timer->wheelBackoff->gameObject()->activeSelf()) << "no glow without a free spin";
  EXPECT_EQ(StoredEnd(), clock->NowSeconds() + TimerManager::kCooldownSeconds);
  // 24:00:00 is the full 86400 seconds, so a single frame must not yet take a second off. One
  // second later 86399 are left, shown as 23:59:59, and two more seconds give 23:59:57.
  rt.RunFrames(1);
  EXPECT_EQ(timer->timeText->text, "24:00:00");
  rt.RunSeconds(1.0f);
  EXPECT_EQ(timer->timeText->text, "23:59:59");
  rt.RunSeconds(2.0f);
  EXPECT_EQ(timer->timeText->text, "23:59:57");

  // During the wait the spin button only points at the video.
  draw->spinBtn->onClick.Raise();  // clears the won item and fills the wheel again
  EXPECT_FALSE(draw->winBkgr->activeSelf());
  // The wheel is full again but the wait is running and no spin was bought, so this press must not
  // turn it.
  draw->spinBtn->onClick.Raise();
  EXPECT_FALSE(draw->isRotating);
  EXPECT_TRUE(draw->replayBtn->interactable);
}

TEST_F(LuckyDrawTest, ExactlyEightLockedAllGoOnTheWheelAndTheLastSpinHidesTheVideo) {
  const std::vector<std::string> eight = {"flower5", "flower6",  "flower7",  "flower8",
                                          "flower9", "flower10", "flower11", "flower12"};
  LockOnly(eight);
  OpenHome();
  LuckyDrawManager* draw = OpenPanel();
  ASSERT_NE(draw, nullptr);
  // Eight candidates for eight slots leave no choice, so the slots must equal the stored list,
  // order included.
  EXPECT_EQ(draw->slotItems(), eight);
  SpinToTheEnd(draw);
  EXPECT_EQ(Locked().size(), 7u);
  // The make-up scene reads the won flower as new from the same record.
  const std::string won = WonItem(draw);
  // The result is indexed by flower number. If flower7 was won, fresh[7] must be true and every
  // other entry false, which the loop checks by rebuilding each name.
  const std::vector<bool> fresh =
      LockItemInfo::GetUnlockItemByLuckyDraw(ItemType::Flower, GlobalValue::FLOWER);
  for (size_t i = 0; i < fresh.size(); ++i)
    EXPECT_EQ(fresh[i], "flower" + std::to_string(i) == won) << i;
  EXPECT_FALSE(draw->replayBtn->gameObject()->activeSelf()) << "no more spins to buy";
  // Another press resets the wheel: too few items for it now.
  draw->spinBtn->onClick.Raise();
  // Seven items cannot fill eight slots, so the reset closes the panel and also takes away the
  // button on the home screen.
  EXPECT_FALSE(draw->gameObject()->activeSelf());
  EXPECT_FALSE(home->BtnSpinPopup->gameObject()->activeSelf());
}

// One item below the eight the wheel needs. The second check shows that the button is hidden
// because of the count and not because a wait is running.
TEST_F(LuckyDrawTest, SevenLockedOffersNoDraw) {
  LockOnly({"flower5", "flower6", "flower7", "flower8", "flower9", "flower10", "flower11"});
  OpenHome();
  EXPECT_FALSE(home->BtnSpinPopup->gameObject()->activeSelf());
  EXPECT_FALSE(timer->isLuckyDrawLocked());
}

TEST_F(LuckyDrawTest, AVideoBuysOneSpinAndLeavesTheWaitAsItWas) {
  OpenHome();
  LuckyDrawManager* draw = OpenPanel();
  SpinToTheEnd(draw);
  // Saved before an hour passes on the device. If the bought spin started a new wait, the stored
  // time would move on by about that hour and the last comparison would fail.
  const std::string end = Settings::GetString(TimerManager::UNLOCK_TIME_KEY);
  device.Pass(kHourMs);
  draw->spinBtn->onClick.Raise();  // the next wheel

  // Lets the outstanding ad load finish, so that a video is ready when the button is pressed.
  AdNetwork::Flush();
  rt.RunFrames(2);
  draw->replayBtn->onClick.Raise();
  EXPECT_FALSE(draw->replayBtn->interactable);
  EXPECT_FALSE(draw->closeBtn->interactable);
  ASSERT_TRUE(rt.RunUntil(
      [&] {
        // Flushed on each poll so that the ad's callbacks arrive while the frames run.
        AdNetwork::Flush();
        return draw->isUnlockedByViewingAds;
      },
      60 * 30))
      << "the video was watched";
  EXPECT_TRUE(draw->closeBtn->interactable);
  // One spin is already bought, so another video cannot be started until it is used.
  EXPECT_FALSE(draw->replayBtn->interactable);

  const size_t before = Locked().size();
  SpinToTheEnd(draw);
  EXPECT_EQ(Locked().size(), before - 1);
  EXPECT_FALSE(draw->isUnlockedByViewingAds) << "the bought spin is used";
  // The bought spin passes by the timer without ending it: the draw is locked again as soon as
  // that spin is used up.
  EXPECT_TRUE(draw->isLockedByTimer);
  EXPECT_EQ(Settings::GetString(TimerManager::UNLOCK_TIME_KEY), end);
}

TEST_F(LuckyDrawTest, AFailedVideoLeavesThePanelAsItWas) {
  OpenHome();
  LuckyDrawManager* draw = OpenPanel();
  SpinToTheEnd(draw);
  draw->spinBtn->onClick.Raise();
  // AdNetwork is not flushed after this press. The outcome is raised by hand on the bridge's
  // events instead, which gives the test control over cancel and success.
  draw->replayBtn->onClick.Raise();
  ASSERT_FALSE(draw->closeBtn->interactable);
  AdsBridgeScript::instance->OnCanceledWatchAds.Raise();
  EXPECT_TRUE(draw->replayBtn->interactable);
  EXPECT_TRUE(draw->closeBtn->interactable);
  EXPECT_FALSE(draw->isUnlockedByViewingAds);
  // A success arriving after the cancel must not grant a spin. It would if the panel's handlers
  // were still attached.
  AdsBridgeScript::instance->OnSuccessfulWatchAds.Raise();
  EXPECT_FALSE(draw->isUnlockedByViewingAds) << "the handlers went with the failure";
}

TEST_F(LuckyDrawTest, MovingTheDeviceClockDoesNotEndTheWaitButRealTimeDoes) {
  OpenHome();
  SpinToTheEnd(OpenPanel());
  // Read once and kept: the end time is the fixed point against which every step measures what is
  // left.
  const std::int64_t end = StoredEnd();
  // The steps build on one another, as the device is not reset between them. The hour passed
  // leaves 82800 s, the reboot with the clock a day back keeps 82800, the two hours switched off
  // leave 75600, and the last 21 hours are exactly those 75600.
  struct Step {
    const char* what;
    void (*act)(FakeDeviceClock&);
    std::int64_t left;  // seconds of waiting left afterwards
  };
  // Within one boot only the boot-time clock counts; after a reboot the device clock counts
  // when it is not earlier than the last trusted time.
  const Step steps[] = {
      {"clock set two days forward", [](FakeDeviceClock& d) { d.wall += 2 * kDayMs; }, 86400},
      {"an hour passes, the clock is put right",
       [](FakeDeviceClock& d) {
         d.Pass(kHourMs);
         d.wall -= 2 * kDayMs;
       },
       86400 - 3600},
      {"rebooted at once with the clock set back a day",
       [](FakeDeviceClock& d) {
         // The device clock now lies before the last trusted time, so it is ignored and the
         // remaining wait stays the same.
         d.Reboot("boot-B", 0);
         d.wall -= kDayMs;
       },
       86400 - 3600},
      {"rebooted after two hours off, the clock right again",
       [](FakeDeviceClock& d) {
         // With the day added back, the device clock is again later than the last trusted time, so
         // the two hours switched off count towards the wait.
         d.Reboot("boot-C", 2 * kHourMs);
         d.wall += kDayMs;
       },
       86400 - 3 * 3600},
      {"twenty-one hours pass", [](FakeDeviceClock& d) { d.Pass(21 * kHourMs); }, 0},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.act(device);
    OpenHome();  // the game starts again
    const std::int64_t left = end - clock->NowSeconds();
    // The two seconds of tolerance allow for rounding and for the frames run while loading.
    EXPECT_NEAR(static_cast<double>(left), static_cast<double>(step.left), 2);
    EXPECT_EQ(timer->isLuckyDrawLocked(), left > 0);
    // An ended wait shows as 0, so a negative remainder is clamped. The explicit template type is
    // needed because the literal 0 is an int and `left` is not.
    EXPECT_NEAR(timer->counter, static_cast<float>(std::max<std::int64_t>(left, 0)), 2.0f);
  }
  EXPECT_FALSE(timer->isLuckyDrawLocked()) << "a day of real time ends the wait";
  EXPECT_TRUE(timer->wheelBackoff->gameObject()->activeSelf());
}

TEST_F(LuckyDrawTest, AnUnreadableEndTimeCountsAsAnEndedWait) {
  // Three ways to be unreadable: no date at all, a month and day out of range, and a real date
  // written in a different order.
  for (const char* stored : {"tomorrow", "13/45/2027 10:00:00", "2027-01-15 08:00:00"}) {
    SCOPED_TRACE(stored);
    Settings::SetString(TimerManager::UNLOCK_TIME_KEY, stored);
    // Without this, the message logged in the first round would satisfy the check in the later
    // ones.
    rt.ClearLogs();
    OpenHome();
    EXPECT_FALSE(timer->isLuckyDrawLocked());
    EXPECT_TRUE(rt.Logged("unreadable 'NEXT_UNLOCK_TIME'"));
  }
  // An empty string is treated differently from an unreadable one: with the flag at 0, opening the
  // scene stores an end time one second in the past.
  Settings::SetString(TimerManager::UNLOCK_TIME_KEY, "");
  Settings::SetInt(TimerManager::IS_LUCKYDRAW_LOCKED, 0);
  OpenHome();
  EXPECT_FALSE(timer->isLuckyDrawLocked()) << "0 means no wait runs";
  EXPECT_EQ(StoredEnd(), clock->NowSeconds() - 1) << "an empty end time is written as just past";
}

}  // namespace
