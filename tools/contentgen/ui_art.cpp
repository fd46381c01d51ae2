/*
 * Composes round buttons as SVG text by appending shapes from back to front, since later elements
 * paint over earlier ones: shadow, disc, decoration, then icon. Both kinds share the same disc
 * geometry.
 */
#include "ui_art.h"

#include "svg.h"

namespace contentgen::art {

using namespace svg;

namespace {

std::string PlaceIcon(double size, const std::string& icon, double fraction) {
  // With size 200 and fraction 0.62 the box is 124, the scale 1.24 and the offset 38 across and 36
  // down, which is 2 units above centre.
  const double box = size * fraction;
  const double scale = box / 100;
  return Group("translate(" + Num((size - box) / 2) + " " + Num((size - box) / 2 - 2) + ") scale(" +
                   Num(scale) + ")",
               icon);
}

}  // namespace

std::string RoundButton(double size, const std::string& ring, const std::string& icon) {
  const double c = size / 2, r = size / 2 - 8;
  std::string s = Circle(c, c + 5, r, "fill='" + std::string(kPlum) + "' opacity='0.2'");
  s += Circle(c, c - 1, r, Fill(kWhite));
  // The 10-wide stroke spans r - 14 to r - 4, just inside the outline, which starts at r - 3.
  s += Circle(c, c - 1, r - 9, "fill='none' stroke='" + ring + "' stroke-width='10'");
  s += PlaceIcon(size, icon, 0.62);
  return Doc(size, size, s);
}

std::string FilledButton(double size, const std::string& colour, const std::string& icon) {
  const double c = size / 2, r = size / 2 - 8;
  std::string s = Circle(c, c + 5, r, "fill='" + std::string(kPlum) + "' opacity='0.2'");
  s += Circle(c, c - 1, r, Fill(colour));
  // A translucent highlight across the upper left; sweep flag 1 makes the arc bulge outward,
  // following the rim.
  s += Path(
      "M" + Num(c - r * 0.62) + " " + Num(c - r * 0.45) + " A" + Num(r * 0.78) + " " +
          Num(r * 0.78) + " 0 0 1 " + Num(c + r * 0.3) + " " + Num(c - r * 0.75),
      "fill='none' stroke='#FFFFFF' stroke-opacity='0.45' stroke-linecap='round' stroke-width='" +
          Num(size * 0.05) + "'");
  s += Circle(c, c - 1 + r * 0.55, r * 0.6, "fill='" + Shade(colour, 0.85) + "' fill-opacity='0' ");
  s += PlaceIcon(size, icon, 0.6);
  return Doc(size, size, s);
}

}  // namespace contentgen::art
