// The photo booth's eleven backdrops and the row buttons that show them small. Every backdrop
// keeps a calm middle where the character stands (head near y = 670 px from the top, body below)
// and puts its detail at the sides, the top and the floor, like the salon rooms.
#include <cmath>
#include <string>

#include "../output.h"
#include "../svg.h"
#include "content_paths.h"

namespace contentgen {

namespace {

using namespace svg;
namespace paths = salon::content;

// The canvas shared by the backdrops. Many shapes run on purpose from x = -20 to 1100 and down to
// y = 1940, so their outlines at the sides and bottom fall outside the picture.
constexpr double kW = 1080, kH = 1920;

// A little reproducible random stream for scattered details.
struct Scatter {
  // Set by the caller as a seed, as in Scatter{31}. A fixed seed gives the same picture on every
  // run.
  unsigned state;
  // A linear congruential step that relies on unsigned wrap-around. The low 8 bits, the least
  // random ones, are dropped, and the remaining 24 are divided by 2 to the power 24, so the result
  // is at least 0 and below 1.
  double Next() {
    state = state * 1664525u + 1013904223u;
    return (state >> 8) / 16777216.0;
  }
  // An x away from the middle third, where the character stands.
  double SideX() {
    // Values between 300 and 780 are pushed 250 px outwards: 400 becomes 150 and 600 becomes 850.
    // The shifted values land in 50 to 290 or 790 to 1030, so the sides get denser. One call uses
    // one draw.
    const double x = Next() * kW;
    if (x > 300 && x < 780) return x < 540 ? x - 250 : x + 250;
    return x;
  }
};

// A puffy cloud: four round puffs of falling size on a flat, rounded base.
std::string Cloud(double x, double y, double s, double opacity = 0.95) {
  // The point (x, y) is near the left end of the base, not the cloud's middle. At scale 1 the
  // cloud spans from x - 24 to x + 140.
  std::string puffs = Rect(x - 10 * s, y - 6 * s, 130 * s, 46 * s, 23 * s, "fill='#FFFFFF'");
  const double radii[4] = {34, 50, 40, 28};
  const double offsets[4] = {10, 44, 82, 112};
  // Raising a puff by 0.3 of its radius makes the bigger ones stand higher: the 50 px puff goes up
  // 15 px, the 28 px one about 8.
  for (int i = 0; i < 4; ++i)
    puffs += Circle(x + offsets[i] * s, y - radii[i] * 0.3 * s, radii[i] * s, "fill='#FFFFFF'");
  // The opacity is on the group, not on the single shapes. Otherwise the places where puffs
  // overlap would look more solid than the rest.
  return "<g opacity='" + Num(opacity) + "'>" + puffs + "</g>";
}

std::string Stars(unsigned seed, int count, double y0, double y1, const std::string& colour,
                  double opacity, double rMin = 10, double rMax = 26) {
  // Scatters four-pointed sparkles between y0 and y1, keeping them to the sides through SideX.
  // Callers use different seeds, so the patterns differ between scenes.
  Scatter rnd{seed};
  std::string s;
  for (int i = 0; i < count; ++i) {
    // The declarations run in order, so a star takes its draws as x, y, then size. Swapping or
    // adding a draw changes every star after it.
    const double x = rnd.SideX(), y = y0 + rnd.Next() * (y1 - y0);
    const double r = rMin + rnd.Next() * (rMax - rMin);
    s += Path(StarPath(x, y, r, r * 0.3, 4),
              "fill='" + colour + "' fill-opacity='" + Num(opacity) + "'");
  }
  return s;
}

// The sky gradient's fill; its colours come with the document's definitions (SkyDefs).
std::string Sky() {
  // The url must match the id given in SkyDefs. A scene that calls Sky has to hand SkyDefs to Doc
  // as well, or the rectangle has no gradient to paint with.
  return Rect(0, 0, kW, kH, 0, "fill='url(#sky)'");
}

std::string SkyDefs(const std::string& top, const std::string& bottom) {
  return LinearGradient("sky", top, bottom);
}

// The point (x, y) is the foot of the trunk, which goes 10 * s below it to sink into the ground.
// The crown reaches up to y - 370 * s, so the park's left tree (y = 1420, scale 1.1) tops out at
// 1013.
std::string Tree(double x, double y, double s) {
  std::string t = Rect(x - 22 * s, y - 160 * s, 44 * s, 170 * s, 18 * s, Fill("#C9936A"));
  t += Circle(x, y - 250 * s, 120 * s, Fill(Shade(kMint, 0.9)));
  t += Circle(x - 80 * s, y - 190 * s, 80 * s, Fill(kMint));
  t += Circle(x + 80 * s, y - 190 * s, 80 * s, Fill(kMint));
  t += Circle(x - 40 * s, y - 300 * s, 26 * s, "fill='#FFFFFF' fill-opacity='0.5'");
  t += Circle(x + 50 * s, y - 210 * s, 14 * s, Fill(kPink, 4));
  t += Circle(x - 70 * s, y - 170 * s, 14 * s, Fill(kPink, 4));
  return t;
}

// The point (x, y) is the middle of the bloom, and the stem hangs 70 * s below it. The stem is
// painted first so that the petals hide its upper end.
std::string Flower(double x, double y, double s, const std::string& colour) {
  std::string f = Path("M" + Num(x) + " " + Num(y) + " V" + Num(y + 70 * s),
                       "stroke='" + Shade(kMint, 0.8) + "' stroke-width='" + Num(8 * s) +
                           "' stroke-linecap='round'");
  // Five petals, 72 degrees apart. Their centres are about 28 px from each other at scale 1 while
  // a petal is 38 px across, so they overlap into a closed ring.
  for (int i = 0; i < 5; ++i) {
    const double a = i * 2 * 3.14159265 / 5;
    f += Circle(x + std::cos(a) * 24 * s, y + std::sin(a) * 24 * s, 19 * s, Fill(colour, 5));
  }
  return f + Circle(x, y, 14 * s, Fill(kSunflower, 5));
}

// Two ridges, the front one painted over the back one. The T command mirrors the previous control
// point, so the back ridge's hump at top - 80 is followed by a dip towards top + 160. T needs the
// Q before it to work this way.
std::string Hills(double top, const std::string& back, const std::string& front) {
  std::string s = Path("M-20 " + Num(top + 60) + " Q270 " + Num(top - 80) + " 560 " +
                           Num(top + 40) + " T1100 " + Num(top) + " V1940 H-20 Z",
                       Fill(back));
  s += Path("M-20 " + Num(top + 180) + " Q400 " + Num(top + 40) + " 760 " + Num(top + 160) +
                " T1100 " + Num(top + 140) + " V1940 H-20 Z",
            Fill(front));
  return s;
}

// ---- The backdrops. -------------------------------------------------------------------------

std::string Park() {
  // As in the other scenes, the order of the statements is the depth: the far things come first,
  // and what is added later covers them.
  std::string s = Sky();
  s += Circle(190, 420, 110, Fill(kSunflower));
  s += Cloud(330, 200, 1.1) + Cloud(700, 420, 0.9) + Cloud(40, 640, 0.7, 0.8);
  s += Hills(1280, Lighten(kMint, 0.35), Lighten(kMint, 0.15));
  s += Tree(130, 1420, 1.1) + Tree(960, 1460, 1.0);
  // A winding path and a bench on the right.
  s += Path(
      "M420 1940 Q520 1660 600 1500 Q640 1440 700 1420 L760 1430 Q700 1480 690 1540 Q640 "
      "1700 700 1940 Z",
      Fill("#F6E2C0"));
  s += Rect(820, 1560, 200, 26, 12, Fill(kCoral)) + Rect(820, 1600, 200, 24, 12, Fill(kCoral));
  s += Rect(836, 1620, 20, 70, 8, Fill(Shade(kCoral, 0.85))) +
       Rect(984, 1620, 20, 70, 8, Fill(Shade(kCoral, 0.85)));
  // The loop count equals the number of colours in the array, so change both together. The flowers
  // step right from x = 60 to x = 380, in three rows of height 50 px apart.
  for (int i = 0; i < 6; ++i) {
    const char* colours[] = {kPink, kViolet, kSunflower, kSky, kCoral, kPink};
    s += Flower(60 + i * 60 + (i % 2) * 20, 1720 + (i % 3) * 50, 1.0, colours[i]);
  }
  // A red balloon tied to the bench.
  s += Path("M960 1560 Q990 1400 950 1250",
            "fill='none' stroke='" + std::string(kPlum) + "' stroke-width='4'");
  // Drawn after the string, which ends at y = 1250. The balloon reaches down to 1255, so the knot
  // end is tucked behind it.
  s += Ellipse(950, 1180, 60, 75, Fill("#FF6B7A"));
  s += Ellipse(930, 1150, 14, 22, "fill='#FFFFFF' fill-opacity='0.6'");
  return Doc(kW, kH, s, SkyDefs(kSkyPastel, "#FFFFFF"));
}

std::string Beach() {
  std::string s = Sky();
  s += Circle(860, 480, 110, Fill(kSunflower));
  s += Cloud(330, 200, 1.1) + Cloud(60, 560, 0.7, 0.85);
  // The sea with white wave lines, then the sand.
  s += Rect(-10, 1050, kW + 20, 420, 0, Fill(kSky));
  // Each wave line is eight relative arcs of 140 px, which together cover -20 to 1100. An arc's
  // control point is 26 px up, so the crest itself rises 13 px.
  for (int row = 0; row < 4; ++row) {
    std::string d = "M-20 " + Num(1110 + row * 90);
    for (int k = 0; k < 8; ++k) d += " q70 -26 140 0";
    s += Path(d,
              "fill='none' stroke='#FFFFFF' stroke-width='8' stroke-linecap='round' "
              "stroke-opacity='0.7'");
  }
  // The sand starts at y = 1420 at the edges and 1380 in the middle, while the sea goes down to
  // 1470. The overlap keeps the sky from showing between them.
  s += Path("M-20 1420 Q540 1340 1100 1420 V1940 H-20 Z", Fill("#FFE6B0"));
  // A beach ball, a sandcastle, a starfish and a parasol.
  s += Circle(150, 1640, 90, Fill("#FFFFFF"));
  // The coloured panels start and end at (150, 1550) and (150, 1730), the top and bottom of the 90
  // px ball, so they must move along with it.
  s += Path("M150 1550 Q90 1640 150 1730 Q110 1640 150 1550 Z", Fill(kPink, 4));
  s += Path("M150 1550 Q210 1640 150 1730 Q190 1640 150 1550 Z", Fill(kSky, 4));
  s += Rect(820, 1560, 200, 150, 14, Fill("#F4CE8A"));
  // Three battlements of 50 px with 25 px gaps fill the wall's 200 px exactly. They go 10 px into
  // the wall, which joins the shapes.
  for (int i = 0; i < 3; ++i) s += Rect(820 + i * 75, 1520, 50, 50, 8, Fill("#F4CE8A"));
  s += Path("M920 1470 V1380 L970 1400 L920 1420", Fill(kPink, 4));
  s += Path(StarPath(600, 1780, 46, 20, 5), Fill(kCoral));
  // The pole comes before the canopy so that its upper end at y = 1080 disappears under the cloth.
  s += Path("M880 1460 L930 1080",
            "stroke='" + std::string(kPlum) + "' stroke-width='14' stroke-linecap='round'");
  s += Path("M760 1120 Q930 960 1080 1100 Z", Fill(kPink));
  s += Path("M860 1100 Q930 1000 990 1090 Z", Fill("#FFFFFF", 4));
  return Doc(kW, kH, s, SkyDefs("#9FD8FF", "#E3F4FF"));
}

// An indoor scene: a flat wall replaces Sky, which is why Doc gets no definitions at the end.
std::string Bedroom() {
  std::string s = Rect(0, 0, kW, kH, 0, "fill='" + std::string(kLilac) + "'");
  // Wallpaper of little hearts, then a window with curtains and a bed at the floor.
  Scatter rnd{31};
  // Twelve rows 120 px apart put the last heart at y = 1380, above the floor at 1450. Odd rows
  // shift by 70 px, half a step.
  for (int row = 0; row < 12; ++row)
    for (int col = 0; col < 8; ++col) {
      const double x = col * 140 + (row % 2) * 70 + 30, y = row * 120 + 60;
      // The random stream changes just the opacity here, between 0.35 and 0.55. The grid itself
      // stays regular.
      s += Path("M" + Num(x) + " " + Num(y + 14) + " C" + Num(x - 18) + " " + Num(y) + " " +
                    Num(x - 10) + " " + Num(y - 14) + " " + Num(x) + " " + Num(y - 4) + " C" +
                    Num(x + 10) + " " + Num(y - 14) + " " + Num(x + 18) + " " + Num(y) + " " +
                    Num(x) + " " + Num(y + 14) + "Z",
                "fill='#FFFFFF' fill-opacity='" + Num(0.35 + 0.2 * rnd.Next()) + "'");
    }
  s += Rect(60, 260, 260, 340, 40, Fill(kSkyPastel));
  // Nothing clips the view to the window frame, so the cloud and star must fit inside it. The
  // cloud spans about x = 93 to 208, and the frame 60 to 320.
  s += Cloud(110, 420, 0.7) + Path(StarPath(260, 320, 20, 8, 4), "fill='#FFF6C8'");
  s += Path("M40 240 Q120 420 60 640 H30 V240 Z", Fill(kPink));
  s += Path("M340 240 Q260 420 320 640 H350 V240 Z", Fill(kPink));
  // The rod is painted over the curtains and hides their tops at y = 240.
  s += Rect(20, 220, 340, 30, 15, Fill(kViolet));
  // A shelf with a teddy.
  s += Rect(780, 560, 260, 22, 11, Fill("#E8C3A0"));
  s += Circle(880, 500, 46, Fill("#D9A77C")) + Circle(850, 460, 18, Fill("#D9A77C")) +
       Circle(910, 460, 18, Fill("#D9A77C"));
  s += Circle(866, 496, 6, "fill='" + std::string(kPlum) + "'") +
       Circle(894, 496, 6, "fill='" + std::string(kPlum) + "'");
  s += Rect(960, 490, 40, 70, 12, Fill(kSky));
  // Floor and the bed.
  s += Rect(-10, 1450, kW + 20, 480, 0, "fill='#F3D2B3'");
  // This strip covers the seam between wall and floor at y = 1450.
  s += Rect(-10, 1442, kW + 20, 18, 0, "fill='#E4BD98'");
  s += Ellipse(540, 1740, 380, 90, Fill(Lighten(kPink, 0.55)));
  // The bed is built from back to front: headboard, mattress, then the pillow. The mattress runs
  // to x = 1100, past the canvas edge, so the bed seems to continue outside the picture.
  s += Rect(700, 1240, 340, 300, 40, Fill(kViolet));
  s += Rect(680, 1420, 420, 200, 40, Fill(Lighten(kViolet, 0.5)));
  s += Rect(730, 1350, 160, 90, 40, Fill("#FFFFFF"));
  // A little lamp on the left.
  s += Rect(120, 1320, 140, 140, 20, Fill("#F6D7A8"));
  s += Path("M140 1320 L170 1200 H230 L260 1320 Z", Fill(kSunflower));
  return Doc(kW, kH, s);
}

std::string Stage() {
  std::string s = Rect(0, 0, kW, kH, 0, "fill='#6A3F7E'");
  // Spotlight on the middle, curtains at the sides, bulbs along the top.
  s += Path("M400 0 H680 L960 1700 H120 Z", "fill='url(#spot)'");
  // One body draws both curtains. On the right x0 is 1080 and dir is -1, so the offsets count
  // inwards from that edge: 300 gives x = 780 at the top and 240 gives x = 840 at the bottom.
  for (int side = 0; side < 2; ++side) {
    const double x0 = side ? kW : 0, dir = side ? -1 : 1;
    std::string d = "M" + Num(x0) + " 0 H" + Num(x0 + dir * 300) + " Q" + Num(x0 + dir * 200) +
                    " 700 " + Num(x0 + dir * 240) + " 1500 H" + Num(x0) + " Z";
    s += Path(d, Fill("#E0457B"));
    // Three folds per curtain. They start 70 px apart and end 60 px apart, following the curtain
    // as it narrows.
    for (int k = 1; k < 4; ++k)
      s += Path("M" + Num(x0 + dir * 70 * k) + " 20 Q" + Num(x0 + dir * (50 * k + 10)) + " 700 " +
                    Num(x0 + dir * 60 * k) + " 1480",
                "fill='none' stroke='" + Shade("#E0457B", 0.8) + "' stroke-width='10'");
  }
  // The swag goes over the tops of both curtains, and the bulbs then go on top of the swag.
  s += Path("M0 0 H1080 V120 Q810 220 540 140 Q270 220 0 120 Z", Fill("#E0457B"));
  for (int i = 0; i < 9; ++i) s += Circle(80 + i * 115, 60, 18, Fill("#FFF6C8", 4));
  s += Rect(-10, 1500, kW + 20, 440, 0, "fill='#C98B5E'");
  for (int i = 0; i < 7; ++i) s += Rect(i * 160, 1500, 6, 440, 0, "fill='#B27A50'");
  // The stage's front edge covers y = 1490 to 1520, which hides the hems of the curtains and the
  // start of the boards at 1500.
  s += Rect(-10, 1490, kW + 20, 30, 0, Fill("#E8B07A"));
  s += Ellipse(540, 1620, 360, 70, "fill='#FFF6C8' fill-opacity='0.35'");
  s += Stars(41, 10, 200, 1300, "#FFF6C8", 0.9);
  // The id here must match the url(#spot) used by the light cone. This scene does not call Sky, so
  // it needs no sky gradient.
  return Doc(kW, kH, s, LinearGradient("spot", "#FFE9F3", "#C79BD6"));
}

std::string Planet(double x, double y, double r, const std::string& colour, bool ring) {
  std::string p = Circle(x, y, r, Fill(colour));
  p += Circle(x - r * 0.35, y - r * 0.3, r * 0.22, "fill='#FFFFFF' fill-opacity='0.4'");
  // The ring is a full ellipse painted last, so its far side also crosses the planet. It reaches
  // 1.7 times the radius: the pink planet at x = 160 with radius 100 has a ring that runs off the
  // left edge.
  if (ring)
    p += Ellipse(x, y, r * 1.7, r * 0.4,
                 "fill='none' stroke='" + std::string(kSunflower) + "' stroke-width='12'");
  return p;
}

std::string Space() {
  std::string s = Sky();
  // Two passes with different seeds: many small white stars, then a few larger cream ones. They
  // spread down to y = 1880, and the moon's ground, painted later, covers the lowest.
  s += Stars(7, 60, 30, 1880, "#FFFFFF", 0.9, 6, 18);
  s += Stars(9, 12, 30, 1880, "#FFF6C8", 0.9, 18, 32);
  s += Planet(160, 300, 100, kPink, true) + Planet(930, 560, 70, kMint, false) +
       Planet(900, 1300, 120, kViolet, true);
  // A friendly rocket on the left and the moon's ground at the bottom.
  s += Group("rotate(-20 170 1150)",
             Path("M170 950 Q240 1050 230 1250 H110 Q100 1050 170 950 Z", Fill("#FFFFFF")) +
                 Circle(170, 1100, 34, Fill(kSky)) +
                 Path("M110 1200 L60 1290 H110 Z M230 1200 L280 1290 H230 Z", Fill(kPink)) +
                 Path("M130 1260 Q170 1380 210 1260 Z", Fill(kOrange)));
  s += Path("M-20 1560 Q540 1440 1100 1560 V1940 H-20 Z", Fill("#CFC8E8"));
  // The craters are flattened to a third of their width, which makes the ground look as if seen at
  // a low angle.
  for (const auto& c :
       {std::pair{200.0, 1700.0}, {760.0, 1640.0}, {960.0, 1800.0}, {460.0, 1840.0}})
    s += Ellipse(c.first, c.second, 60, 20, "fill='" + Shade("#CFC8E8", 0.85) + "'");
  return Doc(kW, kH, s, SkyDefs("#1E1B4B", "#4B3A8C"));
}

// The point (x, y) is the middle of the base and h is the height of the walls alone. The roof adds
// 200 px and the flag another 60, so a tower at y = 1400 with h = 620 reaches up to y = 520.
std::string Tower(double x, double y, double w, double h, const std::string& roof) {
  std::string t = Rect(x - w / 2, y - h, w, h, 10, Fill("#F6E9F5"));
  // The width is cut into thirds, with 4 px taken off both sides of a block for the gaps. For w =
  // 170 a block is about 48.7 px wide.
  for (int k = 0; k < 3; ++k)
    t += Rect(x - w / 2 + k * w / 3 + 4, y - h - 26, w / 3 - 8, 36, 6, Fill("#F6E9F5"));
  t += Path("M" + Num(x - w / 2 - 10) + " " + Num(y - h - 20) + " L" + Num(x) + " " +
                Num(y - h - 200) + " L" + Num(x + w / 2 + 10) + " " + Num(y - h - 20) + " Z",
            Fill(roof));
  t += Path("M" + Num(x) + " " + Num(y - h - 200) + " V" + Num(y - h - 260) + " l40 14 l-40 14",
            Fill(kSunflower, 4));
  t += Rect(x - 18, y - h + 60, 36, 60, 18, Fill(kSkyPastel, 5));
  return t;
}

std::string Castle() {
  std::string s = Sky();
  s += Cloud(420, 160, 1.0) + Cloud(40, 420, 0.8, 0.85) + Cloud(820, 360, 0.9);
  s += Stars(17, 10, 80, 900, "#FFFFFF", 0.9);
  s += Hills(1320, Lighten(kViolet, 0.6), Lighten(kMint, 0.3));
  s += Tower(130, 1400, 170, 620, kPink) + Tower(950, 1400, 170, 620, kViolet);
  // Painted after the towers and 15 px over the inner side of both, so the castle reads as one
  // building.
  s += Rect(200, 1000, 680, 420, 10, Fill("#F6E9F5"));
  for (int k = 0; k < 8; ++k) s += Rect(206 + k * 85, 970, 60, 40, 6, Fill("#F6E9F5"));
  s += Path("M460 1420 V1260 Q540 1170 620 1260 V1420 Z", Fill("#C98B5E"));
  // The near meadow comes after the castle and before the flowers, which have to stand on it.
  s += Path("M-20 1560 Q540 1480 1100 1560 V1940 H-20 Z", Fill(Lighten(kMint, 0.2)));
  for (int i = 0; i < 5; ++i) {
    const char* colours[] = {kPink, kSunflower, kViolet, kSky, kCoral};
    s += Flower(100 + i * 210 + (i % 2) * 30, 1700 + (i % 2) * 90, 1.0, colours[i]);
  }
  return Doc(kW, kH, s, SkyDefs(kBlush, kLilac));
}

// Draws a fish facing right, or left when the flag is set. The body is symmetric, so d flips just
// the tail and the eye: a left-facing fish at x = 930 and scale 1 has its eye at 902 and its
// tail's end at 1030.
std::string Fish(double x, double y, double s, const std::string& colour, bool left) {
  const double d = left ? -1 : 1;
  std::string f = Ellipse(x, y, 60 * s, 38 * s, Fill(colour));
  // The tail's tip is at 55 * s, inside the body's half width of 60 * s, so the two shapes join.
  f += Path("M" + Num(x - d * 55 * s) + " " + Num(y) + " L" + Num(x - d * 100 * s) + " " +
                Num(y - 34 * s) + " V" + Num(y + 34 * s) + " Z",
            Fill(colour));
  f += Circle(x + d * 28 * s, y - 8 * s, 9 * s, "fill='" + std::string(kPlum) + "'");
  f += Circle(x + d * 31 * s, y - 11 * s, 3 * s, "fill='#FFFFFF'");
  return f;
}

std::string Underwater() {
  std::string s = Sky();
  for (int i = 0; i < 5; ++i)
    s += Path("M" + Num(100 + i * 220) + " 0 L" + Num(200 + i * 220) + " 0 L" + Num(40 + i * 240) +
                  " 1400 Z",
              "fill='#FFFFFF' fill-opacity='0.08'");
  s += Fish(150, 380, 1.2, kSunflower, false) + Fish(930, 620, 1.0, kCoral, true) +
       Fish(140, 1050, 0.9, kPink, false) + Fish(950, 1200, 1.1, kMint, true);
  Scatter rnd{53};
  for (int i = 0; i < 14; ++i) {
    // Three draws per bubble, in this order: side position, height between 100 and 1400, and
    // radius between 10 and 30.
    const double x = rnd.SideX(), y = 100 + rnd.Next() * 1300, r = 10 + rnd.Next() * 20;
    s += Circle(x, y, r, "fill='#FFFFFF' fill-opacity='0.35' stroke='#FFFFFF' stroke-width='4'");
  }
  // The sand goes in before the weeds and coral, whose feet at y = 1620 and 1640 must show on top
  // of it.
  s += Path("M-20 1560 Q540 1460 1100 1560 V1940 H-20 Z", Fill("#F7DFA8"));
  // Sea weed and coral at the sides.
  for (double x : {60.0, 140.0, 940.0, 1020.0})
    s += Path(
        "M" + Num(x) + " 1620 Q" + Num(x - 40) + " 1480 " + Num(x) + " 1360 Q" + Num(x + 40) +
            " 1240 " + Num(x) + " 1140",
        "fill='none' stroke='" + Shade(kMint, 0.85) + "' stroke-width='26' stroke-linecap='round'");
  s += Path("M820 1640 V1480 M820 1540 L770 1470 M820 1520 L870 1440",
            "stroke='" + std::string(kPink) + "' stroke-width='26' stroke-linecap='round'");
  s += Ellipse(300, 1720, 80, 40, Fill(kViolet)) + Circle(300, 1700, 16, "fill='#FFFFFF'");
  s += Path(StarPath(720, 1790, 46, 20, 5), Fill(kSunflower));
  return Doc(kW, kH, s, SkyDefs("#7FD3F5", "#2E86C8"));
}

// The point (x, y) is the middle of the sweet. The stick starts there and goes down 260 * s, and
// the disc painted next hides its upper part.
std::string Lollipop(double x, double y, double s, const std::string& colour) {
  std::string l = Rect(x - 8 * s, y, 16 * s, 260 * s, 8 * s, Fill("#FFFFFF"));
  l += Circle(x, y, 80 * s, Fill(colour));
  // The swirl's arcs have fixed radii of 50 and 30 px and begin 50 px left of the middle. Its line
  // width follows s, its radii do not.
  l += Path(
      "M" + Num(x) + " " + Num(y) + " m-50 0 a50 50 0 1 1 50 50 a30 30 0 1 1 -30 -30",
      "fill='none' stroke='#FFFFFF' stroke-width='" + Num(12 * s) + "' stroke-linecap='round'");
  return l;
}

std::string CandyLand() {
  std::string s = Sky();
  s += Cloud(80, 200, 1.2) + Cloud(700, 300, 1.0);
  s += Lollipop(140, 980, 1.2, kPink) + Lollipop(950, 1080, 1.0, kViolet);
  // Candy-cane stripes on the ground and gum drops.
  s += Path("M-20 1420 Q540 1320 1100 1420 V1940 H-20 Z", Fill("#FFFFFF"));
  // Slanted stripes 50 px wide, repeated every 110 px. They lean 120 px to the right on their way
  // up, so the first starts at x = -100 to fill the lower left corner.
  for (int i = 0; i < 12; ++i)
    s += Path("M" + Num(-100 + i * 110) + " 1940 L" + Num(20 + i * 110) + " 1380 L" +
                  Num(70 + i * 110) + " 1380 L" + Num(-50 + i * 110) + " 1940 Z",
              "fill='" + std::string(kPink) + "' fill-opacity='0.55'");
  const char* drops[] = {kMint, kSunflower, kSky, kCoral, kViolet};
  for (int i = 0; i < 5; ++i) {
    // The first three drops stand on the left at x = 80, 190 and 300, the last two on the right at
    // 800 and 940. That leaves the middle free, and odd ones are 80 px lower.
    const double x = i < 3 ? 80 + i * 110 : 800 + (i - 3) * 140, y = 1660 + (i % 2) * 80;
    s += Path("M" + Num(x - 50) + " " + Num(y + 30) + " Q" + Num(x - 50) + " " + Num(y - 60) + " " +
                  Num(x) + " " + Num(y - 60) + " Q" + Num(x + 50) + " " + Num(y - 60) + " " +
                  Num(x + 50) + " " + Num(y + 30) + " Z",
              Fill(drops[i]));
    s += Circle(x - 18, y - 30, 9, "fill='#FFFFFF' fill-opacity='0.7'");
  }
  s += Stars(61, 10, 100, 1200, "#FFFFFF", 0.9);
  return Doc(kW, kH, s, SkyDefs("#FFD6E8", "#FFF3E0"));
}

// The point (x, y) is the centre of the lower ball. The head is 170 * s above it, less than the
// two radii together (186 * s), so the balls overlap.
std::string Snowman(double x, double y, double s) {
  std::string m = Circle(x, y, 110 * s, Fill("#FFFFFF"));
  m += Circle(x, y - 170 * s, 76 * s, Fill("#FFFFFF"));
  m += Circle(x - 26 * s, y - 186 * s, 9 * s, "fill='" + std::string(kPlum) + "'") +
       Circle(x + 26 * s, y - 186 * s, 9 * s, "fill='" + std::string(kPlum) + "'");
  m += Path("M" + Num(x) + " " + Num(y - 166 * s) + " l50 10 l-50 10 Z", Fill(kOrange, 4));
  // The scarf lies across the joint between head and body, and must follow both balls to cover it.
  m += Rect(x - 90 * s, y - 112 * s, 180 * s, 34 * s, 17 * s, Fill(kPink));
  m += Circle(x, y - 20 * s, 10 * s, "fill='" + std::string(kPlum) + "'") +
       Circle(x, y + 30 * s, 10 * s, "fill='" + std::string(kPlum) + "'");
  return m;
}

std::string Winter() {
  std::string s = Sky();
  Scatter rnd{71};
  for (int i = 0; i < 60; ++i) {
    // All three draws happen before the test below, so a skipped flake uses up its numbers too,
    // and changing the empty zone leaves the other flakes where they are.
    const double x = rnd.Next() * kW, y = rnd.Next() * 1500, r = 5 + rnd.Next() * 9;
    // Keeps the middle column free below y = 400, where the character stands. Flakes above that
    // height may fall anywhere across the width.
    if (x > 330 && x < 750 && y > 400) continue;
    s += Circle(x, y, r, "fill='#FFFFFF'");
  }
  s += Hills(1300, "#FFFFFF", Shade("#FFFFFF", 0.95));
  for (double x : {120.0, 980.0}) {
    s += Rect(x - 16, 1420, 32, 80, 10, Fill("#C9936A"));
    s += Path("M" + Num(x - 110) + " 1430 L" + Num(x) + " 1080 L" + Num(x + 110) + " 1430 Z",
              Fill(Shade(kMint, 0.75)));
    // The snow shares the tree's tip at y = 1080. At y = 1260 it is 70 px wide on both sides while
    // the tree is about 57, so it hangs over the edge.
    s += Path("M" + Num(x - 70) + " 1260 L" + Num(x) + " 1080 L" + Num(x + 70) + " 1260 Z",
              "fill='#FFFFFF'");
  }
  s += Snowman(860, 1720, 0.9);
  s += Rect(60, 1680, 220, 26, 13, Fill(kCoral)) + Rect(60, 1640, 26, 60, 13, Fill(kCoral));
  return Doc(kW, kH, s, SkyDefs("#CFE6FF", "#F4FAFF"));
}

std::string Garden() {
  std::string s = Sky();
  s += Circle(540, 60, 200, "fill='#FFF3C4'");
  // An arch of roses framing the top and tall flowers at both sides.
  s += Path("M60 1500 V640 Q60 180 540 180 Q1020 180 1020 640 V1500",
            "fill='none' stroke='" + Shade(kMint, 0.8) + "' stroke-width='44'");
  Scatter rnd{83};
  // Places 26 roses along the arch, with t running from 0 to 1. The first 0.3 climbs the left post
  // from y = 1500 to 640, the last 0.3 goes down the right post, and the part between crosses the
  // top.
  for (int i = 0; i < 26; ++i) {
    const double t = i / 25.0;
    double x, y;
    if (t < 0.3) {
      x = 60, y = 1500 - t / 0.3 * 860;
    } else if (t > 0.7) {
      x = 1020, y = 640 + (t - 0.7) / 0.3 * 860;
    } else {
      // The angle u goes from 0 to pi over the middle stretch, giving a half ellipse from (60,
      // 640) to (1020, 640) with its crown at y = 180. For i = 12, t = 0.48 and the rose sits near
      // (465, 186).
      const double u = (t - 0.3) / 0.4 * 3.14159265;
      x = 540 - std::cos(u) * 480, y = 640 - std::sin(u) * 460;
    }
    const char* colours[] = {kPink, kCoral, "#FFFFFF", kViolet};
    // The jitter moves a rose up to 15 px sideways and leaves its height alone. The 4 in the index
    // is the length of the colour array.
    s += Circle(x + (rnd.Next() - 0.5) * 30, y, 30, Fill(colours[i % 4]));
  }
  s += Rect(-10, 1500, kW + 20, 440, 0, "fill='" + Lighten(kMint, 0.25) + "'");
  for (int i = 0; i < 9; ++i) {
    const char* colours[] = {kPink, kSunflower, kViolet, kSky, kCoral};
    // Five flowers go on the left from x = 40 to 320 and four on the right from 760 to 1000, so
    // the middle stays clear.
    const double x = i < 5 ? 40 + i * 70 : 760 + (i - 5) * 80;
    s += Flower(x, 1600 + (i % 3) * 70, 1.1, colours[i % 5]);
  }
  // A butterfly.
  s += Ellipse(880, 420, 40, 30, Fill(kViolet)) + Ellipse(940, 420, 40, 30, Fill(kViolet));
  s += Ellipse(880, 470, 28, 22, Fill(kPink)) + Ellipse(940, 470, 28, 22, Fill(kPink));
  s += Rect(902, 400, 16, 90, 8, Fill(kPlum, 0));
  return Doc(kW, kH, s, SkyDefs(kLemon, kMintPastel));
}

std::string RainbowClouds() {
  std::string s = Sky();
  // A big rainbow behind the character, standing on clouds.
  const char* bands[] = {"#FF6B7A", kCoral, kSunflower, kMint, kSky, kViolet};
  // The radii shrink by 50 px per band while the stroke is 52 px wide, so neighbours overlap by 2
  // px and no sky shows between them. The outermost band goes from x = 20 to 1060 and peaks at y =
  // 580.
  for (int i = 0; i < 6; ++i) {
    const double r = 520 - i * 50;
    s += Path(
        "M" + Num(540 - r) + " 1100 A" + Num(r) + " " + Num(r) + " 0 0 1 " + Num(540 + r) + " 1100",
        "fill='none' stroke='" + std::string(bands[i]) + "' stroke-width='52'");
  }
  // These come after the rainbow so that they lie over the feet of its bands at y = 1100.
  s += Cloud(-40, 1120, 2.2) + Cloud(800, 1120, 2.2);
  s += Cloud(100, 260, 1.0) + Cloud(760, 200, 0.8);
  s += Path("M-20 1500 Q270 1380 540 1480 Q810 1380 1100 1500 V1940 H-20 Z", Fill("#FFFFFF"));
  s += Ellipse(540, 1700, 420, 80, "fill='" + std::string(kSkyPastel) + "'");
  s += Stars(91, 12, 100, 1400, "#FFFFFF", 0.95);
  return Doc(kW, kH, s, SkyDefs("#BFE3FF", "#FCE4EC"));
}

// The case numbers tie a scene to its file name, as RegisterPhotoBackdrops uses the same n for
// both. Any number without a case gives the rainbow, so a new scene needs its own case as well as
// a higher count.
std::string Backdrop(int n) {
  switch (n) {
    case 0:
      return Park();
    case 1:
      return Beach();
    case 2:
      return Bedroom();
    case 3:
      return Stage();
    case 4:
      return Space();
    case 5:
      return Castle();
    case 6:
      return Underwater();
    case 7:
      return CandyLand();
    case 8:
      return Winter();
    case 9:
      return Garden();
    default:
      return RainbowClouds();
  }
}

// The backdrop small on a rounded card: the middle of the picture where the character stands.
std::string BackdropButton(int n) {
  const double w = 170, h = 210, r = 30;
  // The whole width, and the lower part of the height where the floor and the details are.
  const double scale = 0.16;
  // Centres the shrunken picture and sets its bottom edge at y = 206. Here dx is -1.4 and dy is
  // -101.2, so the card's window, y = 6 to 200, shows the backdrop from about y = 670 to 1882.
  const double dx = (w - kW * scale) / 2, dy = h - 12 - kH * scale + 8;
  std::string art = Backdrop(n);
  // Re-use the document's body and defs by nesting it as an <svg> element.
  const size_t open = art.find('>', art.find("<svg"));
  const size_t close = art.rfind("</svg>");
  // Just the contents are kept, without the outer tag and its size. The gradient definitions come
  // along, so their ids must stay different from the clip path's id below.
  const std::string inner = art.substr(open + 1, close - open - 1);
  std::string s = Rect(6, 12, w - 12, h - 16, r, "fill='" + std::string(kPlum) + "' opacity='0.2'");
  s += "<clipPath id='card'><rect x='6' y='6' width='" + Num(w - 12) + "' height='" + Num(h - 16) +
       "' rx='" + Num(r) + "'/></clipPath>";
  // The clip sits on the outer group and the scaling on the inner one, so the clip shape is
  // measured in the button's pixels and not in the backdrop's.
  s += "<g clip-path='url(#card)'>" + Rect(0, 0, w, h, 0, "fill='#FFFFFF'") +
       Group("translate(" + Num(dx) + " " + Num(dy) + ") scale(" + Num(scale) + ")", inner) +
       "</g>";
  // The white rim is painted over the picture's edge, and the plum line goes around it 4 px
  // further out.
  s += Rect(6, 6, w - 12, h - 16, r, "fill='none' stroke='#FFFFFF' stroke-width='8'");
  s += Rect(2, 2, w - 4, h - 8, r + 4,
            "fill='none' stroke='" + std::string(kPlum) + "' stroke-width='5'");
  return Doc(w, h, s);
}

void RegisterPhotoBackdrops(Registry& r) {
  // A scene is drawn twice, once in full and once inside its button. The fixed seeds make the two
  // match.
  for (int n = 0; n < paths::kPhotoBackgroundCount; ++n) {
    r.AddSvg(paths::PhotoBackground(n) + ".png", 1080, 1920, Backdrop(n));
    r.AddSvg(paths::PhotoBackgroundButton(n) + ".png", 170, 210, BackdropButton(n));
  }
}

}  // namespace

CONTENTGEN_FAMILY(photo_backdrops, "1", RegisterPhotoBackdrops);

}  // namespace contentgen
