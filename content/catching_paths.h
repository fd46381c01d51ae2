// Resource paths of the bug-catching game: the garden, the bug skeleton with its three skins, the
// tweezers, the bin, the score board, the help card, the bin's icons and the two sounds. Kept
// apart from content_paths.h so the game, its content family and its tests share one list.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace salon::content {

// The game's camera shows 14 units of height: the garden's pictures are drawn at 1920 / 14
// pixels a unit, the size they appear on the reference screen.
inline constexpr float kCatchingCameraSize = 7;
inline constexpr float kCatchingPixelsPerUnit = 1920.0f / (2 * kCatchingCameraSize);

inline constexpr const char* kCatchingGarden = "MiniGame/Catching/Garden";
inline constexpr const char* kCatchingTweezers = "MiniGame/Catching/Tweezers";
inline constexpr const char* kCatchingBin = "MiniGame/Catching/Bin";
inline constexpr const char* kCatchingBinOpen = "MiniGame/Catching/BinOpen";
inline constexpr const char* kCatchingScoreBoard = "MiniGame/Catching/ScoreBoard";
inline constexpr const char* kCatchingHelp = "MiniGame/Catching/Help";

// The bug: a skeleton ("Bug.skel.json") whose shell takes the skin's colour.
inline constexpr const char* kCatchingBug = "MiniGame/Catching/Bug/Bug";
inline constexpr const char* kCatchingBugFolder = "MiniGame/Catching/Bug/";
inline constexpr std::array<const char*, 3> kCatchingSkins = {"Green", "Red", "Yellow"};
inline constexpr std::array<const char*, 5> kCatchingBugPieces = {"Leg", "Antenna", "Head", "Eyes",
                                                                  "Dots"};
inline std::string CatchingBugPiece(const std::string& piece) {
  return kCatchingBugFolder + piece;
}
inline std::string CatchingBugShell(const std::string& skin) {
  return std::string(kCatchingBugFolder) + "Shell" + skin;
}
// One small bug per binned bug, in the skin's colour.
inline std::string CatchingIcon(const std::string& skin) {
  return "MiniGame/Catching/Icon" + skin;
}

inline constexpr const char* kCatchSound = "Sounds/Catch";
inline constexpr const char* kBinSound = "Sounds/Bin";

inline std::vector<std::string> CatchingPictures() {
  std::vector<std::string> p = {kCatchingGarden,  kCatchingTweezers,   kCatchingBin,
                                kCatchingBinOpen, kCatchingScoreBoard, kCatchingHelp};
  for (const char* piece : kCatchingBugPieces) p.push_back(CatchingBugPiece(piece));
  for (const char* skin : kCatchingSkins) {
    p.push_back(CatchingBugShell(skin));
    p.push_back(CatchingIcon(skin));
  }
  return p;
}

}  // namespace salon::content
