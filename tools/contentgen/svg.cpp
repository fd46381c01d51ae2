/*
 * Builds SVG text from small string pieces and keeps no state between calls. Colour helpers take
 * and return "#RRGGBB" text, path helpers return data for Path, and shape helpers accept a style
 * string such as the one Fill returns. The finished pieces are joined by the caller and wrapped by
 * Doc. Strings are inserted as given inside single-quoted attributes, so they must not contain a
 * single quote themselves.
 */
#include "svg.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace contentgen::svg {

namespace {

// Channels run from 0 to 1, but arithmetic may take them outside that until Format clamps them.
struct Rgb {
  double r, g, b;
};

// Only the seven-character form is accepted. "#FF8000" gives 1, about 0.502 and 0.
Rgb Parse(const std::string& hex) {
  if (hex.size() != 7 || hex[0] != '#') throw std::runtime_error("bad colour " + hex);
  auto channel = [&](int at) { return std::stoi(hex.substr(at, 2), nullptr, 16) / 255.0; };
  return {channel(1), channel(3), channel(5)};
}

// Clamping keeps each channel to two hex digits, so the text always fits the eight bytes with its
// terminator.
std::string Format(Rgb c) {
  char text[8];
  auto byte = [](double v) { return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
  std::snprintf(text, sizeof text, "#%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b));
  return text;
}

}  // namespace

// A factor of 0.5 turns "#808080" into "#404040". Factors above 1 brighten until a channel reaches
// its limit.
std::string Shade(const std::string& hex, double factor) {
  const Rgb c = Parse(hex);
  return Format({c.r * factor, c.g * factor, c.b * factor});
}

std::string Lighten(const std::string& hex, double t) {
  return Mix(hex, "#FFFFFF", t);
}

// Blends each channel linearly: t = 0 gives a and t = 1 gives b. Black and white at 0.5 give
// 127.5, which rounds to "#808080".
std::string Mix(const std::string& a, const std::string& b, double t) {
  const Rgb x = Parse(a), y = Parse(b);
  return Format({x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t});
}

// The viewBox matches the size, so one drawing unit is one pixel.
std::string Doc(double width, double height, const std::string& body, const std::string& defs) {
  return "<svg xmlns='http://www.w3.org/2000/svg' width='" + Num(width) + "' height='" +
         Num(height) + "' viewBox='0 0 " + Num(width) + " " + Num(height) + "'>" +
         (defs.empty() ? "" : "<defs>" + defs + "</defs>") + body + "</svg>";
}

// Without a positive line width the stroke attributes are left out entirely.
std::string Fill(const std::string& fill, double line, const std::string& stroke) {
  if (line <= 0) return "fill='" + fill + "'";
  return "fill='" + fill + "' stroke='" + stroke + "' stroke-width='" + Num(line) +
         "' stroke-linejoin='round' stroke-linecap='round'";
}

std::string Circle(double cx, double cy, double r, const std::string& style) {
  return "<circle cx='" + Num(cx) + "' cy='" + Num(cy) + "' r='" + Num(r) + "' " + style + "/>";
}

std::string Ellipse(double cx, double cy, double rx, double ry, const std::string& style) {
  return "<ellipse cx='" + Num(cx) + "' cy='" + Num(cy) + "' rx='" + Num(rx) + "' ry='" + Num(ry) +
         "' " + style + "/>";
}

// Only rx is written; SVG uses the same value for ry when that is absent.
std::string Rect(double x, double y, double w, double h, double radius, const std::string& style) {
  return "<rect x='" + Num(x) + "' y='" + Num(y) + "' width='" + Num(w) + "' height='" + Num(h) +
         "' rx='" + Num(radius) + "' " + style + "/>";
}

std::string Path(const std::string& d, const std::string& style) {
  return "<path d='" + d + "' " + style + "/>";
}

// Inner corners are control points, so the outline bends towards them without touching them. With
// 5 points, outer 10 and inner 4, the sides dip to a radius of about 6.05, not 4. A rotation of
// -90 puts the first tip at the top, since y grows downwards.
std::string StarPath(double cx, double cy, double outer, double inner, int points,
                     double rotationDeg) {
  // Quadratic curves through the inner corners keep the tips round and the sides soft.
  std::string d;
  const double pi = 3.14159265358979;
  for (int i = 0; i < points; ++i) {
    const double tip = (rotationDeg + 360.0 * i / points) * pi / 180;
    const double valley = tip + pi / points;
    const double tx = cx + outer * std::cos(tip), ty = cy + outer * std::sin(tip);
    const double vx = cx + inner * std::cos(valley), vy = cy + inner * std::sin(valley);
    const double next = tip + 2 * pi / points;
    const double nx = cx + outer * std::cos(next), ny = cy + outer * std::sin(next);
    if (i == 0) d += "M" + Num(tx) + " " + Num(ty);
    d += " Q" + Num(vx) + " " + Num(vy) + " " + Num(nx) + " " + Num(ny);
  }
  return d + "Z";
}

// Draws a closed Catmull-Rom curve through every point as cubic Béziers. Fewer than three points
// give an empty string.
std::string SmoothClosed(const std::vector<std::pair<double, double>>& p) {
  const size_t n = p.size();
  if (n < 3) return "";
  std::string d = "M" + Num(p[0].first) + " " + Num(p[0].second);
  for (size_t i = 0; i < n; ++i) {
    // Adding n before subtracting keeps the unsigned index from wrapping below zero at the first
    // point.
    const auto& p0 = p[(i + n - 1) % n];
    const auto& p1 = p[i];
    const auto& p2 = p[(i + 1) % n];
    const auto& p3 = p[(i + 2) % n];
    // The tangent at a point is half the distance between its neighbours, and a Bézier handle is a
    // third of that, hence the 6. Neighbours (0,0) and (12,6) around (6,0) put the handle at
    // (8,1).
    const double c1x = p1.first + (p2.first - p0.first) / 6,
                 c1y = p1.second + (p2.second - p0.second) / 6;
    const double c2x = p2.first - (p3.first - p1.first) / 6,
                 c2y = p2.second - (p3.second - p1.second) / 6;
    d += " C" + Num(c1x) + " " + Num(c1y) + " " + Num(c2x) + " " + Num(c2y) + " " + Num(p2.first) +
         " " + Num(p2.second);
  }
  return d + "Z";
}

// Places one point per lobe around the centre and smooths them, so fewer than three lobes give an
// empty path. The same seed always gives the same shape.
std::string BlobPath(double cx, double cy, double r, int lobes, double wobble, unsigned seed) {
  // A tiny LCG keeps shapes identical across platforms and library versions.
  unsigned state = seed * 2654435761u + 12345u;
  // The shift leaves 24 bits, and dividing by 2^24 gives a value from 0 up to but not including 1.
  auto next = [&] {
    state = state * 1664525u + 1013904223u;
    return (state >> 8) / 16777216.0;
  };
  std::vector<std::pair<double, double>> points;
  const double pi = 3.14159265358979;
  for (int i = 0; i < lobes; ++i) {
    // Jitter is at most 0.15 of a step either way, so points keep their order around the centre.
    // The angle draws before the radius; swapping them would change every blob.
    const double a = 2 * pi * (i + 0.3 * (next() - 0.5)) / lobes;
    const double radius = r * (1 - wobble * next());
    points.emplace_back(cx + radius * std::cos(a), cy + radius * std::sin(a));
  }
  return SmoothClosed(points);
}

// The colour is flat from the centre to innerStop and fades from there to the edge.
std::string RadialGradient(const std::string& id, const std::string& inner, double innerOpacity,
                           const std::string& outer, double outerOpacity, double innerStop) {
  return "<radialGradient id='" + id + "'><stop offset='" + Num(innerStop) + "' stop-color='" +
         inner + "' stop-opacity='" + Num(innerOpacity) + "'/><stop offset='1' stop-color='" +
         outer + "' stop-opacity='" + Num(outerOpacity) + "'/></radialGradient>";
}

// With no gradientUnits given, the coordinates are fractions of the painted shape's box: 0 to 1,
// not pixels.
std::string LinearGradient(const std::string& id, const std::string& top, const std::string& bottom,
                           double x1, double y1, double x2, double y2) {
  return "<linearGradient id='" + id + "' x1='" + Num(x1) + "' y1='" + Num(y1) + "' x2='" +
         Num(x2) + "' y2='" + Num(y2) + "'><stop offset='0' stop-color='" + top +
         "'/><stop offset='1' stop-color='" + bottom + "'/></linearGradient>";
}

// The copy keeps the shape's own colours, faded to a fifth. Put it before the real shape, because
// SVG paints later elements on top.
std::string Shadow(const std::string& shape, double dy) {
  return "<g transform='translate(0 " + Num(dy) + ")' opacity='0.2'>" + shape + "</g>";
}

std::string Group(const std::string& transform, const std::string& body) {
  return "<g transform='" + transform + "'>" + body + "</g>";
}

}  // namespace contentgen::svg
