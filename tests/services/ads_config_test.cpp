/*
 * Checks how the advertising settings come together when they are loaded. Ids come from a shipped
 * JSON record, values in the settings store take their place, and a missing or malformed record
 * gives a log line and empty fields. Every test makes its own runtime before it loads, so stored
 * values must be set between those two steps.
 */
#include "services/ads_config.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/storage/resources.h"
#include "support/test_runtime.h"

namespace {

using namespace platform;
using salon::AdsConfig;
using testing_support::TestRuntime;

TEST(AdsConfigTest, ShippedRecordFillsEveryIdAndEightTestDevices) {
  TestRuntime rt;
  AdsConfig c = AdsConfig::Load();
  EXPECT_FALSE(c.appId.empty());
  EXPECT_FALSE(c.banner_and_ads_id.empty());
  EXPECT_FALSE(c.interstitial_and_ads_id.empty());
  EXPECT_FALSE(c.rewarded_video_and_ads_id.empty());
  EXPECT_EQ(c.testDevices.size(), 8u);
}

TEST(AdsConfigTest, SettingsStoreOverridesTheShippedIds) {
  TestRuntime rt;
  rt.settings().SetString("ads.appId", "install-app");
  rt.settings().SetString("ads.interstitial", "install-interstitial");
  rt.settings().SetString("ads.rewardedVideo", "install-video");
  rt.settings().SetString("ads.banner", "install-banner");
  AdsConfig c = AdsConfig::Load();
  EXPECT_EQ(c.appId, "install-app");
  EXPECT_EQ(c.interstitial_and_ads_id, "install-interstitial");
  EXPECT_EQ(c.rewarded_video_and_ads_id, "install-video");
  EXPECT_EQ(c.banner_and_ads_id, "install-banner");
}

TEST(AdsConfigTest, MissingOrBrokenRecordLogsAndLeavesTheIdsEmpty) {
  TestRuntime rt;
  const auto root = rt.dataDir() / "content";
  std::filesystem::create_directories(root / "Config");
  const auto saved = Resources::Root();
  struct Case {
    const char* record;  // null: no record at all
    const char* logged;
  };
  for (Case c : {Case{nullptr, "Advertising settings 'Config/ads' are missing"},
                 Case{"{ \"appId\": ", "Advertising settings 'Config/ads' are not valid"}}) {
    // Clears the way for the null case; the second case then writes an object cut off after its
    // first key.
    std::filesystem::remove(root / "Config" / "ads.json");
    if (c.record) std::ofstream(root / "Config" / "ads.json") << c.record;
    Resources::SetRoot(root);
    // Without this, a message from the first case could still be in the log during the second.
    rt.ClearLogs();
    AdsConfig config = AdsConfig::Load();
    EXPECT_TRUE(rt.Logged(c.logged)) << c.logged;
    EXPECT_TRUE(config.appId.empty());
    EXPECT_TRUE(config.testDevices.empty());
  }
  // The resource root is shared by the whole process, so later tests would otherwise read from
  // this test's folder.
  Resources::SetRoot(saved);
}

}  // namespace
