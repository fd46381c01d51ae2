// Small helpers for tests that look at rendered pictures: sample a pixel, compare colours with a
// tolerance, and name the file a picture is written to for a look (SALON_SHOT_DIR, else the
// working folder).
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/render/image.h"

namespace testing_support {

struct Rgb {
  int r, g, b;
};

inline Rgb PixelAt(const platform::Image& img, int x, int yFromTop) {
  const std::uint8_t* p = img.at(x, yFromTop);
  return {p[0], p[1], p[2]};
}

inline bool Near(Rgb a, Rgb b, int tolerance = 12) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance;
}

inline int Brightness(Rgb c) {
  return c.r + c.g + c.b;
}

inline std::filesystem::path ShotPath(const std::string& name) {
  const char* dir = std::getenv("SALON_SHOT_DIR");
  return std::filesystem::path(dir ? dir : ".") / name;
}

}  // namespace testing_support
