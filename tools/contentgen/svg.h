// Small helpers for writing SVG text in C++: the palette of the art direction, colour maths and
// the few shapes every family uses. Numbers are written with enough precision for sharp edges.
#pragma once

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace contentgen::svg {

// Palette.
inline constexpr const char* kPlum = "#5B3A5E";  // the one outline colour
inline constexpr const char* kBlush = "#FCE4EC";
inline constexpr const char* kMintPastel = "#E0F7F1";
inline constexpr const char* kSkyPastel = "#E3F2FD";
inline constexpr const char* kLemon = "#FFF8E1";
inline constexpr const char* kLilac = "#F3E5F5";
inline constexpr const char* kPink = "#FF6FA8";
inline constexpr const char* kCoral = "#FF8A65";
inline constexpr const char* kSunflower = "#FFC94D";
inline constexpr const char* kMint = "#4DD6A6";
inline constexpr const char* kSky = "#4FB3FF";
inline constexpr const char* kViolet = "#9C7CF4";
inline constexpr const char* kWhite = "#FFFFFF";
inline constexpr const char* kIce = "#BFF3FF";
inline constexpr const char* kGold = "#FFD66B";
inline constexpr const char* kOrange = "#FF9E3D";
// Outline width at the reference size.
inline constexpr double kLine = 6.0;

inline std::string Num(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", v);
  std::string s = text;
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s == "-0" ? "0" : s;
}

// "#RRGGBB" scaled towards black (factor < 1) or mixed with white (Lighten).
std::string Shade(const std::string& hex, double factor);
std::string Lighten(const std::string& hex, double towardsWhite);
std::string Mix(const std::string& a, const std::string& b, double t);

// A whole document of width x height user units (rendered at any pixel size).
std::string Doc(double width, double height, const std::string& body, const std::string& defs = "");

// Style attribute of a filled shape with the standard outline.
std::string Fill(const std::string& fill, double line = kLine, const std::string& stroke = kPlum);
std::string Circle(double cx, double cy, double r, const std::string& style);
std::string Ellipse(double cx, double cy, double rx, double ry, const std::string& style);
std::string Rect(double x, double y, double w, double h, double radius, const std::string& style);
std::string Path(const std::string& d, const std::string& style);
// A rounded "star": `points` tips between radii outer and inner, tips softened.
std::string StarPath(double cx, double cy, double outer, double inner, int points,
                     double rotationDeg = -90);
// A soft drop shadow: `shape` (give it a plum fill) drawn 6 down at 20 % opacity.
std::string Shadow(const std::string& shape, double dy = 6);
// A closed, smooth, slightly irregular round shape (puffs, splats, clouds): `lobes` bumps whose
// radius varies by up to `wobble` (0..1) of r, reproducible from `seed`.
std::string BlobPath(double cx, double cy, double r, int lobes, double wobble, unsigned seed);
// A smooth closed curve through the points (Catmull-Rom turned into cubic Beziers).
std::string SmoothClosed(const std::vector<std::pair<double, double>>& points);
// A radial gradient definition from `inner` to `outer` colours with their opacities.
std::string RadialGradient(const std::string& id, const std::string& inner, double innerOpacity,
                           const std::string& outer, double outerOpacity, double innerStop = 0);
std::string LinearGradient(const std::string& id, const std::string& top, const std::string& bottom,
                           double x1 = 0, double y1 = 0, double x2 = 0, double y2 = 1);
// A group with a transform.
std::string Group(const std::string& transform, const std::string& body);

}  // namespace contentgen::svg
