// Particle sprites: bubbles, dirt, smoke, snow, light, sparkles, water, wind, falling hair,
// stubble, fireworks. Sprites that the game tints at run time (colour smoke, falling hair of the
// normal material, stubble) are drawn near-white with soft grey shading so any tint reads well.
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

// The radius stops 4 px short of the edge to leave room for the strokes. Odd variants are tinted
// with kSky and even ones with kViolet.
std::string BubbleSvg(int size, int variant) {
  const double c = size / 2.0, r = size / 2.0 - 4;
  const std::string tint = variant % 2 ? kSky : kViolet;
  const std::string defs = RadialGradient("b", kWhite, 0.05, Lighten(tint, 0.45), 0.55, 0.5);
  std::string body = Circle(c, c, r, "fill='url(#b)'");
  // The lower limit of 2.5 px keeps the white ring visible on the smallest bubble: at 56 px the
  // formula alone gives 1.96, while at 120 px it gives 4.2.
  body += Circle(c, c, r - 2,
                 "fill='none' stroke='#FFFFFF' stroke-opacity='0.95' stroke-width='" +
                     Num(std::max(2.5, size * 0.035)) + "'");
  body +=
      Circle(c, c, r, "fill='none' stroke='" + tint + "' stroke-opacity='0.6' stroke-width='2.5'");
  // The shine: a curved highlight at the upper left and a small dot beside it.
  const double a0 = 200 * kPi / 180, a1 = 250 * kPi / 180, hr = r * 0.68;
  // SVG's y axis points down, so 200 to 250 degrees lies at the upper left. For a 120 px bubble
  // the arc runs from about (24.2, 47) to (47, 24.2) with radius 38.08. The sweep flag 1 follows
  // the rising angle, and the large-arc flag is 0 because the arc spans only 50 degrees.
  body += Path("M" + Num(c + hr * std::cos(a0)) + " " + Num(c + hr * std::sin(a0)) + " A" +
                   Num(hr) + " " + Num(hr) + " 0 0 1 " + Num(c + hr * std::cos(a1)) + " " +
                   Num(c + hr * std::sin(a1)),
               "fill='none' stroke='#FFFFFF' stroke-opacity='0.9' stroke-linecap='round' "
               "stroke-width='" +
                   Num(size * 0.08) + "'");
  body += Circle(c + r * 0.42, c - r * 0.5, size * 0.045, "fill='#FFFFFF' fill-opacity='0.9'");
  return Doc(size, size, body, defs);
}

// The seed drives everything that varies: its parity picks the mud colour, it is passed to both
// blobs (shifted by 7 for the inner one) and it turns the ring of drops.
std::string DirtSvg(int size, unsigned seed) {
  const double c = size / 2.0;
  const std::string mud = seed % 2 ? "#B07E5B" : "#9C6F52";
  std::string body = Path(BlobPath(c, c, size * 0.40, 9, 0.28, seed), Fill(mud, 4));
  body += Path(BlobPath(c - size * 0.08, c + size * 0.06, size * 0.22, 7, 0.3, seed + 7),
               "fill='" + Shade(mud, 0.85) + "'");
  body +=
      Circle(c - size * 0.12, c - size * 0.14, size * 0.07, "fill='#FFFFFF' fill-opacity='0.35'");
  // Little splash drops around the spot.
  for (int i = 0; i < 3; ++i) {
    // The angle is in radians, and steps of 2.1 are close to a third of a turn, so the three drops
    // are spread nearly evenly. At 80 px each centre is 35.2 px out and the radius is 4, so the
    // fill ends at 39.2, just inside the half width of 40.
    const double a = (seed * 1.7 + i * 2.1);
    body += Circle(c + std::cos(a) * size * 0.44, c + std::sin(a) * size * 0.44, size * 0.05,
                   Fill(mud, 3));
  }
  return Doc(size, size, body);
}

std::string PuffSvg(int size, const std::string& fill, const std::string& shade, unsigned seed,
                    double opacity) {
  const double c = size / 2.0;
  const std::string defs =
      RadialGradient("p", fill, 1, fill, 0, 0.6) + RadialGradient("s", shade, 0.7, shade, 0, 0.3);
  // Opacity sits on the group, so it is applied once to the blended puff and not separately to
  // each overlapping circle. The group is closed in the return statement.
  std::string body = "<g opacity='" + Num(opacity) + "'>";
  // Each row is x offset, y offset and radius, as fractions of the size. The third row reaches
  // furthest: 0.2 + 0.27 plus the largest jitter of 0.027 is 0.497, just under the half width.
  // Larger values would cut the cloud off at the edge.
  const double offsets[5][3] = {{0, 0.05, 0.36},
                                {-0.2, 0.1, 0.26},
                                {0.2, 0.1, 0.27},
                                {-0.08, -0.16, 0.26},
                                {0.12, -0.12, 0.22}};
  for (int i = 0; i < 5; ++i) {
    // A repeatable variation from 0 to 0.09, reduced again by 0.3 below. With seed 1 the first
    // circle gets 0.01, so its radius is 0.363 of the size, or about 58 px at 160.
    const double jitter = ((seed * 31 + i * 17) % 10) / 100.0;
    body += Circle(c + offsets[i][0] * size, c + offsets[i][1] * size,
                   (offsets[i][2] + jitter * 0.3) * size, "fill='url(#p)'");
  }
  // Drawn after the circles and below the centre, so the shading falls on the underside of the
  // cloud.
  body += Ellipse(c, c + size * 0.18, size * 0.3, size * 0.12, "fill='url(#s)'");
  return Doc(size, size, body + "</g>", defs);
}

// The arm reaches 0.42 of the size and the wide stroke's round cap adds 0.08, which comes to
// exactly the half width. A longer arm or a thicker stroke would be clipped.
std::string SnowSvg(int size) {
  const double c = size / 2.0, r = size * 0.42;
  std::string arms;
  for (int i = 0; i < 6; ++i) {
    const double a = i * 60.0;
    // Each arm is drawn pointing straight up, with two side twigs that leave it at 0.55 of its
    // length, and is then rotated about the centre. The path has no style of its own, so it
    // inherits the stroke of the group around it.
    arms += Group("rotate(" + Num(a) + " " + Num(c) + " " + Num(c) + ")",
                  Path("M" + Num(c) + " " + Num(c) + " L" + Num(c) + " " + Num(c - r) + " M" +
                           Num(c) + " " + Num(c - r * 0.55) + " L" + Num(c - r * 0.25) + " " +
                           Num(c - r * 0.8) + " M" + Num(c) + " " + Num(c - r * 0.55) + " L" +
                           Num(c + r * 0.25) + " " + Num(c - r * 0.8),
                       ""));
  }
  // The same arms are drawn twice, first wide in blue and then half as wide in white, which leaves
  // a blue rim. At 72 px the widths are 11.52 and 5.76, so the rim is 2.88 px on each side.
  std::string body = "<g fill='none' stroke='#7FCFE8' stroke-linecap='round' stroke-width='" +
                     Num(size * 0.16) + "'>" + arms + "</g>";
  body += "<g fill='none' stroke='#FFFFFF' stroke-linecap='round' stroke-width='" +
          Num(size * 0.08) + "'>" + arms + "</g>";
  body += Circle(c, c, size * 0.1, "fill='#FFFFFF' stroke='#7FCFE8' stroke-width='2'");
  return Doc(size, size, body);
}

std::string LightSvg(int size) {
  const double c = size / 2.0;
  const std::string defs = RadialGradient("g", "#FFF6C8", 1, kOrange, 0, 0.15);
  std::string body = Circle(c, c, c, "fill='url(#g)'");
  body += Path(StarPath(c, c, size * 0.3, size * 0.07, 4), "fill='#FFFFFF' fill-opacity='0.95'");
  return Doc(size, size, body, defs);
}

std::string SparkleSvg(int size, const std::string& fill, const std::string& core) {
  const double c = size / 2.0;
  const std::string defs = RadialGradient("h", fill, 0.55, fill, 0, 0.1);
  // The layers go from back to front: halo, coloured star, then the small core star, which would
  // be hidden if it came earlier.
  std::string body = Circle(c, c, size * 0.3, "fill='url(#h)'");
  body +=
      Path(StarPath(c, c, size * 0.46, size * 0.12, 4), Fill(fill, size * 0.03, Shade(fill, 0.8)));
  body += Path(StarPath(c, c, size * 0.22, size * 0.06, 4), "fill='" + core + "'");
  return Doc(size, size, body, defs);
}

std::string WaterDropSvg(int w, int h) {
  const double cx = w / 2.0;
  // Starts at the tip, curves down the right side, closes the bottom with a half circle and
  // returns up the left. The arc's ends are w - 6 apart, exactly twice its radius. At 40 by 56 the
  // radius is 17 and the lowest point is 55.08, so a wider drop also needs more height to stay
  // inside.
  const std::string d = "M" + Num(cx) + " 3 C" + Num(cx + w * 0.12) + " " + Num(h * 0.3) + " " +
                        Num(w - 3) + " " + Num(h * 0.5) + " " + Num(w - 3) + " " + Num(h * 0.68) +
                        " A" + Num(w / 2.0 - 3) + " " + Num(w / 2.0 - 3) + " 0 0 1 3 " +
                        Num(h * 0.68) + " C3 " + Num(h * 0.5) + " " + Num(cx - w * 0.12) + " " +
                        Num(h * 0.3) + " " + Num(cx) + " 3Z";
  std::string body = Path(d, Fill("#8FD3FF", 3, "#4FB3FF"));
  body += Ellipse(cx - w * 0.14, h * 0.66, w * 0.1, h * 0.12, "fill='#FFFFFF' fill-opacity='0.85'");
  return Doc(w, h, body);
}

std::string WindSvg(int w, int h) {
  std::string body = "<g fill='none' stroke-linecap='round'>";
  // Each row is the height of the streak, its length and its opacity, the first two as fractions
  // of the picture. Streaks get shorter and fainter downwards.
  const double rows[3][3] = {{0.25, 0.9, 0.85}, {0.52, 0.75, 0.7}, {0.78, 0.6, 0.55}};
  for (const auto& row : rows) {
    const double y = h * row[0], len = w * row[1];
    // Centres the streak, and the margin also has to hold the round cap. At 192 by 96 the longest
    // streak starts at 9.6 and its cap reaches 6.24 px further, to 3.36.
    const double x0 = (w - len) / 2;
    const std::string d = "M" + Num(x0) + " " + Num(y) + " C" + Num(x0 + len * 0.35) + " " +
                          Num(y - h * 0.12) + " " + Num(x0 + len * 0.65) + " " + Num(y + h * 0.12) +
                          " " + Num(x0 + len) + " " + Num(y - h * 0.04);
    body += Path(d, "stroke='#BFE6FF' stroke-opacity='" + Num(row[2]) + "' stroke-width='" +
                        Num(h * 0.13) + "'");
    body += Path(d, "stroke='#FFFFFF' stroke-opacity='" + Num(row[2]) + "' stroke-width='" +
                        Num(h * 0.06) + "'");
  }
  return Doc(w, h, body + "</g>");
}

std::string CutLineSvg(int w, int h) {
  std::string body;
  for (int i = 0; i < 2; ++i) {
    // Each dash leaves 3 px free at both ends. At 64 px wide they cover 3 to 29 and 35 to 61, so
    // the gap of 6 px also holds between copies placed end to end. The corner radius is half the
    // dash height, which makes the ends round.
    body += Rect(i * w / 2.0 + 3, h * 0.25, w / 2.0 - 6, h * 0.5, h * 0.25,
                 "fill='#FFFFFF' stroke='" + std::string(kViolet) + "' stroke-width='2'");
  }
  return Doc(w, h, body);
}

// Cut hair for the drop bursts: a little lock of curved strands (scissors), short tufts
// (trimmer) or fine fuzz (razor), in the material's colours. The normal material is near-white
// with grey shading: the game tints it with the strand's tip colour.
std::string HairDropSvg(int size, const std::string& tool, const std::string& material) {
  // These are the colours for any material other than Ice and Sun. Such materials also leave glint
  // empty, and that skips the stars at the end.
  std::string fill = "#F6F3F8", stroke = "#BDB3C4", glint;
  if (material == "Ice") {
    fill = kIce;
    stroke = "#6FC3DE";
    glint = kWhite;
  } else if (material == "Sun") {
    fill = kGold;
    stroke = kOrange;
    glint = "#FFF6C8";
  }
  const double c = size / 2.0;
  std::string body;
  // The seed comes only from the lengths of the two names, so every run draws the same picture.
  // Ice and Sun both have three letters and therefore share their shapes for a given tool:
  // Scissors gives 8 * 97 + 3 * 13 = 815 for both.
  unsigned state = static_cast<unsigned>(tool.size() * 97 + material.size() * 13);
  auto next = [&] {
    // The multiplication wraps around in unsigned arithmetic, which is well defined. With a 32-bit
    // value, dropping the low 8 bits leaves 24, and dividing by 2^24 gives a number from 0 up to
    // but not including 1.
    state = state * 1664525u + 1013904223u;
    return (state >> 8) / 16777216.0;
  };
  auto strand = [&](const std::string& d, double width) {
    // The outline is the same path drawn first and 3.5 px wider, which shows as 1.75 px on each
    // side. Since each strand brings its own outline, later strands stand out from those beneath.
    body += Path(d, "fill='none' stroke='" + stroke + "' stroke-linecap='round' stroke-width='" +
                        Num(width + 3.5) + "'");
    body += Path(d, "fill='none' stroke='" + fill + "' stroke-linecap='round' stroke-width='" +
                        Num(width) + "'");
  };
  if (tool == "Scissors") {
    // One lock: strands that share a gentle S curve, fanning out at the tips.
    for (int i = 0; i < 5; ++i) {
      // The offsets are squeezed by 0.4 at the top and stretched by 1.6 at the bottom, which makes
      // the fan. At 128 px the tops span about 56.8 to 71.2 and the tips 43 to 100.4. The two
      // control points pull left and then right for the S shape.
      const double o = (i - 2) * size * 0.07;
      const double x0 = c + o * 0.4, y0 = size * 0.14;
      const double x1 = c + o * 1.6 + size * 0.06, y1 = size * 0.86;
      strand("M" + Num(x0) + " " + Num(y0) + " C" + Num(x0 - size * 0.28) + " " + Num(size * 0.4) +
                 " " + Num(x1 + size * 0.28) + " " + Num(size * 0.6) + " " + Num(x1) + " " +
                 Num(y1),
             size * 0.055);
    }
  } else {
    const bool trimmer = tool == "Trimmer";
    // Any tool that is neither Scissors nor Trimmer takes the second value of each choice: more
    // pieces and much shorter ones.
    const int pieces = trimmer ? 10 : 18;
    const double length = trimmer ? size * 0.2 : size * 0.08;
    for (int i = 0; i < pieces; ++i) {
      const double a = next() * 2 * kPi;
      // The square root spreads the pieces evenly over the disc; without it they would crowd at
      // the centre, because inner rings have less area. At 128 px they start within 38.4 px of the
      // middle.
      const double dist = std::sqrt(next()) * size * 0.3;
      const double x = c + std::cos(a) * dist, y = c + std::sin(a) * dist;
      // Half a turn covers every direction, since a piece looks the same from either end.
      const double dir = next() * kPi;
      const double dx = std::cos(dir) * length / 2, dy = std::sin(dir) * length / 2;
      const double bend = (next() - 0.5) * length * 0.5;
      // The control point is the middle of the piece moved sideways by `bend`. Dividing by half
      // the length turns (-dy, dx) into a unit vector, so `bend` is a distance in pixels: at most
      // 6.4 to either side for a trimmer piece 25.6 px long at 128.
      strand("M" + Num(x - dx) + " " + Num(y - dy) + " Q" + Num(x - dy / (length / 2) * bend) +
                 " " + Num(y + dx / (length / 2) * bend) + " " + Num(x + dx) + " " + Num(y + dy),
             trimmer ? size * 0.05 : size * 0.045);
    }
  }
  if (!glint.empty()) {
    for (int i = 0; i < 3; ++i) {
      body += Path(StarPath(c + (next() - 0.5) * size * 0.7, c + (next() - 0.5) * size * 0.7,
                            size * 0.09, size * 0.025, 4),
                   "fill='" + glint + "' stroke='" + stroke + "' stroke-width='1.5'");
    }
  }
  return Doc(size, size, body);
}

std::string HairRootSvg(int w, int h) {
  // Short stubble along a soft cap: near-white so the strand's root colour tints it.
  std::string body = Path("M4 " + Num(h - 4) + " Q" + Num(w / 2.0) + " " + Num(-h * 0.3) + " " +
                              Num(w - 4) + " " + Num(h - 4) + "Z",
                          "fill='#E9E4EC' fill-opacity='0.9'");
  for (int i = 0; i < 9; ++i) {
    // Nine hairs span the width with 10 px free at each side, so at 96 px they stand 9.5 px apart.
    // Dividing by 8.0 keeps the half pixels.
    const double x = 10 + (w - 20) * i / 8.0;
    // A half sine wave makes the middle hairs tallest. At a height of 48 the tips go from 26.4 at
    // the sides up to 9.6 in the middle, which is above the top of the cap at 14.8.
    const double top = h * 0.55 - std::sin(kPi * i / 8.0) * h * 0.35;
    body +=
        Path("M" + Num(x) + " " + Num(h - 6) + " L" + Num(x + (i % 2 ? 2 : -2)) + " " + Num(top),
             "stroke='#C7BECC' stroke-linecap='round' stroke-width='4'");
  }
  return Doc(w, h, body);
}

std::string FireworkSvg(int size, const std::string& a, const std::string& b) {
  const double c = size / 2.0;
  std::string body;
  for (int i = 0; i < 12; ++i) {
    // Twelve rays stand 30 degrees apart. Odd ones take colour `a` and are short, even ones take
    // `b` and are long, so the colour and length tests must keep using the same parity.
    const double ang = i * kPi / 6;
    const std::string colour = i % 2 ? a : b;
    const double r0 = size * 0.14, r1 = size * (i % 2 ? 0.36 : 0.42);
    body += Path(
        "M" + Num(c + std::cos(ang) * r0) + " " + Num(c + std::sin(ang) * r0) + " L" +
            Num(c + std::cos(ang) * r1) + " " + Num(c + std::sin(ang) * r1),
        "stroke='" + colour + "' stroke-linecap='round' stroke-width='" + Num(size * 0.045) + "'");
    body += Circle(c + std::cos(ang) * (r1 + size * 0.05), c + std::sin(ang) * (r1 + size * 0.05),
                   size * 0.035, "fill='" + colour + "'");
  }
  body += Path(StarPath(c, c, size * 0.12, size * 0.04, 4), "fill='#FFFFFF'");
  return Doc(size, size, body);
}

std::string SparkDotSvg(int size) {
  const double c = size / 2.0;
  return Doc(size, size, Circle(c, c, c, "fill='url(#d)'"),
             RadialGradient("d", kWhite, 1, kWhite, 0, 0.35));
}

void RegisterEffects(Registry& r) {
  // Names count from 1 and the array from 0, hence the i - 1 below. The array takes its length
  // from kBubbleCount, so a higher count needs a further size here; entries left out would be 0.
  const int bubbleSizes[paths::kBubbleCount] = {120, 96, 72, 56};
  for (int i = 1; i <= paths::kBubbleCount; ++i) {
    const int size = bubbleSizes[i - 1];
    r.AddSvg(paths::Bubble(i) + ".png", size, size, BubbleSvg(size, i));
  }
  for (int i = 1; i <= paths::kDirtCount; ++i) {
    r.AddSvg(paths::Dirt(i) + ".png", 80, 80, DirtSvg(80, static_cast<unsigned>(i)));
  }
  // The two smokes use different seeds, so their circles differ slightly in size as well as in
  // shading and opacity.
  r.AddSvg(std::string(paths::kSmoke) + ".png", 160, 160, PuffSvg(160, kWhite, "#D9D3E0", 1, 0.9));
  r.AddSvg(std::string(paths::kColorSmoke) + ".png", 160, 160,
           PuffSvg(160, kWhite, "#E6E6E6", 2, 1));
  r.AddSvg(std::string(paths::kSnow) + ".png", 72, 72, SnowSvg(72));
  r.AddSvg(std::string(paths::kLight) + ".png", 128, 128, LightSvg(128));
  r.AddSvg(std::string(paths::kSparkle) + ".png", 96, 96, SparkleSvg(96, kSunflower, "#FFF6C8"));
  r.AddSvg(std::string(paths::kSparkleWhite) + ".png", 96, 96, SparkleSvg(96, "#F2F2F2", kWhite));
  r.AddSvg(std::string(paths::kWaterDrop) + ".png", 40, 56, WaterDropSvg(40, 56));
  r.AddSvg(std::string(paths::kWind) + ".png", 192, 96, WindSvg(192, 96));
  r.AddSvg(std::string(paths::kCutLine) + ".png", 64, 16, CutLineSvg(64, 16));
  r.AddSvg(std::string(paths::kHairRoot) + ".png", 96, 48, HairRootSvg(96, 48));
  // One colour pair per firework, and the table must grow with kFireworkCount: a row left out
  // would hold null pointers, which cannot be turned into strings.
  const char* fireworkColours[paths::kFireworkCount][2] = {
      {kPink, kSunflower}, {kSky, kMint}, {kViolet, kCoral}};
  for (int i = 1; i <= paths::kFireworkCount; ++i) {
    r.AddSvg(paths::Firework(i) + ".png", 192, 192,
             FireworkSvg(192, fireworkColours[i - 1][0], fireworkColours[i - 1][1]));
  }
  r.AddSvg(std::string(paths::kSpark) + ".png", 32, 32, SparkDotSvg(32));
  for (const char* tool : paths::kHairDropTools) {
    // Every tool is paired with every material. The same strings build the file name and are
    // compared inside HairDropSvg, so a renamed tool or material has to be changed there too or it
    // falls into the default drawing.
    for (const char* material : paths::kHairDropMaterials) {
      r.AddSvg(paths::HairDrop(tool, material) + ".png", 128, 128,
               HairDropSvg(128, tool, material));
    }
  }
}

}  // namespace

CONTENTGEN_FAMILY(effects, "1", RegisterEffects);

}  // namespace contentgen
