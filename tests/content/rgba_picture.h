// A decoded PNG as straight RGBA floats, for tests that look at what a picture shows.
#pragma once

#include <png.h>

#include <filesystem>
#include <optional>
#include <vector>

namespace salon::testing {

struct RgbaPicture {
  int width = 0, height = 0;
  std::vector<float> rgba;  // 0..1, straight alpha, row-major from the top

  const float* At(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
  float Alpha(int x, int y) const { return At(x, y)[3]; }
};

inline std::optional<RgbaPicture> ReadRgba(const std::filesystem::path& file) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, file.c_str())) return std::nullopt;
  image.format = PNG_FORMAT_RGBA;
  std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) return std::nullopt;
  RgbaPicture picture;
  picture.width = static_cast<int>(image.width);
  picture.height = static_cast<int>(image.height);
  picture.rgba.resize(pixels.size());
  for (size_t i = 0; i < pixels.size(); ++i) picture.rgba[i] = pixels[i] / 255.0f;
  return picture;
}

}  // namespace salon::testing
