/*
 * Writes settings through one store and reads them through another on the same path, so the values
 * checked come from disk and not from the first store's memory. The tests cover typed values, a
 * save that stopped before its temporary file replaced the real one, and a file that cannot be
 * parsed.
 */
#include "platform/storage/settings_store.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/storage/data_folder.h"
#include "support/test_runtime.h"

using namespace platform;
using testing_support::TestRuntime;

namespace {

TEST(SettingsStoreTest, ValuesSurviveSaveAndReopenWithTypes) {
  TestRuntime rt;
  auto file = rt.dataDir() / "s.json";
  {
    SettingsStore s(file);
    s.SetInt("HasReachCleanScene", 1);
    s.SetFloat("vol", 0.25f);
    s.SetString("list", "[\"a\"]");
    EXPECT_TRUE(s.Save());
  }
  SettingsStore s(file);
  EXPECT_EQ(s.GetInt("HasReachCleanScene"), 1);
  EXPECT_FLOAT_EQ(s.GetFloat("vol"), 0.25f);
  EXPECT_EQ(s.GetString("list"), "[\"a\"]");
  EXPECT_EQ(s.GetInt("missing", 7), 7);
  EXPECT_EQ(s.GetInt("vol", 3), 3) << "a float is not read as an int";
  EXPECT_TRUE(s.HasKey("list"));
  s.DeleteKey("list");
  EXPECT_FALSE(s.HasKey("list"));
}

TEST(SettingsStoreTest, WriteCutOffBeforeReplaceKeepsOldContent) {
  TestRuntime rt;
  auto file = rt.dataDir() / "s.json";
  {
    SettingsStore s(file);
    s.SetInt("step", 3);
    ASSERT_TRUE(s.Save());
  }
  // A crash in the middle of a save leaves only a partial temporary file behind.
  {
    // The fragment has 9 where the saved file has 3, so a store that took its values from the
    // temporary file would show it at once.
    std::ofstream partial(file.string() + ".tmp", std::ios::binary);
    partial << "{\"version\":1,\"values\":{\"step\":{\"i\":9";
  }
  SettingsStore s(file);
  EXPECT_EQ(s.GetInt("step"), 3);
  s.SetInt("step", 4);
  ASSERT_TRUE(s.Save());
  SettingsStore again(file);
  EXPECT_EQ(again.GetInt("step"), 4);
}

TEST(SettingsStoreTest, GarbageFileIsMovedAsideAndLogged) {
  TestRuntime rt;
  auto file = rt.dataDir() / "s.json";
  {
    std::ofstream bad(file, std::ios::binary);
    bad << "{\"version\":1,\"val";
  }
  SettingsStore s(file);
  // The text stops before any entry and no earlier save left a good copy to fall back on, so the
  // store starts empty.
  EXPECT_EQ(s.size(), 0u);
  EXPECT_TRUE(rt.Logged("unreadable"));
  EXPECT_FALSE(std::filesystem::exists(file));
  int aside = 0;
  for (auto& e : std::filesystem::directory_iterator(rt.dataDir()))
    aside += e.path().filename().string().find("broken") != std::string::npos;
  EXPECT_EQ(aside, 1);
}

}  // namespace
