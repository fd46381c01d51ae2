// Hair strand textures, painted procedurally. A strand's line stretches its texture along the
// strand: u (the picture's x, left to right) runs from the root to the tip, v (the picture's y)
// across the strand. The pictures are near-white with soft grey shading so the strand's 8-key
// gradient tints them; only the magic finishes carry a little colour of their own.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace contentgen::hair {

enum class Style { Straight, Curl, Wavy, Braid };
enum class Finish { Normal, Ice, Sun };

struct TextureSpec {
  Style style = Style::Straight;
  Finish finish = Finish::Normal;
  // Straight and wavy: true for the tapered wisps of thinned hair, false for a flat cut.
  bool thinned = true;
  // Curl and braid: 0 for the longest hair ... 3 for the shortest (fewer, same-sized turns).
  int lengthIndex = 0;
  // Wavy: 0 (straight) ... 21 (fully waved).
  int wavyFrame = 0;
};

inline constexpr int kWavyFrames = 22;
inline constexpr int kTextureWidth = 512;  // along the strand
inline constexpr int kTextureHeight = 80;  // across the strand (the line is 0.42 units wide)

// Premultiplied RGBA in 0..1, row-major, y = 0 at the top.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<float> rgba;

  float* At(int x, int y) { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
  const float* At(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
};

Image PaintHairTexture(const TextureSpec& spec, int width = kTextureWidth,
                       int height = kTextureHeight);

// 8-bit RGBA PNG. Throws std::runtime_error when the file cannot be written.
void WritePng(const Image& image, const std::filesystem::path& png);

// The resource folder or picture stem of a set, as the texture manager asks for it
// ("CurlIce", "WavyThiningSun", "StraightNormal").
std::string SetName(Style style, Finish finish, bool thinned);

}  // namespace contentgen::hair
