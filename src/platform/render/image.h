// CPU pictures for capture and photos: 8-bit RGB or RGBA pixels, rows from the TOP. PNG encoding
// and decoding (libpng) and bilinear scaling.
//
//   auto img = ReadPng("photo.png", 3);          // std::nullopt and a logged error when unreadable
//   Image half = ScaleBilinear(*img, img->width / 2, img->height / 2);
//   WritePng("small.png", half);                 // written atomically
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct Image {
  int width = 0, height = 0;
  int channels = 4;  // 3 (RGB) or 4 (RGBA)
  std::vector<std::uint8_t> pixels;

  Image() = default;
  Image(int w, int h, int ch);
  bool empty() const { return width <= 0 || height <= 0; }
  // Row y counted from the top.
  std::uint8_t* at(int x, int y) {
    return pixels.data() + (static_cast<size_t>(y) * width + x) * channels;
  }
  const std::uint8_t* at(int x, int y) const {
    return pixels.data() + (static_cast<size_t>(y) * width + x) * channels;
  }
  // The block of w x h pixels whose top-left is (x, y), clamped to the picture.
  Image Crop(int x, int y, int w, int h) const;
  // The same pixels with 3 or 4 channels (alpha 255 when added).
  Image WithChannels(int ch) const;
};

// The largest side of a picture the game reads: every picture it ships is far smaller, and a
// header claiming more is refused before anything is allocated for it.
inline constexpr std::uint32_t kMaxPictureSide = 4096;

// PNG bytes of an RGB or RGBA picture (8 bits a channel); empty on failure.
std::vector<std::uint8_t> EncodePng(const Image& image);
// channels 3 or 4; std::nullopt when the bytes are not a PNG or one larger than kMaxPictureSide.
std::optional<Image> DecodePng(const std::uint8_t* data, size_t size, int channels = 4);
bool WritePng(const std::filesystem::path& file, const Image& image);
std::optional<Image> ReadPng(const std::filesystem::path& file, int channels = 4);
// Width and height from a PNG file's header, without decoding it; false when it is not a PNG or
// one larger than kMaxPictureSide.
bool ReadPngSize(const std::filesystem::path& file, int& width, int& height);
// Bilinear filtering with pixel centres aligned (a 1:1 scale returns the same pixels).
Image ScaleBilinear(const Image& image, int width, int height);

}  // namespace platform
