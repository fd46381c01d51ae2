// The flags that let a long unattended run drive the game by itself: seeded random input, a
// tour of the scenes and a watchdog over each frame (scripts/soak uses all three).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct SoakFlags {
  // --random-input SEED: seeded taps, drags, keys and trips to the background.
  std::optional<std::uint32_t> randomInputSeed;
  // --tour N: the next scene every N frames (0: no tour).
  int tourFrames = 0;
  // --tour-scenes A,B: the scenes the tour visits, in this order (empty: every scene).
  std::vector<std::string> tourScenes;
  // --frame-limit S: a frame running longer than S seconds ends the game (0: no limit).
  double frameLimitSeconds = 0;
};

// The lines the help prints for these flags.
extern const char* const kSoakFlagsHelp;

enum class FlagRead { NotASoakFlag, Read, Refused };
// Reads argv[i] when it is one of these flags, and its value (i then points at the value).
// Refused: `error` says what was wrong, in words fit for the player's terminal.
FlagRead ReadSoakFlag(int argc, char** argv, int& i, SoakFlags& flags, std::string& error);

}  // namespace platform
