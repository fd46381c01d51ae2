// The state the scenes share, and the names of tools, scenes, items, hair states, hair looks,
// character animations and advertisement results. Member names double as texts (events, logs),
// so ToString returns them exactly as written here.
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/math.h"

namespace salon {

enum class ToolEnum : std::int32_t {
  Click = -1,
  None = 0,
  Tool_Soap = 1,
  Tool_Shower = 2,
  Tool_Towel = 3,
  Tool_Wind = 4,
  Tool_Comb = 5,
  Tool_Scissors_Thining = 6,
  Tool_Scissors_Straight = 7,
  Tool_Trimmer = 8,
  Tool_Razor = 9,
  Tool_Brush = 10,
  Tool_Spray = 11,
  Tool_GrowHair = 12,
  Tool_Wavy = 13,
  Tool_Straightener = 14,
  Tool_Curl = 15,
  Tool_Braid = 16,
  Tool_Colors = 17,
  Tool_Magic1 = 18,
  Tool_Magic2 = 19,
  Tool_Glass = 20,
};

enum class SceneType : std::int32_t {
  HOME_SCENE = 0,
  CHOOSE_CHAR_SCENE = 1,
  CLEAN_SCENE = 2,
  CUT_SCENE = 3,
  MAKE_UP_SCENE = 4,
  PHOTO_SCENE = 5,
};

enum class ItemType : std::int32_t {
  Tool = 0,
  Flower = 1,
  Glasses = 2,
  Ring = 3,
  Hat = 4,
  Headband = 5,
  Eardrop = 6,
  Necklace = 7,
  Clothes = 8,
  NecklaceBoy = 9,
  EarringBoy = 10,
  Background = 11,
};

enum class HairState : std::int32_t {
  None = 0,
  Soap = 1,
  Shower = 2,
  WindOn = 3,
  WindOff = 4,
  Gel = 5,
  Comb = 6,
  Towel = 7,
  Color = 8,
  Cut = 9,
  AddHair = 10,
};

// 1 + style + 4 * effect (style Straight 0, Curl 1, Wavy 2, Braid 3; effect Normal 0,
// Magic_Ice 1, Magic_Sun 2). There is no member 0.
enum class HairTextureState : std::int32_t {
  Straight_Normal = 1,
  Curl_Normal = 2,
  Wavy_Normal = 3,
  Braid_Normal = 4,
  Straight_Magic_Ice = 5,
  Curl_Magic_Ice = 6,
  Wavy_Magic_Ice = 7,
  Braid_Magic_Ice = 8,
  Straight_Magic_Sun = 9,
  Curl_Magic_Sun = 10,
  Wavy_Magic_Sun = 11,
  Braid_Magic_Sun = 12,
};

enum class AnimEnum : std::int32_t {
  Blink_1 = 1,
  Blink_2 = 2,
  Blink_3 = 3,
  Blink_4 = 4,
  Climax_1 = 5,
  Climax_2 = 6,
  Climax_3 = 7,
  Idle_1 = 8,
  Idle_2 = 9,
  Idle_3 = 10,
  Wow_1 = 11,
  Wow_2 = 12,
  Wow_3 = 13,
};

class Constants {
 public:
  enum class AdsStatus : std::int32_t {
    NotAvaible = 0,
    NotInternet = 1,
    Cancel = 2,
    Completed = 3,
  };
};

enum class ErrorAdsState : std::int32_t {
  NoAdsAvailable = 1,
  NoInternet = 2,
  Canceled = 3,
};

// Member name as text; a value without a member gives its number ("tutorial_" + 42 reads well).
std::string ToString(ToolEnum v);
std::string ToString(SceneType v);
std::string ToString(ItemType v);
std::string ToString(HairState v);
std::string ToString(HairTextureState v);
std::string ToString(AnimEnum v);
std::string ToString(Constants::AdsStatus v);
std::string ToString(ErrorAdsState v);

// Something attached to an enumeration member. Only SceneType members carry one.
class EnumAttr {
 public:
  virtual ~EnumAttr() = default;
};

class EnumValueAttr : public EnumAttr {
 public:
  explicit EnumValueAttr(std::string value) : Value(std::move(value)) {}
  std::string Value;
};

class EnumExtension {
 public:
  // The first attribute of the member named like `value`, or null when it has none. Callers
  // cast to EnumValueAttr and read Value (for a SceneType: the name the scene loads under).
  static const EnumAttr* GetAttr(SceneType value);
  template <class E>
  static const EnumAttr* GetAttr(E) {
    return nullptr;
  }
  // Shortcut for the common read: the scene-name text of a SceneType, "" when it has none.
  static std::string SceneName(SceneType value);
};

// Static state for the whole run; nothing here is saved. Three fields hold the names of
// settings-store keys that other parts read and write.
class GlobalValue {
 public:
  GlobalValue() = delete;

  static inline std::string sttCHAR = "";
  static inline SceneType currentScene = SceneType::HOME_SCENE;
  static inline ToolEnum CurrentPickedTool = ToolEnum::None;
  static inline std::string TOOL_USING = "";
  static inline bool isOnTutorialMode = false;
  static inline bool hasReachStablePosition = false;
  // "" stands for "no item" (nothing was opened for unlocking yet).
  static inline std::string currentItemToUnlock = "";
  static inline ItemType currentItemTypeToUnlock = ItemType::Tool;
  static inline bool itemUnlocked = false;
  static inline bool IsOpenColorBoard = false;
  static inline bool HasPickedColor = false;
  static inline bool CanTouchPlayerForAnim = true;
  static inline bool openPicture = true;
  static inline float alpha = 1.0f;
  static inline platform::Color color1{0, 0, 0, 0};
  static inline platform::Color color2{0, 0, 0, 0};
  static inline platform::Color color3{0, 0, 0, 0};
  static inline platform::Color color4{0, 0, 0, 0};
  static inline platform::Color color5{0, 0, 0, 0};
  static inline platform::Color color6{0, 0, 0, 0};
  static inline platform::Color color7{0, 0, 0, 0};
  static inline platform::Color color8{0, 0, 0, 0};
  static inline int GLASSES = 15;
  static inline int FLOWER = 21;
  static inline int HEADBAND = 30;
  static inline int EARRING = 31;
  static inline int EARRINGBOY = 21;
  static inline int NECKLACE = 21;
  static inline int NECKLACEBOY = 40;
  static inline int HAT = 20;
  static inline bool move = false;
  static inline bool is20 = true;
  // The dressing room has the character in a reaction (a new outfit) until it is back to idle.
  static inline bool isPlayAnim = false;
  static inline int GalleryCount = 0;
  static inline int miniGameClean = 0;
  static inline int isCheckNext = 0;
  static inline bool isNextTurn = false;
  static inline std::string HasReachCleanScene = "HasReachCleanScene";
  static inline std::string HasReachCutScene = "HasReachCutScene";
  static inline std::string CurrentToolStepTutorial = "CurrentToolStepTutorial";

  // True for the boys "char5", "char7" and "char8"; every other id (or none) is a girl.
  static bool isCharacterMale();

  // Tests only: puts every field back to its start-of-process value so that test cases do not
  // leak state into each other. The game itself never resets this state.
  static void ResetForTests();
};

}  // namespace salon
