/*
 * Parses the command-line flags for unattended runs, one flag per call. ReadSoakFlag matches the
 * name, takes the next argument as its value and hands it to a strict number or list parser. A bad
 * value fills the error text and yields Refused, while an unknown name leaves the index and flags
 * untouched.
 */
#include "platform/host/soak_flags.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace platform {

const char* const kSoakFlagsHelp =
    "  --random-input SEED   play by itself: seeded taps, double taps, drags, keys and trips to\n"
    "                        the background\n"
    "  --tour N              go on to the next scene every N frames\n"
    "  --tour-scenes A,B     the scenes the tour visits, in order (default: every scene)\n"
    "  --frame-limit S       end the game (status 5) when a frame runs longer than S seconds\n";

namespace {

std::optional<unsigned long long> WholeNumber(const char* text, unsigned long long most) {
  // strtoull would skip leading blanks and accept a sign, turning "-1" into a huge value, so the
  // first character must be a digit.
  if (!text || *text < '0' || *text > '9') return std::nullopt;
  char* end = nullptr;
  // strtoull sets errno on overflow but doesn't clear it on success, so a stale error would refuse
  // a good number.
  errno = 0;
  const unsigned long long n = std::strtoull(text, &end, 10);
  if (errno != 0 || *end != '\0' || n > most) return std::nullopt;
  return n;
}

std::vector<std::string> SplitAtCommas(std::string_view text) {
  std::vector<std::string> parts;
  while (!text.empty()) {
    const auto comma = text.find(',');
    parts.emplace_back(text.substr(0, comma));
    // The last name has no comma after it. "A,,B" gives an empty middle part, which the caller
    // refuses, while "A,B," gives just A and B.
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
  return parts;
}

}  // namespace

FlagRead ReadSoakFlag(int argc, char** argv, int& i, SoakFlags& flags, std::string& error) {
  const std::string_view name = argv[i];
  if (name != "--random-input" && name != "--tour" && name != "--tour-scenes" &&
      name != "--frame-limit")
    return FlagRead::NotASoakFlag;
  if (i + 1 >= argc) {
    error = std::string(name) + " needs a value";
    return FlagRead::Refused;
  }
  // Moves the caller's index onto the value, so the caller's own step goes on to the next
  // argument.
  const char* value = argv[++i];
  const std::string quoted = std::string(" not '") + value + "'";
  if (name == "--random-input") {
    const auto seed = WholeNumber(value, 0xffffffffull);
    if (!seed) {
      error = "--random-input takes a seed from 0 to 4294967295," + quoted;
      return FlagRead::Refused;
    }
    flags.randomInputSeed = static_cast<std::uint32_t>(*seed);
  } else if (name == "--tour") {
    const auto frames = WholeNumber(value, 1000000);
    if (!frames || *frames == 0) {
      error = "--tour takes a number of frames from 1 to 1000000," + quoted;
      return FlagRead::Refused;
    }
    flags.tourFrames = static_cast<int>(*frames);
  } else if (name == "--tour-scenes") {
    flags.tourScenes = SplitAtCommas(value);
    for (const std::string& scene : flags.tourScenes)
      if (scene.empty()) {
        error = "--tour-scenes takes scene names separated by commas," + quoted;
        return FlagRead::Refused;
      }
  } else {
    char* end = nullptr;
    const double seconds = std::strtod(value, &end);
    // strtod also reads "inf" and "nan"; NaN would pass both range comparisons, hence the isfinite
    // test.
    if (end == value || *end != '\0' || !std::isfinite(seconds) || seconds <= 0 || seconds > 3600) {
      error = "--frame-limit takes seconds above 0 and at most 3600," + quoted;
      return FlagRead::Refused;
    }
    flags.frameLimitSeconds = seconds;
  }
  return FlagRead::Read;
}

}  // namespace platform
