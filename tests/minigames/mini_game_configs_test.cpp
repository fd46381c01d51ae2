// The mini games' settings records: read by field name, and what a game plays with when a text
// cannot be played.
#include "minigames/mini_game_configs.h"

#include <gtest/gtest.h>

#include "support/test_runtime.h"

namespace {

using namespace salon;

// Reading is lenient about which keys are present: unknown ones such as "Other" are ignored and
// missing ones leave 0. An engaged result therefore means that the text could be read, not that a
// game can be played with it.
TEST(MiniGameConfigs, RecordsAreReadByFieldName) {
  auto puzzle = ReadConfigRecord<MiniGame_PuzzleConfig>(R"({"PuzzleTime": 45, "Other": 3})");
  ASSERT_TRUE(puzzle);
  EXPECT_EQ(puzzle->PuzzleTime, 45);
  // A missing key leaves the field at 0, an empty list stays empty.
  auto noTime = ReadConfigRecord<MiniGame_PuzzleConfig>(R"({"Time": 45})");
  ASSERT_TRUE(noTime);
  EXPECT_EQ(noTime->PuzzleTime, 0);
  auto empty = ReadConfigRecord<MiniGame_MatchingConfigList>(R"({"ConfigList": []})");
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->ConfigList.empty());

  // The second level gives only its number of pairs, showing that the zero for missing fields also
  // holds for records inside a list.
  auto levels = ReadConfigRecord<MiniGame_MatchingConfigList>(
      R"({"ConfigList": [{"MatchNumber": 3, "MatchTime": 40, "Weight": 2}, {"MatchNumber": 5}]})");
  ASSERT_TRUE(levels);
  ASSERT_EQ(levels->ConfigList.size(), 2u);
  EXPECT_EQ(levels->ConfigList[0].MatchTime, 40);
  EXPECT_EQ(levels->ConfigList[1].MatchNumber, 5);
  EXPECT_EQ(levels->ConfigList[1].Weight, 0);

  auto cutting = ReadConfigRecord<MiniGame_CuttingConfig>(
      R"({"HairNumber": 15, "Lives": 3, "GravityScale": 0.35})");
  ASSERT_TRUE(cutting);
  EXPECT_FLOAT_EQ(cutting->GravityScale, 0.35f);
  auto catching =
      ReadConfigRecord<MiniGame_CatchingConfig>(R"({"BugNumber": 10, "BugAppearTime": 3})");
  ASSERT_TRUE(catching);
  // The text holds the whole number 3; a float field takes it as 3.0, whereas an int field refuses
  // a fraction.
  EXPECT_FLOAT_EQ(catching->BugAppearTime, 3.0f);
  EXPECT_EQ(catching->CatchingTime, 0);
  auto cleaning = ReadConfigRecord<MiniGame_CleaningConfig>(R"({"CleanMirrorTime_Room1": 1.2})");
  ASSERT_TRUE(cleaning);
  EXPECT_FLOAT_EQ(cleaning->CleanMirrorTime_Room1, 1.2f);
}

// Unlike a missing key, a value of the wrong kind makes the whole read fail. That covers 1.5 for a
// whole number and 99999999999, which does not fit a 32-bit int. The result is then empty and the
// reason is filled in.
TEST(MiniGameConfigs, TextsThatAreNoRecord) {
  for (const char* text : {"", "not json", "[1, 2]", R"({"PuzzleTime": "ninety"})",
                           R"({"PuzzleTime": 1.5})", R"({"PuzzleTime": 99999999999})"}) {
    SCOPED_TRACE(text);
    std::string why;
    EXPECT_FALSE(ReadConfigRecord<MiniGame_PuzzleConfig>(text, &why));
    EXPECT_FALSE(why.empty());
  }
  // One bad element spoils the whole list instead of being dropped. The reason is an optional
  // argument and is left out here.
  for (const char* text : {R"({"ConfigList": {}})", R"({"ConfigList": [3]})",
                           R"({"ConfigList": [{"MatchNumber": "two"}]})"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(ReadConfigRecord<MiniGame_MatchingConfigList>(text));
  }
}

// Loading goes further than reading: a text that parses but fails the record's own checks is also
// replaced by the shipped settings, and the log names the record.
TEST(MiniGameConfigs, AnUnplayableTextPlaysWithTheShippedSettings) {
  testing_support::TestRuntime rt;
  const auto shipped = LoadMiniGameConfig<MiniGame_MatchingConfigList>(
      ShippedConfigText("MiniGame_MatchingConfigList"));
  // The comparisons below call front() on this list, which would be undefined if it were empty.
  ASSERT_FALSE(shipped.ConfigList.empty());
  struct Case {
    const char* name;
    const char* text;
  };
  // The first two texts cannot be read at all. The rest parse well and fail on their values, for
  // example 500 seconds on a clock with two digits, or a total weight of 0 that leaves no level to
  // pick.
  const std::vector<Case> cases = {
      {"not JSON", "{"},
      {"wrong type", R"({"ConfigList": "many"})"},
      {"empty list", R"({"ConfigList": []})"},
      {"zero pairs", R"({"ConfigList": [{"MatchNumber": 0, "MatchTime": 30, "Weight": 1}]})"},
      {"more pairs than a board",
       R"({"ConfigList": [{"MatchNumber": 40, "MatchTime": 30, "Weight": 1}]})"},
      {"negative time", R"({"ConfigList": [{"MatchNumber": 2, "MatchTime": -5, "Weight": 1}]})"},
      {"more seconds than the clock shows",
       R"({"ConfigList": [{"MatchNumber": 2, "MatchTime": 500, "Weight": 1}]})"},
      {"no chance for any level",
       R"({"ConfigList": [{"MatchNumber": 2, "MatchTime": 30, "Weight": 0}]})"},
      {"negative weight", R"({"ConfigList": [{"MatchNumber": 2, "MatchTime": 30, "Weight": -1}]})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared for each case, otherwise a message from the case before would satisfy the log check.
    rt.ClearLogs();
    const auto played = LoadMiniGameConfig<MiniGame_MatchingConfigList>(c.text);
    ASSERT_EQ(played.ConfigList.size(), shipped.ConfigList.size());
    EXPECT_EQ(played.ConfigList.front().MatchTime, shipped.ConfigList.front().MatchTime);
    EXPECT_TRUE(rt.Logged("MiniGame_MatchingConfigList")) << "the bad text is logged";
  }
  // A playable text is played as it is, without a word.
  rt.ClearLogs();
  // Its 12 seconds and single level are kept and nothing is logged, so the fallback is not used
  // for a list that merely differs from the shipped one.
  const auto own = LoadMiniGameConfig<MiniGame_MatchingConfigList>(
      R"({"ConfigList": [{"MatchNumber": 4, "MatchTime": 12, "Weight": 1}]})");
  ASSERT_EQ(own.ConfigList.size(), 1u);
  EXPECT_EQ(own.ConfigList[0].MatchTime, 12);
  EXPECT_TRUE(rt.logs().empty());

  // The other records are checked through Problem() alone, without any text. It returns an empty
  // string when the values can be played and a reason when they cannot, so playable must agree
  // with problem being empty.
  struct Other {
    const char* name;
    bool playable;
    std::string problem;
  };
  const std::vector<Other> others = {
      {"puzzle 0 s", false, MiniGame_PuzzleConfig{0}.Problem()},
      {"puzzle 90 s", true, MiniGame_PuzzleConfig{90}.Problem()},
      {"cutting no lives", false, MiniGame_CuttingConfig{15, 0, 0.35f}.Problem()},
      {"cutting no gravity", false, MiniGame_CuttingConfig{15, 3, 0}.Problem()},
      {"catching negative time", false, MiniGame_CatchingConfig{10, 3, -60}.Problem()},
      {"catching huge count", false, MiniGame_CatchingConfig{100000, 3, 60}.Problem()},
      {"cleaning negative spot time", false, MiniGame_CleaningConfig{90, -1, 1}.Problem()},
      {"cleaning shipped values", true, MiniGame_CleaningConfig{90, 1, 1.2f}.Problem()},
  };
  for (const Other& o : others)
    EXPECT_EQ(o.problem.empty(), o.playable) << o.name << ": " << o.problem;
}

}  // namespace
