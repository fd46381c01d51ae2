// The more-games wall's own pieces (the games' icons and badges are the shipped set under
// CrossPromotion): the card each game sits on and the four link buttons (web page, social page,
// the two stores), drawn as plain pictures that name nothing real.
#include <string>

#include "../output.h"
#include "../svg.h"
#include "../ui_art.h"
#include "content_paths.h"

namespace contentgen {

namespace {

using namespace svg;
namespace paths = salon::content;

std::string CardSvg(double w, double h) {
  std::string s =
      Rect(8, 14, w - 16, h - 20, 40, "fill='" + std::string(kPlum) + "' opacity='0.2'");
  s += Rect(8, 8, w - 16, h - 20, 40, Fill(kLemon));
  s += Rect(26, 22, w - 52, 26, 13, "fill='#FFFFFF' fill-opacity='0.6'");
  return Doc(w, h, s);
}

// Icons in a 100 x 100 box.
std::string GlobeIcon() {
  const std::string line = "fill='none' stroke='#FFFFFF' stroke-width='7'";
  return Circle(50, 50, 32, line) +
         Path("M18 50 H82 M50 18 C30 35 30 65 50 82 M50 18 C70 35 70 65 50 82", line);
}
std::string BubbleIcon() {
  return Path("M20 30 Q20 18 32 18 H68 Q80 18 80 30 V56 Q80 68 68 68 H44 L28 82 V68 Q20 68 20 56 Z",
              Fill("#FFFFFF", 5)) +
         Path(
             "M50 58 C38 50 34 44 38 38 C42 33 48 35 50 40 C52 35 58 33 62 38 C66 44 62 50 50 58 Z",
             "fill='" + std::string(kPink) + "'");
}
std::string BagIcon() {
  return Path("M36 36 V30 Q36 18 50 18 Q64 18 64 30 V36",
              "fill='none' stroke='#FFFFFF' stroke-width='7'") +
         Rect(22, 34, 56, 48, 10, Fill("#FFFFFF", 5)) +
         Path(StarPath(50, 58, 14, 6, 5), Fill(kSunflower, 3));
}
std::string PhoneIcon() {
  return Rect(32, 14, 36, 72, 10, Fill("#FFFFFF", 5)) +
         Rect(38, 24, 24, 46, 4, "fill='" + std::string(kSky) + "'") +
         Circle(50, 78, 4, "fill='" + std::string(kPlum) + "'");
}

void RegisterMoreGames(Registry& r) {
  r.AddSvg(std::string(paths::kMoreGamesCard) + ".png", 300, 340, CardSvg(300, 340));
  const std::pair<const char*, std::string> links[] = {
      {"Web", GlobeIcon()}, {"Social", BubbleIcon()}, {"Android", BagIcon()}, {"Ios", PhoneIcon()}};
  const char* colours[] = {kSky, kPink, kMint, kViolet};
  int i = 0;
  for (const auto& [name, icon] : links)
    r.AddSvg(paths::MoreGamesLink(name) + ".png", 140, 140,
             art::FilledButton(140, colours[i++], icon));
}

}  // namespace

CONTENTGEN_FAMILY(more_games, "1", RegisterMoreGames);

}  // namespace contentgen
