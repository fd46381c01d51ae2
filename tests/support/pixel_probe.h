// Small helpers for tests that look at rendered pictures: sample a pixel, compare colours with a
// tolerance, and name the file a picture is written to for a look (SALON_SHOT_DIR, else the
// working folder).
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/core/math.h"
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

// Mean colour of the square of side 2 * half + 1 around a point given from the bottom-left (the
// way UI and screen positions read), clipped to the picture.
inline platform::Color MeanAround(const platform::Image& img, platform::Vector2 p, int half) {
  double r = 0, g = 0, b = 0;
  int n = 0;
  const int cx = static_cast<int>(p.x), cy = img.height - 1 - static_cast<int>(p.y);
  for (int y = cy - half; y <= cy + half; ++y)
    for (int x = cx - half; x <= cx + half; ++x) {
      if (x < 0 || y < 0 || x >= img.width || y >= img.height) continue;
      const std::uint8_t* px = img.at(x, y);
      r += px[0];
      g += px[1];
      b += px[2];
      ++n;
    }
  if (n == 0) return {0, 0, 0, 0};
  return {static_cast<float>(r / n / 255), static_cast<float>(g / n / 255),
          static_cast<float>(b / n / 255), 1};
}

inline std::filesystem::path ShotPath(const std::string& name) {
  const char* dir = std::getenv("SALON_SHOT_DIR");
  return std::filesystem::path(dir ? dir : ".") / name;
}

}  // namespace testing_support
