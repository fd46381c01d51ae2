// Pictures of the advertising error popup: a screen with a sleepy face for "no ads available"
// and the wireless arcs crossed out for "no internet". Both sit on a soft pastel disc so they read
// as one pair on the white panel.
#include "../output.h"
#include "../svg.h"
#include "content_paths.h"

namespace contentgen {

namespace {

using namespace svg;
namespace paths = salon::content;

constexpr double kSize = 300;

// A round stroke with the plum outline around it.
std::string OutlinedStroke(const std::string& d, const std::string& colour, double width) {
  const std::string common = "fill='none' stroke-linecap='round' stroke-linejoin='round' ";
  return Path(d, common + "stroke='" + std::string(kPlum) + "' stroke-width='" +
                     Num(width + 2 * kLine) + "'") +
         Path(d, common + "stroke='" + colour + "' stroke-width='" + Num(width) + "'");
}

std::string Disc(const std::string& pastel) {
  return Circle(150, 156, 128, "fill='" + std::string(kPlum) + "' opacity='0.2'") +
         Circle(150, 150, 128, Fill(pastel));
}

std::string NoAdsSvg() {
  std::string s = Disc(kLilac);
  // A little screen on legs with a sleepy face: nothing to watch right now.
  s += OutlinedStroke("M120 222 L108 246 M180 222 L192 246", kViolet, 10);
  s += Rect(62, 84, 176, 140, 30, Fill(kViolet));
  s += Rect(82, 102, 136, 104, 20, Fill(kWhite));
  s += Rect(94, 110, 60, 14, 7, "fill='" + std::string(kSkyPastel) + "'");
  s += OutlinedStroke("M112 150 Q124 160 136 150 M164 150 Q176 160 188 150", kPlum, 2);
  s += Path("M134 180 Q150 172 166 180", "fill='none' stroke='" + std::string(kPlum) +
                                             "' stroke-width='6' stroke-linecap='round'");
  s += Circle(106, 170, 9, "fill='" + std::string(kPink) + "' fill-opacity='0.5'");
  s += Circle(194, 170, 9, "fill='" + std::string(kPink) + "' fill-opacity='0.5'");
  // "z z" floating up from the screen.
  s += OutlinedStroke("M214 52 L234 52 L214 72 L234 72", kSky, 6);
  s += OutlinedStroke("M246 26 L258 26 L246 38 L258 38", kSky, 5);
  return Doc(kSize, kSize, s);
}

std::string NoInternetSvg() {
  std::string s = Disc(kSkyPastel);
  // Three arcs and a dot, crossed out with a coral bar.
  s += OutlinedStroke("M66 132 Q150 56 234 132", kSky, 20);
  s += OutlinedStroke("M96 164 Q150 116 204 164", kSky, 20);
  s += OutlinedStroke("M126 194 Q150 176 174 194", kSky, 20);
  s += Circle(150, 226, 16, Fill(kSky));
  s += OutlinedStroke("M84 74 L216 236", kCoral, 20);
  return Doc(kSize, kSize, s);
}

void RegisterAdPopup(Registry& r) {
  r.AddSvg(std::string(paths::kPopupNoAds) + ".png", kSize, kSize, NoAdsSvg());
  r.AddSvg(std::string(paths::kPopupNoInternet) + ".png", kSize, kSize, NoInternetSvg());
}

}  // namespace

CONTENTGEN_FAMILY(ad_popup, "1", RegisterAdPopup);

}  // namespace contentgen
