// The real game started on a damaged settings store. The store is the game's own: a first start
// writes it (the locked lists and the home screen's switches), then a child's progress goes in
// through the store in two saves (items unlocked, the tutorial step, music off), the second of
// which keeps the first's file as the last good generation. That store is then cut short or has a
// byte changed, with or without its last good generation, and the game is started on it for a few
// frames. It must start and quit normally, say in its log that the store was damaged and where the
// damaged file is kept, and what it leaves must still hold every entry the damage did not touch (a
// touched one may fall back to its last good value). Every cut and many more flips are tried
// on the store alone in tests/platform/storage; this is the game around it.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/storage/settings_file.h"
#include "platform/storage/settings_store.h"
#include "support/file_bytes.h"
#include "support/game_process.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using platform::SettingsValue;
using platform::SettingsValues;
using testing_support::ReadBytes;
using testing_support::WriteBytes;

// Generous: the sanitizer build on a machine loaded far beyond its cores.
constexpr auto kRunBound = 120s;
constexpr int kFrames = 5;

std::vector<fs::path> BrokenFiles(const fs::path& folder) {
  std::vector<fs::path> out;
  for (const auto& e : fs::directory_iterator(folder))
    if (e.path().filename().string().find("settings.json.broken-") == 0) out.push_back(e.path());
  return out;
}

// A locked list with its first item taken out, as unlocking that item leaves it.
std::string WithFirstUnlocked(const std::string& list) {
  auto names = nlohmann::json::parse(list);
  names.erase(names.begin());
  return names.dump();
}

// Where each entry's line lies in a written store, its line end included.
std::map<std::string, std::pair<size_t, size_t>> EntryLines(const std::string& text,
                                                            const SettingsValues& values) {
  std::map<std::string, std::pair<size_t, size_t>> out;
  for (const auto& [key, value] : values) {
    const size_t at = text.find("\n" + nlohmann::json(key).dump() + ":{");
    EXPECT_NE(at, std::string::npos) << key;
    out[key] = {at + 1, text.find('\n', at + 1) + 1};
  }
  return out;
}

std::string Describe(const SettingsValues& values, const std::string& key) {
  auto it = values.find(key);
  if (it == values.end()) return "(missing)";
  const SettingsValue& v = it->second;
  switch (v.kind) {
    case SettingsValue::Kind::Int:
      return std::to_string(v.i);
    case SettingsValue::Kind::Float:
      return std::to_string(v.f);
    case SettingsValue::Kind::Text:
      return "'" + v.s + "'";
  }
  return "";
}

class DamagedStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::path(::testing::TempDir()) / ("salon_damaged_store_" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_);
  }
  void TearDown() override { fs::remove_all(root_); }

  // Runs the game on `data` for a few frames; its wait status, or nothing when it hung.
  std::optional<int> RunGame(const fs::path& data) {
    const pid_t pid = testing_support::SpawnGame(
        SALON_GAME_EXE,
        {"--data-dir", data.string(), "--mute", "--frames", std::to_string(kFrames)},
        root_ / "game.log");
    EXPECT_GT(pid, 0);
    if (pid <= 0) return std::nullopt;
    return testing_support::WaitForGame(pid, kRunBound);
  }
  std::string Log() const { return ReadBytes(root_ / "game.log"); }
  static bool ExitedNormally(const std::optional<int>& status) {
    return status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0;
  }

  // The game's first start, then a child's progress written through the store in two steps:
  // the first step's file is the last good generation of the second's, and differs from what a
  // first start writes.
  void MakeStore(const fs::path& data) {
    ASSERT_TRUE(ExitedNormally(RunGame(data))) << Log();
    const fs::path file = data / "settings.json";
    const SettingsValues firstStart = platform::settings_file::Decode(ReadBytes(file)).values;
    ASSERT_EQ(firstStart.count("initial_locked_item"), 1u) << "the first start wrote its lists";
    {
      platform::SettingsStore store(file);
      for (const char* list : {"Background_locked_item_list_key", "Flower_locked_item_list_key"})
        store.SetString(list, WithFirstUnlocked(store.GetString(list)));
      store.SetInt("Choose", 1);
      store.SetInt("HasReachCleanScene", 1);
      store.SetInt("CurrentToolStepTutorial", 3);
      ASSERT_TRUE(store.Save());
    }
    lastGood_ = platform::settings_file::Decode(ReadBytes(file)).values;
    {
      platform::SettingsStore store(file);
      for (const char* list : {"Flower_locked_item_list_key", "Hat_locked_item_list_key",
                               "NecklaceBoy_locked_item_list_key"})
        store.SetString(list, WithFirstUnlocked(store.GetString(list)));
      store.SetInt("CurrentToolStepTutorial", 6);
      store.SetString("MUSIC", "OFF");
      ASSERT_TRUE(store.Save());
    }
    newestText_ = ReadBytes(file);
    const auto decoded = platform::settings_file::Decode(newestText_);
    ASSERT_TRUE(decoded.intact) << decoded.problem;
    newest_ = decoded.values;
    ASSERT_EQ(platform::settings_file::Decode(ReadBytes(data / "settings.json.good")).values,
              lastGood_);
    ASSERT_NE(lastGood_, firstStart);
  }

  fs::path root_;
  SettingsValues lastGood_, newest_;
  std::string newestText_;
};

struct Damage {
  std::string name;
  std::string bytes;
  size_t from, to;  // the bytes of the store it changed
  bool withLastGood;
};

TEST_F(DamagedStoreTest, TheGameStartsOnADamagedStoreAndKeepsEveryEntryItDidNotLose) {
  const fs::path pristine = root_ / "pristine";
  MakeStore(pristine);
  if (HasFatalFailure()) return;

  // Started on the undamaged store the game changes nothing in it: what a case finds after its
  // run is what the damage and the recovery made.
  {
    const fs::path data = root_ / "undamaged";
    fs::copy(pristine, data, fs::copy_options::recursive);
    ASSERT_TRUE(ExitedNormally(RunGame(data))) << Log();
    EXPECT_EQ(Log().find("damaged"), std::string::npos) << Log();
    ASSERT_EQ(platform::settings_file::Decode(ReadBytes(data / "settings.json")).values, newest_);
  }

  const std::string& text = newestText_;
  const size_t header = text.find('\n') + 1;
  const size_t lastEntry = text.rfind("\n\"") + 1;
  const std::vector<std::pair<std::string, size_t>> cuts = {
      {"nothing left", 0},
      {"the first byte only", 1},
      {"inside the header's checksum", text.find("\"checksum\":\"") + 15},
      {"after the header", header},
      {"inside the first entry", header + 20},
      {"between two entries", text.find("\n\"Hat_") + 1},
      {"inside a locked list", text.find("\"Headband_") + 60},
      {"inside the last entry", lastEntry + 8},
      {"the last byte gone", text.size() - 1},
  };
  std::vector<Damage> damages;
  for (bool withLastGood : {true, false})
    for (const auto& [name, at] : cuts)
      damages.push_back({"cut " + name + " (at " + std::to_string(at) + ")", text.substr(0, at), at,
                         text.size(), withLastGood});
  std::mt19937 random(4711);
  for (int i = 0; i < 6; ++i) {
    std::string bytes = text;
    const size_t at = random() % bytes.size();
    // A changed bit, or the byte replaced by any other value.
    if (i % 2)
      bytes[at] = static_cast<char>(bytes[at] ^ (1 << (random() % 8)));
    else
      bytes[at] = static_cast<char>(bytes[at] + 1 + static_cast<int>(random() % 255));
    damages.push_back({"byte " + std::to_string(at) + " changed", bytes, at, at + 1, i < 3});
  }

  const auto lines = EntryLines(text, newest_);
  for (const Damage& d : damages) {
    SCOPED_TRACE(d.name + (d.withLastGood ? ", with the last good generation" : ", alone"));
    const fs::path data = root_ / "case";
    fs::remove_all(data);
    fs::copy(pristine, data, fs::copy_options::recursive);
    const fs::path file = data / "settings.json";
    WriteBytes(file, d.bytes);
    if (!d.withLastGood) fs::remove(data / "settings.json.good");

    const auto status = RunGame(data);
    const std::string log = Log();
    ASSERT_TRUE(ExitedNormally(status)) << log;
    EXPECT_NE(log.find("Settings file '" + file.string() + "' is damaged"), std::string::npos)
        << log;
    EXPECT_NE(log.find("Settings recovered: "), std::string::npos) << log;
    const auto broken = BrokenFiles(data);
    ASSERT_EQ(broken.size(), 1u) << "the damaged file is kept once";
    EXPECT_EQ(ReadBytes(broken[0]), d.bytes);
    EXPECT_NE(log.find("kept as '" + broken[0].string() + "'"), std::string::npos) << log;

    const auto after = platform::settings_file::Decode(ReadBytes(file));
    ASSERT_TRUE(after.intact) << "the game saved what it recovered: " << after.problem;
    for (const auto& [key, value] : newest_) {
      const auto [start, end] = lines.at(key);
      const bool touched = d.from < end && d.to > start;
      const auto it = after.values.find(key);
      const bool isNewest = it != after.values.end() && it->second == value;
      if (!touched) {
        EXPECT_TRUE(isNewest) << "untouched entry " << key << " is " << Describe(after.values, key)
                              << ", was " << Describe(newest_, key);
      } else if (d.withLastGood && lastGood_.count(key)) {
        EXPECT_TRUE(isNewest || (it != after.values.end() && it->second == lastGood_.at(key)))
            << "damaged entry " << key << " is " << Describe(after.values, key)
            << "; neither its newest nor its last good value";
      }
    }
  }
}

TEST_F(DamagedStoreTest, ASecondDamageKeepsTheFirstDamagedFileToo) {
  const fs::path data = root_ / "data";
  MakeStore(data);
  if (HasFatalFailure()) return;
  const fs::path file = data / "settings.json";
  const std::vector<std::string> damaged = {newestText_.substr(0, newestText_.size() / 2),
                                            newestText_.substr(0, newestText_.size() / 3)};
  for (const std::string& bytes : damaged) {
    WriteBytes(file, bytes);
    ASSERT_TRUE(ExitedNormally(RunGame(data))) << Log();
  }
  std::vector<std::string> kept;
  for (const fs::path& f : BrokenFiles(data)) kept.push_back(ReadBytes(f));
  std::sort(kept.begin(), kept.end());
  std::vector<std::string> expected = damaged;
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(kept, expected);
}

}  // namespace
