// Lays pictures out in a grid on a light ground, one contact sheet to look at many at once. Each
// picture is cut to the box given (so a character fills its cell) and scaled to the cell; a
// picture that cannot be read leaves its cell red, so it stands out.
//
//   sheet OUT.png COLUMNS CELL_W CELL_H [--box X Y W H] PICTURE...
//
// The box is in each picture's own pixels, from the top-left; without it the whole picture is
// used.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/render/image.h"

namespace {

constexpr int kGap = 6;

int Number(const char* text) {
  char* end = nullptr;
  const long v = std::strtol(text, &end, 10);
  return (end && *end == '\0' && v > 0 && v < 20000) ? static_cast<int>(v) : -1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 6) {
    std::fprintf(stderr, "usage: sheet OUT.png COLUMNS CELL_W CELL_H [--box X Y W H] PICTURE...\n");
    return 2;
  }
  const std::string out = argv[1];
  const int columns = Number(argv[2]), cellW = Number(argv[3]), cellH = Number(argv[4]);
  if (columns < 0 || cellW < 0 || cellH < 0) {
    std::fprintf(stderr, "sheet: columns and cell sizes are whole numbers above 0\n");
    return 2;
  }
  int first = 5;
  int boxX = 0, boxY = 0, boxW = 0, boxH = 0;
  if (std::string(argv[first]) == "--box") {
    if (argc < first + 6) {
      std::fprintf(stderr, "sheet: --box takes X Y W H\n");
      return 2;
    }
    boxX = std::atoi(argv[first + 1]);
    boxY = std::atoi(argv[first + 2]);
    boxW = Number(argv[first + 3]);
    boxH = Number(argv[first + 4]);
    if (boxW < 0 || boxH < 0) {
      std::fprintf(stderr, "sheet: the box's width and height are whole numbers above 0\n");
      return 2;
    }
    first += 5;
  }
  const std::vector<std::string> pictures(argv + first, argv + argc);
  if (pictures.empty()) {
    std::fprintf(stderr, "sheet: no pictures\n");
    return 2;
  }
  const int rows = (static_cast<int>(pictures.size()) + columns - 1) / columns;
  platform::Image sheet(kGap + columns * (cellW + kGap), kGap + rows * (cellH + kGap), 3);
  for (size_t i = 0; i < sheet.pixels.size(); i += 3) {
    sheet.pixels[i] = 0xFC;
    sheet.pixels[i + 1] = 0xE4;
    sheet.pixels[i + 2] = 0xEC;
  }
  int missing = 0;
  for (size_t n = 0; n < pictures.size(); ++n) {
    const int x0 = kGap + static_cast<int>(n % columns) * (cellW + kGap);
    const int y0 = kGap + static_cast<int>(n / columns) * (cellH + kGap);
    platform::Image cell(cellW, cellH, 4);
    if (auto picture = platform::ReadPng(pictures[n], 4)) {
      const platform::Image cut =
          boxW > 0 ? picture->Crop(boxX, boxY, boxW, boxH) : std::move(*picture);
      cell = platform::ScaleBilinear(cut, cellW, cellH);
    } else {
      ++missing;
      for (size_t i = 0; i < cell.pixels.size(); i += 4) {
        cell.pixels[i] = 0xE0;
        cell.pixels[i + 1] = 0x30;
        cell.pixels[i + 2] = 0x30;
        cell.pixels[i + 3] = 0xFF;
      }
    }
    // Over the sheet's ground, so clear pictures (the choice cards) show as they would.
    for (int y = 0; y < cellH; ++y)
      for (int x = 0; x < cellW; ++x) {
        const std::uint8_t* c = cell.at(x, y);
        std::uint8_t* s = sheet.at(x0 + x, y0 + y);
        for (int k = 0; k < 3; ++k)
          s[k] = static_cast<std::uint8_t>((c[k] * c[3] + s[k] * (255 - c[3])) / 255);
      }
  }
  if (!platform::WritePng(out, sheet)) {
    std::fprintf(stderr, "sheet: cannot write %s\n", out.c_str());
    return 1;
  }
  std::printf("%s: %zu pictures, %d missing\n", out.c_str(), pictures.size(), missing);
  return missing == 0 ? 0 : 1;
}
