// The real game keeps what changes without being asked to save: it is started on a fresh data
// folder and killed with SIGKILL (no exit, no pause, no save of its own) as soon as the values
// are on disk, which must be within a second of the change. The choice screen's first-visit
// flag ("Choose") is set with no save call, and nothing else saves while that screen is shown;
// the home screen of a first start sets up the locked lists.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/storage/settings_file.h"
#include "support/game_process.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// How long the sanitizer build may take to start and draw its first frame on a busy machine.
constexpr auto kStartBound = 120s;
// The most a change may wait before it is on disk.
constexpr auto kOnDiskWithin = 1s;

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class GameSavingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::path(::testing::TempDir()) / ("salon_saving_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    if (pid_ > 0) Kill();
    fs::remove_all(dir_);
  }

  void Start(const std::vector<std::string>& extra) {
    std::vector<std::string> args = {"--data-dir", (dir_ / "data").string(), "--mute"};
    args.insert(args.end(), extra.begin(), extra.end());
    pid_ = testing_support::SpawnGame(SALON_GAME_EXE, args, dir_ / "game.log");
    ASSERT_GT(pid_, 0);
  }
  // Kills the game the way a crash or a power cut would end it.
  void Kill() {
    ::kill(pid_, SIGKILL);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
  }
  bool LogHas(const std::string& line) const {
    return ReadAll(dir_ / "game.log").find(line) != std::string::npos;
  }
  // The stored values once `ready` holds for them, or nothing when `until` passes first.
  std::optional<platform::SettingsValues> WaitForStore(
      const std::function<bool(const platform::SettingsValues&)>& ready, Clock::time_point until) {
    for (;;) {
      auto decoded = platform::settings_file::Decode(ReadAll(dir_ / "data" / "settings.json"));
      if (decoded.intact && ready(decoded.values)) return decoded.values;
      if (Clock::now() > until) return std::nullopt;
      std::this_thread::sleep_for(10ms);
    }
  }

  fs::path dir_;
  pid_t pid_ = -1;
};

bool IsLockedList(const std::string& key) {
  const std::string end = "_locked_item_list_key";
  return key.size() > end.size() && key.compare(key.size() - end.size(), end.size(), end) == 0;
}

TEST_F(GameSavingTest, ChangesWithoutASaveCallAreOnDiskWithinASecond) {
  using Values = platform::SettingsValues;
  const struct {
    const char* name;
    std::vector<std::string> args;
    // Written once the values are set (the tour's scene line comes a frame before the screen's
    // first update sets its flag).
    const char* after;
    std::function<bool(const Values&)> ready;
    std::function<void(const Values&)> check;
  } cases[] = {
      {"choice screen's first visit",
       {"--scene", "ChooseCharScene", "--tour", "1000000"},
       "Scene entered: ChooseCharScene",
       [](const Values& v) { return v.count("Choose") > 0; },
       [](const Values& v) { EXPECT_EQ(v.at("Choose").i, 1); }},
      {"first start's locked lists",
       {"--scene", "HomeScene"},
       "HomeScene: first frame drawn",
       [](const Values& v) { return v.count("initial_locked_item") && v.count("MUSIC"); },
       [](const Values& v) {
         EXPECT_EQ(v.at("initial_locked_item").i, 1);
         EXPECT_EQ(v.at("MUSIC").s, "ON");
         int lists = 0;
         for (const auto& [key, value] : v)
           if (IsLockedList(key)) {
             ++lists;
             EXPECT_FALSE(value.s.empty()) << key;
           }
         EXPECT_EQ(lists, 10) << "a locked list for each kind of item that has locked ones";
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir_ / "data");
    Start(c.args);
    const auto startBy = Clock::now() + kStartBound;
    while (!LogHas(c.after)) {
      ASSERT_LT(Clock::now(), startBy) << "the game did not get there:\n"
                                       << ReadAll(dir_ / "game.log");
      std::this_thread::sleep_for(10ms);
    }
    const auto stored = WaitForStore(c.ready, Clock::now() + kOnDiskWithin);
    Kill();
    ASSERT_TRUE(stored) << "not on disk within a second";
    c.check(*stored);
    // What the killed game left reads back whole, with the same values.
    const auto after = platform::settings_file::Decode(ReadAll(dir_ / "data" / "settings.json"));
    EXPECT_TRUE(after.intact) << after.problem;
    EXPECT_EQ(after.values, *stored);
  }
}

}  // namespace
