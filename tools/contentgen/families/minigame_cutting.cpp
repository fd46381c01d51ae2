// The hair-cutting game: a salon wall, the counter the scissors rest on, the scissors, four
// falling locks with their two halves, three falling tools, full and spent hearts, the score
// board with its slash, the help card; a snip and a soft bump.
#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "../output.h"
#include "../svg.h"
#include "../synth.h"
#include "content_paths.h"

namespace contentgen {

namespace {

using namespace svg;
namespace paths = salon::content;

const std::string kShadowFill = "fill='" + std::string(kPlum) + "'";
const std::string kSteel = "#DDE6F2";

std::string P(const std::string& path) {
  return path + ".png";
}

// ---- The room. --------------------------------------------------------------------------------

std::string Wall() {
  const double w = 1080, h = 1920;
  std::string s = Rect(0, 0, w, h, 0, "fill='" + std::string(kMintPastel) + "'");
  for (int i = 0; i < 9; ++i)
    s += Rect(i * 135 + 40, 0, 56, h, 0, "fill='#FFFFFF' fill-opacity='0.45'");
  // A garland of little hearts and stars along the top, under the score board.
  for (int i = 0; i < 9; ++i) {
    const double x = 60 + i * 120, y = 330 + (i % 2) * 26;
    if (i % 2 == 0)
      s += Path(StarPath(x, y, 22, 10, 5, -90), Fill(kSunflower, 4));
    else
      s += Circle(x, y, 14, Fill(kPink, 4));
  }
  s +=
      Path("M0 300 Q270 380 540 320 Q810 380 1080 300",
           "fill='none' stroke='" + std::string(kPlum) + "' stroke-width='4' stroke-opacity='0.4'");
  return Doc(w, h, s);
}

std::string Counter() {
  const double w = 1080, h = 520;
  std::string s = Shadow(Rect(-20, 30, w + 40, h, 40, kShadowFill), -10);
  s += Rect(-20, 30, w + 40, h, 40, Fill(kViolet));
  s += Rect(-20, 30, w + 40, 70, 36, Fill(Lighten(kViolet, 0.35)));
  s += Rect(30, 46, w - 60, 16, 8, "fill='#FFFFFF' fill-opacity='0.55'");
  // Drawer fronts with round knobs.
  for (int i = 0; i < 3; ++i) {
    const double x = 60 + i * 340;
    s += Rect(x, 150, 280, 300, 30, Fill(Shade(kViolet, 0.9), 5));
    s += Circle(x + 140, 300, 18, Fill(kSunflower, 5));
  }
  return Doc(w, h, s);
}

// ---- The scissors: drawn pointing left, then turned so the tips point up and to the left. -----

constexpr double kScissorsTurn = 15;
// The screw, about which the blades turn, on the 360 x 360 canvas before the turn.
constexpr double kScrewX = 190, kScrewY = 180;

// One blade with the ring it leads to across the screw: 0 the blade whose tip is uppermost (its
// ring below), 1 the other one (its ring above), which also carries the screw.
std::string ScissorsPart(int which) {
  const double c = 180;
  const double tipY = which == 0 ? -14 : 14;
  const double dy = which == 0 ? 46 : -46;
  std::string s;
  s += Path(
      "M" + Num(c + 10) + " " + Num(c + dy * 0.2) + " L" + Num(c + 60) + " " + Num(c + dy * 0.8),
      "fill='none' stroke='" + std::string(kPlum) +
          "' stroke-width='26' "
          "stroke-linecap='round'");
  s += Path(
      "M" + Num(c + 10) + " " + Num(c + dy * 0.2) + " L" + Num(c + 60) + " " + Num(c + dy * 0.8),
      "fill='none' stroke='" + std::string(kPink) +
          "' stroke-width='14' "
          "stroke-linecap='round'");
  s += Circle(c + 92, c + dy, 38,
              "fill='none' stroke='" + std::string(kPlum) + "' stroke-width='28'");
  s += Circle(c + 92, c + dy, 38,
              "fill='none' stroke='" + std::string(kPink) + "' stroke-width='16'");
  s += Path("M" + Num(c + 70) + " " + Num(c + dy - 26) + " Q" + Num(c + 92) + " " +
                Num(c + dy - 40) + " " + Num(c + 114) + " " + Num(c + dy - 26),
            "fill='none' stroke='#FFFFFF' stroke-width='5' stroke-linecap='round' "
            "stroke-opacity='0.7'");
  s += Path("M" + Num(c + 20) + " " + Num(c - tipY) + " L" + Num(c - 150) + " " + Num(c + tipY) +
                " Q" + Num(c - 168) + " " + Num(c + tipY * 0.57) + " " + Num(c - 150) + " " +
                Num(c - tipY * 0.14) + " L" + Num(c + 20) + " " + Num(c + tipY * 0.29) + " Z",
            Fill(which == 0 ? kSteel : Shade(kSteel, 0.9)));
  if (which == 0)
    s += Path("M" + Num(c - 10) + " " + Num(c - 8) + " L" + Num(c - 120) + " " + Num(c - 10),
              "fill='none' stroke='#FFFFFF' stroke-width='5' stroke-linecap='round' "
              "stroke-opacity='0.8'");
  if (which == 1) s += Circle(kScrewX, kScrewY, 12, Fill(kSunflower, 5));
  return Group("rotate(" + Num(kScissorsTurn) + " 180 180)", s);
}

// The whole pair, for the help card.
std::string ScissorsBody() {
  const std::string body = ScissorsPart(0) + ScissorsPart(1);
  return Shadow(body) + body;
}

std::string ScissorsBlade(int which) {
  const std::string part = ScissorsPart(which);
  return Doc(360, 360, Shadow(part) + part);
}

// The rig: each blade on a bone at the screw, the pictures centred on the canvas as drawn.
std::string ScissorsRig() {
  using nlohmann::json;
  const double turn = kScissorsTurn * 3.14159265358979 / 180;
  // The screw after the turn, from the canvas centre, y up.
  const double sx = (kScrewX - 180) * std::cos(turn) - (kScrewY - 180) * std::sin(turn);
  const double sy = -((kScrewX - 180) * std::sin(turn) + (kScrewY - 180) * std::cos(turn));
  json rig;
  rig["skeleton"] = {{"name", "Scissors"}, {"width", 360}, {"height", 360}};
  rig["bones"] = json::array({{{"name", "root"}},
                              {{"name", "Blade0"}, {"parent", "root"}, {"x", sx}, {"y", sy}},
                              {{"name", "Blade1"}, {"parent", "root"}, {"x", sx}, {"y", sy}}});
  rig["slots"] = json::array({{{"name", "Blade0"}, {"bone", "Blade0"}, {"attachment", "Blade0"}},
                              {{"name", "Blade1"}, {"bone", "Blade1"}, {"attachment", "Blade1"}}});
  json attachments;
  for (int i = 0; i < 2; ++i) {
    const std::string name = "Blade" + std::to_string(i);
    attachments[name][name] = {{"path", paths::CuttingScissorsBlade(i)},
                               {"x", -sx},
                               {"y", -sy},
                               {"width", 360},
                               {"height", 360}};
  }
  rig["skins"] = json::array({{{"name", "default"}, {"attachments", attachments}}});
  // A snip: the blades open and close again.
  auto turnKey = [](double t, double deg) { return json{{"time", t}, {"value", deg}}; };
  json animations;
  animations["Idle"]["bones"]["Blade0"]["rotate"] = {turnKey(0, 0), turnKey(0.14, -16),
                                                     turnKey(0.32, 0)};
  animations["Idle"]["bones"]["Blade1"]["rotate"] = {turnKey(0, 0), turnKey(0.14, 16),
                                                     turnKey(0.32, 0)};
  rig["animations"] = animations;
  return rig.dump(1);
}

// ---- Locks of hair. ---------------------------------------------------------------------------

constexpr double kLockW = 150, kLockH = 290;

struct LockStyle {
  const char* hair;
  const char* clip;
};
constexpr LockStyle kLocks[paths::kCuttingLockCount] = {
    {"#FF8FC0", kSunflower}, {"#A0643C", kMint}, {"#B39DF7", kPink}, {"#FFC94D", kSky}};

// A soft wavy lock narrowing to a curled tip, held at the top by a round clip.
std::string Lock(const LockStyle& l) {
  const std::string outline =
      "M50 40 Q30 100 52 150 Q72 200 48 250 Q60 282 92 268 Q116 214 96 160 Q82 110 104 40 Z";
  std::string s = Shadow(Path(outline, kShadowFill));
  s += Path(outline, Fill(l.hair));
  s +=
      Path("M68 60 Q56 110 72 150 Q88 196 70 240", "fill='none' stroke='" + Shade(l.hair, 0.82) +
                                                       "' stroke-width='8' stroke-linecap='round'");
  s += Path("M88 64 Q80 100 86 130",
            "fill='none' stroke='#FFFFFF' stroke-width='8' "
            "stroke-linecap='round' stroke-opacity='0.55'");
  s += Rect(36, 22, 80, 36, 18, Fill(l.clip));
  s += Circle(56, 34, 6, "fill='#FFFFFF' fill-opacity='0.6'");
  return s;
}

std::string LockDoc(const LockStyle& l) {
  return Doc(kLockW, kLockH, Lock(l));
}

// One half of a lock on the lock's own canvas: the upper one ends in a cut edge at the middle.
std::string LockHalf(const LockStyle& l, int half) {
  const double y = half == 0 ? 0 : kLockH / 2 + 4;
  const double hgt = half == 0 ? kLockH / 2 - 4 : kLockH / 2;
  const std::string defs = "<clipPath id='half'><rect x='0' y='" + Num(y) + "' width='" +
                           Num(kLockW) + "' height='" + Num(hgt) + "'/></clipPath>";
  return Doc(kLockW, kLockH, "<g clip-path='url(#half)'>" + Lock(l) + "</g>", defs);
}

// ---- Falling tools (in a 200 x 200 box). ------------------------------------------------------

std::string CombBody() {
  std::string s;
  std::string teeth;
  for (int i = 0; i < 9; ++i) teeth += Rect(34 + i * 15, 96, 9, 62, 4.5, Fill(kSky, 4));
  s += Shadow(Rect(24, 52, 152, 54, 24, kShadowFill));
  s += teeth;
  s += Rect(24, 52, 152, 54, 24, Fill(kSky));
  s += Rect(40, 62, 96, 12, 6, "fill='#FFFFFF' fill-opacity='0.55'");
  return Group("rotate(-20 100 100)", s);
}

std::string Comb() {
  return Doc(200, 200, CombBody());
}

std::string Dryer() {
  std::string s = Shadow(Circle(86, 82, 56, kShadowFill));
  s += Rect(70, 110, 40, 74, 18, Fill(Shade(kCoral, 0.9)));
  s += Rect(120, 60, 60, 44, 16, Fill(kCoral));
  s += Circle(86, 82, 56, Fill(kCoral));
  s += Circle(86, 82, 30, Fill(Lighten(kCoral, 0.55)));
  s += Circle(86, 82, 10, Fill(kCoral, 4));
  s += Ellipse(66, 52, 16, 8, "fill='#FFFFFF' fill-opacity='0.55'");
  return Doc(200, 200, s);
}

std::string Spray() {
  std::string s = Shadow(Rect(60, 70, 80, 116, 26, kShadowFill));
  s += Rect(78, 30, 44, 44, 12, Fill(kMint));
  s += Rect(120, 40, 30, 14, 7, Fill(kMint, 4));
  s += Rect(60, 70, 80, 116, 26, Fill(kViolet));
  s += Rect(72, 108, 56, 40, 12, "fill='#FFFFFF' fill-opacity='0.8'");
  s += Path(StarPath(100, 128, 14, 6, 4, -90), Fill(kPink, 3));
  s += Rect(74, 82, 12, 22, 6, "fill='#FFFFFF' fill-opacity='0.5'");
  for (auto [x, y] : {std::pair{166.0, 36.0}, {180.0, 52.0}, {170.0, 66.0}})
    s += Circle(x, y, 5, "fill='" + std::string(kSky) + "' fill-opacity='0.8'");
  return Doc(200, 200, s);
}

// ---- Hearts, the score board and the help card.
// ---------------------------------------------------

std::string HeartPath(double cx, double cy, double r) {
  return "M" + Num(cx) + " " + Num(cy + r * 0.9) + " C" + Num(cx - r * 1.9) + " " +
         Num(cy - r * 0.2) + " " + Num(cx - r) + " " + Num(cy - r * 1.4) + " " + Num(cx) + " " +
         Num(cy - r * 0.55) + " C" + Num(cx + r) + " " + Num(cy - r * 1.4) + " " +
         Num(cx + r * 1.9) + " " + Num(cy - r * 0.2) + " " + Num(cx) + " " + Num(cy + r * 0.9) +
         " Z";
}

std::string Heart(bool full) {
  const std::string h = HeartPath(48, 50, 36);
  std::string s = Shadow(Path(h, kShadowFill), 4);
  if (full) {
    s += Path(h, Fill(kPink, 5));
    s += Ellipse(32, 34, 9, 6, "fill='#FFFFFF' fill-opacity='0.6'");
  } else {
    s += Path(h, "fill='" + std::string(kLilac) + "' stroke='" + std::string(kPlum) +
                     "' stroke-width='5' stroke-opacity='0.45'");
  }
  return Doc(96, 96, s);
}

std::string ScoreBoard() {
  const double w = 380, h = 150;
  std::string s = Shadow(Rect(8, 8, w - 16, h - 22, 50, kShadowFill));
  s += Rect(8, 8, w - 16, h - 22, 50, Fill(kWhite));
  s += Rect(24, 20, w - 48, 18, 9, "fill='" + std::string(kLemon) + "'");
  // A little lock of hair on the left says what is counted.
  s += Group("translate(22 18) scale(0.36)", Lock(kLocks[0]));
  return Doc(w, h, s);
}

std::string Slash() {
  return Doc(60, 160,
             Path("M44 24 L16 136", "fill='none' stroke='" + std::string(kPlum) +
                                        "' stroke-width='30' stroke-linecap='round'") +
                 Path("M44 24 L16 136",
                      "fill='none' stroke='#FFFFFF' stroke-width='14' stroke-linecap='round'"));
}

// The help card: the scissors cut a lock (yes), a comb keeps away (no).
std::string HelpCard() {
  const double w = 700, h = 560;
  std::string s = Shadow(Rect(10, 10, w - 20, h - 30, 60, kShadowFill));
  s += Rect(10, 10, w - 20, h - 30, 60, Fill(kWhite));
  s += Rect(10, 10, w - 20, 90, 60, "fill='" + std::string(kMint) + "'");
  s += Rect(10, 60, w - 20, 50, 0, "fill='" + std::string(kMint) + "'");
  s += Rect(10, 10, w - 20, h - 30, 60,
            "fill='none' stroke='" + std::string(kPlum) + "' stroke-width='6'");
  // Left: a comb, crossed out in a soft coral.
  s += Group("translate(60 170) scale(1.2)", CombBody());
  s += Circle(180, 290, 120, "fill='none' stroke='" + std::string(kCoral) + "' stroke-width='18'");
  s += Path("M96 374 L264 206", "fill='none' stroke='" + std::string(kCoral) +
                                    "' stroke-width='18' stroke-linecap='round'");
  // Right: a lock splitting under the scissors' blades, with sparkles; the card's finger holds
  // the scissors by their rings.
  s += Group("translate(400 150) scale(0.9)", Lock(kLocks[1]));
  s += Path("M370 300 L600 290", "fill='none' stroke='" + std::string(kPink) +
                                     "' stroke-width='8' stroke-dasharray='4 16' "
                                     "stroke-linecap='round'");
  s += Group("translate(380 170) scale(0.7)", ScissorsBody());
  for (auto [x, y] : {std::pair{600.0, 170.0}, {400.0, 200.0}})
    s += Path(StarPath(x, y, 20, 8, 4, -90), Fill(kSunflower, 4));
  return Doc(w, h, s);
}

// ---- Sounds. ----------------------------------------------------------------------------------

using synth::Buffer;
constexpr double kTwoPi = 6.283185307179586;

// One bright snip: a metallic ping over a short burst of noise.
Buffer Snip() {
  Buffer b(synth::Samples(0.14));
  synth::Noise noise(61);
  for (size_t i = 0; i < b.size(); ++i) {
    const double t = static_cast<double>(i) / synth::kRate;
    const double env = std::exp(-t / 0.018);
    b[i] = static_cast<float>(env * (0.35 * noise.White() + 0.5 * std::sin(kTwoPi * 2800 * t) +
                                     0.25 * std::sin(kTwoPi * 4200 * t)));
  }
  synth::HighPass(b, 900);
  synth::Fade(b, 0.001, 0.02);
  return b;
}

// A soft low bump: a rounded tone falling in pitch.
Buffer Bump() {
  Buffer b(synth::Samples(0.28));
  double phase = 0;
  for (size_t i = 0; i < b.size(); ++i) {
    const double t = static_cast<double>(i) / b.size();
    phase += kTwoPi * (320 - 170 * t) / synth::kRate;
    b[i] = static_cast<float>(std::sin(phase) * std::exp(-3.5 * t) * (1 - std::exp(-60 * t)));
  }
  synth::LowPass(b, 1500);
  synth::Fade(b, 0.004, 0.04);
  return b;
}

void RegisterCuttingGame(Registry& r) {
  r.AddSvg(P(paths::kCuttingWall), 1080, 1920, Wall());
  r.AddSvg(P(paths::kCuttingCounter), 1080, 520, Counter());
  for (int i = 0; i < 2; ++i)
    r.AddSvg(P(paths::CuttingScissorsBlade(i)), 360, 360, ScissorsBlade(i));
  r.AddText(std::string(paths::kCuttingScissorsRig) + ".skel.json", ScissorsRig());
  for (int i = 0; i < paths::kCuttingLockCount; ++i) {
    r.AddSvg(P(paths::CuttingLock(i)), 150, 290, LockDoc(kLocks[i]));
    for (int half = 0; half < 2; ++half)
      r.AddSvg(P(paths::CuttingLockHalf(i, half)), 150, 290, LockHalf(kLocks[i], half));
  }
  r.AddSvg(P(paths::CuttingTool("Comb")), 200, 200, Comb());
  r.AddSvg(P(paths::CuttingTool("Dryer")), 200, 200, Dryer());
  r.AddSvg(P(paths::CuttingTool("Spray")), 200, 200, Spray());
  r.AddSvg(P(paths::kCuttingHeartOn), 96, 96, Heart(true));
  r.AddSvg(P(paths::kCuttingHeartOff), 96, 96, Heart(false));
  r.AddSvg(P(paths::kCuttingBoard), 380, 150, ScoreBoard());
  r.AddSvg(P(paths::kCuttingSlash), 60, 160, Slash());
  r.AddSvg(P(paths::kCuttingHelp), 700, 560, HelpCard());
  r.AddWav(std::string(paths::kSnip) + ".wav", "snip", Snip);
  r.AddWav(std::string(paths::kBump) + ".wav", "bump", Bump);
}

}  // namespace

CONTENTGEN_FAMILY(minigame_cutting, "1", RegisterCuttingGame);

}  // namespace contentgen
