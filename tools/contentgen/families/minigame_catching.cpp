// The bug-catching game: a garden, the bug skeleton (six legs, antennae, head with eyes, a shell
// in the skin's colour with dots) and its "Walk" and "Idle" loops, the tweezers, a bin with its
// lid shut and open, the score board, the help card, one icon per skin for the binned bugs and
// the catch and bin sounds. Pictures are drawn at the size the game's 14-unit camera shows them.
#include <cmath>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "../output.h"
#include "../svg.h"
#include "../synth.h"
#include "catching_paths.h"

namespace contentgen {

namespace {

using namespace svg;
using nlohmann::json;
namespace paths = salon::content;

constexpr double kTwoPi = 6.283185307179586;

std::string P(const std::string& path) {
  return path + ".png";
}

std::string Stroke(const std::string& colour, double width) {
  return "fill='none' stroke='" + colour + "' stroke-width='" + Num(width) +
         "' stroke-linecap='round' stroke-linejoin='round'";
}

// ---- The bug's pieces (skeleton pixels = picture pixels). ------------------------------------

struct SkinColour {
  const char* skin;
  const char* colour;
};
// Friendly, clearly different colours: mint green, a ladybird red, sunflower yellow.
constexpr SkinColour kSkinColours[] = {
    {"Green", kMint}, {"Red", "#F25C6B"}, {"Yellow", kSunflower}};

constexpr double kShellW = 128, kShellH = 140;

std::string Shell(const std::string& colour) {
  std::string s = Shadow(Ellipse(64, 70, 58, 64, "fill='" + std::string(kPlum) + "'"), 4);
  s += Ellipse(64, 70, 58, 64, Fill(Shade(colour, 0.85)));
  s += Ellipse(64, 62, 50, 54, "fill='" + colour + "'");
  s += Path("M64 10 V130", Stroke(kPlum, 5));
  s += Ellipse(40, 34, 15, 9, "fill='#FFFFFF' fill-opacity='0.55' transform='rotate(-30 40 34)'");
  return Doc(kShellW, kShellH, s);
}

std::string Dots() {
  std::string s;
  for (auto [x, y, r] : {std::tuple{38.0, 58.0, 10.0},
                         {90.0, 58.0, 10.0},
                         {42.0, 98.0, 8.5},
                         {86.0, 98.0, 8.5},
                         {50.0, 28.0, 6.0},
                         {78.0, 28.0, 6.0}})
    s += Circle(x, y, r, "fill='" + std::string(kPlum) + "'");
  return Doc(kShellW, kShellH, s);
}

std::string Head() {
  return Doc(80, 56, Ellipse(40, 28, 35, 23, Fill("#6B4A6E", 5)));
}

std::string Eyes() {
  std::string s;
  for (double x : {16.0, 44.0}) {
    s += Circle(x, 13, 10, Fill(kWhite, 3));
    s += Circle(x + 1.5, 15, 5, "fill='" + std::string(kPlum) + "'");
    s += Circle(x - 0.5, 12, 2, "fill='#FFFFFF'");
  }
  return Doc(60, 26, s);
}

std::string Leg() {
  return Doc(48, 16, Rect(3, 3, 42, 10, 5, "fill='" + std::string(kPlum) + "'"));
}

std::string Antenna() {
  std::string s = Path("M8 46 Q3 28 8 14", Stroke(kPlum, 4));
  s += Circle(
      8, 9, 6,
      "fill='" + std::string(kPink) + "' stroke='" + std::string(kPlum) + "' stroke-width='3'");
  return Doc(16, 48, s);
}

// ---- The skeleton. --------------------------------------------------------------------------

struct LegBone {
  const char* name;
  double x, y, rotation;
  bool phaseA;  // the legs of one tripod step together
};
// Each leg bone's x axis points away from the body; the leg picture sits along it.
constexpr LegBone kLegs[] = {{"LegL1", -40, 30, 155, true},  {"LegL2", -46, 0, 180, false},
                             {"LegL3", -40, -30, 205, true}, {"LegR1", 40, 30, 25, false},
                             {"LegR2", 46, 0, 0, true},      {"LegR3", 40, -30, -25, false}};

json RotateKeys(std::initializer_list<std::pair<double, double>> keys) {
  json out = json::array();
  for (const auto& [t, v] : keys) out.push_back({{"time", t}, {"value", v}});
  return out;
}

json Region(const std::string& path, double x, double y, double w, double h) {
  return {{"type", "region"}, {"path", path}, {"x", x}, {"y", y}, {"width", w}, {"height", h}};
}

json BugSkeleton() {
  json bones = json::array(
      {{{"name", "root"}},
       {{"name", "Body"}, {"parent", "root"}},
       {{"name", "Head"}, {"parent", "Body"}, {"x", 0}, {"y", 72}},
       {{"name", "AntennaL"}, {"parent", "Head"}, {"x", -14}, {"y", 16}, {"rotation", 22}},
       {{"name", "AntennaR"}, {"parent", "Head"}, {"x", 14}, {"y", 16}, {"rotation", -22}}});
  for (const LegBone& l : kLegs)
    bones.push_back(
        {{"name", l.name}, {"parent", "Body"}, {"x", l.x}, {"y", l.y}, {"rotation", l.rotation}});

  json slots = json::array();
  json attachments = json::object();
  for (const LegBone& l : kLegs) {
    slots.push_back({{"name", l.name}, {"bone", l.name}, {"attachment", "Leg"}});
    attachments[l.name]["Leg"] = Region(paths::CatchingBugPiece("Leg"), 22, 0, 48, 16);
  }
  for (const char* a : {"AntennaL", "AntennaR"}) {
    slots.push_back({{"name", a}, {"bone", a}, {"attachment", "Antenna"}});
    attachments[a]["Antenna"] = Region(paths::CatchingBugPiece("Antenna"), 0, 20, 16, 48);
  }
  slots.push_back({{"name", "Head"}, {"bone", "Head"}, {"attachment", "Head"}});
  attachments["Head"]["Head"] = Region(paths::CatchingBugPiece("Head"), 0, 0, 80, 56);
  slots.push_back({{"name", "Eyes"}, {"bone", "Head"}, {"attachment", "Eyes"}});
  attachments["Eyes"]["Eyes"] = Region(paths::CatchingBugPiece("Eyes"), 0, 8, 60, 26);
  slots.push_back({{"name", "Shell"}, {"bone", "Body"}, {"attachment", "Shell"}});
  // Without a skin the bug is green; each skin gives the shell its own colour.
  attachments["Shell"]["Shell"] = Region(paths::CatchingBugShell("Green"), 0, -4, kShellW, kShellH);
  slots.push_back({{"name", "Dots"}, {"bone", "Body"}, {"attachment", "Dots"}});
  attachments["Dots"]["Dots"] = Region(paths::CatchingBugPiece("Dots"), 0, -4, kShellW, kShellH);

  json skins = json::array({{{"name", "default"}, {"attachments", attachments}}});
  for (const SkinColour& c : kSkinColours)
    skins.push_back(
        {{"name", c.skin},
         {"attachments",
          {{"Shell",
            {{"Shell", Region(paths::CatchingBugShell(c.skin), 0, -4, kShellW, kShellH)}}}}}});

  // "Walk": two tripods of legs swing in turn; "Idle": the antennae wave, the shell breathes.
  json walk = json::object(), idle = json::object();
  for (const LegBone& l : kLegs) {
    const double a = l.phaseA ? 16 : -16;
    walk[l.name]["rotate"] = RotateKeys({{0, a}, {0.2, -a}, {0.4, a}});
    idle[l.name]["rotate"] = RotateKeys({{0, 0}, {0.6, a / 4}, {1.2, 0}});
  }
  walk["AntennaL"]["rotate"] = RotateKeys({{0, 5}, {0.2, -5}, {0.4, 5}});
  walk["AntennaR"]["rotate"] = RotateKeys({{0, -5}, {0.2, 5}, {0.4, -5}});
  idle["AntennaL"]["rotate"] = RotateKeys({{0, 0}, {0.3, 12}, {0.6, 0}, {0.9, 8}, {1.2, 0}});
  idle["AntennaR"]["rotate"] = RotateKeys({{0, 0}, {0.3, -8}, {0.6, 0}, {0.9, -12}, {1.2, 0}});
  idle["Body"]["scale"] = json::array({{{"time", 0}, {"x", 1}, {"y", 1}},
                                       {{"time", 0.6}, {"x", 1.03}, {"y", 1.03}},
                                       {{"time", 1.2}, {"x", 1}, {"y", 1}}});
  json j;
  j["skeleton"] = {{"name", "Bug"}, {"width", 190}, {"height", 220}};
  j["bones"] = bones;
  j["slots"] = slots;
  j["skins"] = skins;
  j["animations"] = {{"Walk", {{"bones", walk}}}, {"Idle", {{"bones", idle}}}};
  return j;
}

// ---- The garden and the props. --------------------------------------------------------------

std::string Flower(double x, double y, double r, const std::string& petal) {
  std::string s;
  for (int i = 0; i < 5; ++i) {
    const double a = kTwoPi * i / 5;
    s += Circle(x + r * std::cos(a), y + r * std::sin(a), r * 0.75,
                "fill='" + petal + "' fill-opacity='0.8'");
  }
  return s + Circle(x, y, r * 0.55, "fill='" + std::string(kSunflower) + "'");
}

std::string Garden() {
  const double w = 1080, h = 1920;
  const std::string defs = LinearGradient("sky", "#EAF9EF", "#C9EDD6");
  std::string s = Rect(0, 0, w, h, 0, "fill='url(#sky)'");
  // Soft meadow patches and a few tufts; pale enough that every bug stands out.
  unsigned seed = 7;
  for (int i = 0; i < 14; ++i) {
    seed = seed * 1103515245u + 12345u;
    const double x = 60 + (seed >> 8) % 960;
    seed = seed * 1103515245u + 12345u;
    const double y = 80 + (seed >> 8) % 1760;
    s += Path(BlobPath(x, y, 90 + (seed >> 4) % 60, 7, 0.2, seed),
              "fill='#B9E6C6' fill-opacity='0.55'");
  }
  const char* petals[] = {kPink, kWhite, kViolet, kCoral};
  for (int i = 0; i < 26; ++i) {
    seed = seed * 1103515245u + 12345u;
    const double x = 40 + (seed >> 8) % 1000;
    seed = seed * 1103515245u + 12345u;
    const double y = 60 + (seed >> 8) % 1800;
    s += Path("M" + Num(x - 14) + " " + Num(y + 10) + " q6 -22 12 -2 q6 -26 14 0",
              Stroke("#7FCF97", 5));
    if (i % 2 == 0) s += Flower(x, y - 16, 9, petals[i / 2 % 4]);
  }
  return Doc(w, h, s, defs);
}

constexpr double kTweezersW = 420, kTweezersH = 90;

// The tweezers lying flat, tips to the right, in a kTweezersW x kTweezersH box.
std::string TweezersArt() {
  const std::string metal = "#DCE5F2";
  std::string s;
  const std::string upper = "M30 24 Q40 12 60 14 L404 40 Q410 44 404 46 L60 38 Q40 36 30 24 Z";
  const std::string lower = "M30 66 Q40 78 60 76 L404 50 Q410 46 404 44 L60 52 Q40 54 30 66 Z";
  s += Shadow(Path(upper, "fill='" + std::string(kPlum) + "'"), 5);
  s += Shadow(Path(lower, "fill='" + std::string(kPlum) + "'"), 5);
  s += Path(lower, Fill(Shade(metal, 0.88), 5));
  s += Path(upper, Fill(metal, 5));
  // Pink grips where the fingers hold them, and the joint at the back.
  s += Path("M130 22 L250 31 L250 41 L130 34 Z", "fill='" + std::string(kPink) + "'");
  s += Path("M130 68 L250 58 L250 49 L130 56 Z", "fill='" + std::string(kPink) + "'");
  s += Circle(34, 45, 20, Fill(kSky, 5));
  s += Circle(29, 40, 5, "fill='#FFFFFF' fill-opacity='0.6'");
  return s;
}

// Tall enough above the bin for its lid swung open.
constexpr double kBinW = 300, kBinH = 400, kBinTop = 60;

std::string BinBody() {
  std::string s = Shadow(
      Path("M40 120 L260 120 L236 326 Q150 338 64 326 Z", "fill='" + std::string(kPlum) + "'"));
  s += Path("M40 120 L260 120 L236 326 Q150 338 64 326 Z", Fill(kSky));
  for (double x : {100.0, 150.0, 200.0})
    s += Path("M" + Num(x) + " 150 L" + Num(x + (x - 150) * -0.08) + " 300",
              Stroke(Shade(kSky, 0.82), 8));
  // A little bug sticker: this is where the bugs go.
  s += Circle(150, 222, 34, Fill(kWhite, 4));
  s += Circle(150, 228, 20, "fill='#F25C6B'");
  s += Circle(150, 206, 10, "fill='" + std::string(kPlum) + "'");
  s += Path("M150 212 V246", Stroke(kPlum, 3));
  return s;
}

// The bin in a kBinW x kBinH box.
std::string BinArt(bool open) {
  std::string s;
  if (open) {
    s += Ellipse(150, 120, 112, 22, "fill='" + std::string(kPlum) + "' fill-opacity='0.85'");
    s += BinBody();
    s += Ellipse(150, 120, 112, 22, Fill("none", 6));
    // The lid swung up on its hinge at the left.
    s += Group("rotate(-40 38 108)", Ellipse(150, 104, 124, 24, Fill(Shade(kSky, 0.9))) +
                                         Rect(130, 66, 40, 24, 12, Fill(kPink, 5)));
  } else {
    s += BinBody();
    s += Ellipse(150, 112, 124, 26, Fill(Shade(kSky, 0.9)));
    s += Ellipse(120, 104, 40, 8, "fill='#FFFFFF' fill-opacity='0.5'");
    s += Rect(130, 70, 40, 28, 12, Fill(kPink, 5));
  }
  return Group("translate(0 " + Num(kBinTop) + ")", s);
}

// A round little bug in a 100 x 100 box, for the icons and the help card.
std::string LittleBug(const std::string& colour) {
  std::string s = Path("M38 26 Q32 12 24 14 M62 26 Q68 12 76 14", Stroke(kPlum, 5));
  s += Circle(24, 14, 5, "fill='" + std::string(kPink) + "'");
  s += Circle(76, 14, 5, "fill='" + std::string(kPink) + "'");
  s += Ellipse(50, 30, 20, 14, Fill("#6B4A6E", 4));
  s += Circle(43, 28, 4.5, "fill='#FFFFFF'");
  s += Circle(57, 28, 4.5, "fill='#FFFFFF'");
  s += Circle(50, 62, 32, Fill(colour, 5));
  s += Path("M50 32 V92", Stroke(kPlum, 4));
  for (auto [x, y] : {std::pair{36.0, 54.0}, {64.0, 54.0}, {38.0, 76.0}, {62.0, 76.0}})
    s += Circle(x, y, 5.5, "fill='" + std::string(kPlum) + "'");
  s += Ellipse(38, 46, 7, 4, "fill='#FFFFFF' fill-opacity='0.55'");
  return s;
}

std::string Icon(const std::string& colour) {
  return Doc(100, 100, LittleBug(colour));
}

std::string ScoreBoard() {
  const double w = 420, h = 150;
  std::string s = Shadow(Rect(8, 8, w - 16, h - 22, 56, "fill='" + std::string(kPlum) + "'"));
  s += Rect(8, 8, w - 16, h - 22, 56, Fill(kWhite));
  s += Rect(24, 20, w - 48, 20, 10, "fill='" + std::string(kMintPastel) + "'");
  s += Group("translate(26 22) scale(0.95)", LittleBug("#F25C6B"));
  return Doc(w, h, s);
}

// The help card: tweezers pick a bug up and carry it along the arrow into the bin.
std::string HelpCard() {
  const double w = 700, h = 560;
  std::string s = Shadow(Rect(10, 10, w - 20, h - 30, 60, "fill='" + std::string(kPlum) + "'"));
  s += Rect(10, 10, w - 20, h - 30, 60, Fill(kWhite));
  s += Rect(10, 10, w - 20, 90, 60, "fill='" + std::string(kMint) + "'");
  s += Rect(10, 60, w - 20, 50, 0, "fill='" + std::string(kMint) + "'");
  s += Rect(10, 10, w - 20, h - 30, 60, Fill("none"));
  s += Group("translate(70 300) scale(1.5)", LittleBug(kSunflower));
  // Held upright, the tips on the bug's shell.
  s += Group("translate(145 352) rotate(90) scale(0.5) translate(-410 -45)", TweezersArt());
  s += Path("M250 430 Q380 500 470 400", Stroke(kPink, 12) + " stroke-dasharray='4 22'");
  s += Path("M450 378 L484 394 L460 424", Stroke(kPink, 12));
  s += Group("translate(470 130) scale(0.68)", BinArt(true));
  return Doc(w, h, s);
}

// ---- Sounds. --------------------------------------------------------------------------------

// A sine sweeping from `from` to `to` Hz under a quick rise and an exponential fall.
synth::Buffer Chirp(double from, double to, double seconds, double fall) {
  synth::Buffer out(synth::Samples(seconds));
  double phase = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / synth::kRate;
    const double k = static_cast<double>(i) / static_cast<double>(out.size());
    phase += kTwoPi * (from * std::pow(to / from, k)) / synth::kRate;
    const double envelope = std::min(1.0, t / 0.004) * std::exp(-t / fall);
    out[i] = static_cast<float>(std::sin(phase) * envelope);
  }
  synth::Fade(out, 0.001, 0.01);
  return out;
}

// Picked up: two quick rising pips.
synth::Buffer CatchSound() {
  synth::Buffer b(synth::Samples(0.2));
  synth::MixAt(b, Chirp(620, 1250, 0.09, 0.04), 0, 0.9f, false);
  synth::MixAt(b, Chirp(900, 1800, 0.1, 0.04), synth::Samples(0.07), 0.7f, false);
  return b;
}

// Into the bin: a soft low plonk and a small bell.
synth::Buffer BinSound() {
  synth::Buffer b(synth::Samples(0.5));
  synth::MixAt(b, Chirp(330, 170, 0.2, 0.07), 0, 1.0f, false);
  synth::MixAt(b, synth::Bell(synth::NoteHz(84), 0.38), synth::Samples(0.09), 0.35f, false);
  synth::LowPass(b, 6000);
  synth::Fade(b, 0.001, 0.05);
  return b;
}

void RegisterCatching(Registry& r) {
  r.AddSvg(P(paths::kCatchingGarden), 1080, 1920, Garden());
  r.AddSvg(P(paths::kCatchingTweezers), kTweezersW, kTweezersH,
           Doc(kTweezersW, kTweezersH, TweezersArt()));
  r.AddSvg(P(paths::kCatchingBin), kBinW, kBinH, Doc(kBinW, kBinH, BinArt(false)));
  r.AddSvg(P(paths::kCatchingBinOpen), kBinW, kBinH, Doc(kBinW, kBinH, BinArt(true)));
  r.AddSvg(P(paths::kCatchingScoreBoard), 420, 150, ScoreBoard());
  r.AddSvg(P(paths::kCatchingHelp), 700, 560, HelpCard());

  r.AddSvg(P(paths::CatchingBugPiece("Leg")), 48, 16, Leg());
  r.AddSvg(P(paths::CatchingBugPiece("Antenna")), 16, 48, Antenna());
  r.AddSvg(P(paths::CatchingBugPiece("Head")), 80, 56, Head());
  r.AddSvg(P(paths::CatchingBugPiece("Eyes")), 60, 26, Eyes());
  r.AddSvg(P(paths::CatchingBugPiece("Dots")), kShellW, kShellH, Dots());
  for (const SkinColour& c : kSkinColours) {
    r.AddSvg(P(paths::CatchingBugShell(c.skin)), kShellW, kShellH, Shell(c.colour));
    r.AddSvg(P(paths::CatchingIcon(c.skin)), 80, 80, Icon(c.colour));
  }
  r.AddText(std::string(paths::kCatchingBug) + ".skel.json", BugSkeleton().dump(1) + "\n");

  r.AddWav(std::string(paths::kCatchSound) + ".wav", "catch", CatchSound);
  r.AddWav(std::string(paths::kBinSound) + ".wav", "bin", BinSound);
}

}  // namespace

CONTENTGEN_FAMILY(catching, "1", RegisterCatching);

}  // namespace contentgen
