// The settings store under damage: a file it cannot read, a file cut short at any byte, a byte
// changed anywhere. Progress that is still whole is never given up, and the damaged file is kept.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <sstream>

#include "platform/storage/data_folder.h"
#include "platform/storage/settings_file.h"
#include "platform/storage/settings_store.h"
#include "support/file_bytes.h"
#include "support/test_runtime.h"

using namespace platform;
using testing_support::ReadBytes;
using testing_support::TestRuntime;
using testing_support::WriteBytes;
namespace fs = std::filesystem;

namespace {

std::vector<fs::path> BrokenFiles(const fs::path& folder) {
  std::vector<fs::path> out;
  for (auto& e : fs::directory_iterator(folder))
    if (e.path().filename().string().find(".broken-") != std::string::npos) out.push_back(e.path());
  return out;
}

// A store like a child's after some play: unlocked lists, flags, a volume, a tutorial step.
void FillStore(SettingsStore& s, int generation) {
  s.SetInt("HasReachCleanScene", 1);
  s.SetInt("tutorialStep", 2 + generation);
  s.SetFloat("musicVolume", 0.5f);
  s.SetString("LockedHairColors", "[\"pink\",\"blue\",\"gold\"]");
  s.SetString("LockedAccessories", generation ? "[\"crown\"]" : "[\"crown\",\"bow\"]");
  s.SetInt("choiceFlag", generation);
  s.SetString("name \"quoted\"", "text with\nnew line");
}

struct Generations {
  SettingsValues older, newer;
  std::string newerText;
};

// Saves two generations: the newer is the store's file, the older its last good copy.
Generations SaveTwoGenerations(const fs::path& file) {
  Generations g;
  {
    SettingsStore s(file);
    FillStore(s, 0);
    EXPECT_TRUE(s.Save());
  }
  g.older = settings_file::Decode(ReadBytes(file)).values;
  {
    SettingsStore s(file);
    FillStore(s, 1);
    EXPECT_TRUE(s.Save());
  }
  g.newerText = ReadBytes(file);
  auto d = settings_file::Decode(g.newerText);
  EXPECT_TRUE(d.intact) << d.problem;
  g.newer = d.values;
  return g;
}

// The byte range of each entry's line in a written file, separator included.
std::map<std::string, std::pair<size_t, size_t>> EntryRanges(const std::string& text,
                                                             const SettingsValues& values) {
  std::map<std::string, std::pair<size_t, size_t>> out;
  for (const auto& [key, v] : values) {
    const std::string start = nlohmann::json(key).dump() + ":{";
    const size_t at = text.find("\n" + start);
    EXPECT_NE(at, std::string::npos) << key;
    const size_t end = text.find('\n', at + 1);
    out[key] = {at + 1, end + 1};
  }
  return out;
}

TEST(SettingsStoreDamageTest, AFileThatCannotBeReadIsLoggedKeptAndNeverWrittenOver) {
  TestRuntime rt;
  const fs::path file = rt.dataDir() / "s.json";
  // Something in the store's place that cannot be read as a file (as a permission problem would).
  fs::create_directories(file / "inside");
  SettingsStore s(file);
  EXPECT_FALSE(s.writable());
  EXPECT_TRUE(rt.Logged("cannot be read (Is a directory)"));
  s.SetInt("tutorialStep", 4);
  EXPECT_EQ(s.GetInt("tutorialStep"), 4) << "play goes on in memory";
  EXPECT_FALSE(s.Save());
  EXPECT_TRUE(fs::is_directory(file / "inside")) << "what is there is left alone";
  EXPECT_TRUE(rt.Logged("kept in memory only"));
}

TEST(SettingsStoreDamageTest, AFileWithoutReadPermissionIsNotAFirstStart) {
  // As after one run of the game by another user (or with sudo): the file is not this user's.
  TestRuntime rt;
  const fs::path file = rt.dataDir() / "s.json";
  {
    SettingsStore s(file);
    s.SetInt("tutorialStep", 3);
    ASSERT_TRUE(s.Save());
  }
  const std::string before = ReadBytes(file);
  ASSERT_EQ(::chmod(file.c_str(), 0), 0);
  ASSERT_EQ(::chmod(rt.dataDir().c_str(), 0777), 0);
  // The owner of every file can read it, so the game is run as somebody else.
  const bool asOther = ::geteuid() == 0;
  const pid_t pid = ::fork();
  if (pid == 0) {
    if (asOther && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(10);
    SettingsStore s(file);
    if (s.writable()) ::_exit(1);
    if (!rt.Logged("cannot be read (Permission denied)")) ::_exit(2);
    s.SetInt("tutorialStep", 0);
    if (s.Save()) ::_exit(3);
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  ::chmod(file.c_str(), 0644);
  EXPECT_EQ(ReadBytes(file), before);
}

TEST(SettingsStoreDamageTest, EverySaveKeepsTheFileItReplacesAsTheLastGoodGeneration) {
  TestRuntime rt;
  const fs::path file = rt.dataDir() / "s.json";
  const Generations g = SaveTwoGenerations(file);
  SettingsStore s(file);
  auto good = settings_file::Decode(ReadBytes(s.goodFile()));
  EXPECT_TRUE(good.intact);
  EXPECT_EQ(good.values, g.older);
  EXPECT_NE(g.older, g.newer);
}

TEST(SettingsStoreDamageTest, TheCurrentFileLayoutStillReadsAsTheFirstLayoutDid) {
  // The previous reader took "values" and, in each entry, "i", "f" or "s"; files written now
  // must give it the same values, so going back to an older build loses nothing.
  SettingsValues values;
  values["a"] = {SettingsValue::Kind::Int, -7, 0, ""};
  values["b"] = {SettingsValue::Kind::Float, 0, 0.25f, ""};
  values["c \"q\""] = {SettingsValue::Kind::Text, 0, 0, "[\"x\"]\n"};
  const auto j = nlohmann::json::parse(settings_file::Encode(values));
  const auto& vals = j.at("values");
  ASSERT_EQ(vals.size(), 3u);
  EXPECT_EQ(vals.at("a").at("i").get<int>(), -7);
  EXPECT_FLOAT_EQ(vals.at("b").at("f").get<float>(), 0.25f);
  EXPECT_EQ(vals.at("c \"q\"").at("s").get<std::string>(), "[\"x\"]\n");

  // And a file of the first layout reads now.
  const auto old = settings_file::Decode(
      "{\n \"values\": {\n  \"a\": {\n   \"i\": -7\n  },\n  \"s\": {\n   \"s\": \"t\"\n  }\n },\n"
      " \"version\": 1\n}");
  EXPECT_TRUE(old.intact) << old.problem;
  EXPECT_EQ(old.values.at("a").i, -7);
  EXPECT_EQ(old.values.at("s").s, "t");
}

TEST(SettingsStoreDamageTest, AWrongTypedValueCostsThatValueOnly) {
  TestRuntime rt;
  const fs::path file = rt.dataDir() / "s.json";
  WriteBytes(file,
             "{\"version\":1,\"values\":{\"a\":{\"i\":\"three\"},\"b\":{\"i\":2},"
             "\"c\":{\"f\":1e300},\"d\":{\"s\":\"x\"}}}");
  SettingsStore s(file);
  EXPECT_EQ(s.GetInt("b"), 2);
  EXPECT_EQ(s.GetString("d"), "x");
  EXPECT_FALSE(s.HasKey("a"));
  EXPECT_FALSE(s.HasKey("c"));
  EXPECT_TRUE(rt.Logged("Settings entries lost: 'a', 'c'"));
  EXPECT_EQ(BrokenFiles(rt.dataDir()).size(), 1u);
}

struct DamageCase {
  const char* name;
  bool keepGoodGeneration;
};

class SettingsStoreDamageTable : public testing::TestWithParam<DamageCase> {};

// After any damage, the store opens; an entry whose line is untouched has its newest value;
// every other entry has its newest or its last good value (or, without a last good copy, is
// missing); the damaged bytes are kept in a file of their own; the next save is whole.
void CheckDamaged(const fs::path& folder, const fs::path& file, const Generations& g,
                  const std::string& damaged, size_t from, size_t to, bool withGood,
                  const std::string& what) {
  WriteBytes(file, damaged);
  SettingsStore s(file);
  const auto ranges = EntryRanges(g.newerText, g.newer);
  for (const auto& [key, newest] : g.newer) {
    const auto [start, end] = ranges.at(key);
    const bool touched = from < end && to > start;
    SettingsValue v;
    if (s.HasKey(key)) {
      v.kind = newest.kind;
      v.i = s.GetInt(key);
      v.f = s.GetFloat(key);
      v.s = s.GetString(key);
    }
    const bool isNewest = s.HasKey(key) && v == newest;
    if (!touched) {
      ASSERT_TRUE(isNewest) << what << ": untouched entry " << key;
    } else if (withGood) {
      ASSERT_TRUE(isNewest || (s.HasKey(key) && v == g.older.at(key))) << what << ": " << key;
    }
  }
  if (withGood)
    ASSERT_EQ(s.size(), g.newer.size()) << what << ": every entry is back";
  else
    ASSERT_LE(s.size(), g.newer.size()) << what << ": no entry appears from nowhere";
  if (damaged != g.newerText) {
    const auto broken = BrokenFiles(folder);
    ASSERT_EQ(broken.size(), 1u) << what;
    ASSERT_EQ(ReadBytes(broken[0]), damaged) << what;
    fs::remove(broken[0]);
  }
  ASSERT_TRUE(s.Save());
  ASSERT_TRUE(settings_file::Decode(ReadBytes(file)).intact) << what;
}

TEST_P(SettingsStoreDamageTable, CutAtEveryByte) {
  TestRuntime rt;
  const fs::path file = rt.dataDir() / "s.json";
  const Generations g = SaveTwoGenerations(file);
  const std::string good = ReadBytes(file.string() + ".good");
  for (size_t cut = 0; cut < g.newerText.size(); ++cut) {
    if (GetParam().keepGoodGeneration)
      WriteBytes(file.string() + ".good", good);
    else
      fs::remove(file.string() + ".good");
    CheckDamaged(rt.dataDir(), file, g, g.newerText.substr(0, cut), cut, g.newerText.size(),
                 GetParam().keepGoodGeneration, "cut at " + std::to_string(cut));
    if (HasFatalFailure()) return;
  }
}

TEST_P(SettingsStoreDamageTable, SeededByteFlips) {
  TestRuntime rt;
  const fs::path file = rt.dataDir() / "s.json";
  const Generations g = SaveTwoGenerations(file);
  const std::string good = ReadBytes(file.string() + ".good");
  std::mt19937 random(20240611);
  for (int round = 0; round < 600; ++round) {
    if (GetParam().keepGoodGeneration)
      WriteBytes(file.string() + ".good", good);
    else
      fs::remove(file.string() + ".good");
    std::string damaged = g.newerText;
    const size_t at = random() % damaged.size();
    // A changed bit, or a byte replaced by any other value.
    if (round % 2)
      damaged[at] = static_cast<char>(damaged[at] ^ (1 << (random() % 8)));
    else
      damaged[at] = static_cast<char>(damaged[at] + 1 + static_cast<int>(random() % 255));
    CheckDamaged(rt.dataDir(), file, g, damaged, at, at + 1, GetParam().keepGoodGeneration,
                 "byte " + std::to_string(at) + " in round " + std::to_string(round));
    if (HasFatalFailure()) return;
  }
}

INSTANTIATE_TEST_SUITE_P(Damage, SettingsStoreDamageTable,
                         testing::Values(DamageCase{"WithLastGood", true},
                                         DamageCase{"Alone", false}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(SettingsStoreDamageTest, ASecondDamageNeverOverwritesTheFirstDamagedFile) {
  TestRuntime rt;
  const fs::path file = rt.dataDir() / "s.json";
  WriteBytes(file, "{\"version\":2 first");
  { SettingsStore s(file); }
  WriteBytes(file, "{\"version\":2 second");
  { SettingsStore s(file); }
  auto broken = BrokenFiles(rt.dataDir());
  ASSERT_EQ(broken.size(), 2u);
  std::set<std::string> texts{ReadBytes(broken[0]), ReadBytes(broken[1])};
  EXPECT_EQ(texts, (std::set<std::string>{"{\"version\":2 first", "{\"version\":2 second"}));
}

TEST(SettingsStoreDamageTest, AMissingFileWithALastGoodCopyLoadsThatCopy) {
  TestRuntime rt;
  const fs::path file = rt.dataDir() / "s.json";
  const Generations g = SaveTwoGenerations(file);
  fs::remove(file);
  SettingsStore s(file);
  EXPECT_EQ(s.GetInt("tutorialStep"), g.older.at("tutorialStep").i);
  EXPECT_TRUE(rt.Logged("last good copy"));
}

}  // namespace
