/*
 * Holds CPU pictures as tightly packed 8-bit rows and moves them between memory, PNG bytes and
 * disk. WritePng encodes in memory before it touches the file, and ReadPng loads the whole file
 * before DecodePng parses it. Failures are reported as empty bytes, std::nullopt or false.
 * Decoding and the header-only size check apply the same kMaxPictureSide limit.
 */
#include "platform/render/image.h"

#include <png.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>

#include "platform/core/log.h"
#include "platform/storage/data_folder.h"

namespace platform {

Image::Image(int w, int h, int ch)
    : width(std::max(0, w)), height(std::max(0, h)), channels(ch == 3 ? 3 : 4) {
  // Negative sizes have become 0 and any channel count but 3 has become 4, so the buffer matches
  // the fields. Zeroed RGBA pixels are transparent black.
  pixels.assign(static_cast<size_t>(width) * height * channels, 0);
}

Image Image::Crop(int x, int y, int w, int h) const {
  int x0 = std::clamp(x, 0, width), y0 = std::clamp(y, 0, height);
  // Using x0 and y0 as lower bounds keeps the size from going negative. With x = -5 and w = 20 on
  // a picture 100 wide, x0 is 0 and x1 is 15, so 15 columns remain; a block wholly outside gives
  // an empty picture.
  int x1 = std::clamp(x + w, x0, width), y1 = std::clamp(y + h, y0, height);
  Image out(x1 - x0, y1 - y0, channels);
  for (int row = 0; row < out.height; ++row)
    std::memcpy(out.at(0, row), at(x0, y0 + row), static_cast<size_t>(out.width) * channels);
  return out;
}

Image Image::WithChannels(int ch) const {
  ch = ch == 3 ? 3 : 4;
  if (ch == channels) return *this;
  Image out(width, height, ch);
  const size_t n = static_cast<size_t>(width) * height;
  for (size_t i = 0; i < n; ++i) {
    const std::uint8_t* s = pixels.data() + i * channels;
    std::uint8_t* d = out.pixels.data() + i * ch;
    // Going from 4 channels to 3 drops alpha without blending it into the colours.
    d[0] = s[0], d[1] = s[1], d[2] = s[2];
    if (ch == 4) d[3] = 255;
  }
  return out;
}

std::vector<std::uint8_t> EncodePng(const Image& image) {
  // The fields are public and may no longer agree with the buffer; a buffer too short would make
  // libpng read past its end.
  if (image.empty() || (image.channels != 3 && image.channels != 4) ||
      image.pixels.size() < static_cast<size_t>(image.width) * image.height * image.channels)
    return {};
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.width);
  png.height = static_cast<png_uint_32>(image.height);
  png.format = image.channels == 3 ? PNG_FORMAT_RGB : PNG_FORMAT_RGBA;
  png_alloc_size_t size = 0;
  // Without a buffer this call only yields the byte count in size; the second call does the
  // writing. The row stride of 0 tells libpng that the rows are tightly packed.
  if (!png_image_write_to_memory(&png, nullptr, &size, 0, image.pixels.data(), 0, nullptr))
    return {};
  std::vector<std::uint8_t> out(size);
  if (!png_image_write_to_memory(&png, out.data(), &size, 0, image.pixels.data(), 0, nullptr)) {
    Log::Error(std::string("PNG encoding failed: ") + png.message);
    png_image_free(&png);
    return {};
  }
  out.resize(size);
  return out;
}

std::optional<Image> DecodePng(const std::uint8_t* data, size_t size, int channels) {
  channels = channels == 3 ? 3 : 4;
  if (!data || size < 8) return std::nullopt;
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&png, data, size)) return std::nullopt;
  // Guard against absurd headers before allocating (a corrupt file must not exhaust memory).
  if (png.width == 0 || png.height == 0 || png.width > kMaxPictureSide ||
      png.height > kMaxPictureSide) {
    png_image_free(&png);
    return std::nullopt;
  }
  // Set after the header read, which fills in the file's own format. Choosing another here makes
  // libpng convert palette, grey or 16-bit pictures while reading.
  png.format = channels == 3 ? PNG_FORMAT_RGB : PNG_FORMAT_RGBA;
  Image out(static_cast<int>(png.width), static_cast<int>(png.height), channels);
  // When RGB is asked of a picture with alpha, libpng blends it over what the buffer already
  // holds, here the zeros from the constructor, so transparent parts turn black.
  if (!png_image_finish_read(&png, nullptr, out.pixels.data(), 0, nullptr)) {
    png_image_free(&png);
    return std::nullopt;
  }
  return out;
}

bool WritePng(const std::filesystem::path& file, const Image& image) {
  auto bytes = EncodePng(image);
  if (bytes.empty()) {
    Log::Error("Could not encode picture for " + file.string());
    return false;
  }
  if (!WriteFileAtomic(file, std::string(bytes.begin(), bytes.end()))) {
    Log::Error("Could not write picture " + file.string());
    return false;
  }
  return true;
}

std::optional<Image> ReadPng(const std::filesystem::path& file, int channels) {
  std::string bytes;
  if (!ReadFile(file, bytes)) {
    Log::Error("Could not read picture " + file.string() + ": " + std::strerror(errno));
    return std::nullopt;
  }
  auto img = DecodePng(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), channels);
  if (!img) Log::Error("Not a readable PNG picture: " + file.string());
  return img;
}

bool ReadPngSize(const std::filesystem::path& file, int& width, int& height) {
  // The signature, then the header chunk: length, "IHDR", width and height (big-endian).
  static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  // 8 bytes of signature, 4 of length, 4 of chunk type, then width at offset 16 and height at 20.
  // A shorter file fails the read, and the outputs stay untouched on failure.
  unsigned char head[24];
  std::ifstream in(file, std::ios::binary);
  if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return false;
  if (std::memcmp(head, kSignature, 8) != 0 || std::memcmp(head + 12, "IHDR", 4) != 0) return false;
  auto be32 = [&](int at) {
    return (static_cast<std::uint32_t>(head[at]) << 24) |
           (static_cast<std::uint32_t>(head[at + 1]) << 16) |
           (static_cast<std::uint32_t>(head[at + 2]) << 8) |
           static_cast<std::uint32_t>(head[at + 3]);
  };
  const std::uint32_t w = be32(16), h = be32(20);
  // The format allows up to 2^31 - 1; anything above the pictures the game uses is not ours.
  if (w == 0 || h == 0 || w > kMaxPictureSide || h > kMaxPictureSide) return false;
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
}

Image ScaleBilinear(const Image& src, int width, int height) {
  Image out(width, height, src.channels);
  // Also keeps a zero target size out of the divisions below; an empty source gives a zeroed
  // picture.
  if (out.empty() || src.empty()) return out;
  const int ch = src.channels;
  const float sx = static_cast<float>(src.width) / static_cast<float>(width),
              sy = static_cast<float>(src.height) / static_cast<float>(height);
  for (int y = 0; y < out.height; ++y) {
    // Maps pixel centres, not corners: shrinking 4 rows to 2 gives sy = 2, so y = 0 lands on 0.5,
    // an even mix of rows 0 and 1. The clamp repeats the edge rows when enlarging.
    float fy = std::clamp((static_cast<float>(y) + 0.5f) * sy - 0.5f, 0.0f,
                          static_cast<float>(src.height - 1));
    int y0 = static_cast<int>(fy), y1 = std::min(y0 + 1, src.height - 1);
    float ty = fy - static_cast<float>(y0);
    for (int x = 0; x < out.width; ++x) {
      float fx = std::clamp((static_cast<float>(x) + 0.5f) * sx - 0.5f, 0.0f,
                            static_cast<float>(src.width - 1));
      int x0 = static_cast<int>(fx), x1 = std::min(x0 + 1, src.width - 1);
      float tx = fx - static_cast<float>(x0);
      const std::uint8_t *a = src.at(x0, y0), *b = src.at(x1, y0), *c = src.at(x0, y1),
                         *d = src.at(x1, y1);
      std::uint8_t* o = out.at(x, y);
      for (int k = 0; k < ch; ++k) {
        float top = a[k] + (b[k] - a[k]) * tx, bottom = c[k] + (d[k] - c[k]) * tx;
        // Both weights lie in 0..1, so the result cannot leave the byte range; rounding avoids the
        // darkening that truncation would bring.
        o[k] = static_cast<std::uint8_t>(std::lround(top + (bottom - top) * ty));
      }
    }
  }
  return out;
}

}  // namespace platform
