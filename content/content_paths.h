// Resource paths of the built content, in one place for the game, the content generator and the
// content test. Paths have no extension and are found case-insensitively by platform::Resources;
// they are written in the case the game asks for them.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "content_paths_cutting.h"

namespace salon::content {

// ---- Hair textures (the texture manager's load order and naming). -------------------------
// Straight and thinning sets use one picture for every length; the other sets hold one picture
// per length index.
inline constexpr std::array<const char*, 6> kSingleHairTextureSets = {
    "ThiningNormal", "ThiningIce", "ThiningSun", "StraightNormal", "StraightIce", "StraightSun"};
struct IndexedHairTextureSet {
  const char* name;
  int count;
};
inline constexpr std::array<IndexedHairTextureSet, 12> kIndexedHairTextureSets = {{
    {"CurlNormal", 4},
    {"CurlIce", 4},
    {"CurlSun", 4},
    {"WavyThiningNormal", 22},
    {"WavyThiningIce", 22},
    {"WavyThiningSun", 22},
    {"WavyStraightNormal", 22},
    {"WavyStraightIce", 22},
    {"WavyStraightSun", 22},
    {"BraidNormal", 4},
    {"BraidIce", 4},
    {"BraidSun", 4},
}};
inline std::vector<std::string> HairTexturePaths() {
  std::vector<std::string> paths;
  const std::string root = "MakeUp/HairTexture/";
  for (const char* set : kSingleHairTextureSets) paths.push_back(root + set + "/0");
  for (const auto& set : kIndexedHairTextureSets) {
    for (int i = 0; i < set.count; ++i) paths.push_back(root + set.name + "/" + std::to_string(i));
  }
  return paths;
}

// ---- Characters' default hairstyles. -------------------------------------------------------
inline std::vector<std::string> CharacterDataPaths() {
  std::vector<std::string> paths;
  for (int i = 1; i <= 9; ++i) paths.push_back("CharaterData/Default_char" + std::to_string(i));
  return paths;
}

// ---- Mini-game defaults shipped with the game. ---------------------------------------------
inline constexpr std::array<const char*, 5> kRemoteConfigKeys = {
    "MiniGame_PuzzleConfig", "MiniGame_MatchingConfigList", "MiniGame_CuttingConfig",
    "MiniGame_CatchingConfig", "MiniGame_CleaningConfig"};

// ---- Make-up items. --------------------------------------------------------------------------
// Accessory pictures double as their grid icons (the character wears the same picture); earrings
// and clothes have grid icons of their own. Sizes are pixels at the reference resolution.
struct MakeUpItemSet {
  const char* name;    // item name stem: "flower" + n, "GirlClothes_clothes" + n
  const char* folder;  // picture folder, with a trailing "/"
  const char* file;    // picture name stem: folder + file + n
  int first, last;     // item numbers in use
  int width, height;
};
inline constexpr std::array<MakeUpItemSet, 10> kMakeUpItemSets = {{
    {"flower", "MakeUp/flower/", "flower", 0, 20, 160, 160},
    {"glasses", "MakeUp/glasses/", "glasses", 0, 14, 300, 124},
    {"hat", "MakeUp/hat/", "hat", 0, 19, 400, 460},
    {"headBand", "MakeUp/headBand/", "headBand", 0, 29, 400, 160},
    {"earring", "MakeUp/earring/icon/", "earring", 1, 30, 129, 194},
    {"earringBoy", "MakeUp/earringBoy/icon/", "earringBoy", 1, 20, 129, 194},
    {"necklace", "MakeUp/necklace/", "necklace", 0, 20, 200, 180},
    {"necklaceBoy", "MakeUp/necklaceBoy/", "necklaceBoy", 0, 39, 200, 180},
    {"GirlClothes_clothes", "MakeUp/Clothes/GirlClothes/", "clothes", 0, 9, 150, 150},
    {"BoysClothes_clothes", "MakeUp/Clothes/BoysClothes/", "clothes", 0, 9, 150, 150},
}};
// Earrings as the character wears them at its ears (the same picture on both sides), the grid
// icon's drawing at the ear's scale.
inline constexpr std::array<MakeUpItemSet, 2> kWornEarringSets = {{
    {"earring", "MakeUp/earring/item/", "earring", 1, 30, 64, 96},
    {"earringBoy", "MakeUp/earringBoy/item/", "earringBoy", 1, 20, 64, 96},
}};
inline std::string MakeUpItemPicture(const MakeUpItemSet& set, int n) {
  return std::string(set.folder) + set.file + std::to_string(n);
}

// ---- Effects (particle sprites). -----------------------------------------------------------
inline constexpr int kBubbleCount = 4;
inline std::string Bubble(int i) {
  return "Effects/Bubble" + std::to_string(i);
}  // 1..4
inline constexpr int kDirtCount = 4;
inline std::string Dirt(int i) {
  return "Effects/Dirt" + std::to_string(i);
}  // 1..4
inline constexpr const char* kSmoke = "Effects/Smoke";
inline constexpr const char* kColorSmoke = "Effects/ColorSmoke";  // white, tinted at run time
inline constexpr const char* kSnow = "Effects/Snow";
inline constexpr const char* kLight = "Effects/Light";
inline constexpr const char* kSparkle = "Effects/Sparkle";
inline constexpr const char* kSparkleWhite = "Effects/SparkleWhite";
inline constexpr const char* kWaterDrop = "Effects/WaterDrop";
inline constexpr const char* kWind = "Effects/Wind";
inline constexpr const char* kCutLine = "Effects/CutLine";
inline constexpr const char* kHairRoot = "Effects/HairRoot";  // stubble, tinted at run time
inline constexpr int kFireworkCount = 3;
inline std::string Firework(int i) {
  return "Effects/Firework" + std::to_string(i);
}  // 1..3
inline constexpr const char* kSpark = "Effects/Spark";
// Falling hair: tool Scissors / Trimmer / Shave, material Normal / Ice / Sun.
inline constexpr std::array<const char*, 3> kHairDropTools = {"Scissors", "Trimmer", "Shave"};
inline constexpr std::array<const char*, 3> kHairDropMaterials = {"Normal", "Ice", "Sun"};
inline std::string HairDrop(const std::string& tool, const std::string& material) {
  return "Effects/HairDrop/" + tool + "_" + material;
}

// ---- Interface. -----------------------------------------------------------------------------
// One round button picture per tool, named after the tool's enumeration member.
inline constexpr std::array<const char*, 19> kToolNames = {"Tool_Soap",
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
                                                           "Tool_Magic2"};
inline std::string ToolButton(const std::string& tool) {
  return "UI/Tools/" + tool;
}
inline constexpr const char* kToolGlow = "UI/Tools/Glow";
// The animated graphic of a tool-bar entry: a skeleton (".skel.json") with the animations
// "Show_Up", "Idle" and "Out" that the tool-bar highlight plays.
inline std::string ToolSkeleton(const std::string& tool) {
  return "UI/Tools/Anim/" + tool;
}
inline constexpr std::array<const char*, 3> kToolAnimations = {"Show_Up", "Idle", "Out"};
// The pointing hand as a skeleton with the animations "Click" (a press) and "Idle".
inline constexpr const char* kHandSkeleton = "UI/Hand/Hand";
inline constexpr const char* kToolBar = "UI/Tools/ToolBar";
// The cut scene's tab group, left to right: length tools, brush/spray/grow, irons and braid,
// colours, magic. Each has a resting picture and a chosen one ("_On").
inline constexpr std::array<const char*, 5> kTabs = {"Cut", "Style", "Iron", "Color", "Magic"};
inline std::string TabButton(const std::string& tab, bool on) {
  return "UI/Tabs/Tab_" + tab + (on ? "_On" : "");
}

// The colour board's swatches, left to right, top to bottom (RGB 0..255).
struct Swatch {
  const char* name;
  unsigned char r, g, b;
};
inline constexpr std::array<Swatch, 12> kSwatches = {{
    {"Red", 235, 64, 72},
    {"Coral", 255, 138, 101},
    {"Orange", 255, 158, 61},
    {"Yellow", 255, 214, 92},
    {"Mint", 77, 214, 166},
    {"Green", 102, 187, 106},
    {"Sky", 79, 179, 255},
    {"Blue", 66, 110, 230},
    {"Violet", 156, 124, 244},
    {"Pink", 255, 111, 168},
    {"Brown", 141, 95, 70},
    {"Black", 60, 52, 66},
}};
inline std::string SwatchPicture(const Swatch& s) {
  return std::string("UI/ColorBoard/") + s.name;
}
inline constexpr const char* kColorBoard = "UI/ColorBoard/Board";

inline constexpr const char* kHomeBackground = "UI/Home/Background";
inline constexpr const char* kHomeTitle = "UI/Home/Title";
// Home buttons, named after the controller's button fields.
inline constexpr std::array<const char*, 9> kHomeButtons = {
    "BtnPlay",  "BtnGallery", "BtnSetting", "BtnSound",    "BtnSoundBG",
    "BtnShare", "BtnInfo",    "BtnClose",   "BtnSpinPopup"};
inline std::string HomeButton(const std::string& name) {
  return "UI/Home/" + name;
}
inline constexpr const char* kHomeCheckOff = "UI/Home/CheckOff";  // "this sound is off" mark
inline constexpr const char* kHomeInfoPanel = "UI/Home/InfoPanel";
// The white pill the share message stands on.
inline constexpr const char* kHomeNoteBacking = "UI/Home/NoteBacking";

inline constexpr const char* kChooseCharBackground = "UI/ChooseChar/Background";
inline constexpr const char* kChooseCharCard = "UI/ChooseChar/Card";

inline constexpr const char* kCleanRoom = "UI/Clean/Room";
inline constexpr const char* kShowerHead = "UI/Clean/ShowerHead";
inline constexpr const char* kCutRoom = "UI/Cut/Room";

// ---- Dressing room. ----
inline constexpr const char* kMakeUpRoom = "UI/MakeUp/Room";
// The item panel: sliceable like Popup/Panel (70 px sides, 200 px header band, 80 px bottom).
inline constexpr const char* kMakeUpPanel = "UI/MakeUp/Panel";
inline constexpr const char* kMakeUpCell = "UI/MakeUp/Cell";        // a grid cell's frame
inline constexpr const char* kMakeUpNewBadge = "UI/MakeUp/New";     // "New" corner badge
inline constexpr const char* kMakeUpEditBar = "UI/MakeUp/EditBar";  // the edit bar's board
// The six type buttons, in their order on screen; each has a girl's and a boy's face.
inline constexpr std::array<const char*, 6> kMakeUpTypes = {"glasses", "flower",   "headBand",
                                                            "earring", "necklace", "clothes"};
inline std::string MakeUpTypeButton(const std::string& type, bool boy) {
  return "UI/MakeUp/Type_" + type + (boy ? "_Boy" : "_Girl");
}
// The edit bar's buttons, top to bottom.
inline constexpr std::array<const char*, 6> kMakeUpEditButtons = {
    "CloseX", "Plus", "Minus", "RoleLeft", "RoleRight", "Delete"};
inline std::string MakeUpEditButton(const std::string& name) {
  return "UI/MakeUp/Edit_" + name;
}

// Pointing hand, frames of its press ("Click") animation: up, pressing, pressed.
inline constexpr int kHandFrames = 3;
inline std::string HandFrame(int i) {
  return "UI/Hand/Hand_" + std::to_string(i);
}  // 0..2

inline constexpr const char* kLock = "UI/Lock/Lock";
inline constexpr const char* kLockOpen = "UI/Lock/LockOpen";

inline constexpr const char* kNavNext = "UI/Nav/Next";
inline constexpr const char* kNavBack = "UI/Nav/Back";
inline constexpr const char* kNavHome = "UI/Nav/Home";

inline constexpr const char* kPopupPanel = "UI/Popup/Panel";
inline constexpr const char* kPopupClose = "UI/Popup/Close";
inline constexpr const char* kPopupVideo = "UI/Popup/WatchVideo";
inline constexpr const char* kPopupDim = "UI/Popup/Dim";
// The advertising error popup's two pictures.
inline constexpr const char* kPopupNoAds = "UI/Popup/NoAds";
inline constexpr const char* kPopupNoInternet = "UI/Popup/NoInternet";
// The unlock popup's mini-game buttons, named after the scenes they load.
inline constexpr std::array<const char*, 5> kMiniGameScenes = {
    "Puzzle", "MatchingGame", "CuttingGame", "Catching", "Cleanning"};
inline std::string PopupMiniGame(const std::string& scene) {
  return "UI/Popup/MiniGame_" + scene;
}

// ---- Mini games. ------------------------------------------------------------------------------
// Shared by every game: the popup's try-again and done buttons, the help button, the win and
// loss banners.
inline constexpr const char* kMiniGameReplay = "MiniGame/Common/Replay";
inline constexpr const char* kMiniGameDone = "MiniGame/Common/Done";
inline constexpr const char* kMiniGameHelp = "MiniGame/Common/Help";
inline constexpr const char* kMiniGameWin = "MiniGame/Common/Win";
inline constexpr const char* kMiniGameLose = "MiniGame/Common/Lose";
// The memory match: its table, the card back, the card faces (one hairstyle each), the clock's
// background and digits, the glow behind a tapped card and the help card.
inline constexpr const char* kMatchingTable = "MiniGame/Matching/Table";
inline constexpr const char* kMatchingCardBack = "MiniGame/Matching/CardBack";
inline constexpr int kMatchingCardCount = 8;
inline std::string MatchingCard(int i) {
  return "MiniGame/Matching/Card" + std::to_string(i);
}  // 0..7
inline std::string MatchingDigit(int d) {
  return "MiniGame/Matching/Digit" + std::to_string(d);
}  // 0..9
inline constexpr const char* kMatchingClock = "MiniGame/Matching/Clock";
inline constexpr const char* kMatchingGlow = "MiniGame/Matching/Glow";
inline constexpr const char* kMatchingHelp = "MiniGame/Matching/Help";
// The picture puzzle's pieces, numbered from 1: the salon tools' own pictures.
inline constexpr int kPuzzlePieceCount = 23;
inline std::string PuzzlePiece(int n) {
  return "MakeUp/hairTool/hairTool" + std::to_string(n);
}  // 1..23
inline constexpr const char* kPuzzleBoard = "MiniGame/Puzzle/Board";
inline constexpr const char* kPuzzleHelp = "MiniGame/Puzzle/Help";
// Card pictures are drawn for this many pixels per scene unit of the game's camera.
inline constexpr float kMatchingPixelsPerUnit = 128;

// Advertising settings record: application id, unit ids and test devices.
inline constexpr const char* kAdsConfig = "Config/ads";
// House ads of the local ad network: our own made-up games.
inline constexpr int kHouseAdCount = 3;
inline std::string HouseAd(int i) {
  return "UI/Ads/HouseAd" + std::to_string(i);
}  // 1..3
inline std::string HouseAdIcon(int i) {
  return "UI/Ads/HouseAdIcon" + std::to_string(i);
}
inline constexpr const char* kAdClose = "UI/Ads/Close";
// The more-games wall's default set: its record "moregames", the badges and one icon per game
// (the same games as the house ads, in the same order).
inline constexpr const char* kMoreGamesFolder = "CrossPromotion/defaultMoreGames";
inline constexpr std::array<const char*, 3> kMoreGamesIcons = {"cupcake_cloud", "puppy_picnic",
                                                               "starlight_choo_choo"};
inline constexpr std::array<const char*, 2> kMoreGamesBadges = {"new", "hot"};
// The wall's card behind each game and its four link buttons.
inline constexpr const char* kMoreGamesCard = "UI/MoreGames/Card";
inline constexpr std::array<const char*, 4> kMoreGamesLinks = {"Web", "Social", "Android", "Ios"};
inline std::string MoreGamesLink(const std::string& name) {
  return "UI/MoreGames/Link_" + name;
}

// The lucky-draw panel: its wheel of eight slots (slot k centred on 90 + 45 k degrees), the
// pointer over the wheel's top, the rays behind a won item and the spin button.
inline constexpr int kLuckySlots = 8;
inline constexpr const char* kLuckyWheel = "UI/LuckyDraw/Wheel";
inline constexpr const char* kLuckyPointer = "UI/LuckyDraw/Pointer";
inline constexpr const char* kLuckyWinGlow = "UI/LuckyDraw/WinGlow";
inline constexpr const char* kLuckySpin = "UI/LuckyDraw/Spin";

// ---- Sounds. ---------------------------------------------------------------------------------
inline constexpr const char* kClick = "Sounds/Click";
// The touch controller's tool clips, by field name.
struct ToolClip {
  const char* field;
  const char* path;
};
inline constexpr std::array<ToolClip, 10> kToolClips = {{
    {"soapSound", "Sounds/Soap"},
    {"waterSound", "Sounds/Water"},
    {"windSound", "Sounds/Wind"},
    {"combSound", "Sounds/Comb"},
    {"scissorsSound", "Sounds/Scissors"},
    {"trimmerSound", "Sounds/Trimmer"},
    {"shaveSound", "Sounds/Shave"},
    {"growHairSound", "Sounds/GrowHair"},
    {"curlSound", "Sounds/Curl"},
    {"magicSound", "Sounds/Magic"},
}};
inline constexpr const char* kWin = "Sounds/Win";
inline constexpr const char* kRight = "Sounds/Right";
inline constexpr const char* kWrong = "Sounds/Wrong";
inline constexpr const char* kPop = "Sounds/Pop";
inline constexpr const char* kUnlock = "Sounds/Unlock";
inline constexpr const char* kTick = "Sounds/Tick";      // one click of a spinning wheel
inline constexpr const char* kSwoosh = "Sounds/Swoosh";  // a panel sliding in or out
inline constexpr const char* kCamera = "Sounds/Camera";  // a soft shutter

// Salon background music (the home scene picks one of the first four) and the mini-game loop.
inline constexpr int kSalonMusicCount = 4;
inline std::string SalonMusic(int i) {
  return "Music/Salon" + std::to_string(i);
}  // 1..4
inline constexpr const char* kMiniGameMusic = "Music/MiniGame";

// ---- Photo booth and gallery. ---------------------------------------------------------------
// Backdrops "Photo/bg0" .. "Photo/bg10" (named after their items) and their row buttons.
inline constexpr int kPhotoBackgroundCount = 11;
inline std::string PhotoBackgroundName(int n) {
  return "bg" + std::to_string(n);
}
inline std::string PhotoBackground(int n) {
  return "Photo/" + PhotoBackgroundName(n);
}
inline std::string PhotoBackgroundButton(int n) {
  return "UI/Photo/Button_" + PhotoBackgroundName(n);
}
inline constexpr const char* kPhotoCamera = "UI/Photo/Camera";
inline constexpr const char* kPhotoOk = "UI/Photo/OK";
inline constexpr const char* kPhotoCancel = "UI/Photo/Cancel";
inline constexpr const char* kPhotoGallery = "UI/Photo/Gallery";
inline constexpr const char* kPhotoFrame = "UI/Photo/Frame";    // sliced polaroid frame
inline constexpr const char* kPhotoShadow = "UI/Photo/Shadow";  // dimmer behind the photo
inline constexpr const char* kPhotoRow = "UI/Photo/Row";        // the shelf under the row
inline constexpr const char* kGalleryBackground = "UI/Gallery/Background";
inline constexpr const char* kGalleryCell = "UI/Gallery/Cell";
inline constexpr const char* kGalleryStrip = "UI/Gallery/Strip";
inline constexpr const char* kGallerySave = "UI/Gallery/Save";
inline constexpr const char* kGalleryShare = "UI/Gallery/Share";
inline constexpr const char* kGalleryDelete = "UI/Gallery/Delete";
inline constexpr const char* kGalleryYes = "UI/Gallery/Yes";
inline constexpr const char* kGalleryNo = "UI/Gallery/No";
inline constexpr const char* kGalleryConfirm = "UI/Gallery/Confirm";  // "save to pictures?" panel
inline constexpr const char* kGalleryEmpty = "UI/Gallery/Empty";      // shown with no photos
inline std::vector<std::string> PhotoAndGalleryPictures() {
  std::vector<std::string> p;
  for (int i = 0; i < kPhotoBackgroundCount; ++i) {
    p.push_back(PhotoBackground(i));
    p.push_back(PhotoBackgroundButton(i));
  }
  for (const char* s :
       {kPhotoCamera, kPhotoOk, kPhotoCancel, kPhotoGallery, kPhotoFrame, kPhotoShadow, kPhotoRow,
        kGalleryBackground, kGalleryCell, kGalleryStrip, kGallerySave, kGalleryShare,
        kGalleryDelete, kGalleryYes, kGalleryNo, kGalleryConfirm, kGalleryEmpty}) {
    p.push_back(s);
  }
  return p;
}

// Every picture path above (for checks and indexes).
inline std::vector<std::string> InterfaceAndEffectPictures() {
  std::vector<std::string> p;
  for (int i = 1; i <= kBubbleCount; ++i) p.push_back(Bubble(i));
  for (int i = 1; i <= kDirtCount; ++i) p.push_back(Dirt(i));
  for (const char* s : {kSmoke, kColorSmoke, kSnow, kLight, kSparkle, kSparkleWhite, kWaterDrop,
                        kWind, kCutLine, kHairRoot, kSpark}) {
    p.push_back(s);
  }
  for (int i = 1; i <= kFireworkCount; ++i) p.push_back(Firework(i));
  for (const char* t : kHairDropTools) {
    for (const char* m : kHairDropMaterials) p.push_back(HairDrop(t, m));
  }
  for (const char* t : kToolNames) p.push_back(ToolButton(t));
  p.push_back(kToolGlow);
  p.push_back(kToolBar);
  for (const char* tab : kTabs) {
    p.push_back(TabButton(tab, false));
    p.push_back(TabButton(tab, true));
  }
  for (const Swatch& s : kSwatches) p.push_back(SwatchPicture(s));
  p.push_back(kColorBoard);
  p.push_back(kHomeBackground);
  p.push_back(kHomeTitle);
  for (const char* b : kHomeButtons) p.push_back(HomeButton(b));
  p.push_back(kHomeCheckOff);
  p.push_back(kHomeInfoPanel);
  p.push_back(kHomeNoteBacking);
  p.push_back(kChooseCharBackground);
  p.push_back(kChooseCharCard);
  p.push_back(kCleanRoom);
  p.push_back(kShowerHead);
  p.push_back(kCutRoom);
  for (const char* s : {kMakeUpRoom, kMakeUpPanel, kMakeUpCell, kMakeUpNewBadge, kMakeUpEditBar})
    p.push_back(s);
  for (const char* type : kMakeUpTypes) {
    p.push_back(MakeUpTypeButton(type, false));
    p.push_back(MakeUpTypeButton(type, true));
  }
  for (const char* b : kMakeUpEditButtons) p.push_back(MakeUpEditButton(b));
  for (int i = 0; i < kHandFrames; ++i) p.push_back(HandFrame(i));
  for (const char* s : {kLock, kLockOpen, kNavNext, kNavBack, kNavHome, kPopupPanel, kPopupClose,
                        kPopupVideo, kPopupDim, kAdClose, kPopupNoAds, kPopupNoInternet,
                        kLuckyWheel, kLuckyPointer, kLuckyWinGlow, kLuckySpin}) {
    p.push_back(s);
  }
  for (const char* m : kMiniGameScenes) p.push_back(PopupMiniGame(m));
  for (const char* m :
       {kMiniGameReplay, kMiniGameDone, kMiniGameHelp, kMiniGameWin, kMiniGameLose, kMatchingTable,
        kMatchingCardBack, kMatchingClock, kMatchingGlow, kMatchingHelp}) {
    p.push_back(m);
  }
  for (int i = 0; i < kMatchingCardCount; ++i) p.push_back(MatchingCard(i));
  for (int d = 0; d < 10; ++d) p.push_back(MatchingDigit(d));
  for (int n = 1; n <= kPuzzlePieceCount; ++n) p.push_back(PuzzlePiece(n));
  p.push_back(kPuzzleBoard);
  p.push_back(kPuzzleHelp);
  for (const auto& cutting : CuttingGamePictures()) p.push_back(cutting);
  for (int i = 1; i <= kHouseAdCount; ++i) {
    p.push_back(HouseAd(i));
    p.push_back(HouseAdIcon(i));
  }
  for (const char* icon : kMoreGamesIcons) p.push_back(std::string(kMoreGamesFolder) + "/" + icon);
  for (const char* badge : kMoreGamesBadges)
    p.push_back(std::string(kMoreGamesFolder) + "/" + badge);
  p.push_back(kMoreGamesCard);
  for (const char* link : kMoreGamesLinks) p.push_back(MoreGamesLink(link));
  for (const auto& photo : PhotoAndGalleryPictures()) p.push_back(photo);
  return p;
}

inline std::vector<std::string> SoundPaths() {
  std::vector<std::string> p = {kClick,  kWin,  kRight,  kWrong,  kPop,
                                kUnlock, kTick, kSwoosh, kCamera, kMiniGameMusic};
  for (const auto& c : kToolClips) p.push_back(c.path);
  for (int i = 1; i <= kSalonMusicCount; ++i) p.push_back(SalonMusic(i));
  for (const auto& cutting : CuttingGameSounds()) p.push_back(cutting);
  return p;
}

}  // namespace salon::content
