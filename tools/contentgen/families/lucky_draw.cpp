// The lucky-draw panel's pictures: the wheel of eight coloured slots with pegs on its rim, the
// pointer that stands over its top, the shining rays behind a won item and the spin button.
#include <cmath>
#include <string>

#include "../output.h"
#include "../svg.h"
#include "content_paths.h"

namespace contentgen {

namespace {

using namespace svg;
namespace paths = salon::content;

constexpr double kPi = 3.14159265358979;

std::string P(const char* path) {
  return std::string(path) + ".png";
}

// A point at `deg` degrees (counter-clockwise from the right, as the game turns the wheel) on a
// circle about (c, c); SVG's y runs down.
std::string At(double c, double r, double deg) {
  const double a = deg * kPi / 180;
  return Num(c + r * std::cos(a)) + " " + Num(c - r * std::sin(a));
}

std::string WheelSvg(double size) {
  const double c = size / 2, rim = c - 14, face = rim - 26;
  const char* colours[paths::kLuckySlots] = {kPink,   kSunflower, kMint, kSky,
                                             kViolet, kCoral,     kMint, kGold};
  std::string s = Circle(c, c + 8, rim, "fill='" + std::string(kPlum) + "' opacity='0.2'");
  s += Circle(c, c, rim, Fill(kPink));
  for (int k = 0; k < paths::kLuckySlots; ++k) {
    // Slot k is centred on 90 + 45 k degrees: slot 0 at the top when the wheel stands still.
    const double mid = 90 + 45.0 * k, a0 = mid - 22.5, a1 = mid + 22.5;
    s += Path("M" + Num(c) + " " + Num(c) + " L" + At(c, face, a0) + " A" + Num(face) + " " +
                  Num(face) + " 0 0 0 " + At(c, face, a1) + " Z",
              "fill='" + std::string(colours[k]) + "' stroke='#FFFFFF' stroke-width='5'");
    // A pale disc under each item so every icon reads on its colour.
    const double a = mid * kPi / 180, r = face * 0.64;
    s += Circle(c + r * std::cos(a), c - r * std::sin(a), face * 0.25,
                "fill='#FFFFFF' fill-opacity='0.55'");
  }
  s += Circle(c, c, face, "fill='none' stroke='" + std::string(kPlum) + "' stroke-width='6'");
  s += Circle(c, c, rim, "fill='none' stroke='" + std::string(kPlum) + "' stroke-width='6'");
  for (int k = 0; k < paths::kLuckySlots; ++k) {
    const double a = (90 + 45.0 * k + 22.5) * kPi / 180, r = (rim + face) / 2;
    s += Circle(c + r * std::cos(a), c - r * std::sin(a), 9, Fill(kGold, 4));
  }
  s += Circle(c, c, 46, Fill("#FFFFFF"));
  s += Path(StarPath(c, c, 30, 13, 5), Fill(kSunflower, 4));
  return Doc(size, size, s);
}

std::string PointerSvg(double w, double h) {
  // A drop pointing down, its tip at the bottom middle.
  const std::string drop =
      "M" + Num(w / 2) + " " + Num(h - 8) + " C" + Num(w * 0.2) + " " + Num(h * 0.55) + " 8 " +
      Num(h * 0.42) + " 8 " + Num(h * 0.32) + " A" + Num(w / 2 - 8) + " " + Num(w / 2 - 8) +
      " 0 0 1 " + Num(w - 8) + " " + Num(h * 0.32) + " C" + Num(w - 8) + " " + Num(h * 0.42) + " " +
      Num(w * 0.8) + " " + Num(h * 0.55) + " " + Num(w / 2) + " " + Num(h - 8) + " Z";
  std::string s = Path(drop, Fill(kCoral));
  s += Circle(w / 2, h * 0.32, w * 0.17, Fill("#FFFFFF", 5));
  s += Ellipse(w * 0.34, h * 0.2, 9, 5, "fill='#FFFFFF' fill-opacity='0.6'");
  return Doc(w, h, s);
}

std::string WinGlowSvg(double size) {
  const double c = size / 2;
  std::string rays;
  for (int i = 0; i < 12; ++i) {
    const double a = i * 30.0;
    rays +=
        Path("M" + Num(c) + " " + Num(c) + " L" + At(c, c, a - 7) + " L" + At(c, c, a + 7) + " Z",
             "fill='url(#ray)'");
  }
  std::string s = rays + Circle(c, c, c * 0.55, "fill='url(#halo)'");
  return Doc(size, size, s,
             RadialGradient("ray", kSunflower, 0.95, kLemon, 0, 0.2) +
                 RadialGradient("halo", "#FFFFFF", 0.95, kSunflower, 0, 0.3));
}

std::string SpinButtonSvg(double w, double h) {
  std::string s =
      Rect(8, 14, w - 16, h - 24, (h - 24) / 2, "fill='" + std::string(kPlum) + "' opacity='0.2'");
  s += Rect(8, 8, w - 16, h - 24, (h - 24) / 2, Fill(kPink));
  s += Rect(30, 16, w - 60, 30, 15, "fill='#FFFFFF' fill-opacity='0.3'");
  // A round arrow: turn the wheel.
  const double cx = w / 2, cy = (h - 16) / 2 + 4, r = 36;
  const std::string arc = "M" + Num(cx + r) + " " + Num(cy) + " A" + Num(r) + " " + Num(r) +
                          " 0 1 1 " + Num(cx) + " " + Num(cy - r);
  s += Path(arc, "fill='none' stroke='" + std::string(kPlum) +
                     "' stroke-width='26' stroke-linecap='round'");
  s += Path(arc, "fill='none' stroke='#FFFFFF' stroke-width='14' stroke-linecap='round'");
  s += Path("M" + Num(cx - 6) + " " + Num(cy - r - 22) + " L" + Num(cx + 24) + " " + Num(cy - r) +
                " L" + Num(cx - 6) + " " + Num(cy - r + 22) + " Z",
            Fill("#FFFFFF", 5));
  s += Path(StarPath(w - 70, cy, 24, 10, 5), Fill(kSunflower, 4));
  s += Path(StarPath(70, cy, 24, 10, 5), Fill(kSunflower, 4));
  return Doc(w, h, s);
}

void RegisterLuckyDraw(Registry& r) {
  r.AddSvg(P(paths::kLuckyWheel), 760, 760, WheelSvg(760));
  r.AddSvg(P(paths::kLuckyPointer), 110, 150, PointerSvg(110, 150));
  r.AddSvg(P(paths::kLuckyWinGlow), 720, 720, WinGlowSvg(720));
  r.AddSvg(P(paths::kLuckySpin), 380, 160, SpinButtonSvg(380, 160));
}

}  // namespace

CONTENTGEN_FAMILY(lucky_draw, "1", RegisterLuckyDraw);

}  // namespace contentgen
