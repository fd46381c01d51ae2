// Resource paths of the hair-cutting game's content (a part of content_paths.h kept apart so the
// game's pictures and sounds are listed in one place).
#pragma once

#include <array>
#include <string>
#include <vector>

namespace salon::content {

// The salon wall behind the drops, the counter the scissors rest on, full and
// spent hearts, the score board with its slash (the digits are the memory match's), the help card.
inline constexpr const char* kCuttingWall = "MiniGame/Cutting/Wall";
inline constexpr const char* kCuttingCounter = "MiniGame/Cutting/Counter";
// The scissors are a small skeleton: two blades, each with its ring, turning about the screw;
// "Idle" snips them open and shut while the scissors are held.
inline constexpr const char* kCuttingScissorsRig = "MiniGame/Cutting/ScissorsRig";
inline std::string CuttingScissorsBlade(int i) {
  return "MiniGame/Cutting/ScissorsBlade" + std::to_string(i);
}  // 0 the blade whose tip is uppermost, 1 the other (with the screw)
inline constexpr const char* kCuttingHeartOn = "MiniGame/Cutting/HeartOn";
inline constexpr const char* kCuttingHeartOff = "MiniGame/Cutting/HeartOff";
inline constexpr const char* kCuttingBoard = "MiniGame/Cutting/ScoreBoard";
inline constexpr const char* kCuttingSlash = "MiniGame/Cutting/Slash";
inline constexpr const char* kCuttingHelp = "MiniGame/Cutting/Help";
// Falling locks of hair, each with its upper and lower half (drawn on the lock's own canvas, so
// a half placed where the lock was lines up with it).
inline constexpr int kCuttingLockCount = 4;
inline std::string CuttingLock(int i) {
  return "MiniGame/Cutting/Lock" + std::to_string(i);
}  // 0..3
inline std::string CuttingLockHalf(int i, int half) {
  return "MiniGame/Cutting/Lock" + std::to_string(i) + "_Half" + std::to_string(half);
}  // half 0 the upper, 1 the lower
// Falling salon tools to keep away from.
inline constexpr std::array<const char*, 3> kCuttingTools = {"Comb", "Dryer", "Spray"};
inline std::string CuttingTool(const std::string& name) {
  return "MiniGame/Cutting/Tool_" + name;
}
// A snip when the scissors meet a lock; a soft bump when a tool takes a heart.
inline constexpr const char* kSnip = "Sounds/Snip";
inline constexpr const char* kBump = "Sounds/Bump";

inline std::vector<std::string> CuttingGamePictures() {
  std::vector<std::string> p = {kCuttingWall,  kCuttingCounter, kCuttingHeartOn, kCuttingHeartOff,
                                kCuttingBoard, kCuttingSlash,   kCuttingHelp};
  for (int i = 0; i < 2; ++i) p.push_back(CuttingScissorsBlade(i));
  for (int i = 0; i < kCuttingLockCount; ++i) {
    p.push_back(CuttingLock(i));
    p.push_back(CuttingLockHalf(i, 0));
    p.push_back(CuttingLockHalf(i, 1));
  }
  for (const char* t : kCuttingTools) p.push_back(CuttingTool(t));
  return p;
}
inline std::vector<std::string> CuttingGameSounds() {
  return {kSnip, kBump};
}

}  // namespace salon::content
