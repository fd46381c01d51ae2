// The room-cleaning game: two dirty salon rooms (a styling corner with a big mirror, a washing
// corner with a round mirror and a basin), the smudges, puddles and hair clumps to clean, the
// cloth, sprayer and hand vacuum, the alarm clock with its digits, the score board, the help card
// and the wipe, spray and vacuum sounds. Pictures are drawn at the size the game shows them.
#include <cmath>
#include <string>
#include <vector>

#include "../output.h"
#include "../svg.h"
#include "../synth.h"
#include "cleaning_game_paths.h"

namespace contentgen {

namespace {

using namespace svg;
namespace paths = salon::content;

constexpr double kW = 1080, kH = 1920;
// World units to room pixels (192 pixels per unit, the origin in the middle).
double Px(double x) {
  return kW / 2 + x * 192;
}
double Py(double y) {
  return kH / 2 - y * 192;
}
const std::string kShadowFill = "fill='" + std::string(kPlum) + "'";
const std::string kWood = "#E8A87C";

std::string P(const std::string& path) {
  return path + ".png";
}

// ---- Rooms. -----------------------------------------------------------------------------------

// Floor from world y -0.9 down to the tray at -3.7, in square tiles of two colours.
std::string Floor(const std::string& a, const std::string& b) {
  const double top = Py(-0.9), bottom = Py(-3.7), tile = 135;
  std::string s = Rect(0, top, kW, bottom - top, 0, "fill='" + a + "'");
  for (int row = 0; top + row * tile < bottom; ++row)
    for (int col = row % 2; col * tile < kW; col += 2)
      s += Rect(col * tile, top + row * tile, tile, std::min(tile, bottom - top - row * tile), 0,
                "fill='" + b + "'");
  s += Rect(0, top - 14, kW, 28, 0, Fill(Shade(kWood, 0.95), 5));
  return s;
}

// The shelf board under the mirror: five tools stand on it.
std::string Shelf() {
  const double y = Py(-0.15);
  std::string s = Shadow(Rect(50, y, kW - 100, 40, 14, kShadowFill));
  for (double x : {150.0, kW - 190.0})
    s += Path("M" + Num(x) + " " + Num(y + 36) + " l40 0 l0 40 Q" + Num(x + 20) + " " +
                  Num(y + 60) + " " + Num(x) + " " + Num(y + 36) + " Z",
              Fill(Shade(kWood, 0.85), 5));
  s += Rect(50, y, kW - 100, 40, 14, Fill(kWood));
  s += Rect(70, y + 8, kW - 140, 10, 5, "fill='#FFFFFF' fill-opacity='0.4'");
  return s;
}

// The tray at the bottom holding the cloth, the sprayer and the vacuum.
std::string Tray() {
  const double top = Py(-3.72);
  std::string s = Rect(0, top, kW, kH - top, 0, "fill='" + Lighten(kViolet, 0.55) + "'");
  s += Shadow(Rect(30, top + 24, kW - 60, kH - top - 50, 50, kShadowFill));
  s += Rect(30, top + 24, kW - 60, kH - top - 50, 50, Fill(Lighten(kViolet, 0.8)));
  for (double x : {-1.75, 0.0, 1.7})
    s += Ellipse(Px(x), Py(-4.45), 150, 34, "fill='" + Lighten(kViolet, 0.55) + "'");
  return s;
}

std::string Glass(double x, double y, double w, double h, double radius) {
  std::string s = Rect(x, y, w, h, radius, Fill(kSkyPastel));
  // Two soft diagonal shines.
  s += Path("M" + Num(x + w * 0.12) + " " + Num(y + h * 0.55) + " L" + Num(x + w * 0.45) + " " +
                Num(y + h * 0.12) + " L" + Num(x + w * 0.58) + " " + Num(y + h * 0.12) + " L" +
                Num(x + w * 0.2) + " " + Num(y + h * 0.66) + " Z",
            "fill='#FFFFFF' fill-opacity='0.55'");
  s += Path("M" + Num(x + w * 0.3) + " " + Num(y + h * 0.8) + " L" + Num(x + w * 0.75) + " " +
                Num(y + h * 0.2) + " L" + Num(x + w * 0.8) + " " + Num(y + h * 0.24) + " L" +
                Num(x + w * 0.36) + " " + Num(y + h * 0.84) + " Z",
            "fill='#FFFFFF' fill-opacity='0.4'");
  return s;
}

std::string StylingCorner() {
  std::string s = Rect(0, 0, kW, Py(-0.9), 0, "fill='" + std::string(kBlush) + "'");
  for (int i = 0; i < 12; ++i)
    s += Rect(i * 96 + 30, 0, 36, Py(-0.9), 0, "fill='#FFFFFF' fill-opacity='0.35'");
  // The big mirror in its golden frame, lights along the top.
  const double x = Px(-2.2), y = Py(3.5), w = 3.4 * 192, h = 3.0 * 192;
  s += Shadow(Rect(x - 26, y - 26, w + 52, h + 52, 46, kShadowFill), 10);
  s += Rect(x - 26, y - 26, w + 52, h + 52, 46, Fill(kSunflower));
  s += Rect(x - 14, y - 16, w + 28, 12, 6, "fill='#FFFFFF' fill-opacity='0.5'");
  s += Glass(x, y, w, h, 26);
  for (int i = 0; i < 5; ++i) s += Circle(x + 40 + i * (w - 80) / 4, y - 26, 16, Fill(kLemon, 4));
  s += Shelf();
  s += Floor(kLilac, "#FFFFFF");
  s += Tray();
  return Doc(kW, kH, s);
}

std::string WashingCorner() {
  const double wallBottom = Py(-0.9);
  std::string s = Rect(0, 0, kW, wallBottom, 0, "fill='" + std::string(kMintPastel) + "'");
  for (double y = 60; y < wallBottom; y += 120)
    s += Rect(0, y, kW, 5, 0, "fill='#FFFFFF' fill-opacity='0.8'");
  for (double x = 60; x < kW; x += 120)
    s += Rect(x, 0, 5, wallBottom, 0, "fill='#FFFFFF' fill-opacity='0.8'");
  // The round mirror.
  const double cx = Px(-0.9), cy = Py(2.35), r = 1.4 * 192;
  s += Shadow(Circle(cx, cy, r + 26, kShadowFill), 10);
  s += Circle(cx, cy, r + 26, Fill(kSky));
  s += Circle(cx, cy, r, Fill(kSkyPastel));
  s += Path("M" + Num(cx - r * 0.7) + " " + Num(cy + r * 0.1) + " L" + Num(cx - r * 0.05) + " " +
                Num(cy - r * 0.72) + " L" + Num(cx + r * 0.16) + " " + Num(cy - r * 0.66) + " L" +
                Num(cx - r * 0.58) + " " + Num(cy + r * 0.3) + " Z",
            "fill='#FFFFFF' fill-opacity='0.55'");
  // The basin on the wall, its tap above.
  const double bx = Px(1.8), by = Py(1.2);
  s += Rect(bx - 14, by - 130, 28, 70, 10, Fill("#D7DDE8"));
  s += Rect(bx - 60, by - 140, 120, 26, 13, Fill("#D7DDE8"));
  s += Circle(bx, by - 150, 18, Fill(kPink, 5));
  s += Shadow(Path("M" + Num(bx - 200) + " " + Num(by - 60) + " L" + Num(bx + 200) + " " +
                       Num(by - 60) + " Q" + Num(bx + 190) + " " + Num(by + 90) + " " + Num(bx) +
                       " " + Num(by + 90) + " Q" + Num(bx - 190) + " " + Num(by + 90) + " " +
                       Num(bx - 200) + " " + Num(by - 60) + " Z",
                   kShadowFill));
  s += Path("M" + Num(bx - 200) + " " + Num(by - 60) + " L" + Num(bx + 200) + " " + Num(by - 60) +
                " Q" + Num(bx + 190) + " " + Num(by + 90) + " " + Num(bx) + " " + Num(by + 90) +
                " Q" + Num(bx - 190) + " " + Num(by + 90) + " " + Num(bx - 200) + " " +
                Num(by - 60) + " Z",
            Fill(kWhite));
  s += Ellipse(bx, by - 58, 190, 22, Fill(Lighten(kSky, 0.7), 4));
  s += Shelf();
  s += Floor(kSkyPastel, "#FFFFFF");
  s += Tray();
  return Doc(kW, kH, s);
}

// ---- Things to clean. -------------------------------------------------------------------------

// A greasy smudge: a grey haze with finger swirls.
std::string Smudge() {
  const double w = 220, h = 170;
  std::string s = Path(BlobPath(w / 2, h / 2, 70, 7, 0.25, 5),
                       "fill='#8E8A9C' fill-opacity='0.55' transform='scale(1.2 0.95) "
                       "translate(-18 4)'");
  for (int i = 0; i < 3; ++i) {
    const double r = 18 + i * 14;
    s += Path("M" + Num(w / 2 - r) + " " + Num(h / 2) + " A" + Num(r) + " " + Num(r * 0.8) +
                  " 0 1 1 " + Num(w / 2 + r * 0.7) + " " + Num(h / 2 + r * 0.6),
              "fill='none' stroke='#6E6880' stroke-opacity='0.45' stroke-width='6' "
              "stroke-linecap='round'");
  }
  return Doc(w, h, s);
}

// A flat puddle of murky water: wide and low, lighter at its rim, with ripples and a shine, so
// it reads as something spilled on the floor rather than as a stone lying there.
std::string Stain() {
  const double w = 200, h = 130;
  const std::string squash = "transform='translate(0 " + Num(h * 0.5) + ") scale(1 0.42) " +
                             "translate(0 " + Num(-h * 0.5) + ")'";
  std::string s =
      Path(BlobPath(w / 2, h / 2, 90, 7, 0.18, 9), "fill='#B8A48E' fill-opacity='0.9' " + squash);
  s +=
      Path(BlobPath(w / 2, h / 2, 70, 6, 0.15, 13), "fill='#9C8570' fill-opacity='0.85' " + squash);
  for (double r : {26.0, 44.0})
    s += Ellipse(w / 2 + 8, h / 2 + 2, r, r * 0.36,
                 "fill='none' stroke='#FFFFFF' stroke-opacity='0.45' stroke-width='4'");
  s += Path("M46 58 Q70 48 96 52",
            "fill='none' stroke='#FFFFFF' stroke-opacity='0.8' "
            "stroke-width='7' stroke-linecap='round'");
  s += Ellipse(w * 0.9, h * 0.36, 8, 4, "fill='#9C8570'");
  s += Ellipse(w * 0.1, h * 0.68, 7, 3.5, "fill='#9C8570'");
  return Doc(w, h, s);
}

// A clump of cut hair: loose curls lying in a heap, in one hair colour.
std::string Clump(const std::string& hair, unsigned seed) {
  const double w = 110, h = 80;
  std::string s =
      Ellipse(w / 2, h - 16, 42, 9, "fill='" + std::string(kPlum) + "' fill-opacity='0.15'");
  for (int i = 0; i < 6; ++i) {
    const double jitter = static_cast<double>((seed * 37 + i * 53) % 100) / 100.0;
    const double cx = 26 + (i % 3) * 28 + jitter * 6, cy = 34 + (i / 3) * 16 - jitter * 6;
    const double r = 13 + jitter * 6;
    // One loop of a curl: most of a circle, open on one side.
    s += Path("M" + Num(cx - r) + " " + Num(cy) + " A" + Num(r) + " " + Num(r * 0.8) + " 0 1 1 " +
                  Num(cx + r * 0.3) + " " + Num(cy + r * 0.75),
              "fill='none' stroke='" + (i % 2 ? Shade(hair, 0.8) : hair) +
                  "' stroke-width='7' stroke-linecap='round'");
  }
  s +=
      Path("M14 " + Num(h - 20) + " Q" + Num(w / 2) + " " + Num(h - 40) + " " + Num(w - 12) + " " +
               Num(h - 22),
           "fill='none' stroke='" + Shade(hair, 0.8) + "' stroke-width='6' stroke-linecap='round'");
  return Doc(w, h, s);
}

// ---- Cleaning tools. --------------------------------------------------------------------------

std::string Cloth() {
  const double w = 200, h = 170;
  const std::string cloth =
      "M30 50 Q60 30 100 42 Q150 24 176 52 Q188 100 170 138 Q120 150 "
      "90 140 Q50 152 26 130 Q16 90 30 50 Z";
  std::string s = Shadow(Path(cloth, kShadowFill));
  s += Path(cloth, Fill(kSunflower));
  s += Path(
      "M40 62 Q64 48 100 56 Q146 40 164 64 Q174 98 160 126 Q118 136 90 128 Q56 138 38 "
      "120 Q30 92 40 62 Z",
      "fill='none' stroke='#FFFFFF' stroke-width='4' stroke-dasharray='10 8'");
  s += Path("M54 92 Q96 80 140 96", "fill='none' stroke='" + Shade(kSunflower, 0.85) +
                                        "' stroke-width='8' stroke-linecap='round'");
  return Doc(w, h, s);
}

// A spray bottle standing on its base, nozzle up.
std::string Sprayer() {
  const double w = 140, h = 250;
  std::string s = Shadow(Rect(22, 100, 96, 140, 30, kShadowFill));
  s += Rect(22, 100, 96, 140, 30, Fill(kSky));
  s += Rect(34, 150, 72, 56, 16, Fill("#FFFFFF", 4));
  s += Path("M52 170 q18 -16 36 0 q-18 20 -36 0 Z", Fill(kMint, 3));
  s += Rect(36, 116, 16, 90, 8, "fill='#FFFFFF' fill-opacity='0.45'");
  s += Rect(46, 70, 48, 36, 10, Fill(kPink));
  s += Path("M50 34 L104 34 Q118 34 118 48 L118 56 L94 56 L94 74 L50 74 Z", Fill(kPink));
  s += Path("M62 74 Q52 92 38 96", "fill='none' stroke='" + std::string(kPlum) +
                                       "' stroke-width='8' stroke-linecap='round'");
  s += Rect(60, 14, 22, 24, 8, Fill(Shade(kPink, 0.85), 5));
  return Doc(w, h, s);
}

// The cloud of droplets the sprayer gives.
std::string Mist() {
  const double w = 220, h = 200;
  std::string s;
  for (int i = 0; i < 16; ++i) {
    const double a = 3.14159 * (0.15 + 0.7 * (i % 8) / 7.0);
    const double d = 40 + (i / 8) * 45;
    s += Circle(w / 2 + std::cos(a) * d * (i % 2 ? 1 : -1) * 0.8, 40 + std::sin(a) * d,
                10 + (i % 3) * 4, "fill='" + std::string(kSky) + "' fill-opacity='0.55'");
  }
  s += Path(BlobPath(w / 2, h / 2 + 10, 60, 6, 0.3, 21), "fill='#FFFFFF' fill-opacity='0.6'");
  return Doc(w, h, s);
}

// A hand vacuum: handle up on the right, the nozzle low on the left.
std::string Vacuum() {
  const double w = 360, h = 240;
  std::string s =
      Shadow(Path("M120 90 Q130 40 200 40 L290 40 Q330 40 330 90 L330 150 Q330 "
                  "190 290 190 L170 190 Q120 190 120 150 Z",
                  kShadowFill));
  s += Path(
      "M250 40 Q260 6 300 10 Q344 16 340 70",
      "fill='none' stroke='" + std::string(kPlum) + "' stroke-width='34' stroke-linecap='round'");
  s += Path(
      "M250 40 Q260 6 300 10 Q344 16 340 70",
      "fill='none' stroke='" + std::string(kViolet) + "' stroke-width='22' stroke-linecap='round'");
  s += Path(
      "M120 90 Q130 40 200 40 L290 40 Q330 40 330 90 L330 150 Q330 190 290 190 L170 190 "
      "Q120 190 120 150 Z",
      Fill(kViolet));
  s += Rect(180, 70, 110, 70, 26, Fill(Lighten(kViolet, 0.6), 5));
  for (int i = 0; i < 3; ++i) s += Rect(200 + i * 26, 88, 12, 34, 6, Fill(kViolet, 3));
  // The nozzle reaching down to the floor.
  s += Path("M130 120 L40 190 L26 222 L96 222 L150 160 Z", Fill(kPink));
  s += Rect(20, 212, 84, 18, 9, Fill(Shade(kPink, 0.85), 5));
  s += Circle(300, 160, 12, Fill(kMint, 4));
  return Doc(w, h, s);
}

// The drawing inside a picture's document, to draw it again inside another.
std::string Inner(const std::string& doc) {
  const size_t open = doc.find('>') + 1;
  return doc.substr(open, doc.rfind("</svg>") - open);
}

// ---- Clock, digits, score board and help card. ------------------------------------------------

std::string ClockFace() {
  const double w = 300, h = 200;
  std::string s;
  for (double x : {58.0, 242.0}) s += Circle(x, 36, 28, Fill(kPink));
  s += Rect(140, 8, 20, 30, 8, Fill(kPink, 5));
  s += Shadow(Rect(18, 30, w - 36, h - 44, 70, kShadowFill));
  s += Rect(18, 30, w - 36, h - 44, 70, Fill(kSunflower));
  s += Rect(40, 50, w - 80, h - 84, 52, Fill(kWhite, 4));
  s += Rect(64, 60, w - 128, 14, 7, "fill='" + std::string(kLemon) + "'");
  return Doc(w, h, s);
}

std::string DigitSvg(int d) {
  const double w = 70, h = 96;
  return Doc(w, h,
             "<text x='35' y='84' text-anchor='middle' font-family='Quicksand' "
             "font-weight='bold' font-size='96' fill='" +
                 std::string(kPlum) + "'>" + std::to_string(d) + "</text>");
}

std::string ScoreBoard() {
  const double w = 250, h = 150;
  std::string s = Shadow(Rect(10, 10, w - 20, h - 26, 40, kShadowFill));
  s += Rect(10, 10, w - 20, h - 26, 40, Fill(kWhite));
  s += Rect(22, 20, w - 44, 12, 6, "fill='" + std::string(kMintPastel) + "'");
  s += Path(StarPath(30, 24, 20, 9, 4, -90), Fill(kSunflower, 4));
  return Doc(w, h, s);
}

// The help: the cloth rubbing a smudge off the mirror, the vacuum taking a clump, a tool going
// onto its outline.
std::string HelpCard() {
  const double w = 700, h = 560;
  std::string s = Shadow(Rect(10, 10, w - 20, h - 30, 60, kShadowFill));
  s += Rect(10, 10, w - 20, h - 30, 60, Fill(kWhite));
  s += Rect(10, 10, w - 20, 90, 60, "fill='" + std::string(kMint) + "'");
  s += Rect(10, 60, w - 20, 50, 0, "fill='" + std::string(kMint) + "'");
  s += Rect(10, 10, w - 20, h - 30, 60,
            "fill='none' stroke='" + std::string(kPlum) + "' stroke-width='6'");
  // The mirror with a smudge and the cloth on it.
  s += Rect(50, 150, 260, 220, 24, Fill(kSunflower));
  s += Glass(66, 166, 228, 188, 14);
  s += Group("translate(90 200) scale(0.8)", Inner(Smudge()));
  s += Group("translate(170 260) scale(0.6)", Inner(Cloth()));
  // The vacuum over a clump.
  s += Group("translate(380 380) scale(0.8)", Inner(Clump("#8D5F46", 1)));
  s += Group("translate(600 250) scale(-0.6 0.6)", Inner(Vacuum()));
  // Sparkles: clean!
  for (auto [x, y] : {std::pair{300.0, 150.0}, {640.0, 420.0}, {60.0, 420.0}})
    s += Path(StarPath(x, y, 24, 8, 4, -90),
              "fill='#FFFFFF' stroke='" + std::string(kSunflower) + "' stroke-width='5'");
  s += Path("M250 440 Q330 500 420 450", "fill='none' stroke='" + std::string(kPink) +
                                             "' stroke-width='12' stroke-linecap='round'");
  return Doc(w, h, s);
}

// ---- Sounds. ----------------------------------------------------------------------------------

using namespace synth;
constexpr double kTwoPi = 6.283185307179586;

// Two quick squeaks of a cloth on glass.
Buffer Wipe() {
  Buffer b(Samples(0.4));
  Noise noise(101);
  for (int k = 0; k < 2; ++k) {
    const int at = Samples(0.02 + k * 0.18);
    const int n = Samples(0.14);
    double phase = 0;
    for (int i = 0; i < n && at + i < static_cast<int>(b.size()); ++i) {
      const double t = static_cast<double>(i) / n;
      phase += kTwoPi * (1500 + 500 * t + (k ? 200 : 0)) / kRate;
      const double env = std::sin(3.14159265 * t);
      b[static_cast<size_t>(at + i)] +=
          static_cast<float>(env * env * (0.5 * std::sin(phase) + 0.25 * noise.White()));
    }
  }
  LowPass(b, 6000);
  Fade(b, 0.002, 0.03);
  return b;
}

// A soft "psst".
Buffer Spray() {
  Buffer b(Samples(0.35));
  Noise noise(111);
  for (size_t i = 0; i < b.size(); ++i) {
    const double t = static_cast<double>(i) / b.size();
    b[i] = static_cast<float>(noise.White() * std::min(1.0, t * 20) * std::exp(-t * 4));
  }
  HighPass(b, 3500);
  LowPass(b, 9000);
  Fade(b, 0.002, 0.05);
  return b;
}

// A gentle hum with airy noise, a seamless loop.
Buffer VacuumHum() {
  const double loop = 1.2, fade = 0.12;
  Buffer b(Samples(loop + fade));
  Noise noise(121);
  float low = 0;
  for (size_t i = 0; i < b.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    low = 0.97f * low + 0.03f * noise.White();
    b[i] = static_cast<float>(0.5 * std::sin(kTwoPi * 140 * t) + 0.2 * std::sin(kTwoPi * 280 * t) +
                              6.0 * low + 0.25 * noise.White());
  }
  LowPass(b, 2500);
  HighPass(b, 80);
  return SeamlessLoop(b, Samples(loop));
}

void RegisterCleaningGame(Registry& r) {
  r.AddSvg(P(paths::CleaningRoom(0)), 1080, 1920, StylingCorner());
  r.AddSvg(P(paths::CleaningRoom(1)), 1080, 1920, WashingCorner());
  r.AddSvg(P(paths::kCleaningSmudge), 220, 170, Smudge());
  r.AddSvg(P(paths::kCleaningStain), 200, 130, Stain());
  const char* hair[paths::kCleaningClumpCount] = {"#8D5F46", "#E8B96A", "#4A3B4C"};
  for (int i = 0; i < paths::kCleaningClumpCount; ++i)
    r.AddSvg(P(paths::CleaningClump(i)), 110, 80, Clump(hair[i], static_cast<unsigned>(i + 1)));
  r.AddSvg(P(paths::kCleaningCloth), 200, 170, Cloth());
  r.AddSvg(P(paths::kCleaningSprayer), 140, 250, Sprayer());
  r.AddSvg(P(paths::kCleaningMist), 220, 200, Mist());
  r.AddSvg(P(paths::kCleaningVacuum), 360, 240, Vacuum());
  r.AddSvg(P(paths::kCleaningClock), 300, 200, ClockFace());
  for (int d = 0; d < 10; ++d) r.AddSvg(P(paths::CleaningDigit(d)), 70, 96, DigitSvg(d));
  r.AddSvg(P(paths::kCleaningScoreBoard), 250, 150, ScoreBoard());
  r.AddSvg(P(paths::kCleaningHelp), 700, 560, HelpCard());
  r.AddWav(std::string(paths::kWipe) + ".wav", "wipe", Wipe);
  r.AddWav(std::string(paths::kSpray) + ".wav", "spray", Spray);
  // A steady hum sounds louder than its peak says: it sits lower than the one-shots.
  r.AddOgg(std::string(paths::kVacuum) + ".ogg", "vacuum", VacuumHum, kRate, -9.0);
}

}  // namespace

CONTENTGEN_FAMILY(cleaning_game, "1", RegisterCleaningGame);

}  // namespace contentgen
