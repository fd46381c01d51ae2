// Full-screen pictures: the title screen and its title, the character choice, the clean and cut
// rooms, the dressing room, the shower head, and the house ads of our local ad network (our own
// made-up games). Backgrounds keep the middle calm where the character stands (head near y = 670 px
// from the top, body below) and put their detail at the sides, the top and the floor.
#include <cmath>
#include <string>

#include "../output.h"
#include "../svg.h"
#include "content_paths.h"

namespace contentgen {

namespace {

using namespace svg;
namespace paths = salon::content;

// Size of every full-screen picture. Many coordinates below are plain numbers that assume it (540
// is the middle, 1080 the right edge), and RegisterScenes repeats 1080 and 1920, so changing these
// two alone is not enough.
constexpr double kW = 1080, kH = 1920;
// A ready-made piece of SVG attributes that Title and HouseAd splice into a text tag. Its values
// use single quotes, like the rest of the markup here.
constexpr const char* kFont = "font-family='Quicksand' font-weight='bold'";

// For the plain path constants. The numbered house ad paths get their ".png" added where they are
// registered.
std::string P(const char* path) {
  return std::string(path) + ".png";
}

// x, y is the centre of the left puff, not of the cloud: the shape runs from x - 40s to x + 135s
// and from y - 70s to y + 40s. The opacity sits on the group, so the overlapping white shapes fade
// as one and their overlaps do not show.
std::string Cloud(double x, double y, double s, double opacity = 0.9) {
  return "<g opacity='" + Num(opacity) + "'>" + Circle(x, y, 40 * s, "fill='#FFFFFF'") +
         Circle(x + 45 * s, y - 18 * s, 52 * s, "fill='#FFFFFF'") +
         Circle(x + 95 * s, y, 40 * s, "fill='#FFFFFF'") +
         Rect(x, y - 10 * s, 95 * s, 50 * s, 25 * s, "fill='#FFFFFF'") + "</g>";
}

// Scatters four-pointed stars from its own small number generator, so the same seed draws the same
// picture on every run. Each star takes its numbers in the order x, y, size; an extra draw in
// between would move all the stars after it.
std::string Sparkles(unsigned seed, int count, double y0, double y1, const std::string& colour,
                     double opacity) {
  std::string s;
  unsigned state = seed;
  auto next = [&] {
    state = state * 1664525u + 1013904223u;
    // Drops the low 8 bits, the least random ones in this kind of generator, and divides the
    // remaining 24 by 2^24, which gives a value from 0 up to but not including 1.
    return (state >> 8) / 16777216.0;
  };
  // Stars that fall strictly between 300 and 780 are pushed 240 px outwards rather than drawn
  // again, so the count stays exact: x = 310 becomes 70, x = 540 becomes 780. The moved stars land
  // between 60 and 300 or between 780 and 1020.
  for (int i = 0; i < count; ++i) {
    double x = next() * kW;
    // Away from the middle, where the character is.
    if (x > 300 && x < 780) x = x < 540 ? x - 240 : x + 240;
    const double y = y0 + next() * (y1 - y0);
    const double r = 10 + next() * 16;
    s += Path(StarPath(x, y, r, r * 0.3, 4),
              "fill='" + colour + "' fill-opacity='" + Num(opacity) + "'");
  }
  return s;
}

// x is the middle of the pot and y lies near its rim; the pot's foot is at y + 80s. Each leaf is
// an upright ellipse whose lower tip is at y - 20s, the point it is turned about, so all five fan
// out from one spot. The pot comes after them to cover that spot.
std::string Plant(double x, double y, double s) {
  std::string leaves;
  const double angles[5] = {-50, -25, 0, 25, 50};
  for (double a : angles) {
    leaves +=
        Group("rotate(" + Num(a) + " " + Num(x) + " " + Num(y - 20 * s) + ")",
              Ellipse(x, y - 80 * s, 22 * s, 60 * s, Fill(a == 0 ? kMint : Shade(kMint, 0.88))));
  }
  return leaves +
         Path("M" + Num(x - 60 * s) + " " + Num(y - 20 * s) + " H" + Num(x + 60 * s) + " L" +
                  Num(x + 45 * s) + " " + Num(y + 80 * s) + " H" + Num(x - 45 * s) + " Z",
              Fill(kCoral)) +
         Rect(x - 66 * s, y - 30 * s, 132 * s, 26 * s, 12 * s, Fill(Shade(kCoral, 0.9)));
}

// x is the middle and y the foot, so a bottle stands on a shelf when it gets the shelf's own y.
// The whole bottle is 92s tall.
std::string Bottle(double x, double y, double s, const std::string& colour) {
  return Rect(x - 20 * s, y - 70 * s, 40 * s, 70 * s, 14 * s, Fill(colour)) +
         Rect(x - 9 * s, y - 92 * s, 18 * s, 24 * s, 5 * s, Fill("#FFFFFF")) +
         Rect(x - 13 * s, y - 50 * s, 26 * s, 22 * s, 6 * s, "fill='#FFFFFF' fill-opacity='0.7'");
}

// Fills from top down past the canvas edge, with 10 px to spare at the sides and the bottom.
// Anything meant to stand on the floor has to be added after this call, or the floor paints over
// it.
std::string Floor(double top, const std::string& a, const std::string& b, bool checker) {
  std::string s = Rect(-10, top, kW + 20, kH - top + 10, 0, "fill='" + a + "'");
  if (checker) {
    for (int row = 0; row < 8; ++row) {
      for (int col = 0; col < 10; ++col) {
        if ((row + col) % 2) s += Rect(col * 120, top + row * 100, 120, 100, 0, "fill='" + b + "'");
      }
    }
  } else {
    for (int row = 0; row < 8; ++row) {
      s += Rect(-10, top + row * 70, kW + 20, 6, 0, "fill='" + b + "'");
      for (int k = 0; k < 4; ++k) {
        // Odd rows shift their joints by half a plank: 0, 300, 600, 900 in one row and 150, 450,
        // 750, 1050 in the next.
        const double x = (k * 300 + (row % 2) * 150);
        s += Rect(x, top + row * 70, 6, 70, 0, "fill='" + b + "'");
      }
    }
  }
  // A strip from 8 px above the floor's top to 10 px below it goes on last, covering the seam
  // between wall and floor and the first line of the pattern.
  return s + Rect(-10, top - 8, kW + 20, 18, 0, "fill='" + Shade(a, 0.9) + "'");
}

// x, y is the top left corner, so y is also the surface that things stand on.
std::string Shelf(double x, double y, double w, const std::string& colour) {
  return Rect(x, y, w, 22, 11, Fill(colour));
}

std::string Title() {
  // The game's own title lettering, each letter its own accent, on a soft white ribbon.
  const double w = 900, h = 420;
  std::string s =
      Rect(30, 70, w - 60, 300, 150,
           "fill='" + std::string(kPlum) + "' opacity='0.2' transform='translate(0 8)'");
  s += Rect(30, 70, w - 60, 300, 150, Fill("#FFFFFF"));
  // One colour for each of the nine letters of the two words. The % 9 in the lambda below has to
  // match the length of this list.
  const char* colours[] = {kPink,  kSunflower, kMint,      kSky, kViolet,
                           kCoral, kPink,      kSunflower, kMint};
  const std::string word1 = "Hair", word2 = "Salon";
  // Each letter is a tspan inside one text element, so the word is still centred as a whole on w /
  // 2. The outline is painted before the fill, leaving only its outer half, 7 of 14 px, around the
  // letters. Letters are cut out byte by byte, so the words must stay plain ASCII.
  auto letters = [&](const std::string& word, double y, double size, int colourOffset) {
    std::string t = "<text x='" + Num(w / 2) + "' y='" + Num(y) + "' text-anchor='middle' " +
                    kFont + " font-size='" + Num(size) + "' stroke='" + kPlum +
                    "' stroke-width='14' stroke-linejoin='round' paint-order='stroke'>";
    for (size_t i = 0; i < word.size(); ++i) {
      t += "<tspan fill='" + std::string(colours[(i + colourOffset) % 9]) + "'>" +
           word.substr(i, 1) + "</tspan>";
    }
    return t + "</text>";
  };
  s += letters(word1, 200, 150, 0);
  // Offset 4 continues the colours where the four letters of the first word stopped: "S" takes
  // entry 4 and "n" entry 8.
  s += letters(word2, 330, 140, 4);
  s += Path(StarPath(96, 96, 40, 14, 4), Fill(kSunflower, 5));
  s += Path(StarPath(w - 96, 330, 34, 12, 4), Fill(kSky, 5));
  s += Path("M" + Num(w - 150) + " 70 C" + Num(w - 170) + " 40 " + Num(w - 120) + " 30 " +
                Num(w - 120) + " 60 C" + Num(w - 120) + " 30 " + Num(w - 70) + " 40 " +
                Num(w - 90) + " 70 L" + Num(w - 120) + " 100 Z",
            Fill(kPink, 5));
  return Doc(w, h, s);
}

// Paints from back to front: sky, sun, clouds, house, floor, plants, sparkles. The names sky and
// sun in the url() fills must match the gradients defined at the end.
std::string HomeBackground() {
  std::string s = Rect(0, 0, kW, kH, 0, "fill='url(#sky)'");
  s += Circle(880, 200, 150, "fill='url(#sun)'");
  s += Cloud(80, 180, 1.3) + Cloud(700, 420, 1.0) + Cloud(420, 90, 0.8, 0.7);
  // The salon front: wall, scalloped striped awning, two windows, a door behind the play button.
  const double wallTop = 820;
  // The wall is 900 px high, from 820 to 1720, which is where the floor starts. The door further
  // down ends there too (1180 + 540), so these numbers move together.
  s += Rect(60, wallTop, kW - 120, 900, 30, Fill(kLemon));
  s += Rect(60, wallTop, kW - 120, 60, 0, "fill='" + Shade(kLemon, 0.93) + "'");
  std::string awning;
  // Nine stripes of 111.1 px fill the span from 40 to 1040. The circle under each stripe has its
  // centre on the stripe's lower edge, so its bottom half hangs down as the scallop. With an odd
  // number of stripes both ends are pink.
  for (int i = 0; i < 9; ++i) {
    const double x = 40 + i * 111.1;
    awning += Rect(x, wallTop - 120, 111.1, 120, 0,
                   "fill='" + std::string(i % 2 ? "#FFFFFF" : kPink) + "'");
    awning +=
        Circle(x + 55.5, wallTop, 55.5, "fill='" + std::string(i % 2 ? "#FFFFFF" : kPink) + "'");
  }
  s += awning;
  s += Path("M40 " + Num(wallTop - 120) + " H" + Num(kW - 40),
            "stroke='" + std::string(kPlum) + "' stroke-width='6'");
  s += Rect(30, wallTop - 150, kW - 60, 40, 20, Fill(kViolet));
  for (double x : {110.0, 730.0}) {
    s += Rect(x, 1000, 240, 300, 40, Fill(kSkyPastel));
    s += Path("M" + Num(x + 40) + " 1260 L" + Num(x + 120) + " 1060",
              "stroke='#FFFFFF' stroke-width='22' stroke-linecap='round' opacity='0.8'");
    // The sill is 14 px wider than the 240 px window on each side and overlaps its lower edge at
    // 1300 by 4 px, so no gap shows.
    s += Rect(x - 14, 1296, 268, 26, 13, Fill(kCoral));
  }
  s += Rect(400, 1180, 280, 540, 140, Fill(Lighten(kViolet, 0.5)));
  s += Circle(620, 1460, 14, Fill(kSunflower, 4));
  s += Floor(1720, "#F7D9E3", "#F2C6D6", false);
  s += Plant(150, 1700, 1.1) + Plant(930, 1700, 1.1);
  s += Sparkles(7, 14, 60, 760, "#FFFFFF", 0.9);
  const std::string defs = LinearGradient("sky", kLilac, kBlush) +
                           RadialGradient("sun", "#FFF3C4", 1, kSunflower, 0, 0.4);
  return Doc(kW, kH, s, defs);
}

std::string Bunting(double y) {
  std::string s = Path("M0 " + Num(y) + " Q540 " + Num(y + 90) + " 1080 " + Num(y),
                       "fill='none' stroke='" + std::string(kPlum) + "' stroke-width='6'");
  const char* colours[] = {kPink, kSunflower, kMint, kSky, kViolet};
  // Flag centres run from 45 to 1035, evenly about the middle. They are 99 px apart and 72 px
  // wide, which leaves 27 px of rope between neighbours.
  for (int i = 0; i < 11; ++i) {
    const double x = 45 + i * 99;
    const double t = x / kW;
    const double cy = y + 4 * 45 * t * (1 - t) * 2;  // follows the rope's curve
    s += Path("M" + Num(x - 36) + " " + Num(cy) + " L" + Num(x + 36) + " " + Num(cy) + " L" +
                  Num(x) + " " + Num(cy + 80) + " Z",
              Fill(colours[i % 5]));
  }
  return s;
}

std::string ChooseCharBackground() {
  std::string s = Rect(0, 0, kW, kH, 0, "fill='url(#bg)'");
  s += Rect(0, 0, kW, kH, 0, "fill='url(#dots)'");
  s += Bunting(120);
  // A round stage the characters stand on.
  s += Ellipse(540, 1640, 620, 200, Fill(Shade(kViolet, 0.95)));
  // The same oval, slightly smaller and 20 px higher than the one before it, whose lower part
  // stays visible as the edge of the stage.
  s += Ellipse(540, 1620, 600, 180, Fill(Lighten(kViolet, 0.55)));
  s += Ellipse(540, 1620, 470, 120, "fill='#FFFFFF' fill-opacity='0.35'");
  s += Sparkles(11, 12, 260, 1400, "#FFFFFF", 0.85);
  // The dot pattern repeats every 120 px in canvas units, so the canvas holds exactly 9 by 16
  // tiles and no dot is cut at an edge. Two dots on the tile's diagonal give staggered rows.
  const std::string defs = LinearGradient("bg", kLilac, kSkyPastel) +
                           "<pattern id='dots' width='120' height='120' "
                           "patternUnits='userSpaceOnUse'><circle cx='30' cy='30' r='10' "
                           "fill='#FFFFFF' fill-opacity='0.55'/><circle cx='90' cy='90' r='10' "
                           "fill='#FFFFFF' fill-opacity='0.55'/></pattern>";
  return Doc(kW, kH, s, defs);
}

// The shadow is the card's own shape moved 8 px down, ending at 430 within the 440 px height. The
// coloured panel stops at 358 and the card at 422, which leaves a white strip along the bottom.
std::string ChooseCharCard() {
  const double w = 320, h = 440;
  std::string s =
      Rect(12, 18, w - 24, h - 28, 44, "fill='" + std::string(kPlum) + "' opacity='0.2'");
  s += Rect(12, 10, w - 24, h - 28, 44, Fill("#FFFFFF"));
  s += Rect(30, 28, w - 60, h - 110, 30, "fill='url(#card)'");
  s += Ellipse(w / 2, h - 110, 100, 22, "fill='" + std::string(kPlum) + "' opacity='0.12'");
  return Doc(w, h, s, LinearGradient("card", kSkyPastel, kBlush));
}

// x, y is the centre of the body, whose lowest point is y + 40s; the head is on the left. On the
// shelf at 640, a duck at y = 600 with s = 0.8 reaches down to 632.
std::string RubberDuck(double x, double y, double s) {
  std::string d = Ellipse(x, y, 62 * s, 40 * s, Fill(kSunflower));
  d += Path("M" + Num(x + 40 * s) + " " + Num(y - 20 * s) + " q30 -20 30 10", Fill(kSunflower));
  d += Circle(x - 34 * s, y - 46 * s, 32 * s, Fill(kSunflower));
  d += Path("M" + Num(x - 64 * s) + " " + Num(y - 48 * s) + " q-26 4 -28 12 q14 8 30 0 Z",
            Fill(kCoral, 5));
  d += Circle(x - 42 * s, y - 54 * s, 6 * s, "fill='" + std::string(kPlum) + "'");
  d += Circle(x - 40 * s, y - 56 * s, 2 * s, "fill='#FFFFFF'");
  d += Path("M" + Num(x - 10 * s) + " " + Num(y - 4 * s) + " q24 18 46 -4",
            "fill='none' stroke='" + Shade(kSunflower, 0.8) +
                "' stroke-width='6' stroke-linecap='round'");
  d += Circle(x - 18 * s, y - 36 * s, 9 * s,
              "fill='" + std::string(kPink) + "' fill-opacity='0.45'");
  return d;
}

std::string CleanRoom() {
  std::string s = Rect(0, 0, kW, kH, 0, "fill='" + std::string(kMintPastel) + "'");
  // Tiles, fading out towards the middle so the character stands on a calm wall.
  for (int row = 0; row < 16; ++row) {
    // Each tile is 108 by 88 in a cell of 120 by 100, so the wall shows through as 12 px joints.
    // The rows reach 1600; the floor laid later at 1420 hides the lowest ones.
    for (int col = 0; col < 9; ++col) {
      s += Rect(col * 120 + 6, row * 100 + 6, 108, 88, 16, "fill='#FFFFFF' fill-opacity='0.45'");
    }
  }
  // Covers the tiles with the wall's own colour, solid in the middle and clear at the rim. It must
  // come after the tiles and before the window and the shelves, which would otherwise fade as
  // well.
  s += Rect(0, 0, kW, kH, 0, "fill='url(#calm)'");
  // A wave of blue tiles along the wall.
  s += Rect(0, 1290, kW, 40, 0, "fill='" + std::string(kSky) + "' fill-opacity='0.5'");
  // Left: a round window with bubbles; right: a shelf with bottles and a rolled towel.
  s += Circle(150, 420, 110, Fill(kSkyPastel));
  s += Path("M150 310 V530 M40 420 H260", "stroke='#FFFFFF' stroke-width='14'");
  // Draws the rim a second time because the window bars reach right to the edge of the circle (420
  // - 110 = 310) and would lie on top of it.
  s += Circle(150, 420, 110, "fill='none' stroke='" + std::string(kPlum) + "' stroke-width='6'");
  s += Shelf(50, 640, 200, "#E8C3A0") + RubberDuck(150, 600, 0.8);
  s += Shelf(820, 560, 230, "#E8C3A0");
  s +=
      Bottle(870, 560, 1, kPink) + Bottle(940, 560, 0.8, kSky) + Bottle(1005, 560, 0.9, kSunflower);
  s += Shelf(830, 860, 220, "#E8C3A0");
  // The towel roll is 80 px high and ends at 860, the top of its shelf. The lighter circle is
  // centred on its right end and shows the rolled side.
  s += Rect(850, 780, 170, 80, 40, Fill(kPink)) + Circle(1020, 820, 40, Fill(Lighten(kPink, 0.4)));
  // The first entry names std::pair so that the compiler can work out the list's type; the bare
  // braces after it rely on that.
  for (const auto& b : {std::pair{90.0, 900.0}, {180.0, 1040.0}, {960.0, 1120.0}, {70.0, 1180.0}}) {
    s += Circle(b.first, b.second, 28,
                "fill='#FFFFFF' fill-opacity='0.6' stroke='#FFFFFF' stroke-width='5'");
  }
  s += Floor(1420, "#CFEFF7", "#B8E3EF", true);
  s += Rect(0, 0, kW, 110, 0, "fill='" + Shade(kMintPastel, 0.95) + "'");
  // The gradient is measured against the shape it fills, here the whole canvas, so it becomes an
  // ellipse around (540, 806) with radii 540 and 960. Up to 30 percent of that, about 162 by 288
  // px, it hides the tiles completely, then it thins out to nothing.
  const std::string defs =
      "<radialGradient id='calm' cx='0.5' cy='0.42' r='0.5'><stop offset='0.3' stop-color='" +
      std::string(kMintPastel) + "' stop-opacity='1'/><stop offset='1' stop-color='" + kMintPastel +
      "' stop-opacity='0'/></radialGradient>";
  return Doc(kW, kH, s, defs);
}

std::string CutRoom() {
  std::string s = Rect(0, 0, kW, kH, 0, "fill='" + std::string(kBlush) + "'");
  for (int i = 0; i < 12; ++i)
    s += Rect(i * 96, 0, 48, kH, 0, "fill='#FFFFFF' fill-opacity='0.35'");
  // The salon mirror with its round bulbs, behind the character.
  s += Rect(190, 210, 700, 1000, 350, Fill("#F6D7A8"));
  // The larger frame behind stays visible as a border of 40 px all round.
  s += Rect(230, 250, 620, 920, 310, Fill("url(#glass)"));
  s += Path("M330 420 L470 300 M320 520 L520 340",
            "stroke='#FFFFFF' stroke-width='24' stroke-linecap='round' opacity='0.6'");
  for (int i = 0; i < 12; ++i) {
    // Spreads twelve bulbs over the upper arc of the frame, from 9 to 171 degrees. Both terms are
    // subtracted: for cosine this starts the row at the left, for sine it lifts the bulbs, as y
    // grows downwards. The first lands near (180, 502), and the highest two are close to y = 193.
    const double a = 3.14159265 * (0.05 + 0.9 * i / 11.0);
    const double x = 540 - std::cos(a) * 365, y = 560 - std::sin(a) * 370;
    s += Circle(x, y, 24, Fill("#FFF6C8", 5));
  }
  // Side shelves with products and a plant.
  s +=
      Shelf(20, 700, 150, "#D9A77C") + Bottle(60, 700, 0.8, kViolet) + Bottle(125, 700, 0.7, kMint);
  s += Shelf(910, 760, 150, "#D9A77C") + Bottle(950, 760, 0.8, kSky) +
       Bottle(1015, 760, 0.75, kCoral);
  s += Plant(100, 1390, 0.9);
  s += Floor(1460, "#F3C9A5", "#E7B48C", false);
  s += Rect(0, 0, kW, 110, 0, "fill='" + Shade(kBlush, 0.96) + "'");
  return Doc(kW, kH, s, LinearGradient("glass", "#EAF6FF", "#CFE8FA"));
}

// A hanging garment on a rail: a hanger hook, the shoulders and a skirt or shirt body.
std::string Garment(double x, double y, double s, const std::string& colour, bool dress) {
  // x, y is where the hook meets the clothes. The hook is drawn in fixed pixels whatever s is, so
  // its top is 22 px above y: a garment at y = 450 reaches 428, on the rail that spans 420 to 436.
  std::string g = Path("M" + Num(x) + " " + Num(y) + " q0 -22 16 -22 q14 0 14 14",
                       "fill='none' stroke='" + std::string(kPlum) +
                           "' stroke-width='6' "
                           "stroke-linecap='round'");
  // Half of the widest part is 0.95w, so at s = 0.8 a garment is about 106 px across (w = 56). Its
  // body ends at y + 152 as a dress and y + 104 as a shirt.
  const double w = 70 * s, h = (dress ? 190 : 130) * s;
  std::string body;
  if (dress) {
    // Narrow shoulders, a waist of 0.3w to each side at 70s, then a wide hem. The hem's control
    // point lies 24s lower than its ends, so the curve sags by half of that, 12s.
    body = "M" + Num(x - w * 0.45) + " " + Num(y + 10 * s) + " L" + Num(x + w * 0.45) + " " +
           Num(y + 10 * s) + " L" + Num(x + w * 0.3) + " " + Num(y + 70 * s) + " L" +
           Num(x + w * 0.95) + " " + Num(y + h) + " Q" + Num(x) + " " + Num(y + h + 24 * s) + " " +
           Num(x - w * 0.95) + " " + Num(y + h) + " L" + Num(x - w * 0.3) + " " + Num(y + 70 * s) +
           " Z";
  } else {
    // Goes round clockwise from the left shoulder: out to the sleeve end at 0.95w, back in to the
    // armpit at 0.62w, then almost straight down to the hem.
    body = "M" + Num(x - w * 0.5) + " " + Num(y + 10 * s) + " L" + Num(x + w * 0.5) + " " +
           Num(y + 10 * s) + " L" + Num(x + w * 0.95) + " " + Num(y + 55 * s) + " L" +
           Num(x + w * 0.62) + " " + Num(y + 72 * s) + " L" + Num(x + w * 0.6) + " " + Num(y + h) +
           " L" + Num(x - w * 0.6) + " " + Num(y + h) + " L" + Num(x - w * 0.62) + " " +
           Num(y + 72 * s) + " L" + Num(x - w * 0.95) + " " + Num(y + 55 * s) + " Z";
  }
  g += Path(body, Fill(colour));
  g += Ellipse(x - w * 0.25, y + 50 * s, 10 * s, 22 * s, "fill='#FFFFFF' opacity='0.55'");
  return g;
}

// A round hat box with a ribbon.
std::string HatBox(double x, double y, double w, double h, const std::string& colour,
                   const std::string& ribbon) {
  // x is the left side and y the bottom. The lid starts 10 px above the box, so another box stands
  // on it when its y is this y - h - 10: in DressingRoom the lower box has 1250 - 120 - 10 = 1120,
  // the y of the upper one.
  std::string b = Rect(x, y - h, w, h, 18, Fill(colour));
  b += Rect(x - 8, y - h - 10, w + 16, 34, 14, Fill(Shade(colour, 0.9)));
  // The ribbon starts at the top of the lid and runs to the foot of the box, so it has to be added
  // after both.
  b += Rect(x + w / 2 - 10, y - h - 10, 20, h + 10, 0, "fill='" + ribbon + "'");
  b += Circle(x + w / 2 - 16, y - h - 16, 14, Fill(ribbon, 5));
  b += Circle(x + w / 2 + 16, y - h - 16, 14, Fill(ribbon, 5));
  return b;
}

// The dressing room: lilac striped walls, a wardrobe rail with clothes on the left, an oval
// mirror behind the character, hat boxes and a plant on the right, a rug on the wooden floor.
std::string DressingRoom() {
  std::string s = Rect(0, 0, kW, kH, 0, "fill='" + std::string(kLilac) + "'");
  for (int i = 0; i < 12; ++i)
    s += Rect(i * 96 + 24, 0, 48, kH, 0, "fill='#FFFFFF' fill-opacity='0.4'");
  // Garland of little hearts under the top band.
  for (int i = 0; i < 9; ++i) {
    // Every second heart hangs 22 px lower, which gives the garland its zigzag.
    const double x = 70 + i * 118, y = 170 + (i % 2) * 22;
    s += Path("M" + Num(x) + " " + Num(y + 16) + " c-26 -18 -20 -40 0 -28 c20 -12 26 10 0 28 z",
              Fill(i % 2 ? kPink : kViolet, 4));
  }
  s += Path("M0 150 Q270 215 540 165 T1080 160",
            "fill='none' stroke='" + std::string(kPlum) + "' stroke-width='4' opacity='0.5'");
  // The mirror: a tall oval with a golden frame and a glint.
  s += Ellipse(540, 690, 330, 470, Fill("#F6D7A8"));
  // Leaves 40 px of the golden oval showing all round as the frame.
  s += Ellipse(540, 690, 290, 430, Fill("url(#mirror)"));
  s += Path("M360 500 Q400 380 480 330",
            "fill='none' stroke='#FFFFFF' stroke-width='26' stroke-linecap='round' opacity='0.55'");
  s += Circle(540, 225, 26, Fill(kPink, 5));
  // The wardrobe rail on the left with three garments.
  s += Rect(10, 420, 180, 16, 8, Fill("#D9A77C", 5));
  s += Garment(50, 450, 0.8, kPink, true) + Garment(118, 455, 0.8, kSky, false) +
       Garment(172, 450, 0.7, kSunflower, true);
  // Hat boxes stacked on the right, a plant on the floor.
  s += HatBox(900, 1250, 150, 120, kMint, kPink) + HatBox(920, 1120, 110, 90, kSky, kSunflower);
  s += Floor(1290, "#F0D2B4", "#E3BD98", false);
  s += Plant(110, 1330, 0.9);
  // A round rug where the character stands.
  s += Ellipse(540, 1320, 380, 80, Fill(Lighten(kPink, 0.55)));
  s += Ellipse(540, 1320, 310, 56, "fill='none' stroke='#FFFFFF' stroke-width='10' opacity='0.7'");
  s += Rect(0, 0, kW, 110, 0, "fill='" + Shade(kLilac, 0.96) + "'");
  return Doc(kW, kH, s, LinearGradient("mirror", "#EEF7FF", "#D4E9F8"));
}

std::string ShowerHead() {
  // Hangs from the top edge; the water comes out of the face at the bottom.
  const double w = 360, h = 320;
  // The pipe is stroked twice, 40 px in the outline colour and then 26 px in light grey, which
  // leaves a 7 px outline on each side. It starts at y = 0 so that it meets the top edge, and the
  // dome drawn next covers its lower end.
  std::string s = Path(
      "M180 0 V90", "stroke='" + std::string(kPlum) + "' stroke-width='40' stroke-linecap='round'");
  s += Path("M180 0 V90", "stroke='#E6E9F2' stroke-width='26' stroke-linecap='round'");
  s += Path("M60 240 Q60 90 180 90 Q300 90 300 240 Z", Fill(kSky));
  s += Path("M100 170 Q120 120 170 112",
            "fill='none' stroke='#FFFFFF' stroke-width='16' stroke-linecap='round' opacity='0.6'");
  s += Rect(40, 228, 280, 44, 22, Fill(Shade(kSky, 0.85)));
  // Six holes from x = 80 to 280, centred on 180 like the pipe and the plate they sit on.
  for (int i = 0; i < 6; ++i) s += Circle(80 + i * 40, 250, 7, "fill='#FFFFFF'");
  return Doc(w, h, s);
}

// The name is both the text on the ad and the measure for its font size. It goes into the markup
// unescaped, so it must not contain & or <. The two colours are the ends of the background
// gradient.
struct HouseAdArt {
  const char* name;
  const char* top;
  const char* bottom;
};

// x, y is the middle of the paper case's upper edge. The case goes down to y + 150s and the cherry
// up to y - 239s, so most of the cake lies above y. The pleats come before the cream, which covers
// their upper ends.
std::string Cupcake(double x, double y, double s) {
  std::string c =
      Path("M" + Num(x - 120 * s) + " " + Num(y) + " L" + Num(x - 90 * s) + " " + Num(y + 150 * s) +
               " H" + Num(x + 90 * s) + " L" + Num(x + 120 * s) + " " + Num(y) + " Z",
           Fill(kSky));
  for (int i = 0; i < 5; ++i) {
    const double lx = x - 90 * s + i * 45 * s;
    c += Path(
        "M" + Num(lx) + " " + Num(y + 10 * s) + " L" + Num(lx + 8 * s) + " " + Num(y + 140 * s),
        "stroke='" + Shade(kSky, 0.85) + "' stroke-width='" + Num(8 * s) + "'");
  }
  c += Path(BlobPath(x, y - 60 * s, 125 * s, 10, 0.12, 9), Fill(kBlush));
  c += Path(BlobPath(x, y - 120 * s, 85 * s, 8, 0.12, 4), Fill(Lighten(kPink, 0.5)));
  c += Circle(x, y - 205 * s, 34 * s, Fill("#F25C6B"));
  c += Circle(x - 30 * s, y - 80 * s, 18 * s, "fill='#FFFFFF' fill-opacity='0.7'");
  // A happy face: this game's cupcakes smile.
  c += Circle(x - 40 * s, y + 88 * s, 10 * s, "fill='" + std::string(kPlum) + "'");
  c += Circle(x + 40 * s, y + 88 * s, 10 * s, "fill='" + std::string(kPlum) + "'");
  c += Path("M" + Num(x - 22 * s) + " " + Num(y + 110 * s) + " Q" + Num(x) + " " +
                Num(y + 128 * s) + " " + Num(x + 22 * s) + " " + Num(y + 110 * s),
            "fill='none' stroke='" + std::string(kPlum) + "' stroke-width='" + Num(8 * s) +
                "' stroke-linecap='round'");
  return c;
}

// x, y is the centre of the head. The ears are added first so that the head hides their inner
// parts. The white glints are shifted the same way in both eyes, as if lit from one side.
std::string Puppy(double x, double y, double s) {
  std::string p = Ellipse(x - 120 * s, y - 20 * s, 50 * s, 95 * s, Fill("#C98B5E"));
  p += Ellipse(x + 120 * s, y - 20 * s, 50 * s, 95 * s, Fill("#C98B5E"));
  p += Circle(x, y, 150 * s, Fill("#F1C9A0"));
  p += Ellipse(x, y + 70 * s, 80 * s, 60 * s, Fill("#FFF1E0"));
  p += Circle(x - 55 * s, y - 20 * s, 24 * s, "fill='" + std::string(kPlum) + "'");
  p += Circle(x + 55 * s, y - 20 * s, 24 * s, "fill='" + std::string(kPlum) + "'");
  p += Circle(x - 47 * s, y - 28 * s, 8 * s, "fill='#FFFFFF'") +
       Circle(x + 63 * s, y - 28 * s, 8 * s, "fill='#FFFFFF'");
  p += Ellipse(x, y + 40 * s, 24 * s, 17 * s, "fill='" + std::string(kPlum) + "'");
  p += Path("M" + Num(x - 30 * s) + " " + Num(y + 75 * s) + " Q" + Num(x) + " " + Num(y + 100 * s) +
                " " + Num(x + 30 * s) + " " + Num(y + 75 * s),
            "fill='none' stroke='" + std::string(kPlum) + "' stroke-width='" + Num(7 * s) +
                "' stroke-linecap='round'");
  p += Circle(x - 95 * s, y + 40 * s, 20 * s,
              "fill='" + std::string(kPink) + "' fill-opacity='0.5'");
  p += Circle(x + 95 * s, y + 40 * s, 20 * s,
              "fill='" + std::string(kPink) + "' fill-opacity='0.5'");
  return p;
}

std::string Flower(double x, double y, double s, const std::string& colour) {
  std::string f;
  for (int i = 0; i < 5; ++i) {
    // Five petals, 72 degrees apart, starting on the right. The yellow middle is added last to
    // cover the place where they meet.
    const double a = i * 2 * 3.14159265 / 5;
    f += Circle(x + std::cos(a) * 30 * s, y + std::sin(a) * 30 * s, 24 * s, Fill(colour, 5));
  }
  return f + Circle(x, y, 18 * s, Fill(kSunflower, 5));
}

// The boiler lies left of x and the cab right of it. They overlap by 20s and share a lower edge at
// y + 80s; the wheels reach y + 140s. The steam cloud gets s in its own scale too, so it shrinks
// with the train.
std::string Train(double x, double y, double s) {
  std::string t = Rect(x - 200 * s, y - 80 * s, 240 * s, 160 * s, 30 * s, Fill(kSky));
  t += Rect(x + 20 * s, y - 170 * s, 180 * s, 250 * s, 30 * s, Fill(kPink));
  t += Rect(x + 55 * s, y - 140 * s, 110 * s, 90 * s, 20 * s, Fill("#FFFFFF"));
  t += Rect(x - 170 * s, y - 150 * s, 60 * s, 80 * s, 14 * s, Fill(kViolet));
  t += Circle(x - 130 * s, y + 90 * s, 50 * s, Fill(kSunflower)) +
       Circle(x + 110 * s, y + 90 * s, 50 * s, Fill(kSunflower));
  t += Circle(x - 130 * s, y + 90 * s, 16 * s, Fill("#FFFFFF", 4)) +
       Circle(x + 110 * s, y + 90 * s, 16 * s, Fill("#FFFFFF", 4));
  t += Cloud(x - 260 * s, y - 250 * s, 0.7 * s, 0.95);
  return t;
}

// index counts from 1 and is not checked, so it must stay within the rows of the table. A further
// ad needs a row here, a branch for its picture (the last else draws the train), and a colour and
// picture in HouseAdIcon.
std::string HouseAd(int index) {
  const HouseAdArt ads[] = {{"Cupcake Cloud", kBlush, kLemon},
                            {"Puppy Picnic", kMintPastel, kLemon},
                            {"Starlight Choo-Choo", "#2E2A5C", "#5B4A9E"}};
  const HouseAdArt& ad = ads[index - 1];
  const bool night = index == 3;
  std::string s = Rect(0, 0, kW, kH, 0, "fill='url(#bg)'");
  // Seeds 13, 26 and 39 give each ad its own star pattern. The stars come before the figures,
  // which cover any they meet.
  s += Sparkles(index * 13, 24, 80, 1800, night ? "#FFF6C8" : "#FFFFFF", 0.9);
  if (index == 1) {
    s += Cloud(80, 300, 1.4) + Cloud(720, 520, 1.1);
    s += Cupcake(540, 1050, 1.8);
  } else if (index == 2) {
    s += Ellipse(540, 1700, 900, 420, Fill(Lighten(kMint, 0.3)));
    s += Puppy(540, 980, 1.7);
    s += Flower(170, 1500, 1.2, kPink) + Flower(900, 1560, 1.1, kViolet) +
         Flower(320, 1680, 0.9, kSky);
  } else {
    s += Circle(860, 470, 110, Fill("#FFF6C8"));
    // Cuts a crescent out of the moon with a circle in the gradient's top colour, moved 40 px
    // right and 30 px up. The centres are 50 px apart, so the part left at the lower left is at
    // most 110 + 50 - 100 = 60 px thick.
    s += Circle(900, 440, 100, "fill='" + std::string(ad.top) + "'");
    s += Path("M-20 1400 Q540 1200 1100 1400",
              "fill='none' stroke='" + std::string(kPlum) + "' stroke-width='30'");
    // The same curve again, narrower, so that the darker line below it shows as an 8 px border on
    // each side.
    s += Path("M-20 1400 Q540 1200 1100 1400", "fill='none' stroke='#B9A8F0' stroke-width='14'");
    s += Group("rotate(-6 540 1180)", Train(540, 1160, 1.6));
  }
  // The name of the made-up game. No play button: a child-directed ad leads nowhere, so it
  // shows nothing to press but the overlay's own close button.
  // Below the close button in the top-right corner (100 to 250 px from the top).
  const int titleSize = std::string(ad.name).size() > 14 ? 84 : 110;
  // Names longer than 14 characters get the smaller size, to keep them on one line: "Cupcake
  // Cloud" has 13 and is set at 110, "Starlight Choo-Choo" has 19 and is set at 84.
  s += "<text x='540' y='400' text-anchor='middle' " + std::string(kFont) + " font-size='" +
       std::to_string(titleSize) + "' fill='#FFFFFF' stroke='" + kPlum +
       "' stroke-width='16' stroke-linejoin='round' paint-order='stroke'>" + ad.name + "</text>";
  return Doc(kW, kH, s, LinearGradient("bg", ad.top, ad.bottom));
}

// Uses the same figures as HouseAd at a small scale, so a change to one of them alters both the ad
// and its icon. The index counts from 1 here too.
std::string HouseAdIcon(int index) {
  const double size = 256;
  std::string art;
  const char* bg[] = {kBlush, kMintPastel, "#3C3470"};
  if (index == 1) art = Cupcake(128, 150, 0.45);
  if (index == 2) art = Puppy(128, 134, 0.55);
  if (index == 3) art = Train(128, 140, 0.42) + Path(StarPath(200, 50, 20, 7, 4), "fill='#FFF6C8'");
  std::string s = Rect(8, 14, 240, 236, 56, "fill='" + std::string(kPlum) + "' opacity='0.2'");
  s += Rect(8, 8, 240, 236, 56, Fill(bg[index - 1]));
  // Cuts the figure to the tile's rounded shape; without it the train's steam would stick out at
  // the top left corner. The numbers must match the tile above.
  s += "<clipPath id='c'><rect x='8' y='8' width='240' height='236' rx='56'/></clipPath><g "
       "clip-path='url(#c)'>" +
       art + "</g>";
  // Repeats the tile's outline without a fill, because the figure may have painted over the first
  // one.
  s += Rect(8, 8, 240, 236, 56, "fill='none' stroke='" + std::string(kPlum) + "' stroke-width='6'");
  return Doc(size, size, s);
}

std::string BadgeSvg(bool hot) {
  // A round sticker on a wall icon's corner: a star for new games, a flame-like heart for hot.
  const double size = 96;
  // The shadow is the same disc 6 px lower. It ends at 92, inside the 96 px picture.
  std::string s = Circle(48, 52, 40, "fill='" + std::string(kPlum) + "' opacity='0.2'");
  s += Circle(48, 46, 40, Fill(hot ? kCoral : kMint));
  s += hot ? Path("M48 70 C22 52 28 28 48 40 C68 28 74 52 48 70Z", Fill("#FFFFFF", 5))
           : Path(StarPath(48, 47, 26, 11, 5), Fill("#FFFFFF", 5));
  return Doc(size, size, s);
}

// The sizes given here repeat those each drawing passes to Doc, so change both together.
void RegisterScenes(Registry& r) {
  r.AddSvg(P(paths::kHomeBackground), 1080, 1920, HomeBackground());
  r.AddSvg(P(paths::kHomeTitle), 900, 420, Title());
  r.AddSvg(P(paths::kChooseCharBackground), 1080, 1920, ChooseCharBackground());
  r.AddSvg(P(paths::kChooseCharCard), 320, 440, ChooseCharCard());
  r.AddSvg(P(paths::kCleanRoom), 1080, 1920, CleanRoom());
  r.AddSvg(P(paths::kShowerHead), 360, 320, ShowerHead());
  r.AddSvg(P(paths::kCutRoom), 1080, 1920, CutRoom());
  // The dressing room is stored under the make-up room's path.
  r.AddSvg(P(paths::kMakeUpRoom), 1080, 1920, DressingRoom());
  for (int i = 1; i <= paths::kHouseAdCount; ++i) {
    r.AddSvg(paths::HouseAd(i) + ".png", 1080, 1920, HouseAd(i));
    r.AddSvg(paths::HouseAdIcon(i) + ".png", 256, 256, HouseAdIcon(i));
    // Registers the ad's icon a second time under the wall's folder, so both places show the same
    // picture. The icon names are indexed from 0 while the ads count from 1, hence i - 1, and the
    // list needs at least kHouseAdCount entries.
    r.AddSvg(std::string(paths::kMoreGamesFolder) + "/" + paths::kMoreGamesIcons[i - 1] + ".png",
             256, 256, HouseAdIcon(i));
  }
  r.AddSvg(std::string(paths::kMoreGamesFolder) + "/new.png", 96, 96, BadgeSvg(false));
  r.AddSvg(std::string(paths::kMoreGamesFolder) + "/hot.png", 96, 96, BadgeSvg(true));
}

}  // namespace

CONTENTGEN_FAMILY(scenes, "1", RegisterScenes);

}  // namespace contentgen
