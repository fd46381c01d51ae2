/*
 * Turns enumeration values into text and holds the helpers that read or reset the shared game
 * state. Each ToString casts its value to a number and looks it up by position in a table of
 * names, with the enumeration's lowest number as offset, so a table must keep the order of its
 * enumeration. The names scenes load under take a separate path: GetAttr finds the attribute and
 * SceneName reads the text out of it.
 */
#include "app/global_value.h"

#include <array>
#include <string_view>

namespace salon {
namespace {

std::string NumberText(std::int32_t v) {
  return std::to_string(v);
}

// Names indexed by (value - first); an empty entry marks a value without a member.
template <size_t N>
std::string NameOf(const std::array<std::string_view, N>& names, std::int32_t first,
                   std::int32_t v) {
  // Widened to 64 bits before the subtraction, so even the lowest 32-bit value minus 1 cannot
  // overflow.
  const std::int64_t i = static_cast<std::int64_t>(v) - first;
  // The range is checked before the table is read. For tools, with first at -1, the value 20 gives
  // index 21, "Tool_Glass"; the value 21 gives index 22, past the 22 entries, and comes back as
  // "21".
  if (i < 0 || i >= static_cast<std::int64_t>(N) || names[static_cast<size_t>(i)].empty())
    return NumberText(v);
  return std::string(names[static_cast<size_t>(i)]);
}

// Starts at Click, which is -1, so an index is the tool's number plus 1. The size is written out:
// a name too many does not compile, but one left out does, shifting the names after it and leaving
// the last entry empty.
constexpr std::array<std::string_view, 22> kToolNames = {"Click",
                                                         "None",
                                                         "Tool_Soap",
                                                         "Tool_Shower",
                                                         "Tool_Towel",
                                                         "Tool_Wind",
                                                         "Tool_Comb",
                                                         "Tool_Scissors_Thining",
                                                         "Tool_Scissors_Straight",
                                                         "Tool_Trimmer",
                                                         "Tool_Razor",
                                                         "Tool_Brush",
                                                         "Tool_Spray",
                                                         "Tool_GrowHair",
                                                         "Tool_Wavy",
                                                         "Tool_Straightener",
                                                         "Tool_Curl",
                                                         "Tool_Braid",
                                                         "Tool_Colors",
                                                         "Tool_Magic1",
                                                         "Tool_Magic2",
                                                         "Tool_Glass"};

// These are the member names; the names the scenes load under stand in GetAttr below.
constexpr std::array<std::string_view, 6> kSceneMembers = {
    "HOME_SCENE", "CHOOSE_CHAR_SCENE", "CLEAN_SCENE", "CUT_SCENE", "MAKE_UP_SCENE", "PHOTO_SCENE"};

constexpr std::array<std::string_view, 12> kItemNames = {
    "Tool",    "Flower",   "Glasses", "Ring",        "Hat",        "Headband",
    "Eardrop", "Necklace", "Clothes", "NecklaceBoy", "EarringBoy", "Background"};

constexpr std::array<std::string_view, 11> kHairStateNames = {"None",    "Soap", "Shower", "WindOn",
                                                              "WindOff", "Gel",  "Comb",   "Towel",
                                                              "Color",   "Cut",  "AddHair"};

// One row per effect, four styles in each, counted from 1: Curl_Magic_Sun is 1 + 1 + 4 * 2 = 10
// and so sits at index 9.
constexpr std::array<std::string_view, 12> kTextureNames = {
    "Straight_Normal",    "Curl_Normal",    "Wavy_Normal",    "Braid_Normal",
    "Straight_Magic_Ice", "Curl_Magic_Ice", "Wavy_Magic_Ice", "Braid_Magic_Ice",
    "Straight_Magic_Sun", "Curl_Magic_Sun", "Wavy_Magic_Sun", "Braid_Magic_Sun"};

constexpr std::array<std::string_view, 13> kAnimNames = {
    "Blink_1", "Blink_2", "Blink_3", "Blink_4", "Climax_1", "Climax_2", "Climax_3",
    "Idle_1",  "Idle_2",  "Idle_3",  "Wow_1",   "Wow_2",    "Wow_3"};

constexpr std::array<std::string_view, 4> kAdsStatusNames = {"NotAvaible", "NotInternet", "Cancel",
                                                             "Completed"};

constexpr std::array<std::string_view, 3> kErrorAdsNames = {"NoAdsAvailable", "NoInternet",
                                                            "Canceled"};

// Scoped enumerations do not convert to integers by themselves, hence the explicit cast.
template <class E>
std::int32_t V(E e) {
  return static_cast<std::int32_t>(e);
}

}  // namespace

std::string ToString(ToolEnum v) {
  return NameOf(kToolNames, -1, V(v));
}
std::string ToString(SceneType v) {
  return NameOf(kSceneMembers, 0, V(v));
}
std::string ToString(ItemType v) {
  return NameOf(kItemNames, 0, V(v));
}
std::string ToString(HairState v) {
  return NameOf(kHairStateNames, 0, V(v));
}
std::string ToString(HairTextureState v) {
  return NameOf(kTextureNames, 1, V(v));
}
std::string ToString(AnimEnum v) {
  return NameOf(kAnimNames, 1, V(v));
}
std::string ToString(Constants::AdsStatus v) {
  return NameOf(kAdsStatusNames, 0, V(v));
}
// The two advertisement enumerations start at different numbers, so their offsets differ: 1 is
// "NotInternet" in AdsStatus but "NoAdsAvailable" here.
std::string ToString(ErrorAdsState v) {
  return NameOf(kErrorAdsNames, 1, V(v));
}

// The pointer leads into a static table, so it stays good between calls and the caller must not
// delete it.
const EnumAttr* EnumExtension::GetAttr(SceneType value) {
  // Indexed by the SceneType number, so the entries must stay in the order of its members.
  static const EnumValueAttr kSceneNames[] = {
      EnumValueAttr("HomeScene"), EnumValueAttr("ChooseCharScene"), EnumValueAttr("CleanScene"),
      EnumValueAttr("CutScene"),  EnumValueAttr("MakeUpScene"),     EnumValueAttr("PhotoScene")};
  const std::int32_t i = V(value);
  if (i < 0 || i >= static_cast<std::int32_t>(std::size(kSceneNames))) return nullptr;
  return &kSceneNames[i];
}

std::string EnumExtension::SceneName(SceneType value) {
  // A dynamic_cast of a null pointer gives null, so a value outside the scenes ends as empty text.
  const auto* attr = dynamic_cast<const EnumValueAttr*>(GetAttr(value));
  return attr ? attr->Value : std::string();
}

bool GlobalValue::isCharacterMale() {
  return sttCHAR == "char5" || sttCHAR == "char7" || sttCHAR == "char8";
}

// Fields are listed by hand: a new one in GlobalValue must be added here with the start value it
// has in the header, or one test could see what another left behind.
void GlobalValue::ResetForTests() {
  sttCHAR = "";
  currentScene = SceneType::HOME_SCENE;
  CurrentPickedTool = ToolEnum::None;
  TOOL_USING = "";
  isOnTutorialMode = false;
  hasReachStablePosition = false;
  currentItemToUnlock = "";
  currentItemTypeToUnlock = ItemType::Tool;
  itemUnlocked = false;
  IsOpenColorBoard = false;
  HasPickedColor = false;
  CanTouchPlayerForAnim = true;
  openPicture = true;
  alpha = 1.0f;
  color1 = color2 = color3 = color4 = color5 = color6 = color7 = color8 =
      platform::Color{0, 0, 0, 0};
  GLASSES = 15;
  FLOWER = 21;
  HEADBAND = 30;
  EARRING = 31;
  EARRINGBOY = 21;
  NECKLACE = 21;
  NECKLACEBOY = 40;
  HAT = 20;
  move = false;
  is20 = true;
  isPlayAnim = false;
  GalleryCount = 0;
  miniGameClean = 0;
  isCheckNext = 0;
  isNextTurn = false;
  // The key names are plain variables that code can change, so they are put back too; what the
  // settings store holds under them is not touched.
  HasReachCleanScene = "HasReachCleanScene";
  HasReachCutScene = "HasReachCutScene";
  CurrentToolStepTutorial = "CurrentToolStepTutorial";
}

}  // namespace salon
