// Pictures of the make-up items: flowers, glasses, hats, head bands and necklaces (worn on the
// character and shown in the item grid), the earrings' grid icons, the clothes' grid icons and
// the dressing room's type buttons, which show a typical item of their kind.
// Every picture is drawn from a few numbers picked by the item's index (shape, colour, pattern,
// details), so each one in a grid looks different from its neighbours.
#include <algorithm>
#include <cmath>
#include <string>

#include "../output.h"
#include "../svg.h"
#include "characters_art.h"
#include "content_paths.h"

namespace contentgen {

namespace {

using namespace svg;
namespace paths = salon::content;

constexpr double kPi = 3.14159265358979;

// The accents in an order where neighbours contrast.
const char* const kAccents[] = {kPink, kSky, kSunflower, kViolet, kMint, kCoral};
constexpr int kAccentCount = 6;
const char* Accent(int i) {
  return kAccents[((i % kAccentCount) + kAccentCount) % kAccentCount];
}

std::string P(double x, double y) {
  return Num(x) + " " + Num(y);
}

// A white highlight at the art direction's strength.
std::string Shine(double cx, double cy, double rx, double ry) {
  return Ellipse(cx, cy, rx, ry, "fill='#FFFFFF' opacity='0.55'");
}

// A round stroke with the plum outline on both sides.
std::string Band(const std::string& d, const std::string& colour, double width,
                 double line = kLine) {
  const std::string common = "fill='none' stroke-linecap='round' stroke-linejoin='round' ";
  return Path(d, common + "stroke='" + std::string(kPlum) + "' stroke-width='" +
                     Num(width + 2 * line) + "'") +
         Path(d, common + "stroke='" + colour + "' stroke-width='" + Num(width) + "'");
}

// A heart with its point down, centred on (cx, cy), about 2 s wide.
std::string HeartPath(double cx, double cy, double s) {
  return "M" + P(cx, cy + 0.85 * s) + " C" + P(cx - 1.35 * s, cy + 0.05 * s) + " " +
         P(cx - 0.8 * s, cy - 1.05 * s) + " " + P(cx, cy - 0.4 * s) + " C" +
         P(cx + 0.8 * s, cy - 1.05 * s) + " " + P(cx + 1.35 * s, cy + 0.05 * s) + " " +
         P(cx, cy + 0.85 * s) + " Z";
}

// A drop with its round end down.
std::string DropPath(double cx, double cy, double r) {
  return "M" + P(cx, cy - 1.7 * r) + " C" + P(cx + 0.35 * r, cy - 1.1 * r) + " " +
         P(cx + r, cy - 0.55 * r) + " " + P(cx + r, cy) + " A" + P(r, r) + " 0 0 1 " +
         P(cx - r, cy) + " C" + P(cx - r, cy - 0.55 * r) + " " + P(cx - 0.35 * r, cy - 1.1 * r) +
         " " + P(cx, cy - 1.7 * r) + " Z";
}

// A fat crescent moon opening to the right: a disc of radius r with a disc of 0.8 r, half a
// radius to the right, cut away; the two circles meet at (0.61 r, +-0.79 r).
std::string MoonPath(double cx, double cy, double r) {
  return "M" + P(cx + 0.61 * r, cy - 0.79 * r) + " A" + P(r, r) + " 0 1 0 " +
         P(cx + 0.61 * r, cy + 0.79 * r) + " A" + P(0.8 * r, 0.8 * r) + " 0 1 1 " +
         P(cx + 0.61 * r, cy - 0.79 * r) + " Z";
}

// A rounded lightning bolt.
std::string BoltPath(double cx, double cy, double s) {
  return "M" + P(cx + 0.25 * s, cy - s) + " L" + P(cx - 0.55 * s, cy + 0.15 * s) + " L" +
         P(cx - 0.02 * s, cy + 0.15 * s) + " L" + P(cx - 0.25 * s, cy + s) + " L" +
         P(cx + 0.55 * s, cy - 0.2 * s) + " L" + P(cx + 0.02 * s, cy - 0.2 * s) + " Z";
}

// A flower of `petals` round petals with a centre, for decorations.
std::string Blossom(double cx, double cy, double r, int petals, const std::string& petal,
                    const std::string& centre, double line = kLine) {
  std::string s;
  for (int k = 0; k < petals; ++k) {
    const double a = 2 * kPi * k / petals - kPi / 2;
    s += Circle(cx + 0.62 * r * std::cos(a), cy + 0.62 * r * std::sin(a), 0.45 * r,
                Fill(petal, line));
  }
  s += Circle(cx, cy, 0.38 * r, Fill(centre, line));
  return s;
}

// A bow: two rounded loops and a knot.
std::string Bow(double cx, double cy, double s, const std::string& colour) {
  std::string b;
  for (double side : {-1.0, 1.0}) {
    b += Path("M" + P(cx, cy) + " C" + P(cx + side * 0.5 * s, cy - 0.9 * s) + " " +
                  P(cx + side * 1.3 * s, cy - 0.7 * s) + " " + P(cx + side * 1.2 * s, cy) + " C" +
                  P(cx + side * 1.3 * s, cy + 0.7 * s) + " " +
                  P(cx + side * 0.5 * s, cy + 0.9 * s) + " " + P(cx, cy) + " Z",
              Fill(colour));
    b += Shine(cx + side * 0.8 * s, cy - 0.35 * s, 0.22 * s, 0.12 * s);
  }
  b += Ellipse(cx, cy, 0.32 * s, 0.4 * s, Fill(Shade(colour, 0.85)));
  return b;
}

// Decorations a band, a hat or a chain can carry, by number.
std::string Charm(int kind, double cx, double cy, double s, const std::string& colour) {
  switch (kind % 7) {
    case 0:
      return Path(HeartPath(cx, cy, s), Fill(colour)) +
             Shine(cx - 0.45 * s, cy - 0.35 * s, 0.22 * s, 0.14 * s);
    case 1:
      return Path(StarPath(cx, cy, 1.1 * s, 0.55 * s, 5), Fill(colour)) +
             Shine(cx - 0.3 * s, cy - 0.3 * s, 0.2 * s, 0.12 * s);
    case 2:
      return Blossom(cx, cy, 1.1 * s, 5, colour, kSunflower);
    case 3:
      return Path(MoonPath(cx, cy, s), Fill(colour));
    case 4:
      return Path(DropPath(cx, cy + 0.3 * s, 0.75 * s), Fill(colour)) +
             Shine(cx - 0.25 * s, cy + 0.1 * s, 0.14 * s, 0.24 * s);
    case 5:
      return Path(BoltPath(cx, cy, s), Fill(colour));
    default:
      return Circle(cx, cy, 0.8 * s, Fill(colour)) +
             Shine(cx - 0.28 * s, cy - 0.3 * s, 0.25 * s, 0.16 * s);
  }
}

// ---- Flowers ------------------------------------------------------------------------------

std::string FlowerSvg(int i, double w, double h) {
  const double cx = w / 2, cy = h / 2;
  const std::string petal = Accent(i);
  const std::string centre = (i % kAccentCount == 2) ? kCoral : kSunflower;
  const int shape = (i / kAccentCount) % 4;  // round, long, pointed-soft, two layers
  const int petals = 5 + i % 4;
  std::string s;
  if (i % 3 == 0) {  // leaves behind every third flower
    for (double side : {-1.0, 1.0}) {
      const double lx = cx + side * 50, ly = cy + 44;
      s += Path("M" + P(cx, cy + 10) + " Q" + P(lx, ly - 40) + " " + P(lx + side * 16, ly) + " Q" +
                    P(lx - side * 24, ly + 8) + " " + P(cx, cy + 10) + " Z",
                Fill(kMint));
    }
  }
  std::string petalsSvg;
  const double reach = shape == 1 ? 40 : shape == 2 ? 42 : 38;
  for (int k = 0; k < petals; ++k) {
    const double deg = 360.0 * k / petals - 90 + (i % 2) * 180.0 / petals;
    const double a = deg * kPi / 180;
    const double px = cx + reach * std::cos(a), py = cy + reach * std::sin(a);
    const std::string t = "rotate(" + Num(deg) + " " + P(px, py) + ")";
    switch (shape) {
      case 0:
        petalsSvg += Circle(px, py, 26 - petals, Fill(petal));
        break;
      case 1:
        petalsSvg += Group(t, Ellipse(px, py, 30, 15 - petals * 0.6, Fill(petal)));
        break;
      case 2:  // hearts pointing inwards
        petalsSvg += Group("rotate(" + Num(deg + 270) + " " + P(px, py) + ")",
                           Path(HeartPath(px, py, 30 - petals), Fill(petal)));
        break;
      default:
        petalsSvg += Circle(px, py, 24 - petals * 0.8, Fill(petal));
        break;
    }
  }
  s += petalsSvg;
  if (shape == 3) {  // an inner ring of lighter petals
    for (int k = 0; k < petals; ++k) {
      const double a = 2 * kPi * (k + 0.5) / petals - kPi / 2;
      s += Circle(cx + 22 * std::cos(a), cy + 22 * std::sin(a), 15, Fill(Lighten(petal, 0.45)));
    }
  }
  s += Circle(cx, cy, 22, Fill(centre));
  s += Path("M" + P(cx - 18, cy + 8) + " A22 22 0 0 0 " + P(cx + 18, cy + 8) + " Z",
            "fill='" + Shade(centre, 0.85) + "'");
  s += Circle(cx, cy, 22, Fill("none"));
  for (int d = 0; d < 3; ++d)
    s += Circle(cx - 8 + d * 8, cy + 2 - (d % 2) * 6, 2.6, Fill(kPlum, 0));
  s += Shine(cx - 8, cy - 10, 7, 4);
  return Doc(w, h, s);
}

// ---- Glasses ------------------------------------------------------------------------------

// A lens outline centred on (cx, cy) for frame style `style`.
std::string LensShape(int style, double cx, double cy, const std::string& attrs) {
  switch (style) {
    case 0:
      return Circle(cx, cy, 44, attrs);
    case 1:
      return Rect(cx - 52, cy - 38, 104, 76, 24, attrs);
    case 2:
      return Path(HeartPath(cx, cy + 4, 42), attrs);
    case 3:
      return Path(StarPath(cx, cy + 4, 54, 32, 5), attrs);
    default:
      return Ellipse(cx, cy, 54, 36, attrs);
  }
}

std::string GlassesSvg(int i, double w, double h) {
  const int style = i % 5;
  const int lens = i / 5;  // clear, tinted, dark
  const std::string frame = Accent(i + 2 * lens);
  const std::string lensFill = lens == 0 ? "fill='#FFFFFF' fill-opacity='0.55'"
                               : lens == 1
                                   ? "fill='" + Lighten(frame, 0.55) + "' fill-opacity='0.8'"
                                   : "fill='#4A3550' fill-opacity='0.9'";
  const double cy = h / 2, lx = 84, rx = w - 84;
  const double frameWidth = 10;
  std::string s;
  // Arms reaching back to the ears.
  s += Band("M" + P(lx - 52, cy - 12) + " L" + P(10, cy - 18), Shade(frame, 0.85), 8);
  s += Band("M" + P(rx + 52, cy - 12) + " L" + P(w - 10, cy - 18), Shade(frame, 0.85), 8);
  s += Band("M" + P(lx + 40, cy - 10) + " Q" + P(w / 2, cy - 30) + " " + P(rx - 40, cy - 10), frame,
            9);
  for (double x : {lx, rx}) {
    s += LensShape(style, x, cy, lensFill);
    s += LensShape(style, x, cy,
                   "fill='none' stroke='" + std::string(kPlum) + "' stroke-width='" +
                       Num(frameWidth + 2 * kLine) + "' stroke-linejoin='round'");
    s += LensShape(style, x, cy,
                   "fill='none' stroke='" + frame + "' stroke-width='" + Num(frameWidth) +
                       "' stroke-linejoin='round'");
    s += Path("M" + P(x - 24, cy - 6) + " Q" + P(x - 20, cy - 22) + " " + P(x - 4, cy - 24),
              "fill='none' stroke='#FFFFFF' stroke-opacity='0.75' stroke-width='7' "
              "stroke-linecap='round'");
  }
  if (lens == 2) {  // sunglasses get a little sparkle on the frame
    s += Path(StarPath(rx + 40, cy - 32, 11, 4, 4), Fill(kWhite, 3));
  } else if (style == 0 || style == 4) {
    for (double x : {lx - 46, rx + 46}) s += Circle(x, cy - 20, 6, Fill(kWhite, 3));
  }
  return Doc(w, h, s);
}

// ---- Hats -----------------------------------------------------------------------------------

// A filled, outlined shape whose lower part, below about `shadeFrom`, is one tone darker.
std::string ShadedShape(const std::string& d, const std::string& colour, double shadeFrom, double w,
                        double h, std::string* defs) {
  const std::string id = "shade" + std::to_string(defs->size());
  *defs += "<clipPath id='" + id + "'>" + Path(d, "") + "</clipPath>";
  const std::string lower = "M" + P(0, shadeFrom) + " Q" + P(w / 2, shadeFrom + 24) + " " +
                            P(w, shadeFrom) + " L" + P(w, h) + " L" + P(0, h) + " Z";
  return Path(d, "fill='" + colour + "'") + "<g clip-path='url(#" + id + ")'>" +
         Path(lower, "fill='" + Shade(colour, 0.85) + "'") + "</g>" + Path(d, Fill("none"));
}

std::string HatSvg(int i, double w, double h) {
  const int shape = i % 5;  // cap, beanie, bucket, top hat, party crown
  const int set = i / 5;    // colour set and decoration
  const std::string main = Accent(shape + set * 2 + 1);
  const std::string trim = set % 2 == 0 ? std::string(kWhite) : Accent(shape + set * 2 + 4);
  const double cx = w / 2, base = h - 40;
  std::string s, body, defs;
  switch (shape) {
    case 0: {  // cap with a peak to the side
      body = "M" + P(cx - 150, base) + " C" + P(cx - 150, base - 190) + " " +
             P(cx + 150, base - 190) + " " + P(cx + 150, base) + " Z";
      s += Shadow(Path(body, "fill='" + std::string(kPlum) + "'"));
      s += Path("M" + P(cx + 100, base - 14) + " Q" + P(cx + 210, base - 20) + " " +
                    P(cx + 190, base + 14) + " Q" + P(cx + 130, base + 20) + " " +
                    P(cx + 60, base + 6) + " Z",
                Fill(Shade(main, 0.85)));
      s += ShadedShape(body, main, base - 70, w, h, &defs);
      for (double x : {cx - 60, cx + 60})
        s += Path(
            "M" + P(cx, base - 142) + " Q" + P(x, base - 80) + " " + P(x * 0.9 + cx * 0.1, base),
            "fill='none' stroke='" + Shade(main, 0.8) + "' stroke-width='5'");
      s += Circle(cx, base - 144, 14, Fill(trim));
      s += Rect(cx - 152, base - 24, 304, 28, 14, Fill(trim));
      break;
    }
    case 1: {  // beanie with a pom-pom
      body = "M" + P(cx - 140, base) + " C" + P(cx - 150, base - 200) + " " +
             P(cx + 150, base - 200) + " " + P(cx + 140, base) + " Z";
      s += Shadow(Path(body, "fill='" + std::string(kPlum) + "'"));
      s += ShadedShape(body, main, base - 70, w, h, &defs);
      for (int k = 1; k < 6; ++k) {
        const double x = cx - 140 + k * 280.0 / 6;
        s += Path("M" + P(x, base - 36) + " Q" + P(cx + (x - cx) * 0.6, base - 110) + " " +
                      P(cx + (x - cx) * 0.3, base - 140),
                  "fill='none' stroke='" + Shade(main, 0.82) +
                      "' stroke-width='6' "
                      "stroke-linecap='round'");
      }
      s += Rect(cx - 152, base - 50, 304, 56, 26, Fill(trim));
      s += Circle(cx, base - 162, 30, Fill(trim));
      s += Shine(cx - 10, base - 172, 10, 6);
      break;
    }
    case 2: {  // bucket hat
      body = "M" + P(cx - 110, base - 30) + " C" + P(cx - 110, base - 190) + " " +
             P(cx + 110, base - 190) + " " + P(cx + 110, base - 30) + " Z";
      s += Shadow(Ellipse(cx, base - 12, 180, 34, "fill='" + std::string(kPlum) + "'"));
      s +=
          Path("M" + P(cx - 180, base - 4) + " Q" + P(cx, base - 70) + " " + P(cx + 180, base - 4) +
                   " Q" + P(cx, base + 30) + " " + P(cx - 180, base - 4) + " Z",
               Fill(Shade(main, 0.88)));
      s += ShadedShape(body, main, base - 70, w, h, &defs);
      s += Path("M" + P(cx - 112, base - 70) + " Q" + P(cx, base - 90) + " " +
                    P(cx + 112, base - 70) + " L" + P(cx + 110, base - 44) + " Q" +
                    P(cx, base - 64) + " " + P(cx - 110, base - 44) + " Z",
                Fill(trim));
      break;
    }
    case 3: {  // top hat
      body = "M" + P(cx - 90, base - 30) + " L" + P(cx - 100, base - 210) + " Q" +
             P(cx, base - 236) + " " + P(cx + 100, base - 210) + " L" + P(cx + 90, base - 30) +
             " Z";
      s += Shadow(Ellipse(cx, base - 20, 170, 30, "fill='" + std::string(kPlum) + "'"));
      s += Ellipse(cx, base - 20, 170, 30, Fill(Shade(main, 0.85)));
      s += ShadedShape(body, main, base - 70, w, h, &defs);
      s += Path("M" + P(cx - 93, base - 90) + " Q" + P(cx, base - 104) + " " +
                    P(cx + 93, base - 90) + " L" + P(cx + 91, base - 56) + " Q" + P(cx, base - 70) +
                    " " + P(cx - 91, base - 56) + " Z",
                Fill(trim));
      break;
    }
    default: {  // party crown with round tips
      std::string d = "M" + P(cx - 150, base);
      for (int k = 0; k < 5; ++k) {
        const double x0 = cx - 150 + k * 60;
        d += " L" + P(x0 + 30, base - 170 + (k % 2) * 30) + " L" + P(x0 + 60, base - 80);
      }
      d += " L" + P(cx + 150, base) + " Z";
      body = d;
      s += Shadow(Path(body, "fill='" + std::string(kPlum) + "'"));
      s += Path(body, Fill(main, 14));
      s += Path(body, "fill='" + main + "'");
      for (int k = 0; k < 5; ++k) {
        const double x = cx - 120 + k * 60, y = base - 176 + (k % 2) * 30;
        s += Circle(x, y, 14, Fill(trim));
      }
      s += Rect(cx - 154, base - 40, 308, 40, 18, Fill(trim));
      break;
    }
  }
  // Decoration: a charm on the front, by colour set.
  const double dx = shape == 0 ? cx - 40 : cx, dy = shape == 4 ? base - 80 : base - 110;
  if (shape != 1)
    s += Charm(set + shape, dx, dy, 32,
               set % 2 == 0 ? Accent(shape + set * 2 + 4) : std::string(kWhite));
  // A highlight on the upper left of the crown of each hat.
  const double shine[5][2] = {{-100, 110}, {-80, 110}, {-60, 130}, {-60, 190}, {-112, 56}};
  s += Shine(cx + shine[shape][0], base - shine[shape][1], 22, 12);
  return Doc(w, h, s, defs);
}

// ---- Head bands -----------------------------------------------------------------------------

std::string HeadBandSvg(int i, double w, double h) {
  const int deco = i % 6;  // bow, flowers, stars, hearts, cat ears, pearls
  const int set = i / 6;   // colour and band style
  const std::string main = Accent(i + set);
  const std::string other = Accent(i + set + 3);
  const double cx = w / 2;
  const std::string arc = "M" + P(26, h - 26) + " Q" + P(cx, 20) + " " + P(w - 26, h - 26);
  std::string s;
  if (deco == 4) {  // ears stand behind the band
    for (double side : {-1.0, 1.0}) {
      const double ex = cx + side * 100;
      // An ear leaning outwards with a round tip, drawn for the right side and mirrored.
      auto ear = [&](double inner, double outer, double top, double bottom) {
        return "M" + P(ex - side * inner, bottom) + " Q" + P(ex - side * 6, top - 4) + " " +
               P(ex + side * 16, top) + " Q" + P(ex + side * 30, top + 4) + " " +
               P(ex + side * outer, bottom - 4) + " Z";
      };
      s += Path(ear(44, 46, 18, 98), Fill(main));
      s += Path(ear(22, 26, 42, 88), Fill(Lighten(other, 0.45), 0));
    }
  }
  s += Band(arc, set % 2 == 0 ? main : Lighten(main, 0.3), 22);
  if (set % 3 == 1) {  // striped band: a thin line along the middle
    s += Path(arc, "fill='none' stroke='" + std::string(kWhite) +
                       "' stroke-width='6' "
                       "stroke-dasharray='14 14' stroke-linecap='round'");
  } else if (set % 3 == 2) {
    s += Path(arc, "fill='none' stroke='" + other + "' stroke-width='5' stroke-linecap='round'");
  }
  // Points along the band (a quadratic curve) for the decorations.
  auto at = [&](double t) {
    const double x = (1 - t) * (1 - t) * 26 + 2 * (1 - t) * t * cx + t * t * (w - 26);
    const double y = (1 - t) * (1 - t) * (h - 26) + 2 * (1 - t) * t * 20 + t * t * (h - 26);
    return std::pair<double, double>(x, y);
  };
  switch (deco) {
    case 0: {
      const auto [x, y] = at(i % 2 ? 0.5 : 0.3);
      s += Bow(x, y, 54, other);
      break;
    }
    case 1:
      for (double t : {0.3, 0.5, 0.7}) {
        const auto [x, y] = at(t);
        s += Blossom(x, y, t == 0.5 ? 44 : 32, 5, t == 0.5 ? other : kWhite, kSunflower);
      }
      break;
    case 2:
    case 3:
      for (int k = 0; k < 5; ++k) {
        const double t = 0.2 + 0.15 * k;
        const auto [x, y] = at(t);
        s += Charm(deco == 2 ? 1 : 0, x, y - 4, k == 2 ? 28 : 20, k % 2 ? kWhite : other);
      }
      break;
    case 4:
      break;
    default:
      for (int k = 0; k < 9; ++k) {
        const auto [x, y] = at(0.14 + 0.09 * k);
        s += Circle(x, y, k % 2 ? 10 : 14, Fill(k % 2 ? std::string(kWhite) : Lighten(other, 0.3)));
        s += Shine(x - 4, y - 4, 4, 3);
      }
      break;
  }
  return Doc(w, h, s);
}

// ---- Earrings (grid icons) --------------------------------------------------------------------

// A hook at the top and a dangle below; girls' earrings hang long, boys' are studs and hoops.
std::string EarringSvg(int n, bool boy, double w, double h) {
  const int i = n - 1;
  const double cx = w / 2;
  std::string s;
  if (!boy) {
    const int shape = i % 6;  // heart, star, drop, flower, hoop, pearls
    const int set = i / 6;
    const std::string main = Accent(shape + set);
    const std::string metal = set % 2 == 0 ? kSunflower : "#E6E1EE";
    s += Path("M" + P(cx, 66) + " L" + P(cx, 34) + " Q" + P(cx, 14) + " " + P(cx + 18, 16) + " Q" +
                  P(cx + 32, 20) + " " + P(cx + 28, 40),
              "fill='none' stroke='" + std::string(kPlum) +
                  "' stroke-width='14' "
                  "stroke-linecap='round'");
    s += Path("M" + P(cx, 66) + " L" + P(cx, 34) + " Q" + P(cx, 14) + " " + P(cx + 18, 16) + " Q" +
                  P(cx + 32, 20) + " " + P(cx + 28, 40),
              "fill='none' stroke='" + metal + "' stroke-width='4' stroke-linecap='round'");
    s += Circle(cx, 66, 11, Fill(metal));
    const double y = 124;
    switch (shape) {
      case 4:
        s += Circle(cx, y, 40, "fill='none' stroke='" + std::string(kPlum) + "' stroke-width='26'");
        s += Circle(cx, y, 40, "fill='none' stroke='" + main + "' stroke-width='14'");
        s += Circle(cx, y + 40, 12, Fill(metal));
        break;
      case 5:
        for (int k = 0; k < 3; ++k)
          s += Circle(cx, 90 + k * 34, 17 + k * 3,
                      Fill(k == set % 3 ? main
                           : k == 2     ? Lighten(main, 0.6)
                                        : std::string(kWhite))) +
               Shine(cx - 6, 84 + k * 34, 5, 3);
        break;
      default:
        s += Band("M" + P(cx, 70) + " L" + P(cx, 92), metal, 4);
        s += Charm(shape == 3 ? 2 : shape == 2 ? 4 : shape, cx, y, 40, main);
        break;
    }
    if (set >= 3) {  // the last sets sparkle
      s += Path(StarPath(cx + 40, y - 34, 13, 4, 4), Fill(kWhite, 3));
    }
  } else {
    const int shape = i % 5;  // round stud, hoop, star, bolt, square stud
    const int set = i / 5;    // gold, silver, dark, coloured
    const char* metals[] = {kSunflower, "#E6E1EE", "#5E5070", kSky};
    const std::string metal = metals[set % 4];
    const std::string gem = Accent(shape + set * 2);
    const double y = h / 2 - 6;
    switch (shape) {
      case 0:
        s += Circle(cx, y, 44, Fill(metal));
        s += Circle(cx, y, 22, Fill(gem));
        s += Shine(cx - 9, y - 9, 7, 5);
        break;
      case 1:
        s += Circle(cx, y, 44, "fill='none' stroke='" + std::string(kPlum) + "' stroke-width='26'");
        s += Circle(cx, y, 44, "fill='none' stroke='" + metal + "' stroke-width='14'");
        s += Circle(cx, y + 44, 14, Fill(gem));
        break;
      case 2:
        s += Path(StarPath(cx, y, 56, 28, 5), Fill(metal));
        s += Circle(cx, y + 2, 13, Fill(gem));
        break;
      case 3:
        s += Path(BoltPath(cx, y, 76), Fill(metal));
        s += Circle(cx + 2, y - 2, 9, Fill(gem));
        break;
      default:
        s += Rect(cx - 38, y - 38, 76, 76, 20, Fill(metal));
        s += Rect(cx - 20, y - 20, 40, 40, 10, Fill(gem));
        s += Shine(cx - 12, y - 12, 7, 5);
        break;
    }
  }
  return Doc(w, h, s);
}

// ---- Necklaces ------------------------------------------------------------------------------

std::string NecklaceSvg(int i, double w, double h) {
  const int shape = i % 7;  // charm kinds, the last a pearl string
  const int set = i / 7;
  const std::string main = Accent(shape + set * 2);
  const std::string metal = set == 1 ? "#E6E1EE" : kSunflower;
  const double cx = w / 2;
  const std::string chain = "M" + P(24, 20) + " Q" + P(cx, 170) + " " + P(w - 24, 20);
  std::string s;
  if (set == 2 || shape == 6) {  // beads all round
    for (int k = 0; k <= 12; ++k) {
      const double t = k / 12.0;
      const double x = (1 - t) * (1 - t) * 24 + 2 * (1 - t) * t * cx + t * t * (w - 24);
      const double y = (1 - t) * (1 - t) * 20 + 2 * (1 - t) * t * 170 + t * t * 20;
      // The pearl string alternates white with a pastel of its own; the others metal and colour.
      const std::string bead = shape == 6
                                   ? (k % 2 ? std::string(kWhite) : Lighten(Accent(set * 2), 0.5))
                                   : (k % 2 ? metal : main);
      s += Circle(x, y, shape == 6 ? 11 : 9, Fill(bead));
    }
  } else {
    s += Band(chain, metal, 6);
  }
  if (shape != 6) {
    s += Circle(cx, 96, 8, Fill(metal));
    s += Charm(shape, cx, 128, 30, main);
  } else {
    s += Circle(cx, 116, 20, Fill(Accent(set * 2 + 1)));
    s += Shine(cx - 6, 108, 6, 4);
  }
  return Doc(w, h, s);
}

std::string NecklaceBoySvg(int i, double w, double h) {
  const int shape = i % 8;  // bow tie, tie, dog tag, star, bolt, beads, scarf, medal
  const int set = i / 8;
  const std::string main = Accent(shape + set);
  const std::string trim = set % 2 == 0 ? std::string(kWhite) : Accent(shape + set + 3);
  const double cx = w / 2;
  std::string s;
  auto chain = [&](const std::string& colour) {
    return Band("M" + P(30, 16) + " Q" + P(cx, 150) + " " + P(w - 30, 16), colour, 6);
  };
  switch (shape) {
    case 0:  // bow tie
      s += Bow(cx, 60, 56, main);
      if (set % 2) {
        for (double side : {-1.0, 1.0})
          s += Circle(cx + side * 40, 50, 6, Fill(trim, 0)) +
               Circle(cx + side * 46, 72, 6, Fill(trim, 0));
      }
      break;
    case 1: {  // tie
      const std::string knot = "M" + P(cx - 22, 20) + " L" + P(cx + 22, 20) + " L" +
                               P(cx + 14, 50) + " L" + P(cx - 14, 50) + " Z";
      const std::string blade = "M" + P(cx - 14, 48) + " L" + P(cx + 14, 48) + " L" +
                                P(cx + 30, 140) + " L" + P(cx, 168) + " L" + P(cx - 30, 140) + " Z";
      s += Shadow(Path(blade, "fill='" + std::string(kPlum) + "'"));
      s += Path(blade, Fill(main));
      for (int k = 0; k < 3; ++k)
        s += Path("M" + P(cx - 20, 76 + k * 30) + " L" + P(cx + 22, 62 + k * 30),
                  "stroke='" + trim + "' stroke-width='8' stroke-linecap='round'");
      s += Path(blade, Fill("none"));
      s += Path(knot, Fill(Shade(main, 0.85)));
      break;
    }
    case 2:  // dog tag
      s += chain(set % 2 ? "#5E5070" : "#E6E1EE");
      s += Rect(cx - 30, 96, 60, 74, 18, Fill(main));
      s += Charm(set + 1, cx, 134, 16, trim);
      s += Shine(cx - 14, 106, 8, 4);
      break;
    case 6: {  // scarf knot with two tails
      s += Band("M" + P(24, 24) + " Q" + P(cx, 96) + " " + P(w - 24, 24), main, 34);
      s += Path("M" + P(cx - 6, 70) + " L" + P(cx - 38, 160) + " L" + P(cx - 6, 166) + " L" +
                    P(cx + 12, 84) + " Z",
                Fill(Shade(main, 0.88)));
      s += Path("M" + P(cx + 4, 70) + " L" + P(cx + 40, 150) + " L" + P(cx + 10, 160) + " L" +
                    P(cx - 6, 84) + " Z",
                Fill(main));
      s += Circle(cx, 72, 20, Fill(main));
      for (double y : {118.0, 138.0})
        s += Path("M" + P(cx - 32, y + 8) + " L" + P(cx - 10, y + 10),
                  "stroke='" + trim + "' stroke-width='6' stroke-linecap='round'");
      break;
    }
    case 5:  // wooden-bead string
      for (int k = 0; k <= 10; ++k) {
        const double t = k / 10.0;
        const double x = (1 - t) * (1 - t) * 30 + 2 * (1 - t) * t * cx + t * t * (w - 30);
        const double y = (1 - t) * (1 - t) * 16 + 2 * (1 - t) * t * 150 + t * t * 16;
        s += Circle(x, y, k % 2 ? 10 : 13, Fill(k % 2 ? trim : main));
      }
      break;
    case 7:  // medal on a ribbon
      s += Band("M" + P(30, 16) + " Q" + P(cx, 80) + " " + P(w - 30, 16), main, 12);
      s += Path("M" + P(cx - 30, 56) + " L" + P(cx - 14, 100) + " L" + P(cx + 14, 100) + " L" +
                    P(cx + 30, 56) + " Z",
                Fill(main));
      s += Path("M" + P(cx, 60) + " L" + P(cx, 96), "stroke='" + trim + "' stroke-width='8'");
      s += Circle(cx, 130, 36, Fill(kSunflower));
      s += Path(StarPath(cx, 132, 22, 11, 5), Fill(Shade(kSunflower, 0.85), 0));
      s += Shine(cx - 14, 116, 9, 5);
      break;
    default:  // star or bolt pendant on a chain
    {
      const char* chains[] = {"#E6E1EE", "#5E5070", kSunflower, "#E6E1EE", "#5E5070"};
      s += chain(chains[set % 5]);
      s += Circle(cx, 96, 8, Fill(chains[set % 5]));
      s += Circle(cx, 132, 36, Fill(set % 2 ? std::string(kWhite) : Lighten(main, 0.6)));
      s += Charm(shape == 3 ? 1 : 5, cx, 132, 26, main);
    } break;
  }
  return Doc(w, h, s);
}

// ---- Clothes (grid icons) -------------------------------------------------------------------

// Clothes are drawn at the size the characters wear them (a 400-unit box around the garment)
// and shrunk to the icon, with the outline widened so it keeps the one weight after shrinking.
constexpr double kClothesBox = 400;

// Where a garment's sleeves go, from the shoulder seam to the cuff.
struct SleeveCut {
  double shoulderX, shoulderY;  // shoulder seam, right of the middle
  double shortX, shortY;        // outer end of a short sleeve
  double longX, longY;          // outer end of a long sleeve
  double cuff;                  // width of the sleeve's end
  double inset, armpitY;        // inner end under the arm
};

// Both sleeves; long ones end in a cuff of the trim colour, as the character wears them.
std::string Sleeves(const characters::OutfitStyle& o, const SleeveCut& c, double line) {
  std::string s;
  for (double side : {-1.0, 1.0}) {
    const double sx = 200 + side * c.shoulderX;
    const double ex = 200 + side * (o.longSleeves ? c.longX : c.shortX);
    const double ey = o.longSleeves ? c.longY : c.shortY;
    const double cx = ex - side * c.cuff, cy = ey + 0.31 * c.cuff;
    s += Path("M" + P(sx, c.shoulderY) + " L" + P(ex, ey) + " L" + P(cx, cy) + " L" +
                  P(sx - side * c.inset, c.armpitY) + " Z",
              Fill(o.main, line));
    if (o.longSleeves) s += Band("M" + P(ex, ey) + " L" + P(cx, cy), o.trim, 26, line);
  }
  return s;
}

// Girls' outfit v is dress v, boys' outfit v shirt v (1..10).
std::string ClothesSvg(const characters::OutfitStyle& o, bool dress, int v, double w) {
  const std::string id = "clip" + std::to_string(v);
  const double line = kLine * kClothesBox / w;
  std::string shape, s, defs;
  if (dress) {
    shape = "M" + P(150, 60) + " Q" + P(200, 84) + " " + P(250, 60) + " L" + P(272, 80) + " L" +
            P(256, 170) + " Q" + P(330, 270) + " " + P(352, 360) + " Q" + P(200, 392) + " " +
            P(48, 360) + " Q" + P(70, 270) + " " + P(144, 170) + " L" + P(128, 80) + " Z";
    if (o.sleeves) s += Sleeves(o, {66, 70, 112, 140, 128, 250, 44, 10, 150}, line);
  } else {
    shape = "M" + P(140, 60) + " Q" + P(200, 90) + " " + P(260, 60) + " L" + P(292, 80) + " L" +
            P(284, 340) + " Q" + P(200, 356) + " " + P(116, 340) + " L" + P(108, 80) + " Z";
    s += Sleeves(o, {80, 66, 158, 170, 176, 300, 52, 4, 170}, line);
  }
  s = Shadow(Path(shape, "fill='" + std::string(kPlum) + "'"), 16) + s;
  defs += "<clipPath id='" + id + "'>" + Path(shape, "") + "</clipPath>";
  s += Path(shape, "fill='" + o.main + "'");
  std::string inside = characters::OutfitPattern(o, 40, 40, 360, 400);
  inside += Path("M" + P(0, 320) + " Q" + P(200, 360) + " " + P(400, 320) + " L" + P(400, 400) +
                     " L" + P(0, 400) + " Z",
                 "fill='" + Shade(o.main, 0.85) + "'");
  s += "<g clip-path='url(#" + id + ")'>" + inside + "</g>";
  s += Path(shape, Fill("none", line));
  if (dress && (v == 7 || v == 10)) {  // party dresses have a second, lighter tier
    s += Path("M" + P(146, 180) + " L" + P(254, 180) + " Q" + P(290, 230) + " " + P(304, 270) +
                  " Q" + P(200, 292) + " " + P(96, 270) + " Q" + P(110, 230) + " " + P(146, 180) +
                  " Z",
              Fill(Lighten(o.main, 0.35), line));
  }
  if (dress && v == 10) s += Path(StarPath(200, 116, 26, 12, 5), Fill(kWhite, line));
  if (dress) {  // the waist ribbon with a bow, as the character wears it
    s += Rect(140, 158, 120, 22, 11, Fill(o.trim, line));
    s += Bow(200, 169, 24, o.trim);
  } else {  // a round collar
    s += Path("M" + P(150, 62) + " Q" + P(200, 120) + " " + P(250, 62),
              "fill='none' stroke='" + std::string(kPlum) + "' stroke-width='" + Num(line + 16) +
                  "' stroke-linecap='round'");
    s += Path("M" + P(150, 62) + " Q" + P(200, 120) + " " + P(250, 62),
              "fill='none' stroke='" + o.trim + "' stroke-width='16' stroke-linecap='round'");
  }
  s += Shine(dress ? 112 : 140, dress ? 300 : 130, 14, 30);
  return Doc(kClothesBox, kClothesBox, s, defs);
}

// The body of a whole picture, scaled to fit a 100 x 100 box (for a button's icon).
std::string FitInBox(const std::string& doc, double w, double h) {
  const size_t open = doc.find('>');
  const size_t close = doc.rfind("</svg>");
  const std::string body = doc.substr(open + 1, close - open - 1);
  return "<svg x='0' y='0' width='100' height='100' viewBox='0 0 " + Num(w) + " " + Num(h) +
         "' preserveAspectRatio='xMidYMid meet' overflow='visible'>" + body + "</svg>";
}

// A dressing-room type button: a white disc with a pink ring for girls, a sky ring for boys,
// and a typical item of the kind on it.
std::string TypeButtonSvg(const std::string& type, bool boy, double size) {
  std::string icon;
  if (type == "glasses") {
    icon = FitInBox(GlassesSvg(boy ? 3 : 1, 300, 124), 300, 124);
  } else if (type == "flower") {
    icon = FitInBox(FlowerSvg(boy ? 4 : 0, 160, 160), 160, 160);
  } else if (type == "headBand") {
    icon = boy ? FitInBox(HatSvg(1, 400, 280), 400, 280)
               : FitInBox(HeadBandSvg(2, 400, 160), 400, 160);
  } else if (type == "earring") {
    icon = FitInBox(EarringSvg(boy ? 2 : 3, boy, 129, 194), 129, 194);
  } else if (type == "necklace") {
    icon = boy ? FitInBox(NecklaceBoySvg(1, 200, 180), 200, 180)
               : FitInBox(NecklaceSvg(1, 200, 180), 200, 180);
  } else {
    const auto style = boy ? characters::ShirtStyle(2) : characters::DressStyle(2);
    icon = FitInBox(ClothesSvg(style, !boy, 2, 150), kClothesBox, kClothesBox);
  }
  const double c = size / 2, r = size / 2 - 8;
  const std::string ring = boy ? kSky : kPink;
  std::string s = Circle(c, c + 5, r, "fill='" + std::string(kPlum) + "' opacity='0.2'");
  s += Circle(c, c - 1, r, Fill(kWhite));
  s += Circle(c, c - 1, r - 10, "fill='" + std::string(boy ? kSkyPastel : kBlush) + "'");
  s += Circle(c, c - 1, r - 9, "fill='none' stroke='" + ring + "' stroke-width='12'");
  const double box = size * 0.64;
  s += Group("translate(" + Num((size - box) / 2) + " " + Num((size - box) / 2 - 1) + ") scale(" +
                 Num(box / 100) + ")",
             icon);
  return Doc(size, size, s);
}

void RegisterItemIcons(Registry& r) {
  for (const paths::MakeUpItemSet& set : paths::kMakeUpItemSets) {
    const std::string name = set.name;
    for (int n = set.first; n <= set.last; ++n) {
      const double w = set.width, h = set.height;
      std::string doc;
      if (name == "flower") {
        doc = FlowerSvg(n, w, h);
      } else if (name == "glasses") {
        doc = GlassesSvg(n, w, h);
      } else if (name == "hat") {
        doc = HatSvg(n, w, h);
      } else if (name == "headBand") {
        doc = HeadBandSvg(n, w, h);
      } else if (name == "earring" || name == "earringBoy") {
        doc = EarringSvg(n, name == "earringBoy", w, h);
      } else if (name == "necklace") {
        doc = NecklaceSvg(n, w, h);
      } else if (name == "necklaceBoy") {
        doc = NecklaceBoySvg(n, w, h);
      } else {
        // Cell n of a clothes grid dresses the character with outfit n + 1.
        const bool girl = name.rfind("Girl", 0) == 0;
        const auto style = girl ? characters::DressStyle(n + 1) : characters::ShirtStyle(n + 1);
        doc = ClothesSvg(style, girl, n + 1, w);
      }
      r.AddSvg(paths::MakeUpItemPicture(set, n) + ".png", set.width, set.height, std::move(doc));
    }
  }
  // Worn earrings: the icon's drawing (in the icon's box) rendered at the ear's size.
  for (const paths::MakeUpItemSet& set : paths::kWornEarringSets) {
    const bool boy = std::string(set.name) == "earringBoy";
    const auto icon = std::find_if(
        paths::kMakeUpItemSets.begin(), paths::kMakeUpItemSets.end(),
        [&](const paths::MakeUpItemSet& s) { return std::string(s.name) == set.name; });
    for (int n = set.first; n <= set.last; ++n)
      r.AddSvg(paths::MakeUpItemPicture(set, n) + ".png", set.width, set.height,
               EarringSvg(n, boy, icon->width, icon->height));
  }
  // The dressing room's type buttons, a girl's and a boy's face each.
  for (const char* type : paths::kMakeUpTypes)
    for (bool boy : {false, true})
      r.AddSvg(paths::MakeUpTypeButton(type, boy) + ".png", 170, 170,
               TypeButtonSvg(type, boy, 170));
}

}  // namespace

CONTENTGEN_FAMILY(item_icons, "1", RegisterItemIcons);

}  // namespace contentgen
