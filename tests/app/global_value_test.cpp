/*
 * Pins down the game's shared state and the texts of its enums. The tests cover which characters
 * count as male, which enum values carry an attribute, what ToString gives for members and for
 * stray numbers, how hair texture states are numbered, and what ResetForTests restores.
 * GlobalValue is static, so the fixture resets it around each test.
 */
#include "app/global_value.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace salon {
namespace {

// Resetting before protects a test from values left by earlier ones; resetting after keeps its own
// changes, such as sttCHAR, from reaching later ones.
class GlobalValueTest : public ::testing::Test {
 protected:
  void SetUp() override { GlobalValue::ResetForTests(); }
  void TearDown() override { GlobalValue::ResetForTests(); }
};

// The id must match exactly: "Char5", "char5 " with a trailing space and the bare "char" are all
// not male, and neither is the empty id of a game with no character chosen.
TEST_F(GlobalValueTest, OnlyTheThreeBoysAreMale) {
  const std::vector<std::pair<std::string, bool>> cases = {
      {"", false},       {"char1", false}, {"char2", false},  {"char3", false}, {"char4", false},
      {"char5", true},   {"char6", false}, {"char7", true},   {"char8", true},  {"char9", false},
      {"char10", false}, {"Char5", false}, {"char5 ", false}, {"char", false}};
  for (const auto& [id, male] : cases) {
    GlobalValue::sttCHAR = id;
    EXPECT_EQ(GlobalValue::isCharacterMale(), male) << '"' << id << '"';
  }
}

TEST_F(GlobalValueTest, AttributesOnlyOnSceneTypes) {
  // Enums other than SceneType give null, so a caller has to test the pointer before using it.
  EXPECT_EQ(EnumExtension::GetAttr(ToolEnum::Tool_Soap), nullptr);
  EXPECT_EQ(EnumExtension::GetAttr(ToolEnum::None), nullptr);
  EXPECT_EQ(EnumExtension::GetAttr(ItemType::Background), nullptr);

  // GetAttr returns a base pointer; the scene's text is only reachable after the cast to
  // EnumValueAttr.
  const auto* photo =
      dynamic_cast<const EnumValueAttr*>(EnumExtension::GetAttr(SceneType::PHOTO_SCENE));
  ASSERT_NE(photo, nullptr);
  EXPECT_EQ(photo->Value, "PhotoScene");

  const std::vector<std::pair<SceneType, std::string>> scenes = {
      {SceneType::HOME_SCENE, "HomeScene"},      {SceneType::CHOOSE_CHAR_SCENE, "ChooseCharScene"},
      {SceneType::CLEAN_SCENE, "CleanScene"},    {SceneType::CUT_SCENE, "CutScene"},
      {SceneType::MAKE_UP_SCENE, "MakeUpScene"}, {SceneType::PHOTO_SCENE, "PhotoScene"}};
  for (const auto& [scene, text] : scenes) EXPECT_EQ(EnumExtension::SceneName(scene), text);
  // A number that names no scene gives null too.
  EXPECT_EQ(EnumExtension::GetAttr(static_cast<SceneType>(6)), nullptr);
}

TEST_F(GlobalValueTest, MemberNamesAreTheirTexts) {
  // Texts repeat the members' spelling exactly, as in "Tool_Scissors_Thining" and "NotAvaible". A
  // value with no member becomes its decimal number, so 999 gives "999" and -2 gives "-2".
  // HairTextureState 0 is such a value, because its states start at 1.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {ToString(ToolEnum::Click), "Click"},
      {ToString(ToolEnum::None), "None"},
      {ToString(ToolEnum::Tool_Soap), "Tool_Soap"},
      {ToString(ToolEnum::Tool_Scissors_Thining), "Tool_Scissors_Thining"},
      {ToString(ToolEnum::Tool_Brush), "Tool_Brush"},
      {ToString(ToolEnum::Tool_Glass), "Tool_Glass"},
      {ToString(static_cast<ToolEnum>(999)), "999"},
      {ToString(static_cast<ToolEnum>(-2)), "-2"},
      {ToString(SceneType::MAKE_UP_SCENE), "MAKE_UP_SCENE"},
      {ToString(ItemType::EarringBoy), "EarringBoy"},
      {ToString(ItemType::Background), "Background"},
      {ToString(HairState::AddHair), "AddHair"},
      {ToString(HairState::WindOff), "WindOff"},
      {ToString(HairTextureState::Straight_Normal), "Straight_Normal"},
      {ToString(HairTextureState::Curl_Magic_Ice), "Curl_Magic_Ice"},
      {ToString(HairTextureState::Braid_Magic_Sun), "Braid_Magic_Sun"},
      {ToString(static_cast<HairTextureState>(0)), "0"},
      {ToString(AnimEnum::Blink_1), "Blink_1"},
      {ToString(AnimEnum::Wow_3), "Wow_3"},
      {ToString(Constants::AdsStatus::NotAvaible), "NotAvaible"},
      {ToString(Constants::AdsStatus::Completed), "Completed"},
      {ToString(ErrorAdsState::NoAdsAvailable), "NoAdsAvailable"},
      {ToString(ErrorAdsState::Canceled), "Canceled"},
  };
  for (const auto& [got, want] : cases) EXPECT_EQ(got, want);
}

TEST_F(GlobalValueTest, TextureStateIsOnePlusStylePlusFourTimesEffect) {
  const std::vector<std::pair<int, std::string>> styles = {
      {0, "Straight"}, {1, "Curl"}, {2, "Wavy"}, {3, "Braid"}};
  const std::vector<std::pair<int, std::string>> effects = {
      {0, "Normal"}, {1, "Magic_Ice"}, {2, "Magic_Sun"}};
  // Walks all twelve combinations, which fill 1 to 12 without gaps. Curl with Magic_Ice is 1 + 1 +
  // 4 * 1 = 6, and Braid with Magic_Sun is 1 + 3 + 4 * 2 = 12. The factor 4 is the number of
  // styles, so a fifth style would renumber every state that has an effect.
  for (const auto& [s, style] : styles)
    for (const auto& [e, effect] : effects)
      EXPECT_EQ(ToString(static_cast<HairTextureState>(1 + s + 4 * e)), style + "_" + effect);
}

TEST_F(GlobalValueTest, StartsFromTheDocumentedValues) {
  // Changed first so that the reset has something to undo; without this, a reset that did nothing
  // could still pass.
  GlobalValue::sttCHAR = "char3";
  GlobalValue::CanTouchPlayerForAnim = false;
  GlobalValue::HAT = 1;
  GlobalValue::ResetForTests();
  EXPECT_EQ(GlobalValue::sttCHAR, "");
  EXPECT_EQ(GlobalValue::currentScene, SceneType::HOME_SCENE);
  EXPECT_EQ(GlobalValue::CurrentPickedTool, ToolEnum::None);
  EXPECT_EQ(GlobalValue::currentItemTypeToUnlock, ItemType::Tool);
  EXPECT_TRUE(GlobalValue::CanTouchPlayerForAnim);
  EXPECT_TRUE(GlobalValue::openPicture);
  EXPECT_TRUE(GlobalValue::is20);
  EXPECT_FALSE(GlobalValue::isOnTutorialMode);
  EXPECT_EQ(GlobalValue::alpha, 1.0f);
  EXPECT_EQ(GlobalValue::color5, (platform::Color{0, 0, 0, 0}));
  EXPECT_EQ(GlobalValue::GLASSES, 15);
  EXPECT_EQ(GlobalValue::EARRING, 31);
  EXPECT_EQ(GlobalValue::NECKLACEBOY, 40);
  // HAT is a writable variable, not a constant: it was set to 1 above and must return to 20.
  EXPECT_EQ(GlobalValue::HAT, 20);
  EXPECT_EQ(GlobalValue::HasReachCleanScene, "HasReachCleanScene");
  EXPECT_EQ(GlobalValue::HasReachCutScene, "HasReachCutScene");
  // This text is the key under which the tutorial step is saved, so changing it would lose the
  // progress in existing settings.
  EXPECT_EQ(GlobalValue::CurrentToolStepTutorial, "CurrentToolStepTutorial");
}

}  // namespace
}  // namespace salon
