// The dressing room's interface: the item panel (a rounded board with a violet header band),
// the grid cell frame, the "New" badge, and the edit bar with its round buttons (close, bigger,
// smaller, turn left, turn right, throw in the bin).
#include <string>

#include "../output.h"
#include "../svg.h"
#include "../ui_art.h"
#include "content_paths.h"

namespace contentgen {

namespace {

using namespace svg;
namespace paths = salon::content;

constexpr const char* kFont = "font-family='Quicksand' font-weight='bold'";

std::string P(const std::string& path) {
  return path + ".png";
}

// A round white stroke with the plum outline, for the button icons (100 x 100 box).
std::string Stroke(const std::string& d, double width = 12) {
  const std::string common = "fill='none' stroke-linecap='round' stroke-linejoin='round' ";
  return Path(d, common + "stroke='" + std::string(kPlum) + "' stroke-width='" +
                     Num(width + 2 * kLine * 0.85) + "'") +
         Path(d, common + "stroke='#FFFFFF' stroke-width='" + Num(width) + "'");
}

// A round arrow turning left or right around the middle of the box.
std::string TurnIcon(bool left) {
  const std::string arc = left ? "M70 62 A24 24 0 1 0 40 32" : "M30 62 A24 24 0 1 1 60 32";
  const std::string head = left ? "M28 22 L40 32 L28 44" : "M72 22 L60 32 L72 44";
  return Stroke(arc) + Stroke(head);
}

std::string BinIcon() {
  std::string s = Path("M30 38 H70 L65 80 Q64 86 58 86 H42 Q36 86 35 80 Z", Fill("#FFFFFF", 5));
  s += Rect(24, 26, 52, 12, 6, Fill("#FFFFFF", 5));
  s += Rect(42, 16, 16, 12, 5, Fill("#FFFFFF", 5));
  for (double x : {43.0, 57.0})
    s += Path("M" + Num(x) + " 48 V76",
              "stroke='" + std::string(kPlum) + "' stroke-width='5' stroke-linecap='round'");
  return s;
}

std::string EditIcon(const std::string& name) {
  if (name == "Plus") return Stroke("M50 26 V74 M26 50 H74", 14);
  if (name == "Minus") return Stroke("M26 50 H74", 14);
  if (name == "RoleLeft") return TurnIcon(true);
  if (name == "RoleRight") return TurnIcon(false);
  if (name == "Delete") return BinIcon();
  return Stroke("M32 32 L68 68 M68 32 L32 68");  // CloseX
}

const char* EditColour(const std::string& name) {
  if (name == "Plus") return kMint;
  if (name == "Minus") return kSky;
  if (name == "RoleLeft" || name == "RoleRight") return kViolet;
  if (name == "Delete") return kPink;
  return kCoral;
}

// Rounded white board with a violet header band of little scallops; sliceable (70 px sides,
// 200 px top, 80 px bottom).
std::string PanelSvg(double w, double h) {
  const double r = 56, band = 150;
  std::string s =
      Rect(10, 16, w - 20, h - 28, r, "fill='" + std::string(kPlum) + "' opacity='0.2'");
  s += Rect(10, 10, w - 20, h - 28, r, "fill='#FFFFFF'");
  s += "<clipPath id='c'><rect x='10' y='10' width='" + Num(w - 20) + "' height='" + Num(h - 28) +
       "' rx='" + Num(r) + "'/></clipPath>";
  std::string art = Rect(10, 10, w - 20, band, 0, "fill='" + std::string(kViolet) + "'");
  for (int i = 0; i < 11; ++i)
    art += Circle(50 + i * (w - 100) / 10, 10 + band, 22, "fill='" + std::string(kViolet) + "'");
  for (int i = 0; i < 9; ++i)
    art += Path(StarPath(90 + i * (w - 180) / 8, 60 + (i % 2) * 36, 12, 5, 4),
                "fill='#FFFFFF' fill-opacity='0.45'");
  // A soft lilac floor under the grid.
  art += Rect(10, h - 120, w - 20, 110, 0, "fill='" + std::string(kLilac) + "'");
  s += "<g clip-path='url(#c)'>" + art + "</g>";
  s += Rect(10, 10, w - 20, h - 28, r,
            "fill='none' stroke='" + std::string(kPlum) + "' stroke-width='6'");
  return Doc(w, h, s);
}

// A cell: a pastel rounded square with a white inner glow; sliceable with 40 px borders.
std::string CellSvg(double size) {
  std::string s =
      Rect(6, 10, size - 12, size - 14, 30, "fill='" + std::string(kPlum) + "' opacity='0.18'");
  s += Rect(6, 6, size - 12, size - 14, 30, Fill(kBlush));
  s += Rect(18, 18, size - 36, size - 38, 22, "fill='#FFFFFF' opacity='0.65'");
  return Doc(size, size, s);
}

// A pink pill with a star and the word "New".
std::string NewBadgeSvg(double w, double h) {
  std::string s =
      Rect(4, 8, w - 8, h - 12, (h - 12) / 2, "fill='" + std::string(kPlum) + "' opacity='0.2'");
  s += Rect(4, 4, w - 8, h - 12, (h - 12) / 2, Fill(kPink, 4));
  s += Path(StarPath(20, h / 2 - 2, 11, 5, 4), Fill(kSunflower, 3));
  s += "<text x='" + Num(w / 2 + 10) + "' y='" + Num(h / 2 + 7) + "' text-anchor='middle' " +
       kFont + " font-size='24' fill='#FFFFFF' stroke='" + std::string(kPlum) +
       "' stroke-width='1.5'>New</text>";
  return Doc(w, h, s);
}

// The edit bar: a tall rounded lilac board the buttons sit on.
std::string EditBarSvg(double w, double h) {
  std::string s =
      Rect(8, 14, w - 16, h - 22, w / 2 - 8, "fill='" + std::string(kPlum) + "' opacity='0.2'");
  s += Rect(8, 8, w - 16, h - 22, w / 2 - 8, Fill(kLilac));
  s += Rect(26, 30, 18, h - 90, 9, "fill='#FFFFFF' opacity='0.55'");
  return Doc(w, h, s);
}

void RegisterMakeUpUi(Registry& r) {
  r.AddSvg(P(paths::kMakeUpPanel), 1000, 1120, PanelSvg(1000, 1120));
  r.AddSvg(P(paths::kMakeUpCell), 150, 150, CellSvg(150));
  r.AddSvg(P(paths::kMakeUpNewBadge), 96, 56, NewBadgeSvg(96, 56));
  const double barHeight = 150.0 * paths::kMakeUpEditButtons.size() + 40;
  r.AddSvg(P(paths::kMakeUpEditBar), 170, static_cast<int>(barHeight), EditBarSvg(170, barHeight));
  for (const char* name : paths::kMakeUpEditButtons)
    r.AddSvg(P(paths::MakeUpEditButton(name)), 130, 130,
             art::FilledButton(130, EditColour(name), EditIcon(name)));
}

}  // namespace

CONTENTGEN_FAMILY(make_up_ui, "1", RegisterMakeUpUi);

}  // namespace contentgen
