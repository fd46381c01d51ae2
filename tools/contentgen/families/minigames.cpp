// The mini games' shared pieces (popup banners, replay / done / help buttons, the help card) and
// the memory match: its table, the card back, eight card faces with a hairstyle each and the
// clock's digits. Card pictures are drawn at the largest size the board shows them.
#include <cmath>
#include <string>

#include "../output.h"
#include "../svg.h"
#include "../ui_art.h"
#include "content_paths.h"

namespace contentgen {

namespace {

using namespace svg;
namespace paths = salon::content;

// An attribute fragment for pasting inside a text tag. It has no space at either end, so Digit
// adds them when it joins the pieces.
constexpr const char* kFont = "font-family='Quicksand' font-weight='bold'";
constexpr double kPi = 3.14159265358979;
// The fill given to the shapes handed to Shadow. This is a std::string built at start-up, not a
// compile-time constant, so no initialiser placed above this line may use it.
const std::string kShadowFill = "fill='" + std::string(kPlum) + "'";

// The content paths carry no extension. The AddSvg calls in RegisterMiniGames go through here to
// get one.
std::string P(const std::string& path) {
  return path + ".png";
}

// ---- Buttons (icons in a 100 x 100 box). ----------------------------------------------------

std::string ReplayIcon() {
  // The arc flags 1 0 take the long way round, anticlockwise over the top, from (72,36) to
  // (76,58). That leaves the gap on the right, where the arrowhead goes.
  std::string s = Path("M72 36 A26 26 0 1 0 76 58",
                       "fill='none' stroke='#FFFFFF' stroke-width='12' stroke-linecap='round'");
  // The triangle covers the arc's start at (72,36). Its white stroke with round joins softens the
  // corners so they match the round line end.
  s += Path("M60 22 L82 30 L70 48 Z",
            "fill='#FFFFFF' stroke='#FFFFFF' stroke-width='6' "
            "stroke-linejoin='round'");
  return s;
}

std::string DoneIcon() {
  return Path("M26 52 L44 70 L76 32",
              "fill='none' stroke='#FFFFFF' stroke-width='13' "
              "stroke-linecap='round' stroke-linejoin='round'");
}

std::string HelpIcon() {
  // The hook ends at y = 64 and its round cap reaches y = 70. The dot below starts at 72.5, so a
  // thicker stroke or a larger dot would soon close the gap.
  std::string s = Path("M36 38 Q36 20 52 20 Q68 20 68 36 Q68 46 56 52 Q50 55 50 64",
                       "fill='none' stroke='#FFFFFF' stroke-width='12' stroke-linecap='round'");
  s += Circle(50, 80, 7.5, "fill='#FFFFFF'");
  return s;
}

// ---- Popup banners. ------------------------------------------------------------------------

std::string WinBanner() {
  // RegisterMiniGames repeats this size in its AddSvg call, so change both together. The same goes
  // for the other pictures here that set their own w and h.
  const double w = 640, h = 420;
  std::string s;
  // A ribbon under three stars, the middle one larger.
  s += Shadow(Path("M40 300 L120 270 L120 360 L70 340 Z M600 300 L520 270 L520 360 L570 340 Z",
                   kShadowFill));
  // The tails are painted before the ribbon and in a shaded pink, so they look folded behind it.
  // They reach x = 120 and x = 520 while the ribbon spans 100 to 540, which hides their inner
  // ends.
  s += Path("M40 300 L120 270 L120 360 L70 340 Z", Fill(Shade(kPink, 0.85)));
  s += Path("M600 300 L520 270 L520 360 L570 340 Z", Fill(Shade(kPink, 0.85)));
  s += Rect(100, 250, 440, 100, 40, Fill(kPink));
  s += Rect(130, 266, 380, 22, 11, "fill='#FFFFFF' fill-opacity='0.45'");
  // One column per star, left to right. The middle star is larger and sits higher: its top point
  // is at 110 - 95 = 15, against 150 - 70 = 80 for its neighbours.
  const double cx[3] = {180, 320, 460}, cy[3] = {150, 110, 150}, r[3] = {70, 95, 70};
  for (int i = 0; i < 3; ++i) {
    // Each star gets its shadow just before its body, so a later star's shadow can fall on an
    // earlier star but not the other way round.
    s += Shadow(Path(StarPath(cx[i], cy[i], r[i], r[i] * 0.5, 5, -90), kShadowFill));
    s += Path(StarPath(cx[i], cy[i], r[i], r[i] * 0.5, 5, -90), Fill(kSunflower));
    // The glint's offset and size follow the star's radius. For the middle star it lands at
    // (296.25, 91) with radius 11.4.
    s += Circle(cx[i] - r[i] * 0.25, cy[i] - r[i] * 0.2, r[i] * 0.12,
                "fill='#FFFFFF' fill-opacity='0.6'");
  }
  // Little sparkles around.
  for (auto [x, y] : {std::pair{60.0, 80.0}, {580.0, 70.0}, {40.0, 210.0}, {600.0, 200.0}})
    s += Path(StarPath(x, y, 18, 6, 4, -90),
              "fill='#FFFFFF' stroke='" + std::string(kSunflower) + "' stroke-width='4'");
  return Doc(w, h, s);
}

std::string LoseBanner() {
  const double w = 640, h = 420;
  std::string s;
  // A soft rain cloud with a sleepy face: no harsh "failed" sign for a child.
  const std::string cloud =
      "M150 260 Q90 260 96 200 Q102 150 160 156 Q176 90 250 96 Q300 50 360 90 "
      "Q430 70 460 140 Q540 140 540 206 Q540 262 476 262 Z";
  // Shadow and body share one outline string, so a change to the cloud's shape keeps the two
  // aligned.
  s += Shadow(Path(cloud, kShadowFill));
  s += Path(cloud, Fill(kSkyPastel));
  // Two nearly parallel curves closed into a thin sliver that shades the cloud's lower edge. It
  // has to come after the cloud's fill to be seen.
  s += Path("M130 250 Q320 275 520 250 L520 258 Q320 285 130 258 Z",
            "fill='" + Shade(kSkyPastel, 0.88) + "'");
  // Closed eyes and a small round mouth.
  s += Path("M250 190 Q268 204 286 190", "fill='none' stroke='" + std::string(kPlum) +
                                             "' stroke-width='8' stroke-linecap='round'");
  s += Path("M364 190 Q382 204 400 190", "fill='none' stroke='" + std::string(kPlum) +
                                             "' stroke-width='8' stroke-linecap='round'");
  s += Circle(326, 226, 12, Fill(kCoral, 5));
  // The cheeks mirror each other around x = 325, as the eyes do. Shift the eyes, mouth and cheeks
  // together when moving the face.
  s += Ellipse(230, 222, 18, 10, "fill='" + std::string(kPink) + "' fill-opacity='0.4'");
  s += Ellipse(420, 222, 18, 10, "fill='" + std::string(kPink) + "' fill-opacity='0.4'");
  // Four raindrops at x = 200, 280, 360 and 440, with every second one 36 px lower. The outline
  // uses relative curves, so the start point alone places a drop. The lowest ends at 346 + 26 =
  // 372, inside the 420 px canvas.
  for (int i = 0; i < 4; ++i) {
    const double x = 200 + i * 80, y = 310 + (i % 2) * 36;
    s += Path("M" + Num(x) + " " + Num(y) + " q12 18 0 26 q-12 -8 0 -26Z", Fill(kSky, 4));
  }
  return Doc(w, h, s);
}

// ---- The memory match. -----------------------------------------------------------------------

constexpr int kCardW = 410, kCardH = 563;

// The body shared by CardBack, CardFace and HelpCard. It returns bare shapes without a Doc around
// them, which is what lets HelpCard place it inside a scaled group. The card leaves 16 px free
// below but 10 px on the other sides.
std::string CardBase(const std::string& colour) {
  std::string s = Shadow(Rect(10, 10, kCardW - 20, kCardH - 26, 44, kShadowFill));
  s += Rect(10, 10, kCardW - 20, kCardH - 26, 44, Fill(colour));
  return s;
}

std::string CardBack() {
  std::string s = CardBase(kViolet);
  // The dashes are 2 px long, but round caps on an 8 px stroke add 4 px at both ends. They show as
  // 10 px beads with 10 px gaps, like a row of stitches.
  s += Rect(36, 36, kCardW - 72, kCardH - 78, 30,
            "fill='" + Lighten(kViolet, 0.25) +
                "' stroke='#FFFFFF' stroke-width='8' stroke-dasharray='2 18' "
                "stroke-linecap='round'");
  // Polka dots and a big heart in the middle.
  for (int row = 0; row < 6; ++row)
    for (int col = 0; col < 4; ++col) {
      // Odd rows shift by half a step of 42 px. Their fourth dot would land at 80 + 252 + 42 =
      // 374, on the inset panel's edge, so the check below drops it and odd rows hold three dots.
      const double x = 80 + col * 84 + (row % 2) * 42, y = 80 + row * 84;
      if (x > kCardW - 60) continue;
      s += Circle(x, y, 9, "fill='#FFFFFF' fill-opacity='0.35'");
    }
  // Both divisions are between integers: 563 / 2 gives 281, so the heart is centred on (205, 275).
  // Its two curves mirror each other around cx and meet at the notch, cy - 50, and the tip, cy +
  // 80.
  const double cx = kCardW / 2, cy = kCardH / 2 - 6;
  const std::string heart = "M" + Num(cx) + " " + Num(cy + 80) + " C" + Num(cx - 150) + " " +
                            Num(cy - 10) + " " + Num(cx - 80) + " " + Num(cy - 110) + " " +
                            Num(cx) + " " + Num(cy - 50) + " C" + Num(cx + 80) + " " +
                            Num(cy - 110) + " " + Num(cx + 150) + " " + Num(cy - 10) + " " +
                            Num(cx) + " " + Num(cy + 80) + " Z";
  s += Path(heart, Fill(kPink));
  s += Ellipse(cx - 48, cy - 48, 18, 10, "fill='#FFFFFF' fill-opacity='0.6'");
  return Doc(kCardW, kCardH, s);
}

// One row of the card table. The pointers are not owned, so they must refer to text that lives as
// long as the table, such as literals or palette constants.
struct CardStyle {
  const char* hair;
  const char* backdrop;
  const char* skin;
  // Picks the case in Hairstyle. Values 0 to 6 have their own case and anything else gets the big
  // bun.
  int shape;
};

// Face centre and radius on a card face.
constexpr double kFx = kCardW / 2, kFy = 300, kFr = 100;

std::string Face(const std::string& skin) {
  std::string s = Circle(kFx, kFy, kFr, Fill(skin));
  // The loop draws an eye, its glint and a cheek for both sides. Eye and cheek are mirrored
  // through dx, but the glint's + 4 is not, so both eyes catch the light on the same side.
  for (double dx : {-38.0, 38.0}) {
    s += Ellipse(kFx + dx, kFy + 6, 13, 17, "fill='" + std::string(kPlum) + "'");
    s += Circle(kFx + dx + 4, kFy - 1, 5, "fill='#FFFFFF'");
    s += Ellipse(kFx + dx * 1.45, kFy + 36, 16, 9,
                 "fill='" + std::string(kPink) + "' fill-opacity='0.45'");
  }
  // The ends sit at y = 344 and the control point at 364, so the smile itself dips to 354, halfway
  // between.
  s += Path(
      "M" + Num(kFx - 22) + " " + Num(kFy + 44) + " Q" + Num(kFx) + " " + Num(kFy + 64) + " " +
          Num(kFx + 22) + " " + Num(kFy + 44),
      "fill='none' stroke='" + std::string(kPlum) + "' stroke-width='7' stroke-linecap='round'");
  return s;
}

// The hair above the forehead, shared by most styles.
std::string Cap(const std::string& hair, double depth = 40) {
  // The outline goes over the top of the head and back along the hairline. A larger depth lifts
  // the hairline and bares more forehead: its middle is at 300 - 40 - 10 = 250 by default, 260 for
  // the curls and 240 for the spikes.
  return Path("M" + Num(kFx - kFr - 8) + " " + Num(kFy + 10) + " Q" + Num(kFx - kFr - 10) + " " +
                  Num(kFy - kFr - 40) + " " + Num(kFx) + " " + Num(kFy - kFr - 24) + " Q" +
                  Num(kFx + kFr + 10) + " " + Num(kFy - kFr - 40) + " " + Num(kFx + kFr + 8) + " " +
                  Num(kFy + 10) + " Q" + Num(kFx + 60) + " " + Num(kFy - depth) + " " + Num(kFx) +
                  " " + Num(kFy - depth - 10) + " Q" + Num(kFx - 60) + " " + Num(kFy - depth) +
                  " " + Num(kFx - kFr - 8) + " " + Num(kFy + 10) + " Z",
              Fill(hair));
}

// The rotation is about the ellipse's own centre. Without the x and y in the transform it would
// turn around the picture's origin and drift away from the hair.
std::string HairShine(double x, double y) {
  return Ellipse(
      x, y, 22, 9,
      "fill='#FFFFFF' fill-opacity='0.5' transform='rotate(-25 " + Num(x) + " " + Num(y) + ")'");
}

// Builds the whole head in layers: hair behind, Face, hair in front, then the shine. A style puts
// in behind what the face should cover and in front what should cover the face.
std::string Hairstyle(const CardStyle& c) {
  const std::string hair = c.hair;
  const std::string dark = Shade(hair, 0.85);
  std::string behind, front;
  switch (c.shape) {
    case 0:  // long and straight
      behind = Rect(kFx - kFr - 30, kFy - 60, 2 * kFr + 60, 250, 60, Fill(dark));
      front = Cap(hair);
      break;
    case 1:  // bob with a straight fringe
      behind = Ellipse(kFx, kFy + 10, kFr + 38, kFr + 30, Fill(dark));
      // The fringe is the straight edge at y = 264 between x = 295 and x = 115, cut by the two
      // line segments at the end of the path.
      front = Path("M" + Num(kFx - kFr - 14) + " " + Num(kFy - 10) + " Q" + Num(kFx - kFr) + " " +
                       Num(kFy - kFr - 50) + " " + Num(kFx) + " " + Num(kFy - kFr - 30) + " Q" +
                       Num(kFx + kFr) + " " + Num(kFy - kFr - 50) + " " + Num(kFx + kFr + 14) +
                       " " + Num(kFy - 10) + " L" + Num(kFx + kFr - 10) + " " + Num(kFy - 36) +
                       " L" + Num(kFx - kFr + 10) + " " + Num(kFy - 36) + " Z",
                   Fill(hair));
      break;
    case 2:  // curls all round
      // Eleven curls run from 0.95 to 2.05 pi. As y grows downwards, the middle one (i = 5, angle
      // 1.5 pi) is on top of the head at y = 192. They stand about 39 px apart with a radius of
      // 40, so they overlap without holes.
      for (int i = 0; i < 11; ++i) {
        const double a = kPi * (0.95 + 1.1 * i / 10.0);
        behind += Circle(kFx + (kFr + 14) * std::cos(a), kFy + 6 + (kFr + 14) * std::sin(a), 40,
                         Fill(hair));
      }
      for (double dy : {40.0, 90.0})
        for (double side : {-1.0, 1.0})
          behind += Circle(kFx + side * (kFr + 8), kFy + dy, 36, Fill(dark));
      front = Cap(hair, 30);
      break;
    case 3:  // side ponytail
      behind = Path("M" + Num(kFx + kFr - 10) + " " + Num(kFy - 60) + " Q" + Num(kFx + kFr + 110) +
                        " " + Num(kFy - 40) + " " + Num(kFx + kFr + 60) + " " + Num(kFy + 150) +
                        " Q" + Num(kFx + kFr + 10) + " " + Num(kFy + 40) + " " +
                        Num(kFx + kFr - 30) + " " + Num(kFy - 20) + " Z",
                    Fill(dark));
      // The hair tie is added after the cap so that it stays visible on top of it.
      front = Cap(hair) + Circle(kFx + kFr - 4, kFy - 56, 16, Fill(kPink, 5));
      break;
    case 4:  // two buns
      for (double side : {-1.0, 1.0})
        behind += Circle(kFx + side * 78, kFy - kFr - 16, 44, Fill(hair));
      front = Cap(hair);
      break;
    case 5:  // two braids
      // The links are 44 px apart and 52 px tall, so they overlap into a braid. Switching between
      // the two hair colours keeps them distinct.
      for (double side : {-1.0, 1.0})
        for (int i = 0; i < 4; ++i)
          behind +=
              Ellipse(kFx + side * (kFr + 6), kFy + 20 + i * 44, 28, 26, Fill(i % 2 ? dark : hair));
      front = Cap(hair);
      break;
    case 6:  // short and spiky
      // Spikes are centred 45 px apart on 60 px bases, so neighbours overlap by 15 px. Their
      // control points are at y = 110, but the tips reach only y = 175.
      for (int i = 0; i < 5; ++i) {
        const double x = kFx - 90 + i * 45;
        behind += Path("M" + Num(x - 30) + " " + Num(kFy - 60) + " Q" + Num(x) + " " +
                           Num(kFy - kFr - 90) + " " + Num(x + 30) + " " + Num(kFy - 60) + " Z",
                       Fill(hair));
      }
      front = Cap(hair, 50);
      break;
    default:  // one big bun on top
      behind = Circle(kFx, kFy - kFr - 50, 58, Fill(hair)) +
               Rect(kFx - 40, kFy - kFr - 14, 80, 22, 11, Fill(kMint, 5));
      front = Cap(hair);
      break;
  }
  return behind + Face(c.skin) + front + HairShine(kFx - 50, kFy - kFr + 6);
}

// The position in this table is the card number that RegisterMiniGames passes to MatchingCard, so
// reordering rows changes which picture a card gets. It needs at least kMatchingCardCount rows,
// and HelpCard shows row 0.
constexpr CardStyle kCardStyles[] = {
    {"#FF8FC0", kBlush, "#FFE3D1", 0}, {"#7A4B2A", kSkyPastel, "#F1C27D", 1},
    {"#B39DF7", kLemon, "#E0AC69", 2}, {"#FF9E3D", kMintPastel, "#FFDBC2", 3},
    {"#3C2A3E", kLilac, "#C68642", 4}, {"#FFC94D", kSkyPastel, "#F9D3B5", 5},
    {"#4FB3FF", kBlush, "#8D5524", 6}, {"#4DD6A6", kLemon, "#EAC19F", 7},
};

std::string CardFace(const CardStyle& c) {
  std::string s = CardBase(kWhite);
  // Nothing clips the hair to this backdrop, which ends at y = 493. The longest style ends at 490,
  // so longer hair would spill onto the card's white border.
  s += Rect(30, 30, kCardW - 60, kCardH - 100, 30, "fill='" + std::string(c.backdrop) + "'");
  s += Hairstyle(c);
  return Doc(kCardW, kCardH, s);
}

std::string Digit(int d) {
  const double w = 120, h = 160;
  // The stroke is 10 px wide, but paint-order puts it under the fill, so just its outer half shows
  // and the numeral keeps its full weight. The y value is the text's baseline, not its middle.
  std::string s = "<text x='" + Num(w / 2) + "' y='132' text-anchor='middle' " +
                  std::string(kFont) + " font-size='150' fill='#FFFFFF' stroke='" +
                  std::string(kPlum) +
                  "' stroke-width='10' paint-order='stroke' stroke-linejoin='round'>" +
                  std::to_string(d) + "</text>";
  return Doc(w, h, s);
}

std::string ClockBack() {
  const double w = 300, h = 190;
  std::string s = Shadow(Rect(8, 8, w - 16, h - 22, 60, kShadowFill));
  s += Rect(8, 8, w - 16, h - 22, 60, Fill(kSunflower));
  s += Rect(28, 24, w - 56, 26, 13, "fill='#FFFFFF' fill-opacity='0.45'");
  return Doc(w, h, s);
}

std::string Table() {
  // The stripes below lean 0.6 * 1920 = 1152 px to the right on their way down, which is why their
  // loop starts at negative values: the one starting at x = -1120 reaches the bottom at x = 32.
  const double w = 1080, h = 1920;
  std::string s = Rect(0, 0, w, h, 0, "fill='" + std::string(kLilac) + "'");
  // Soft diagonal stripes and a few hearts on the wall.
  for (int i = -10; i < 20; ++i)
    s += Path("M" + Num(i * 140) + " 0 l" + Num(h * 0.6) + " " + Num(h) + " l60 0 l" +
                  Num(-h * 0.6) + " " + Num(-h) + " Z",
              "fill='#FFFFFF' fill-opacity='0.25'");
  s += Rect(60, 330, w - 120, 1500, 80,
            "fill='" + Lighten(kViolet, 0.72) + "' stroke='" + std::string(kPlum) +
                "' stroke-width='6' stroke-opacity='0.35'");
  s += Rect(90, 360, w - 180, 40, 20, "fill='#FFFFFF' fill-opacity='0.4'");
  return Doc(w, h, s);
}

std::string Glow() {
  const double w = 460, h = 620;
  // Both stops use the same gold and differ in opacity alone, so the glow fades out without
  // changing colour. The id must match the url in the ellipse's fill.
  const std::string defs = RadialGradient("g", kGold, 0.95, kGold, 0.0, 0.5);
  return Doc(w, h, Ellipse(w / 2, h / 2, w / 2, h / 2, "fill='url(#g)'"), defs);
}

// The help card: two face-down cards, the same face turned up on both, a hand tapping.
std::string HelpCard() {
  const double w = 700, h = 560;
  std::string s = Shadow(Rect(10, 10, w - 20, h - 30, 60, kShadowFill));
  s += Rect(10, 10, w - 20, h - 30, 60, Fill(kWhite));
  s += Rect(10, 10, w - 20, 90, 60, "fill='" + std::string(kViolet) + "'");
  // A square strip over the lower part of the rounded header. It straightens the header's bottom
  // corners while the top ones stay round.
  s += Rect(10, 60, w - 20, 50, 0, "fill='" + std::string(kViolet) + "'");
  // The outline is drawn again because the header has just been painted over the upper part of the
  // first one.
  s += Rect(10, 10, w - 20, h - 30, 60,
            "fill='none' stroke='" + std::string(kPlum) + "' stroke-width='6'");
  for (int i = 0; i < 2; ++i) {
    const double x = 150 + i * 260;
    // Uses the card's parts instead of CardFace, which returns a complete document. At scale 0.42
    // a card is about 172 px wide, so the two span 150 to 322 and 410 to 582.
    s += Group(
        "translate(" + Num(x) + " 150) scale(0.42)",
        CardBase(kWhite) +
            Rect(30, 30, kCardW - 60, kCardH - 100, 30, "fill='" + std::string(kBlush) + "'") +
            Hairstyle(kCardStyles[0]));
  }
  // Together with the bar below it, this makes an equals sign in the gap between the two cards.
  s += Path("M330 300 L370 300", "fill='none' stroke='" + std::string(kPink) +
                                     "' stroke-width='12' stroke-linecap='round'");
  s += Path("M330 330 L370 330", "fill='none' stroke='" + std::string(kPink) +
                                     "' stroke-width='12' stroke-linecap='round'");
  return Doc(w, h, s);
}

// The picture puzzle's board: a wooden-looking tray with nine soft cells for the silhouettes.
std::string PuzzleBoard() {
  const double w = 960, h = 960;
  std::string s = Shadow(Rect(10, 10, w - 20, h - 26, 70, kShadowFill));
  s += Rect(10, 10, w - 20, h - 26, 70, Fill(kSunflower));
  s += Rect(40, 40, w - 80, h - 86, 50, "fill='" + std::string(kLemon) + "'");
  // The cells are 20 px apart in both directions: 260 px wide every 280 px, and 252 px tall every
  // 272 px.
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col)
      s += Rect(70 + col * 280, 66 + row * 272, 260, 252, 40,
                "fill='#FFFFFF' stroke='" + Shade(kSunflower, 0.85) + "' stroke-width='6'");
  return Doc(w, h, s);
}

// The width and height given to AddSvg repeat the size each drawing uses for itself, including the
// first argument of FilledButton. Keep the pairs equal when resizing.
void RegisterMiniGames(Registry& r) {
  r.AddSvg(P(paths::kMiniGameReplay), 160, 160, art::FilledButton(160, kMint, ReplayIcon()));
  r.AddSvg(P(paths::kMiniGameDone), 160, 160, art::FilledButton(160, kPink, DoneIcon()));
  r.AddSvg(P(paths::kMiniGameHelp), 130, 130, art::FilledButton(130, kSky, HelpIcon()));
  r.AddSvg(P(paths::kMiniGameWin), 640, 420, WinBanner());
  r.AddSvg(P(paths::kMiniGameLose), 640, 420, LoseBanner());

  r.AddSvg(P(paths::kMatchingTable), 1080, 1920, Table());
  r.AddSvg(P(paths::kMatchingCardBack), kCardW, kCardH, CardBack());
  for (int i = 0; i < paths::kMatchingCardCount; ++i)
    r.AddSvg(P(paths::MatchingCard(i)), kCardW, kCardH, CardFace(kCardStyles[i]));
  for (int d = 0; d < 10; ++d) r.AddSvg(P(paths::MatchingDigit(d)), 120, 160, Digit(d));
  r.AddSvg(P(paths::kMatchingClock), 300, 190, ClockBack());
  r.AddSvg(P(paths::kMatchingGlow), 460, 620, Glow());
  r.AddSvg(P(paths::kMatchingHelp), 700, 560, HelpCard());
  r.AddSvg(P(paths::kPuzzleBoard), 960, 960, PuzzleBoard());
}

}  // namespace

CONTENTGEN_FAMILY(minigames, "1", RegisterMiniGames);

}  // namespace contentgen
