// The desktop icon: a smiling face under a swirl of pink hair with a comb, on a round lilac
// badge. Installed into the icon theme (not read by the game itself, except as its window icon).
#include <string>

#include "output.h"
#include "svg.h"

namespace contentgen {
namespace {

using namespace svg;

std::string IconSvg() {
  std::string body;
  // Badge.
  body += Circle(128, 128, 118, Fill(kLilac, 8));
  // Hair behind the face: a big soft cloud with two side locks.
  const std::string hair = Shade(kPink, 0.95);
  body += Path(
      "M52 150 C40 96 70 44 128 42 C186 44 216 96 204 150 C214 190 196 214 178 222 "
      "C184 180 176 150 166 134 L90 134 C80 150 72 180 78 222 C60 214 42 190 52 150 Z",
      Fill(hair, 7));
  // Face.
  body += Circle(128, 138, 56, Fill("#FFD9C2", 7));
  // Fringe: three scallops across the forehead.
  body += Path(
      "M72 122 C80 82 112 70 128 76 C150 68 182 84 186 124 C170 106 154 100 140 104 "
      "C130 96 112 96 104 108 C94 102 82 108 72 122 Z",
      Fill(Lighten(hair, 0.1), 6));
  // Eyes, cheeks, smile.
  body += Ellipse(108, 142, 7, 9, Fill(kPlum, 0));
  body += Ellipse(148, 142, 7, 9, Fill(kPlum, 0));
  body += Circle(110, 139, 2.5, Fill(kWhite, 0));
  body += Circle(150, 139, 2.5, Fill(kWhite, 0));
  body += Ellipse(94, 160, 9, 6, Fill(kPink, 0) + " opacity='0.45'");
  body += Ellipse(162, 160, 9, 6, Fill(kPink, 0) + " opacity='0.45'");
  body +=
      Path("M112 166 C120 178 136 178 144 166", "fill='none' stroke='" + std::string(kPlum) +
                                                    "' stroke-width='6' stroke-linecap='round'");
  // A comb tucked in the hair, top right.
  std::string comb = Rect(0, 0, 70, 18, 8, Fill(kSunflower, 6));
  for (int i = 0; i < 6; ++i) {
    comb += Rect(6 + i * 10.5, 14, 6, 20, 3, Fill(kSunflower, 4));
  }
  body += Group("translate(150 36) rotate(28)", comb);
  // A sparkle.
  body += Path(StarPath(60, 62, 18, 7, 4, 0), Fill(kWhite, 4));
  return Doc(256, 256, body);
}

void RegisterAppIcon(Registry& r) {
  const std::string svgText = IconSvg();
  r.AddText("AppIcon/hair-salon.svg", svgText);
  for (int size : {16, 24, 32, 48, 64, 128, 256, 512}) {
    r.AddSvg("AppIcon/" + std::to_string(size) + ".png", size, size, svgText);
  }
}

}  // namespace

CONTENTGEN_FAMILY(app_icon, "1", RegisterAppIcon);

}  // namespace contentgen
