// SVG text to PNG through librsvg and cairo.
#pragma once

#include <filesystem>
#include <string>

namespace contentgen {

// Renders `svg` scaled to fill width x height pixels (the SVG's own viewBox decides the
// drawing's coordinates) and writes an ordinary 8-bit RGBA PNG. Throws std::runtime_error on a
// parse or write failure.
void RenderSvgToPng(const std::string& svg, int width, int height,
                    const std::filesystem::path& png);

}  // namespace contentgen
