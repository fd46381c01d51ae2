// Resource paths of the room-cleaning game (scene "Cleanning"): its two rooms, the things to
// clean, the cleaning tools, the clock and its digits, the help card and its sounds. The shelf
// tools are the salon tools' own pictures (the picture puzzle's pieces).
#pragma once

#include <array>
#include <string>
#include <vector>

namespace salon::content {

inline constexpr int kCleaningRoomCount = 2;
inline std::string CleaningRoom(int r) {
  return "MiniGame/Cleaning/Room" + std::to_string(r);
}  // 0..1
inline constexpr const char* kCleaningSmudge = "MiniGame/Cleaning/Smudge";
inline constexpr const char* kCleaningStain = "MiniGame/Cleaning/Stain";
inline constexpr int kCleaningClumpCount = 3;
inline std::string CleaningClump(int i) {
  return "MiniGame/Cleaning/Clump" + std::to_string(i);
}  // 0..2
inline constexpr const char* kCleaningCloth = "MiniGame/Cleaning/Cloth";
inline constexpr const char* kCleaningSprayer = "MiniGame/Cleaning/Sprayer";
inline constexpr const char* kCleaningMist = "MiniGame/Cleaning/Mist";
inline constexpr const char* kCleaningVacuum = "MiniGame/Cleaning/Vacuum";
inline constexpr const char* kCleaningClock = "MiniGame/Cleaning/Clock";
inline std::string CleaningDigit(int d) {
  return "MiniGame/Cleaning/Digit" + std::to_string(d);
}  // 0..9
inline constexpr const char* kCleaningHelp = "MiniGame/Cleaning/Help";
inline constexpr const char* kCleaningScoreBoard = "MiniGame/Cleaning/ScoreBoard";

inline constexpr const char* kWipe = "Sounds/Wipe";
inline constexpr const char* kSpray = "Sounds/Spray";
inline constexpr const char* kVacuum = "Sounds/Vacuum";  // a seamless loop

inline std::vector<std::string> CleaningGamePictures() {
  std::vector<std::string> p;
  for (int r = 0; r < kCleaningRoomCount; ++r) p.push_back(CleaningRoom(r));
  for (const char* s :
       {kCleaningSmudge, kCleaningStain, kCleaningCloth, kCleaningSprayer, kCleaningMist,
        kCleaningVacuum, kCleaningClock, kCleaningHelp, kCleaningScoreBoard})
    p.push_back(s);
  for (int i = 0; i < kCleaningClumpCount; ++i) p.push_back(CleaningClump(i));
  for (int d = 0; d < 10; ++d) p.push_back(CleaningDigit(d));
  return p;
}

}  // namespace salon::content
