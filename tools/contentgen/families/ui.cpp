// Interface pieces: round tool buttons with a picture of each tool, navigation buttons, home
// buttons, locks, the pointing hand's press frames, popup pieces, the colour board and the
// unlock popup's mini-game buttons. Sizes are the sizes at the reference resolution.
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "../output.h"
#include "../svg.h"
#include "../ui_art.h"
#include "content_paths.h"

namespace contentgen {

namespace {

using namespace svg;
namespace paths = salon::content;

// Kept as plain character pointers, so the drawing code wraps them in std::string before joining
// them to a literal with +; two bare pointers can't be added.
constexpr const char* kSteel = "#E6E9F2";
constexpr const char* kSkin = "#FFE3D1";

// For the fixed paths in content_paths.h. The path helpers that take an argument, such as
// paths::ToolButton, get their ".png" added where they are called in RegisterUi.
std::string P(const char* path) {
  return std::string(path) + ".png";
}

// ---- Tool pictures, drawn in a 100 x 100 box. ---------------------------------------------

std::string ThickStroke(const std::string& d, const std::string& colour, double width) {
  // Strokes the same path twice: a wider plum line, then the colour on top. What stays visible of
  // the first is an outline of 0.85 * kLine on both sides. Because the whole outline is laid down
  // before any colour, strokes that cross or branch within one path join without a plum line
  // between them, which CloseIcon and ArrowIcon depend on.
  return Path(d, "fill='none' stroke='" + std::string(kPlum) +
                     "' stroke-linecap='round' "
                     "stroke-linejoin='round' stroke-width='" +
                     Num(width + 2 * kLine * 0.85) + "'") +
         Path(d, "fill='none' stroke='" + colour +
                     "' stroke-linecap='round' "
                     "stroke-linejoin='round' stroke-width='" +
                     Num(width) + "'");
}

// The highlight turns about its own centre, so changing the angle never moves it. Pass 0 for a
// level highlight on straight-sided shapes.
std::string Shine(double x, double y, double rx, double ry, double angle = -30) {
  return Group("rotate(" + Num(angle) + " " + Num(x) + " " + Num(y) + ")",
               Ellipse(x, y, rx, ry, "fill='#FFFFFF' fill-opacity='0.6'"));
}

// As in the other pictures here, pieces are painted in the order they are appended, so a later one
// covers an earlier one. The bubbles come first and the tilted bar, with its lighter top and
// highlight, shares one group so that all three turn together.
std::string SoapIcon() {
  std::string s;
  s += Circle(30, 20, 9, "fill='#FFFFFF' stroke='" + std::string(kSky) + "' stroke-width='3'");
  s += Circle(50, 11, 6, "fill='#FFFFFF' stroke='" + std::string(kSky) + "' stroke-width='3'");
  s += Circle(67, 22, 7.5, "fill='#FFFFFF' stroke='" + std::string(kSky) + "' stroke-width='3'");
  s += Group("rotate(-12 50 62)",
             Rect(16, 40, 68, 40, 15, Fill(kPink)) +
                 Rect(24, 46, 52, 15, 7.5, "fill='" + Lighten(kPink, 0.4) + "'") +
                 Shine(34, 52, 8, 3.5, 0));
  return s;
}

// The pipe is drawn first, so the head covers its lower end. The rim bar spans y 42 to 52 and
// hides the dome's flat bottom edge at 46.
std::string ShowerIcon() {
  std::string s = ThickStroke("M84 8 Q84 30 64 34", kSteel, 9);
  s += Path("M20 46 Q22 22 48 22 Q72 22 74 46 Z", Fill(kSky));
  s += Rect(16, 42, 62, 10, 5, Fill(Shade(kSky, 0.85)));
  for (int i = 0; i < 3; ++i) {
    // The drops sit at x 28, 47 and 66, with the middle one 10 lower. Their path uses relative
    // curves after the M, so moving the start point moves the whole drop.
    const double x = 28 + i * 19, y = 66 + (i % 2) * 10;
    s += Path("M" + Num(x) + " " + Num(y) + " q6 9 0 13 q-6 -4 0 -13Z", Fill("#8FD3FF", 3, kSky));
  }
  s += Shine(34, 32, 7, 3.5);
  return s;
}

// The body is filled, then striped, then outlined again, because the stripe runs the full width
// and would otherwise cover the inner half of the side outlines. The rolled top edge goes last, to
// hide the body's upper edge at y 36.
std::string TowelIcon() {
  std::string s = Rect(16, 36, 68, 48, 12, Fill(kMint));
  s += Rect(16, 62, 68, 10, 0, "fill='#FFFFFF' fill-opacity='0.75'");
  s += Rect(16, 36, 68, 48, 12, "fill='none' stroke='" + std::string(kPlum) + "' stroke-width='6'");
  s += Rect(12, 20, 76, 22, 11, Fill(Lighten(kMint, 0.3)));
  s += Shine(28, 28, 7, 3, 0);
  return s;
}

// Handle and nozzle are painted before the round body, which covers the ends where they join it.
// The handle turns about (40, 70), a point on its own axis.
std::string DryerIcon() {
  std::string s = Group("rotate(14 40 70)", Rect(30, 52, 20, 42, 9, Fill(Shade(kViolet, 0.85))));
  s += Rect(50, 26, 40, 26, 9, Fill(Shade(kViolet, 0.9)));
  s += Circle(40, 40, 26, Fill(kViolet));
  s += Circle(40, 40, 12, Fill(Lighten(kViolet, 0.55), 4));
  s += Shine(30, 26, 7, 3.5);
  return s;
}

// One path holds the nine teeth, at x 20 to 80 in steps of 7.5. The plum stroke is 9 wide, more
// than the step, so neighbouring outlines merge into a solid strip, and the 3.5 sunflower cores
// show as separate teeth on it. The spine reaches down to y 54 and covers the upper ends, which
// start at 52, so it has to come after them.
std::string CombIcon() {
  std::string teeth;
  for (int i = 0; i < 9; ++i) {
    const double x = 20 + i * 7.5;
    teeth += "M" + Num(x) + " 52 L" + Num(x) + " 78 ";
  }
  std::string s =
      Path(teeth, "stroke='" + std::string(kPlum) + "' stroke-linecap='round' stroke-width='9'");
  s += Path(teeth,
            "stroke='" + std::string(kSunflower) + "' stroke-linecap='round' stroke-width='3.5'");
  s += Rect(12, 30, 76, 24, 11, Fill(kSunflower));
  s += Shine(28, 37, 9, 3, 0);
  return s;
}

// Used for both scissor tools, a tab, a puzzle piece and the cutting game. The caller picks the
// colour of the finger rings, and thinning adds the toothed edge.
std::string ScissorsIcon(const std::string& rings, bool thinning) {
  std::string s;
  // Blades (the thinning pair has a toothed edge).
  s += Path("M44 62 L74 10 Q82 12 80 20 L54 66 Z", Fill(kSteel));
  s += Path("M56 62 L26 10 Q18 12 20 20 L46 66 Z", Fill(kSteel));
  if (thinning) {
    std::string teeth;
    for (int i = 0; i < 5; ++i) {
      // The teeth are dots along the line from (26, 10) to (46, 66), moved 2 to the right. With t
      // running from 0.15 to 0.75, the first lands at (31, 18.4) and the last at (43, 52), so none
      // reaches the tip or the rings.
      const double t = 0.15 + i * 0.15;
      const double x = 26 + (46 - 26) * t + 2, y = 10 + (66 - 10) * t;
      teeth += Circle(x, y, 2.6, "fill='" + std::string(kPlum) + "'");
    }
    s += teeth;
  }
  // The ring holes are white discs rather than real openings, so they stay white on any
  // background, also on the tab and the puzzle pieces. The pivot dot goes on last, over the
  // crossing of the blades.
  s += Circle(36, 78, 13, Fill(rings));
  s += Circle(36, 78, 5.5, Fill("#FFFFFF", 4));
  s += Circle(64, 78, 13, Fill(rings));
  s += Circle(64, 78, 5.5, Fill("#FFFFFF", 4));
  s += Circle(50, 52, 5, "fill='" + std::string(kPlum) + "'");
  return s;
}

// Six teeth stand at x 30 to 70, 8 apart, the same as their plum stroke width, so the outlines
// just touch. The head starts at y 14 and hides the tooth ends at 18; the body in turn overlaps
// the lower edge of the head.
std::string TrimmerIcon() {
  std::string teeth;
  for (int i = 0; i < 6; ++i) teeth += "M" + Num(30 + i * 8) + " 8 L" + Num(30 + i * 8) + " 18 ";
  std::string s =
      Path(teeth, "stroke='" + std::string(kPlum) + "' stroke-linecap='round' stroke-width='8'");
  s += Path(teeth, "stroke='" + std::string(kSteel) + "' stroke-linecap='round' stroke-width='3'");
  s += Rect(24, 14, 52, 18, 6, Fill(kSteel));
  s += Rect(30, 28, 40, 66, 18, Fill(kMint));
  s += Rect(43, 50, 14, 22, 7, Fill("#FFFFFF", 4));
  s += Shine(38, 42, 4, 10, 0);
  return s;
}

// The grip marks are at y 58, 68 and 78, within the handle's 38 to 94. The head is painted after
// the handle and hides its top.
std::string RazorIcon() {
  std::string s = Rect(44, 38, 12, 56, 6, Fill(kSky));
  for (int i = 0; i < 3; ++i)
    s += Rect(44, 58 + i * 10, 12, 4, 2, "fill='" + Shade(kSky, 0.8) + "'");
  s += Rect(18, 14, 64, 26, 10, Fill(kSteel));
  s += Path("M26 30 L74 30",
            "stroke='" + std::string(kPlum) + "' stroke-width='3' stroke-linecap='round'");
  s += Shine(32, 21, 8, 3, 0);
  return s;
}

// A 3 x 3 grid of dots from (38, 24) to (62, 48), centred on (50, 36) like both ellipses of the
// head. Move the head and the grid has to move with it.
std::string BrushIcon() {
  std::string dots;
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      dots += Circle(38 + col * 12, 24 + row * 12, 3, "fill='" + std::string(kPlum) + "'");
    }
  }
  // Drawn upright and then turned as one group, so the parts can be placed with simple level
  // coordinates. The handle begins at y 58, inside the head, which covers the joint.
  return Group("rotate(-30 50 50)",
               Rect(42, 58, 16, 40, 8, Fill(Shade(kCoral, 0.85))) +
                   Ellipse(50, 36, 28, 30, Fill(kCoral)) +
                   Ellipse(50, 36, 20, 22, "fill='" + Lighten(kCoral, 0.5) + "'") + dots);
}

// The label band is as wide as the bottle and covers part of its outline, so the outline is drawn
// once more after it. The cap follows the neck and overlaps it.
std::string SprayIcon() {
  std::string s = Rect(28, 44, 44, 50, 14, Fill(Lighten(kViolet, 0.35)));
  s += Rect(28, 62, 44, 14, 0, "fill='#FFFFFF' fill-opacity='0.6'");
  s += Rect(28, 44, 44, 50, 14, "fill='none' stroke='" + std::string(kPlum) + "' stroke-width='6'");
  s += Rect(40, 30, 20, 16, 4, Fill(kSteel));
  s += Path("M32 14 H66 Q72 14 72 20 V26 Q72 32 66 32 H32 Z", Fill(kPink));
  s += Path("M40 32 L34 46",
            "stroke='" + std::string(kPlum) + "' stroke-width='6' stroke-linecap='round'");
  for (const auto& d : {std::pair{84.0, 14.0}, {92.0, 24.0}, {90.0, 6.0}, {82.0, 30.0}}) {
    s += Circle(d.first, d.second, 3, "fill='" + std::string(kSky) + "'");
  }
  return s;
}

// The darker liquid spills over the rim of the round flask, so the plum circle is repeated after
// it. The neck and cork come before the flask, which covers the foot of the neck.
std::string GrowIcon() {
  std::string s = Rect(42, 20, 16, 22, 4, Fill("#F2F8FF"));
  s += Rect(38, 10, 24, 12, 5, Fill("#C98B5E"));
  s += Circle(50, 64, 28, Fill(kMint));
  s += Path("M26 62 Q50 74 74 62 Q72 88 50 92 Q28 88 26 62Z", "fill='" + Shade(kMint, 0.85) + "'");
  s += Circle(50, 64, 28, "fill='none' stroke='" + std::string(kPlum) + "' stroke-width='6'");
  // A rising arrow: the hair grows.
  s += ThickStroke("M50 78 L50 54 M40 62 L50 52 L60 62", "#FFFFFF", 5);
  s += Shine(38, 52, 6, 3);
  return s;
}

// The strand starts at y 24 and the clip covers y 8 to 30, so the strand's rounded upper end stays
// hidden under the clip.
std::string WavyIcon() {
  std::string s = ThickStroke("M50 24 C30 38 70 50 50 64 C30 76 64 86 50 96", kSunflower, 11);
  s += Rect(24, 8, 52, 22, 9, Fill(kPink));
  s += Path("M32 20 Q38 14 44 20 T56 20 T68 20",
            "fill='none' stroke='#FFFFFF' stroke-width='3' stroke-linecap='round'");
  return s;
}

// The two arms turn by -11 and +11 degrees about the same point, (50, 90), and so open like a V.
// The round hinge is drawn last, near that point, to cover where the arms overlap.
std::string StraightenerIcon() {
  std::string s = Group("rotate(-11 50 90)",
                        Rect(36, 10, 16, 84, 8, Fill(kPink)) +
                            Rect(44, 18, 7, 44, 3.5, "fill='" + std::string(kSteel) + "'"));
  s +=
      Group("rotate(11 50 90)", Rect(48, 10, 16, 84, 8, Fill(Shade(kPink, 0.88))) +
                                    Rect(49, 18, 7, 44, 3.5, "fill='" + std::string(kSteel) + "'"));
  s += Circle(50, 88, 7, Fill(kSunflower, 4));
  return s;
}

std::string CurlIcon() {
  // A curling wand with a ringlet wound round it.
  std::string wand = Rect(43, 4, 14, 72, 7, Fill(kSteel));
  wand += Rect(41, 72, 18, 26, 8, Fill(kViolet));
  // The four rings are 15 apart, at y 18 to 63. Outline and colour are drawn ring by ring, not in
  // two passes, so every ring's plum edge cuts across the one above and keeps the turns apart. The
  // 16 wide plum stroke reaches 8 inwards, the ellipse's whole short radius, so it fills the ring
  // and hides the wand behind it.
  for (int i = 0; i < 4; ++i) {
    const double y = 18 + i * 15;
    wand +=
        Ellipse(50, y, 24, 8, "fill='none' stroke='" + std::string(kPlum) + "' stroke-width='16'");
    wand += Ellipse(50, y, 24, 8,
                    "fill='none' stroke='" + std::string(kSunflower) + "' stroke-width='6'");
  }
  return Group("rotate(-18 50 50)", wand);
}

std::string BraidIcon() {
  std::string s;
  // Strands alternate: even ones sit at x 43 tilted by 32 degrees, odd ones at x 57 tilted by -32,
  // 14 further down each time. As each overlaps the one before, they look woven. The bow at y 84
  // follows them and covers the end of the last strand, centred at y 70.
  for (int i = 0; i < 5; ++i) {
    const double x = 50 + (i % 2 ? 7 : -7), y = 14 + i * 14;
    s += Group("rotate(" + Num(i % 2 ? -32 : 32) + " " + Num(x) + " " + Num(y) + ")",
               Ellipse(x, y, 15, 10, Fill(kSunflower)));
  }
  s += Path("M50 84 L34 76 Q30 86 34 94 Z", Fill(kPink, 4));
  s += Path("M50 84 L66 76 Q70 86 66 94 Z", Fill(kPink, 4));
  s += Circle(50, 84, 6, Fill(Shade(kPink, 0.85), 4));
  return s;
}

// The thumb hole is a white disc, not an opening. Colours and positions of the five paint dots are
// matched by index, so the two arrays must stay the same length.
std::string ColorsIcon() {
  std::string s = Path(BlobPath(50, 52, 42, 10, 0.1, 5), Fill("#FFF3D6"));
  s += Circle(62, 70, 8, Fill("#FFFFFF", 4));
  const char* dots[5] = {kPink, kSky, kMint, kSunflower, kViolet};
  const double xy[5][2] = {{30, 40}, {48, 28}, {68, 34}, {30, 62}, {76, 52}};
  for (int i = 0; i < 5; ++i) s += Circle(xy[i][0], xy[i][1], 8.5, Fill(dots[i], 4));
  return s;
}

// Both magic tools share this drawing. With ice set, the star takes kIce and the handle and
// sparkles take sky; otherwise the star is gold, with an orange burst of rays behind it.
std::string WandIcon(bool ice) {
  const std::string tip = ice ? kIce : kGold;
  std::string s =
      Group("rotate(45 40 66)", Rect(34, 40, 12, 60, 6, Fill(ice ? kSky : kCoral)) +
                                    Rect(34, 84, 12, 12, 0, "fill='#FFFFFF' fill-opacity='0.6'"));
  if (!ice) {
    for (int i = 0; i < 8; ++i) {
      // Eight rays, 45 degrees apart, run from 30 to 38 units out from the star's centre at (62,
      // 36). The first, at angle 0, goes from (92, 36) to (100, 36), right up to the edge of the
      // box.
      const double a = i * 3.14159265 / 4;
      s += Path("M" + Num(62 + std::cos(a) * 30) + " " + Num(36 + std::sin(a) * 30) + " L" +
                    Num(62 + std::cos(a) * 38) + " " + Num(36 + std::sin(a) * 38),
                "stroke='" + std::string(kOrange) + "' stroke-width='5' stroke-linecap='round'");
    }
  }
  s += Path(StarPath(62, 36, 28, 12, 5), Fill(tip));
  s += Path(StarPath(62, 37, 10, 4, 4), "fill='#FFFFFF'");
  s += Path(StarPath(20, 20, 9, 2.5, 4), "fill='" + std::string(ice ? kSky : kOrange) + "'");
  s += Path(StarPath(88, 74, 7, 2, 4), "fill='" + std::string(ice ? kSky : kOrange) + "'");
  return s;
}

// One row of the tool table. The name becomes part of the picture's path, the ring is the colour
// handed to art::RoundButton, and the icon is finished SVG markup for the 100 x 100 box.
struct ToolArt {
  const char* name;
  const char* ring;
  std::string icon;
};

// Builds the whole table afresh at each call. The order matters: RegisterUi numbers the puzzle
// pieces by position in this list, so a row inserted in the middle renumbers those after it. The
// names have to keep their exact spelling, because ToolSkeleton points at the same paths through
// paths::ToolButton.
std::vector<ToolArt> Tools() {
  return {
      {"Tool_Soap", kSky, SoapIcon()},
      {"Tool_Shower", kSky, ShowerIcon()},
      {"Tool_Towel", kSky, TowelIcon()},
      {"Tool_Wind", kSky, DryerIcon()},
      {"Tool_Comb", kSky, CombIcon()},
      {"Tool_Scissors_Thining", kPink, ScissorsIcon(kViolet, true)},
      {"Tool_Scissors_Straight", kPink, ScissorsIcon(kPink, false)},
      {"Tool_Trimmer", kPink, TrimmerIcon()},
      {"Tool_Razor", kPink, RazorIcon()},
      {"Tool_Brush", kMint, BrushIcon()},
      {"Tool_Spray", kMint, SprayIcon()},
      {"Tool_GrowHair", kMint, GrowIcon()},
      {"Tool_Wavy", kViolet, WavyIcon()},
      {"Tool_Straightener", kViolet, StraightenerIcon()},
      {"Tool_Curl", kViolet, CurlIcon()},
      {"Tool_Braid", kViolet, BraidIcon()},
      {"Tool_Colors", kCoral, ColorsIcon()},
      {"Tool_Magic1", kSky, WandIcon(true)},
      {"Tool_Magic2", kSunflower, WandIcon(false)},
  };
}

// ---- Other button pictures (100 x 100 box). ------------------------------------------------

std::string ArrowIcon(bool right) {
  // The two paths mirror each other about x 50. The shaft stops 2 short of the tip, where the
  // rounded strokes run together.
  const std::string d =
      right ? "M26 50 L70 50 M50 28 L72 50 L50 72" : "M74 50 L30 50 M50 28 L28 50 L50 72";
  return ThickStroke(d, "#FFFFFF", 12);
}

// The walls come first and the roof line over them, stroked at 10 in plum and then at 4 in pink,
// which leaves a 3 wide outline on either side.
std::string HouseIcon() {
  std::string s = Path("M20 50 L50 22 L80 50 V82 Q80 86 76 86 H24 Q20 86 20 82 Z", Fill("#FFFFFF"));
  s += Path("M12 52 L50 16 L88 52",
            "fill='none' stroke='" + std::string(kPlum) +
                "' stroke-width='10' stroke-linecap='round' stroke-linejoin='round'");
  s += Path("M12 52 L50 16 L88 52",
            "fill='none' stroke='" + std::string(kPink) +
                "' stroke-width='4' stroke-linecap='round' stroke-linejoin='round'");
  s += Rect(42, 60, 16, 26, 5, Fill(kCoral, 5));
  return s;
}

// The corners are rounded with curves. The shape spans about x 36 to 81 instead of being centred
// on 50, which balances the pointed side by eye.
std::string PlayIcon() {
  return Path("M36 22 Q36 14 44 18 L78 44 Q84 50 78 56 L44 82 Q36 86 36 78 Z", Fill("#FFFFFF"));
}

// The frame's outline is repeated at the end so that it lies above the hills and the sun.
std::string GalleryIcon() {
  std::string s = Rect(14, 20, 72, 60, 10, Fill("#FFFFFF"));
  s += Path("M22 72 L40 50 L52 62 L62 52 L78 72 Z", "fill='" + std::string(kMint) + "'");
  s += Circle(64, 36, 7, "fill='" + std::string(kSunflower) + "'");
  s += Rect(14, 20, 72, 60, 10, "fill='none' stroke='" + std::string(kPlum) + "' stroke-width='6'");
  return s;
}

// One tooth, centred on x 50 at the top, is repeated every 45 degrees about the middle. It reaches
// from y 10 down to 32, while the disc of radius 28 starts at y 22, so the disc hides the inner 10
// units and their outlines and the gear looks like one piece.
std::string GearIcon() {
  std::string teeth;
  for (int i = 0; i < 8; ++i) {
    teeth += Group("rotate(" + Num(i * 45) + " 50 50)", Rect(41, 10, 18, 22, 6, Fill("#FFFFFF")));
  }
  return teeth + Circle(50, 50, 28, Fill("#FFFFFF")) + Circle(50, 50, 11, Fill(kViolet, 5));
}

std::string SpeakerIcon() {
  std::string s = Path("M18 40 H34 L54 22 V78 L34 60 H18 Z", Fill("#FFFFFF"));
  s += Path("M66 36 Q76 50 66 64 M74 26 Q92 50 74 74",
            "fill='none' stroke='#FFFFFF' stroke-width='6' stroke-linecap='round'");
  return s;
}

// The stem is stroked at 16 in plum and at 6 in white, giving a 5 wide outline on both sides. The
// two heads are painted afterwards and cover the open ends of the stem.
std::string NoteIcon() {
  std::string s = Path("M40 70 V22 L78 14 V60",
                       "fill='none' stroke='" + std::string(kPlum) +
                           "' stroke-width='16' stroke-linejoin='round' stroke-linecap='round'");
  s += Path("M40 70 V22 L78 14 V60",
            "fill='none' stroke='#FFFFFF' stroke-width='6' stroke-linejoin='round' "
            "stroke-linecap='round'");
  s += Ellipse(31, 72, 13, 10, Fill("#FFFFFF"));
  s += Ellipse(69, 62, 13, 10, Fill("#FFFFFF"));
  return s;
}

// The links go first, so the discs hide where they end.
std::string ShareIcon() {
  std::string s = Path("M34 46 L66 28 M34 54 L66 72",
                       "stroke='#FFFFFF' stroke-width='7' stroke-linecap='round'");
  s += Circle(30, 50, 12, Fill("#FFFFFF"));
  s += Circle(70, 26, 12, Fill("#FFFFFF"));
  s += Circle(70, 74, 12, Fill("#FFFFFF"));
  return s;
}

std::string InfoIcon() {
  std::string s = Circle(50, 24, 9, Fill("#FFFFFF"));
  s += Rect(40, 40, 20, 46, 9, Fill("#FFFFFF"));
  return s;
}

// The information panel's badge: the "i" in sunflower on the white badge.
std::string InfoBadge() {
  // The same design as InfoIcon with slightly different sizes; that one is white and would not
  // show on the white badge PanelSvg puts behind it.
  return Circle(50, 24, 10, Fill(kSunflower)) + Rect(40, 42, 20, 46, 9, Fill(kSunflower));
}

std::string CloseIcon() {
  // Both bars are in one path, so the crossing is plain white.
  return ThickStroke("M30 30 L70 70 M70 30 L30 70", "#FFFFFF", 12);
}

std::string WheelIcon() {
  std::string s;
  const char* colours[6] = {kPink, kSunflower, kMint, kSky, kViolet, kCoral};
  for (int i = 0; i < 6; ++i) {
    // Six wedges of 60 degrees about (50, 52). For i = 0 the arc runs from (88, 52) to about (69,
    // 84.9); y grows downwards, so the wedges follow clockwise, and the arc's sweep flag of 1 must
    // agree with that or the rims would bend inwards. The outline and hub come later, to cover the
    // seams.
    const double a0 = i * 3.14159265 / 3, a1 = (i + 1) * 3.14159265 / 3;
    s += Path("M50 52 L" + Num(50 + 38 * std::cos(a0)) + " " + Num(52 + 38 * std::sin(a0)) +
                  " A38 38 0 0 1 " + Num(50 + 38 * std::cos(a1)) + " " +
                  Num(52 + 38 * std::sin(a1)) + " Z",
              "fill='" + std::string(colours[i]) + "'");
  }
  s += Circle(50, 52, 38, "fill='none' stroke='" + std::string(kPlum) + "' stroke-width='6'");
  s += Circle(50, 52, 9, Fill("#FFFFFF", 5));
  s += Path("M42 6 H58 L50 20 Z", Fill(kPink, 5));
  return s;
}

// ---- Other pieces. ------------------------------------------------------------------------

std::string LockSvg(bool open) {
  // Open and closed locks share one canvas and the same body, so swapping the two pictures moves
  // nothing but the shackle.
  const double w = 120, h = 150;
  std::string shackle =
      Path("M36 74 V50 A24 24 0 0 1 84 50 V74", "fill='none' stroke='" + std::string(kPlum) +
                                                    "' stroke-width='24' stroke-linecap='round'") +
      Path("M36 74 V50 A24 24 0 0 1 84 50 V74", "fill='none' stroke='" + std::string(kSteel) +
                                                    "' stroke-width='11' stroke-linecap='round'");
  // Open: the shackle lifts out of its left socket and swings round its right leg.
  if (open) shackle = Group("translate(0 -14) rotate(-28 84 74)", shackle);
  // The body is appended after the shackle. Its top is at y 68 and the closed shackle's legs end
  // at 74, so they appear to go into it.
  std::string body =
      Rect(16, 68, 88, 72, 20,
           "fill='" + std::string(kPlum) + "' opacity='0.2' transform='translate(0 6)'");
  body += Rect(16, 68, 88, 72, 20, Fill(kSunflower));
  body += Rect(19, 112, 82, 25, 12, "fill='" + Shade(kSunflower, 0.85) + "'");
  // The shaded strip at the bottom would cover part of the body's edge, so the outline is drawn
  // again here, before the keyhole.
  body +=
      Rect(16, 68, 88, 72, 20, "fill='none' stroke='" + std::string(kPlum) + "' stroke-width='6'");
  body += Circle(60, 96, 9, "fill='" + std::string(kPlum) + "'");
  body += Path("M55 98 L52 118 H68 L65 98 Z", "fill='" + std::string(kPlum) + "'");
  body += Shine(32, 82, 8, 4, 0);
  return Doc(w, h, shackle + body);
}

std::string HandSvg(int frame) {
  // The fingertip sits at (70, 24): the point the hand shows. Frames: rest, pressing, pressed.
  const double w = 220, h = 260;
  // Stroke colour for the crease across the palm, derived from the skin so that the two change
  // together.
  const std::string shade = Shade(kSkin, 0.88);
  std::string hand;
  // The palm lies at the back; the three folded fingers, the pointing finger, the thumb and the
  // cuff are painted over it in that order. The pointing finger spans x 52 to 90, which puts its
  // middle at 71, the x used for scaling and for the rings below.
  hand += Rect(70, 100, 112, 108, 46, Fill(kSkin));
  hand += Rect(118, 92, 30, 50, 15, Fill(kSkin));
  hand += Rect(144, 100, 28, 46, 14, Fill(kSkin));
  hand += Rect(166, 112, 24, 40, 12, Fill(kSkin));
  hand += Rect(52, 8, 38, 132, 19, Fill(kSkin));
  hand += Ellipse(71, 28, 10, 8, "fill='#FFFFFF' fill-opacity='0.7'");
  // The thumb folds across the front of the palm.
  hand += Group("rotate(-55 104 150)", Ellipse(104, 150, 17, 36, Fill(kSkin)));
  hand += Path("M100 186 Q130 198 160 184",
               "fill='none' stroke='" + shade + "' stroke-width='6' stroke-linecap='round'");
  hand += Rect(80, 194, 104, 52, 18, Fill(kSky));
  hand += Rect(90, 202, 84, 12, 6, "fill='#FFFFFF' fill-opacity='0.5'");
  std::string out;
  if (frame > 0) {
    const double scale = frame == 1 ? 0.94 : 0.9;
    // Transforms apply from right to left: (71, 18) moves to the origin, the hand shrinks there,
    // and the point is set down at (71, 24). The finger's top at y 8 thus goes to 14.6 in frame 1
    // and 15 in frame 2. Scaling without the shift would pull the hand towards the picture's
    // corner instead of holding it at the fingertip.
    hand = Group("translate(71 24) scale(" + Num(scale) + ") translate(-71 -18)", hand);
    // Frame 1 gets one white ring of radius 16; frame 2 adds a sky one of radius 28. They are
    // collected outside the hand's group, so they keep their size while the hand shrinks.
    const int rings = frame;
    for (int i = 0; i < rings; ++i) {
      out += Circle(71, 24, 16 + i * 12,
                    "fill='none' stroke='" + std::string(i ? kSky : "#FFFFFF") +
                        "' stroke-opacity='0.9' stroke-width='5'");
    }
  }
  return Doc(w, h, hand + out);
}

// Draws the popup, the information panel and the colour board. The band colour goes straight into
// an SVG attribute, so it must be a valid colour. An empty bandIcon leaves out the badge
// altogether, as kPopupPanel does.
std::string PanelSvg(double w, double h, const std::string& band, const std::string& bandIcon) {
  const double r = 56, bandHeight = 150;
  std::string s =
      Rect(10, 16, w - 20, h - 28, r, "fill='" + std::string(kPlum) + "' opacity='0.2'");
  s += Rect(10, 10, w - 20, h - 28, r, "fill='#FFFFFF'");
  // The clip has the same rectangle and corner radius as the white panel. The band is a
  // square-cornered box and would stick out past the rounded corners without it. The id must match
  // the url(#c) reference below.
  s += "<clipPath id='c'><rect x='10' y='10' width='" + Num(w - 20) + "' height='" + Num(h - 28) +
       "' rx='" + Num(r) + "'/></clipPath>";
  std::string bandArt = Rect(10, 10, w - 20, bandHeight, 0, "fill='" + band + "'");
  // Nine discs along the band's lower edge give it a scalloped rim. They are spread from x 60 to w
  // - 60 whatever the width: at w = 880 they are 95 apart.
  for (int i = 0; i < 9; ++i) {
    bandArt += Circle(60 + i * (w - 120) / 8, 10 + bandHeight, 22, "fill='" + band + "'");
  }
  // Seven pale dots, evenly spread from x 80 to w - 80, alternate between y 50 and y 90.
  for (int i = 0; i < 7; ++i) {
    bandArt +=
        Circle(80 + i * (w - 160) / 6, 50 + (i % 2) * 40, 7, "fill='#FFFFFF' fill-opacity='0.35'");
  }
  s += "<g clip-path='url(#c)'>" + bandArt + "</g>";
  // Drawn after the band, which would otherwise hide the inner half of the outline at the top and
  // sides.
  s += Rect(10, 10, w - 20, h - 28, r,
            "fill='none' stroke='" + std::string(kPlum) + "' stroke-width='6'");
  if (!bandIcon.empty()) {
    // A white badge on the band carries the panel's picture.
    s += Circle(w / 2, 10 + bandHeight * 0.55, 66, Fill("#FFFFFF"));
    // The icon's 100 unit box shrinks to 90, so stepping back 45 from the badge's centre in both
    // directions centres it. The badge's middle is at y 92.5, from 10 + 150 * 0.55.
    s += Group(
        "translate(" + Num(w / 2 - 45) + " " + Num(10 + bandHeight * 0.55 - 45) + ") scale(0.9)",
        bandIcon);
  }
  return Doc(w, h, s);
}

std::string VideoButtonSvg() {
  // The corner radius is half the button's height: 160 - 24 gives 136, and a radius of 68 makes
  // the ends full half circles.
  const double w = 380, h = 160;
  std::string s =
      Rect(8, 14, w - 16, h - 24, (h - 24) / 2, "fill='" + std::string(kPlum) + "' opacity='0.2'");
  s += Rect(8, 8, w - 16, h - 24, (h - 24) / 2, Fill(kMint));
  s += Rect(30, 16, w - 60, 30, 15, "fill='#FFFFFF' fill-opacity='0.3'");
  // A little screen with a play triangle, and a star: watch and win.
  s += Rect(110, 30, 110, 80, 18, Fill("#FFFFFF"));
  s += Path("M152 52 L184 70 L152 88 Z", Fill(kPink, 5));
  s += Path(StarPath(274, 70, 34, 15, 5), Fill(kSunflower));
  return Doc(w, h, s);
}

std::string SwatchSvg(const paths::Swatch& swatch) {
  // Room for exactly "#", six digits and the closing zero. With channels from 0 to 255 it fits:
  // 255, 128, 0 becomes #FF8000.
  char hex[8];
  std::snprintf(hex, sizeof hex, "#%02X%02X%02X", swatch.r, swatch.g, swatch.b);
  const double size = 140;
  // Shadow, fill and outline call BlobPath with the same shape numbers, so their edges line up;
  // the shadow is merely 6 lower. Change one call and the others must follow. The outline comes
  // after the darker crescent so that the crescent can't cover it.
  std::string s =
      Path(BlobPath(70, 76, 56, 8, 0.08, 3), "fill='" + std::string(kPlum) + "' opacity='0.2'");
  s += Path(BlobPath(70, 70, 56, 8, 0.08, 3), Fill(hex));
  s += Path("M30 92 Q70 124 110 92 Q100 120 70 124 Q40 120 30 92Z",
            "fill='" + Shade(hex, 0.85) + "'");
  s += Path(BlobPath(70, 70, 56, 8, 0.08, 3),
            "fill='none' stroke='" + std::string(kPlum) + "' stroke-width='6'");
  s += Shine(48, 46, 14, 7);
  s += Circle(76, 38, 4, "fill='#FFFFFF' fill-opacity='0.6'");
  return Doc(size, size, s);
}

std::string PuzzleIcon() {
  return Path(
             "M22 30 H40 Q36 14 50 14 Q64 14 60 30 H78 V48 Q94 44 94 58 Q94 72 78 68 V86 H22 V68 "
             "Q36 72 36 58 Q36 44 22 48 Z",
             Fill(kSky)) +
         Shine(34, 40, 7, 3.5);
}

// Two cards, each turned as a group with its own symbol. The white one is added second and lies on
// top.
std::string CardsIcon() {
  std::string s = Group("rotate(-12 40 56)",
                        Rect(16, 22, 44, 62, 10, Fill(kViolet)) +
                            Path(StarPath(38, 53, 12, 5, 4), "fill='#FFFFFF' fill-opacity='0.7'"));
  s += Group("rotate(10 62 52)",
             Rect(42, 18, 44, 62, 10, Fill("#FFFFFF")) +
                 Path("M64 62 C48 50 54 36 64 46 C74 36 80 50 64 62Z", Fill(kPink, 4)));
  return s;
}

std::string CutGameIcon() {
  std::string s = ThickStroke("M18 20 C30 40 14 60 26 88", kSunflower, 10);
  // Reuses the tool's scissors at 0.8 size, moved right and down so that the lock of hair stays
  // visible on the left.
  s += Group("translate(22 8) scale(0.8)", ScissorsIcon(kCoral, false));
  return s;
}

std::string BugIcon() {
  // A round, smiling ladybird: friendly, nothing creepy.
  std::string s = Path(
      "M34 24 Q28 10 20 12 M66 24 Q72 10 80 12",
      "fill='none' stroke='" + std::string(kPlum) + "' stroke-width='5' stroke-linecap='round'");
  s += Circle(20, 12, 5, "fill='" + std::string(kPlum) + "'");
  s += Circle(80, 12, 5, "fill='" + std::string(kPlum) + "'");
  s += Circle(50, 60, 34, Fill("#F25C6B"));
  s += Path("M50 28 V94", "stroke='" + std::string(kPlum) + "' stroke-width='4'");
  for (const auto& d : {std::pair{34.0, 52.0}, {66.0, 52.0}, {36.0, 76.0}, {64.0, 76.0}}) {
    s += Circle(d.first, d.second, 6, "fill='" + std::string(kPlum) + "'");
  }
  // The head covers the top of the body and the start of the line between the wings, so it must
  // follow both; the eyes and smile then go on the head.
  s += Ellipse(50, 30, 22, 15, Fill(kPlum, 0));
  s += Circle(42, 28, 5, "fill='#FFFFFF'");
  s += Circle(58, 28, 5, "fill='#FFFFFF'");
  s += Path("M44 36 Q50 41 56 36",
            "fill='none' stroke='#FFFFFF' stroke-width='2.5' stroke-linecap='round'");
  return s;
}

std::string BroomIcon() {
  // The broom is drawn upright and tilted by 30 degrees as a whole. The two sparkles stay outside
  // the group, so their coordinates are final positions in the box.
  std::string s = Group(
      "rotate(30 50 50)",
      Rect(46, 4, 9, 56, 4.5, Fill("#C98B5E")) +
          Path("M32 56 H68 L76 94 Q50 100 24 94 Z", Fill(kSunflower)) +
          Path("M38 66 L34 92 M50 66 V94 M62 66 L66 92",
               "stroke='" + Shade(kSunflower, 0.8) + "' stroke-width='4' stroke-linecap='round'") +
          Rect(30, 52, 40, 10, 5, Fill(kPink, 4)));
  s += Path(StarPath(20, 24, 11, 3, 4), "fill='" + std::string(kSky) + "'");
  s += Path(StarPath(84, 76, 8, 2.5, 4), "fill='" + std::string(kSky) + "'");
  return s;
}

std::string GlowSvg(int size) {
  // The gradient is clear up to 0.55 of the radius, strongest at 0.7 and clear again at the rim,
  // which makes a soft ring. At size 210 the radius is 105: the glow begins at 57.75 and peaks at
  // 73.5, close to the 75 half-width of the button picture ToolSkeleton lays over it.
  const double c = size / 2.0;
  return Doc(size, size, Circle(c, c, c, "fill='url(#g)'"),
             "<radialGradient id='g'><stop offset='0.55' stop-color='" + std::string(kSunflower) +
                 "' stop-opacity='0'/><stop offset='0.7' stop-color='" + std::string(kSunflower) +
                 "' stop-opacity='0.85'/><stop offset='1' stop-color='" + std::string(kSunflower) +
                 "' stop-opacity='0'/></radialGradient>");
}

std::string ToolBarSvg(double w, double h) {
  // The shadow is the same rounded shape, 10 lower, so the canvas needs that extra room at the
  // bottom: it ends at h - 8.
  std::string s =
      Rect(12, 22, w - 24, h - 30, 60, "fill='" + std::string(kPlum) + "' opacity='0.2'");
  s += Rect(12, 12, w - 24, h - 30, 60, Fill("#FFFFFF"));
  s += Rect(28, 24, w - 56, 26, 13, "fill='" + std::string(kLilac) + "'");
  return Doc(w, h, s);
}

std::string CheckOffSvg(double size) {
  // The "this sound is off" mark laid over a toggle: a soft coral slash.
  std::string s =
      Path("M34 34 L" + Num(size - 34) + " " + Num(size - 34),
           "stroke='" + std::string(kPlum) + "' stroke-width='26' stroke-linecap='round'");
  s += Path("M34 34 L" + Num(size - 34) + " " + Num(size - 34),
            "stroke='" + std::string(kCoral) + "' stroke-width='13' stroke-linecap='round'");
  return Doc(size, size, s);
}

// A tab of the cut scene's tab group: rounded on top, flat-ish below; the chosen tab is pink.
std::string TabSvg(const std::string& icon, bool on) {
  // The tab's outline is built from w and h, with its upper corners rounded and its lower ones
  // square.
  const double w = 170, h = 150;
  const std::string shape = "M14 " + Num(h - 12) + " V50 Q14 14 50 14 H" + Num(w - 50) + " Q" +
                            Num(w - 14) + " 14 " + Num(w - 14) + " 50 V" + Num(h - 12) + " Z";
  std::string s =
      Group("translate(0 5)", Path(shape, "fill='" + std::string(kPlum) + "' opacity='0.2'"));
  s += Path(shape, Fill(on ? kPink : "#FFFFFF"));
  // A chosen tab is pink, and so are parts of some icons, such as the scissors' rings. The white
  // disc keeps those parts visible.
  if (on) s += Circle(w / 2, 80, 52, "fill='#FFFFFF'");
  // At 0.84 the icon's box is 84 wide, so it starts 42 left of the middle. Vertically it covers 38
  // to 122, centred on 80 like the disc behind it.
  s += Group("translate(" + Num(w / 2 - 42) + " 38) scale(0.84)", icon);
  return Doc(w, h, s);
}

// ---- Animated graphics (skeleton files, docs/skeleton_format.md). --------------------------

using nlohmann::json;

// Adds the time to one animation key. The value is a copy, so the caller's object is left alone;
// it must be a JSON object, because nlohmann throws when a member is set by name on a list or a
// number.
json Key(double time, json value) {
  value["time"] = time;
  return value;
}

// A tool-bar entry: the glow behind the button; "Show_Up" pops the button up and lights the
// glow, "Idle" sways it gently while chosen, "Out" settles it back.
std::string ToolSkeleton(const std::string& tool) {
  json skeleton;
  skeleton["skeleton"] = {{"name", tool}, {"width", 210}, {"height", 210}};
  // Lists are spelled out with json::array because nlohmann reads a brace list of name and value
  // pairs as an object. The Tool bone is separate from root so that the icon can scale and sway
  // without taking the glow along.
  skeleton["bones"] = json::array({{{"name", "root"}}, {{"name", "Tool"}, {"parent", "root"}}});
  // The glow is listed before the icon because it belongs behind it. Its colour ends in 00, fully
  // transparent, so nothing shines until Show_Up raises it.
  skeleton["slots"] = json::array({
      {{"name", "Glow"}, {"bone", "root"}, {"attachment", "Glow"}, {"color", "FFFFFF00"}},
      {{"name", "Icon"}, {"bone", "Tool"}, {"attachment", "Icon"}},
  });
  // Attachments are nested by slot name and then by attachment name, and both must match the slots
  // above. The paths carry no extension, and the 210 and 150 sizes equal those RegisterUi draws
  // these pictures at.
  skeleton["skins"] = json::array(
      {{{"name", "default"},
        {"attachments",
         {{"Glow", {{"Glow", {{"path", paths::kToolGlow}, {"width", 210}, {"height", 210}}}}},
          {"Icon",
           {{"Icon", {{"path", paths::ToolButton(tool)}, {"width", 150}, {"height", 150}}}}}}}}});
  auto scale = [](double t, double v) { return Key(t, {{"x", v}, {"y", v}}); };
  auto colour = [](double t, const char* c) { return Key(t, {{"color", c}}); };
  auto rotate = [](double t, double v) { return Key(t, {{"value", v}}); };
  json animations;
  // The three animations hand over to each other: Show_Up ends at scale 1.1 with a full glow, and
  // Idle and Out both start there. Change the 1.1 in one and the button will jump between them
  // unless the others change too.
  animations["Show_Up"]["bones"]["Tool"]["scale"] = {scale(0, 1), scale(0.15, 1.2),
                                                     scale(0.3, 1.1)};
  animations["Show_Up"]["slots"]["Glow"]["rgba"] = {colour(0, "FFFFFF00"), colour(0.3, "FFFFFFFF")};
  // First and last keys are equal in scale, rotation and glow, and all three tracks end at 1.2
  // seconds, so Idle can repeat without a jump.
  animations["Idle"]["bones"]["Tool"]["scale"] = {scale(0, 1.1), scale(0.6, 1.14), scale(1.2, 1.1)};
  animations["Idle"]["bones"]["Tool"]["rotate"] = {rotate(0, 0), rotate(0.3, 5), rotate(0.9, -5),
                                                   rotate(1.2, 0)};
  animations["Idle"]["slots"]["Glow"]["rgba"] = {colour(0, "FFFFFFFF"), colour(0.6, "FFFFFFB0"),
                                                 colour(1.2, "FFFFFFFF")};
  // Returns the scale to 1 and the glow to clear, the values Show_Up starts from, so the button
  // can be chosen again.
  animations["Out"]["bones"]["Tool"]["scale"] = {scale(0, 1.1), scale(0.2, 1)};
  animations["Out"]["slots"]["Glow"]["rgba"] = {colour(0, "FFFFFFFF"), colour(0.2, "FFFFFF00")};
  skeleton["animations"] = animations;
  // Indented by one space. nlohmann's default objects keep their keys sorted, so the order in
  // which members are set here doesn't affect the text.
  return skeleton.dump(1);
}

// The pointing hand: frames swap for the press; the bone dips towards the fingertip.
std::string HandSkeleton() {
  json skeleton;
  skeleton["skeleton"] = {{"name", "Hand"}, {"width", 220}, {"height", 260}};
  // The bone sits at the fingertip so the hand can be placed by the point it shows; the picture
  // hangs below and to the right of it.
  skeleton["bones"] = json::array({{{"name", "root"}}, {{"name", "Hand"}, {"parent", "root"}}});
  skeleton["slots"] = json::array({{{"name", "Hand"}, {"bone", "Hand"}, {"attachment", "Hand_0"}}});
  json frames;
  // The offset goes from the fingertip to the picture's centre. The centre of 220 x 260 is (110,
  // 130) and the fingertip is at (70, 24), so it lies 40 to the right and 106 below; y points up
  // here, hence -106. If HandSvg moves the fingertip or changes its canvas, these numbers must
  // follow.
  for (int i = 0; i < paths::kHandFrames; ++i) {
    frames["Hand_" + std::to_string(i)] = {
        {"path", paths::HandFrame(i)}, {"x", 40}, {"y", -106}, {"width", 220}, {"height", 260}};
  }
  // Every frame belongs to the one slot, Hand, so the animations can swap pictures by attachment
  // name alone.
  skeleton["skins"] = json::array({{{"name", "default"}, {"attachments", {{"Hand", frames}}}}});
  auto frame = [](double t, int i) { return Key(t, {{"name", "Hand_" + std::to_string(i)}}); };
  auto move = [](double t, double y) { return Key(t, {{"x", 0}, {"y", y}}); };
  json animations;
  // Frames go 0, 1, 2, 1, 0 for press and release. The last key repeats frame 0 at 0.9, adding a
  // pause after the release at 0.52. Frame 2 is named here, so paths::kHandFrames has to be at
  // least 3.
  animations["Click"]["slots"]["Hand"]["attachment"] = {
      frame(0, 0), frame(0.12, 1), frame(0.24, 2), frame(0.4, 1), frame(0.52, 0), frame(0.9, 0)};
  // The dip is deepest, 8 down, at 0.24, the moment frame 2 appears, and is over at 0.52 with the
  // return to frame 0. Keep both tracks in step when changing the timing.
  animations["Click"]["bones"]["Hand"]["translate"] = {move(0, 0), move(0.24, -8), move(0.52, 0),
                                                       move(0.9, 0)};
  animations["Idle"]["slots"]["Hand"]["attachment"] = {frame(0, 0)};
  // Rises by 10 and comes back in 1.2 seconds, ending where it began so that it can repeat.
  animations["Idle"]["bones"]["Hand"]["translate"] = {move(0, 0), move(0.6, 10), move(1.2, 0)};
  skeleton["animations"] = animations;
  return skeleton.dump(1);
}

// The picture puzzle's help card: a board cell with a black broom shape, and the coloured broom
// in the tray below carried up to it along a dotted path. The game puts its pointing finger on
// the piece's handle.
std::string PuzzleHelpCard() {
  const double w = 700, h = 560;
  const std::string plum = "fill='" + std::string(kPlum) + "'";
  std::string s = Shadow(Rect(10, 10, w - 20, h - 30, 60, plum));
  s += Rect(10, 10, w - 20, h - 30, 60, Fill(kWhite));
  s += Rect(10, 10, w - 20, 90, 60, "fill='" + std::string(kSunflower) + "'");
  // Squares off the rounded lower corners of the sunflower band above it, so that the band ends in
  // a straight edge at y 110. The card's outline is then drawn again, since both pieces cover it.
  s += Rect(10, 60, w - 20, 50, 0, "fill='" + std::string(kSunflower) + "'");
  s += Rect(10, 10, w - 20, h - 30, 60,
            "fill='none' stroke='" + std::string(kPlum) + "' stroke-width='6'");
  // The board cell, and in it the piece's shape in black as the board shows it.
  s += Rect(80, 140, 230, 230, 36,
            "fill='" + std::string(kLemon) + "' stroke='" + std::string(kSunflower) +
                "' stroke-width='8'");
  // The broom's box doubles to 200, and starting it at (95, 155) centres it on (195, 255), the
  // middle of the cell. The filter is applied to the broom alone, so the cell keeps its colours.
  s += Group("translate(95 155) scale(2)", "<g filter='url(#black)'>" + BroomIcon() + "</g>");
  // The tray with the coloured piece where the finger takes it.
  s += Rect(300, 380, 300, 130, 36, Fill(kPink));
  s += Group("translate(330 330) scale(1.7)", BroomIcon());
  // Dashes of 2 with round caps on a 10 wide line come out 12 long, followed by an equal gap of
  // 12, and read as dots. The path climbs from above the tray to just right of the cell.
  s += Path("M470 330 Q450 200 330 240", "fill='none' stroke='" + std::string(kPink) +
                                             "' stroke-width='10' stroke-linecap='round' "
                                             "stroke-dasharray='2 22'");
  // The matrix sets red, green and blue to 0 and passes alpha through unchanged, so any picture
  // turns black but keeps its exact shape and soft edges.
  const std::string defs =
      "<filter id='black'><feColorMatrix type='matrix' values='0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 "
      "0 0 1 0'/></filter>";
  return Doc(w, h, s, defs);
}

void RegisterUi(Registry& r) {
  // The names come from paths::kToolNames, while the pictures below come from Tools(). A name in
  // the first list needs a row in the second, or its skeleton points at a button picture that
  // isn't drawn here.
  for (const char* tool : paths::kToolNames) {
    r.AddText(paths::ToolSkeleton(tool) + ".skel.json", ToolSkeleton(tool));
  }
  r.AddText(std::string(paths::kHandSkeleton) + ".skel.json", HandSkeleton());

  for (const ToolArt& tool : Tools()) {
    r.AddSvg(paths::ToolButton(tool.name) + ".png", 150, 150,
             art::RoundButton(150, tool.ring, tool.icon));
  }
  r.AddSvg(P(paths::kToolGlow), 210, 210, GlowSvg(210));
  r.AddSvg(P(paths::kPuzzleHelp), 700, 560, PuzzleHelpCard());
  // The picture puzzle's pieces: every tool's own picture, then four more salon things, each
  // alone on a clear ground so the game can draw it as a black silhouette too.
  std::vector<std::string> pieces;
  // Fixes the numbering: the 19 tools become pieces 1 to 19 and the extras follow, which makes the
  // broom number 22. Add new pictures at the end to keep the existing numbers.
  for (const ToolArt& tool : Tools()) pieces.push_back(tool.icon);
  for (const std::string& extra :
       {ScissorsIcon(kViolet, true), WandIcon(false), BroomIcon(), CardsIcon()})
    pieces.push_back(extra);
  // Stops at whichever is smaller, the pictures available or paths::kPuzzlePieceCount, so surplus
  // pictures are quietly left out. File numbers start at 1, hence the + 1.
  for (size_t i = 0; i < pieces.size() && i < static_cast<size_t>(paths::kPuzzlePieceCount); ++i) {
    r.AddSvg(paths::PuzzlePiece(static_cast<int>(i) + 1) + ".png", 200, 200,
             Doc(200, 200, Group("scale(2)", pieces[i])));
  }
  // Matched to paths::kTabs by position, so reordering the tabs means reordering these. A tab
  // added there without an icon here would get an empty string and be drawn blank.
  const std::string tabIcons[paths::kTabs.size()] = {ScissorsIcon(kPink, false), BrushIcon(),
                                                     CurlIcon(), ColorsIcon(), WandIcon(true)};
  for (size_t i = 0; i < paths::kTabs.size(); ++i) {
    for (bool on : {false, true}) {
      r.AddSvg(paths::TabButton(paths::kTabs[i], on) + ".png", 170, 150, TabSvg(tabIcons[i], on));
    }
  }
  r.AddSvg(P(paths::kToolBar), 1080, 230, ToolBarSvg(1080, 230));

  r.AddSvg(P(paths::kNavNext), 130, 130, art::FilledButton(130, kSky, ArrowIcon(true)));
  r.AddSvg(P(paths::kNavBack), 130, 130, art::FilledButton(130, kSky, ArrowIcon(false)));
  r.AddSvg(P(paths::kNavHome), 130, 130, art::FilledButton(130, kSunflower, HouseIcon()));

  // The size serves both as the picture's width and height and as the button's, so the two can't
  // drift apart.
  struct HomeButtonArt {
    const char* name;
    int size;
    const char* colour;
    std::string icon;
  };
  const HomeButtonArt home[] = {
      {"BtnPlay", 320, kPink, PlayIcon()},           {"BtnGallery", 170, kMint, GalleryIcon()},
      {"BtnSetting", 150, kViolet, GearIcon()},      {"BtnSound", 150, kSky, SpeakerIcon()},
      {"BtnSoundBG", 150, kSky, NoteIcon()},         {"BtnShare", 150, kMint, ShareIcon()},
      {"BtnInfo", 150, kSunflower, InfoIcon()},      {"BtnClose", 130, kCoral, CloseIcon()},
      {"BtnSpinPopup", 190, "#FFFFFF", WheelIcon()},
  };
  for (const auto& b : home) {
    r.AddSvg(paths::HomeButton(b.name) + ".png", b.size, b.size,
             art::FilledButton(b.size, b.colour, b.icon));
  }
  // The same 150 as BtnSound and BtnSoundBG, so the slash covers either button corner to corner.
  r.AddSvg(P(paths::kHomeCheckOff), 150, 150, CheckOffSvg(150));
  r.AddSvg(P(paths::kHomeInfoPanel), 900, 1100, PanelSvg(900, 1100, kSunflower, InfoBadge()));
  // A white pill with the soft outline and drop shadow, drawn at the size it is shown.
  r.AddSvg(P(paths::kHomeNoteBacking), 900, 104,
           Doc(900, 104,
               Rect(6, 10, 888, 88, 44, "fill='" + std::string(kPlum) + "' opacity='0.2'") +
                   Rect(6, 4, 888, 88, 44, Fill("#FFFFFF"))));

  r.AddSvg(P(paths::kLock), 120, 150, LockSvg(false));
  r.AddSvg(P(paths::kLockOpen), 120, 150, LockSvg(true));
  for (int i = 0; i < paths::kHandFrames; ++i)
    r.AddSvg(paths::HandFrame(i) + ".png", 220, 260, HandSvg(i));

  r.AddSvg(P(paths::kPopupPanel), 880, 1000, PanelSvg(880, 1000, kPink, ""));
  r.AddSvg(P(paths::kPopupClose), 130, 130, art::FilledButton(130, kCoral, CloseIcon()));
  // Drawn at the size the advertisement shows it: its disc is well over the 120 px a small finger
  // needs.
  r.AddSvg(P(paths::kAdClose), 150, 150, art::FilledButton(150, kPlum, CloseIcon()));
  r.AddSvg(P(paths::kPopupVideo), 380, 160, VideoButtonSvg());
  // One flat colour throughout, so a tiny picture is enough and stretching it changes nothing. At
  // 0.55 opacity the scene behind still shows through.
  r.AddSvg(P(paths::kPopupDim), 16, 16,
           Doc(16, 16, Rect(0, 0, 16, 16, 0, "fill='#3A2440' fill-opacity='0.55'")));
  const std::pair<const char*, std::string> games[] = {{"Puzzle", PuzzleIcon()},
                                                       {"MatchingGame", CardsIcon()},
                                                       {"CuttingGame", CutGameIcon()},
                                                       {"Catching", BugIcon()},
                                                       {"Cleanning", BroomIcon()}};
  // Ring colours pair with the games by position through the counter below. A sixth game needs a
  // sixth colour, or the loop would read past the end of this array.
  const char* gameRings[] = {kSky, kViolet, kPink, kMint, kSunflower};
  int ring = 0;
  for (const auto& [scene, icon] : games) {
    r.AddSvg(paths::PopupMiniGame(scene) + ".png", 220, 220,
             art::RoundButton(220, gameRings[ring++], icon));
  }

  for (const auto& swatch : paths::kSwatches) {
    r.AddSvg(paths::SwatchPicture(swatch) + ".png", 140, 140, SwatchSvg(swatch));
  }
  r.AddSvg(P(paths::kColorBoard), 920, 760, PanelSvg(920, 760, kViolet, ColorsIcon()));
}

}  // namespace

// RegisterUi sits in the unnamed namespace and can't be named from another source file, so this
// line is where it is handed over, under the family name ui.
CONTENTGEN_FAMILY(ui, "1", RegisterUi);

}  // namespace contentgen
