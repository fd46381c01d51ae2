/*
 * Checks that analytics calls end up as JSON lines on disk, and that the dependency check reports
 * whether the data folder can be used. Events and screens share events.jsonl while app events go
 * to app_events.jsonl, both under the runtime's data folder. The collection switch and the folder
 * are static state, so the tests set the switch before they log, and the one that moves the folder
 * puts it back.
 */
#include "platform/services/analytics_service.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/storage/data_folder.h"
#include "support/json_lines.h"
#include "support/test_runtime.h"

namespace {

using namespace platform;
using testing_support::ReadJsonLines;
using testing_support::TestRuntime;

TEST(AnalyticsServiceTest, EveryCallIsOneJsonLineInItsOwnFile) {
  TestRuntime rt;
  AnalyticsService::SetAnalyticsCollectionEnabled(true);
  AnalyticsService::LogEvent("Scene_CleanScene");
  AnalyticsService::LogEvent("Tool_Tool_Comb");
  AnalyticsService::SetCurrentScreen("Home", "HomeScripts");
  AppEventsService::LogAppEvent("Character_char3");

  auto events = ReadJsonLines(rt.dataDir() / "analytics" / "events.jsonl");
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0]["event"], "Scene_CleanScene");
  EXPECT_EQ(events[1]["event"], "Tool_Tool_Comb");
  EXPECT_EQ(events[2]["screen"], "Home");
  EXPECT_EQ(events[2]["class"], "HomeScripts");
  // Only the presence of this field is checked, since its value is not fixed by the test.
  for (auto& e : events) EXPECT_TRUE(e.contains("t"));
  auto app = ReadJsonLines(rt.dataDir() / "analytics" / "app_events.jsonl");
  ASSERT_EQ(app.size(), 1u);
  EXPECT_EQ(app[0]["event"], "Character_char3");
}

TEST(AnalyticsServiceTest, NamesThatLookLikeJsonStayOneLine) {
  TestRuntime rt;
  AnalyticsService::SetAnalyticsCollectionEnabled(true);
  // A raw newline would split the record over two lines and a raw quote would end the string
  // early, so both must be escaped on writing and come back unchanged.
  const std::string odd = "BoyItem_\"quoted\"\nsecond line";
  AnalyticsService::LogEvent(odd);
  auto events = ReadJsonLines(rt.dataDir() / "analytics" / "events.jsonl");
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0]["event"], odd);
}

TEST(AnalyticsServiceTest, CollectionSwitchedOffWritesNothing) {
  TestRuntime rt;
  AnalyticsService::SetAnalyticsCollectionEnabled(false);
  AnalyticsService::LogEvent("dropped");
  AnalyticsService::SetAnalyticsCollectionEnabled(true);
  AnalyticsService::LogEvent("kept");
  auto events = ReadJsonLines(rt.dataDir() / "analytics" / "events.jsonl");
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0]["event"], "kept");
}

TEST(AnalyticsServiceTest, DependencyCheckAnswersOnAWorkerThread) {
  TestRuntime rt;
  // Starts as a value the test does not expect, so a callback that never ran cannot pass.
  DependencyStatus status = DependencyStatus::UnavailableOther;
  std::thread::id on;
  AnalyticsService::CheckAndFixDependenciesAsync([&](DependencyStatus s) {
    status = s;
    on = std::this_thread::get_id();
  });
  // The callback writes to locals of this test from another thread. Join has to come before they
  // are read, and before they go out of scope.
  AnalyticsService::Join();
  EXPECT_EQ(status, DependencyStatus::Available);
  EXPECT_NE(on, std::this_thread::get_id());
}

TEST(AnalyticsServiceTest, UnwritableFolderFailsTheDependencyCheckAndLogsInsteadOfWriting) {
  TestRuntime rt;
  // A file where the data folder should be: nothing can be created under it.
  const auto blocked = rt.dataDir() / "blocked";
  std::ofstream(blocked) << "not a folder";
  const auto saved = DataFolder::Path();
  DataFolder::Set(blocked);
  DependencyStatus status = DependencyStatus::Available;
  AnalyticsService::CheckAndFixDependenciesAsync([&](DependencyStatus s) { status = s; });
  AnalyticsService::Join();
  EXPECT_EQ(status, DependencyStatus::UnavailablePermission);
  AnalyticsService::SetAnalyticsCollectionEnabled(true);
  AnalyticsService::LogEvent("lost");
  EXPECT_TRUE(rt.Logged("could not be written"));
  // Restored before the last check, which makes sure the lost event was not written to the earlier
  // folder instead.
  DataFolder::Set(saved);
  EXPECT_FALSE(std::filesystem::exists(saved / "analytics" / "events.jsonl"));
}

}  // namespace
