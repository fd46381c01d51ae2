/*
 * Follows game events to two analytics parties, each of which writes JSON lines to its own file
 * under the data folder. The game logs through the scene's service base, which passes events on to
 * both. One party accepts events only after a background dependency check has succeeded, while the
 * other takes them at once. Most tests therefore create the parties, run a frame to start the
 * check and join it before they log anything.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "app/game_logger.h"
#include "platform/services/analytics_service.h"
#include "platform/storage/data_folder.h"
#include "services/analytics_manager.h"
#include "services/tavvo_manager.h"
#include "support/json_lines.h"
#include "support/test_runtime.h"

using namespace platform;
using namespace salon;
using testing_support::ReadJsonLines;
using testing_support::TestRuntime;

namespace {

// Lines of the log in the order they were written, at the given level.
std::vector<std::string> LogLines(const TestRuntime& rt, LogLevel level) {
  std::vector<std::string> out;
  for (auto& l : rt.logs())
    if (l.level == level) out.push_back(l.text);
  return out;
}

// Compares the whole line, so a longer message that merely contains the text does not count.
bool LoggedExactly(const TestRuntime& rt, const std::string& text) {
  for (auto& l : rt.logs())
    if (l.text == text) return true;
  return false;
}

std::vector<std::string> EventNames(const std::filesystem::path& file) {
  std::vector<std::string> out;
  // Set-up, activation and screen records have no "event" key and are passed over, so expected
  // lists name events alone.
  for (auto& j : ReadJsonLines(file))
    if (j.contains("event")) out.push_back(j["event"]);
  return out;
}

// The two analytics parties and the scene's service base, as the loader and a scene make them.
struct Parties {
  // The pointers do not own anything: the components belong to game objects in the test's runtime
  // and must not be used after it ends.
  AnalyticsManager* analytics;
  FacebookAnalytics* appEvents;
  TavvoManager* sink;
};
Parties MakeParties() {
  // Both services keep static state that outlives a test, so it is put back before the components
  // that use it are created.
  AppEventsService::ResetForTests();
  AnalyticsService::SetAnalyticsCollectionEnabled(true);
  Parties p;
  p.analytics = GameObject::Create("Analytics")->AddComponent<AnalyticsManager>();
  p.appEvents = GameObject::Create("Fb")->AddComponent<FacebookAnalytics>();
  p.sink = GameObject::Create("Tavvo")->AddComponent<TavvoManager>();
  return p;
}

// An event logged too early is dropped by the first party, not queued: after set-up its file holds
// only the scene event. The app-events party has no such gate and keeps both.
TEST(AnalyticsTest, EventsBeforeSetUpAreDroppedButAppEventsStillGetThem) {
  TestRuntime rt;
  Parties p = MakeParties();
  p.analytics->AnalyticsLogEvent("early");
  p.appEvents->LogEvent("early");
  EXPECT_FALSE(rt.Logged("Logging a login event."));
  EXPECT_TRUE(EventNames(rt.dataDir() / "analytics" / "events.jsonl").empty());
  EXPECT_EQ(EventNames(rt.dataDir() / "analytics" / "app_events.jsonl"),
            std::vector<std::string>{"early"});

  rt.RunFrames(1);  // starts the dependency check and lets the scene base find its parties
  // Set-up finishes on a background thread, so the flag can be relied on only after this wait.
  AnalyticsService::Join();
  ASSERT_TRUE(p.analytics->firebaseInitialized);
  GameLogger::DisplayLoadScene("CleanScene");
  EXPECT_EQ(EventNames(rt.dataDir() / "analytics" / "events.jsonl"),
            std::vector<std::string>{"Scene_CleanScene"});
  EXPECT_EQ(EventNames(rt.dataDir() / "analytics" / "app_events.jsonl"),
            (std::vector<std::string>{"early", "Scene_CleanScene"}));
}

TEST(AnalyticsTest, SetUpAndEventsLogTheirTextsInOrder) {
  TestRuntime rt;
  MakeParties();
  rt.RunFrames(1);
  AnalyticsService::Join();
  // The logger puts "Tool_" in front of the name it is given, so "Tool_Comb" is logged as
  // "Tool_Tool_Comb".
  GameLogger::DisplayCurrentTool("Tool_Comb");
  GameLogger::LogChooseCharacterName("char3");
  const std::vector<std::string> expected = {"Enabling data collection.", "Set user properties.",
                                             "Logging a login event.Tool_Tool_Comb",
                                             "Logging a login event.Character_char3"};
  // Set-up is said once at information level; each event is a debug line.
  std::vector<std::string> seen;
  for (const auto& line : rt.logs()) {
    // Searching backwards from position 0 can match only at the start of the line, which makes
    // this a prefix test.
    const bool perEvent = line.text.rfind("Logging a login event.", 0) == 0;
    for (auto& e : expected) {
      if (line.text == e) {
        seen.push_back(line.text);
        EXPECT_EQ(line.level, perEvent ? LogLevel::Debug : LogLevel::Info) << line.text;
      }
    }
  }
  // Lines that are not expected were skipped, so this checks the order of the four texts and that
  // none is missing or repeated.
  EXPECT_EQ(seen, expected);
  EXPECT_TRUE(LogLines(rt, LogLevel::Error).empty());
}

TEST(AnalyticsTest, SetUpSendsTheUserPropertiesAndEachEventIsOneJsonLine) {
  TestRuntime rt;
  Parties p = MakeParties();
  rt.RunFrames(1);
  AnalyticsService::Join();
  p.sink->LogEvent("Puzzle_Win");
  p.sink->LogEvent("ReplayMiniGame_Cleanning_Win");
  auto lines = ReadJsonLines(rt.dataDir() / "analytics" / "events.jsonl");
  // Three records from set-up (user property, user id, session timeout) and then the two events: 3
  // + 2 = 5.
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0]["userProperty"], "sign_up_method");
  EXPECT_EQ(lines[0]["value"], "Google");
  EXPECT_EQ(lines[1]["userId"], "uber_user_510");
  EXPECT_EQ(lines[2]["sessionTimeoutMinutes"], 30);
  EXPECT_EQ(lines[3]["event"], "Puzzle_Win");
  EXPECT_EQ(lines[4]["event"], "ReplayMiniGame_Cleanning_Win");
  // The app-events side: the activation at start-up, then the same two events.
  auto app = ReadJsonLines(rt.dataDir() / "analytics" / "app_events.jsonl");
  ASSERT_EQ(app.size(), 3u);
  EXPECT_EQ(app[0]["activateApp"], true);
  EXPECT_EQ(app[1]["event"], "Puzzle_Win");
  EXPECT_EQ(app[2]["event"], "ReplayMiniGame_Cleanning_Win");
}

// A plain file stands where the data folder should be, so nothing can be created beneath it. The
// check then reports a permission failure, set-up is skipped and later events are dropped, while
// the game keeps running.
TEST(AnalyticsTest, UnwritableDataFolderFailsTheDependencyCheckCleanly) {
  TestRuntime rt;
  const auto blocked = rt.dataDir() / "blocked";
  std::ofstream(blocked) << "a file where the folder should be";
  const auto saved = DataFolder::Path();
  // Must come before the first frame, which starts the check. The folder is shared by the whole
  // process, so it is put back at the end.
  DataFolder::Set(blocked);
  Parties p = MakeParties();
  rt.RunFrames(1);
  AnalyticsService::Join();
  EXPECT_EQ(p.analytics->dependencyStatus.load(), DependencyStatus::UnavailablePermission);
  EXPECT_FALSE(p.analytics->firebaseInitialized);
  EXPECT_TRUE(
      LoggedExactly(rt, "Could not resolve all analytics dependencies: UnavailablePermission"));
  EXPECT_FALSE(rt.Logged("Enabling data collection."));
  p.sink->LogEvent("Scene_CutScene");
  EXPECT_FALSE(rt.Logged("Logging a login event."));
  rt.RunFrames(2);  // play goes on
  DataFolder::Set(saved);
}

TEST(AnalyticsTest, ScreenLoggingReachesBothParties) {
  TestRuntime rt;
  Parties p = MakeParties();
  rt.RunFrames(1);
  AnalyticsService::Join();
  // The two parties record a screen differently: one writes a record with the screen and its
  // class, the other a single event named "currentScene:" plus the screen, without the class.
  p.sink->LogCurrentScene("HomeScene", "HomeScripts");
  EXPECT_TRUE(LoggedExactly(rt, "AnalyticsLogCurrentScreen: HomeScene"));
  auto lines = ReadJsonLines(rt.dataDir() / "analytics" / "events.jsonl");
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back()["screen"], "HomeScene");
  EXPECT_EQ(lines.back()["class"], "HomeScripts");
  EXPECT_EQ(EventNames(rt.dataDir() / "analytics" / "app_events.jsonl"),
            std::vector<std::string>{"currentScene:HomeScene"});
}

TEST(AnalyticsTest, ReturningFromTheBackgroundActivatesTheAppAgain) {
  TestRuntime rt;
  MakeParties();
  rt.RunFrames(1);
  // Reads the file again on every call, so each count shows what has been written by then.
  auto activations = [&] {
    int n = 0;
    for (auto& j : ReadJsonLines(rt.dataDir() / "analytics" / "app_events.jsonl"))
      n += j.contains("activateApp") ? 1 : 0;
    return n;
  };
  EXPECT_EQ(activations(), 1);
  // Going to the background adds no activation; only the return does, and it is written without
  // waiting for a frame.
  rt.runtime().SetApplicationPaused(true);
  EXPECT_EQ(activations(), 1);
  rt.runtime().SetApplicationPaused(false);
  EXPECT_EQ(activations(), 2);
}

TEST(AnalyticsTest, SecondManagersDestroyThemselvesAndTheFirstStays) {
  TestRuntime rt;
  Parties p = MakeParties();
  auto* a2 = GameObject::Create("Analytics2")->AddComponent<AnalyticsManager>();
  auto* f2 = GameObject::Create("Fb2")->AddComponent<FacebookAnalytics>();
  // A Ref turns false once its object is destroyed, whereas the raw pointers above would then be
  // left dangling.
  Ref<AnalyticsManager> a2ref = a2;
  Ref<FacebookAnalytics> f2ref = f2;
  rt.RunFrames(2);
  AnalyticsService::Join();
  EXPECT_FALSE(a2ref);
  EXPECT_FALSE(f2ref);
  EXPECT_EQ(AnalyticsManager::instance.get(), p.analytics);
  EXPECT_EQ(FacebookAnalytics::instance.get(), p.appEvents);
}

TEST(AnalyticsTest, WithNoSinkLoadedEventsGoNowhere) {
  TestRuntime rt;
  GameObject::Create("Analytics")->AddComponent<AnalyticsManager>();
  rt.RunFrames(1);
  // Set-up is complete after this, so the missing event can only be due to the absent service base
  // and not to an unfinished check.
  AnalyticsService::Join();
  GameLogger::DisplayLoadScene("HomeScene");
  EXPECT_FALSE(rt.Logged("Logging a login event."));
  EXPECT_TRUE(EventNames(rt.dataDir() / "analytics" / "events.jsonl").empty());
}

}  // namespace
