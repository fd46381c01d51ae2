// The photo booth's and the gallery's interface: the camera, OK and cancel buttons, the gallery
// button, the polaroid frame and the dimmer behind a photo, the shelf under the backdrop row, and
// the gallery's wall, thumbnail card, strip, save / share / delete buttons, the "save to your
// pictures?" panel with yes and no, and the empty-gallery sign.
#include <string>

#include "../output.h"
#include "../svg.h"
#include "../ui_art.h"
#include "content_paths.h"

namespace contentgen {

namespace {

using namespace svg;
namespace paths = salon::content;

// The path constants carry no extension, so the file name gets its ".png" here.
std::string P(const char* path) {
  return std::string(path) + ".png";
}

// Returns a run of attributes, not an element, so it goes in the attribute argument of Path or
// Rect. The fill is off, so a shape drawn with it keeps whatever lies beneath it visible.
std::string Outline(double width = 6) {
  return "fill='none' stroke='" + std::string(kPlum) + "' stroke-width='" + Num(width) +
         "' stroke-linecap='round' stroke-linejoin='round'";
}

// ---- Icons in a 100 x 100 box. ----------------------------------------------------------------

std::string CameraIcon() {
  std::string s = Rect(10, 30, 80, 56, 14, Fill("#FFFFFF"));
  s += Path("M34 30 L40 18 H60 L66 30 Z", Fill("#FFFFFF"));
  s += Circle(50, 58, 18, Fill(kSky, 5));
  s += Circle(50, 58, 8, "fill='#FFFFFF' fill-opacity='0.8'");
  s += Circle(76, 42, 5, Fill(kSunflower, 3));
  return s;
}

// A white line with the plum outline around it (the outline is the wider plum line below).
std::string WhiteLine(const std::string& d, double white) {
  // SVG paints in document order, so the wide plum line has to come first. It is 10 units wider,
  // which leaves 5 showing on each side: a white line of 12 lies on a plum one of 22.
  return Path(d, Outline(white + 10)) +
         Path(d, "fill='none' stroke='#FFFFFF' stroke-width='" + Num(white) +
                     "' stroke-linecap='round' stroke-linejoin='round'");
}

std::string CheckIcon() {
  return WhiteLine("M24 52 L42 70 L78 32", 12);
}

std::string CrossIcon() {
  return WhiteLine("M30 30 L70 70 M70 30 L30 70", 12);
}

// Three photos fanned out: the way to the kept photos.
std::string PhotoStackIcon() {
  std::string s;
  // The upright photo comes last because later photos cover earlier ones. The two tilted ones then
  // show only at its edges.
  const double angles[3] = {-14, 8, 0};
  const char* skies[3] = {kPink, kSunflower, kMint};
  for (int i = 0; i < 3; ++i) {
    s += Group(
        "rotate(" + Num(angles[i]) + " 50 54)",
        Rect(22, 20, 56, 66, 6, Fill("#FFFFFF")) + Rect(29, 27, 42, 38, 4, Fill(skies[i], 0)));
  }
  // Added outside the rotated groups, so it sits straight in the front photo's picture area, which
  // spans 29 to 71 across and 27 to 65 down.
  s += Circle(50, 44, 8, Fill(kCoral, 3));
  return s;
}

// An arrow down into a tray: keep the photo in the pictures folder.
std::string SaveIcon() {
  return WhiteLine("M18 62 V80 Q18 86 24 86 H76 Q82 86 82 80 V62", 9) +
         WhiteLine("M50 14 V62 M32 46 L50 64 L68 46", 10);
}

// An open box with an arrow going up and out: hand the photo on.
std::string SendIcon() {
  return WhiteLine("M22 48 V82 Q22 86 26 86 H74 Q78 86 78 82 V48", 9) +
         WhiteLine("M50 66 V14 M32 32 L50 14 L68 32", 10);
}

std::string BinIcon() {
  // Body, lid and handle are stacked in this order so that each covers the seam of the one before:
  // the lid spans y 22 to 34 and hides the body's top edge at 32.
  std::string s = Path("M26 32 L31 84 Q32 88 36 88 H64 Q68 88 69 84 L74 32 Z", Fill("#FFFFFF"));
  s += Rect(18, 22, 64, 12, 6, Fill("#FFFFFF"));
  s += Rect(40, 12, 20, 12, 5, Fill("#FFFFFF"));
  s += Path("M42 44 V76 M58 44 V76", Outline(6));
  return s;
}

// ---- Pictures. --------------------------------------------------------------------------------

// The polaroid frame: white with a rounded outline and a wider bottom; drawn sliced (border 40).
std::string FrameSvg() {
  // The lilac window runs from 40 to 160 both ways, so it fills exactly the part inside a 40 unit
  // border. The shadow is the white shape moved 6 down and ends at 196, still inside the canvas.
  // Changing the border means moving this window as well.
  const double w = 200, h = 200;
  std::string s =
      Rect(8, 14, w - 16, h - 18, 28, "fill='" + std::string(kPlum) + "' opacity='0.25'");
  s += Rect(8, 8, w - 16, h - 18, 28, Fill("#FFFFFF"));
  s += Rect(40, 40, w - 80, h - 80, 6, "fill='" + std::string(kLilac) + "'");
  return Doc(w, h, s);
}

std::string ShelfSvg() {
  const double w = 1080, h = 250;
  std::string s =
      Rect(20, 22, w - 40, h - 30, 60, "fill='" + std::string(kPlum) + "' opacity='0.2'");
  s += Rect(20, 14, w - 40, h - 30, 60, Fill("#FFFFFF"));
  s += Rect(40, 32, w - 80, h - 66, 44, "fill='" + std::string(kLilac) + "'");
  // Twelve dots, 85 apart, run from x = 70 to 1005. Their centres at y = 214 lie just above the
  // lilac panel's lower edge at 216.
  for (int i = 0; i < 12; ++i)
    s += Circle(70 + i * 85, h - 36, 6, "fill='" + std::string(kPink) + "' fill-opacity='0.5'");
  return Doc(w, h, s);
}

std::string GalleryWall() {
  const double w = 1080, h = 1920;
  std::string s = Rect(0, 0, w, h, 0, "fill='url(#wall)'");
  for (int i = 0; i < 10; ++i)
    s += Rect(i * 120, 0, 60, h, 0, "fill='#FFFFFF' fill-opacity='0.25'");
  // Bunting along the top and little framed pictures at the corners.
  s += Path("M0 150 Q540 250 1080 150",
            "fill='none' stroke='" + std::string(kPlum) + "' stroke-width='6'");
  // The colour index wraps after five, so flags 0, 5 and 10 share the first colour.
  const char* colours[] = {kPink, kSunflower, kMint, kSky, kViolet};
  for (int i = 0; i < 11; ++i) {
    const double x = 45 + i * 99, t = x / w, y = 150 + 4 * 50 * t * (1 - t) * 2;
    s += Path("M" + Num(x - 34) + " " + Num(y) + " L" + Num(x + 34) + " " + Num(y) + " L" + Num(x) +
                  " " + Num(y + 72) + " Z",
              Fill(colours[i % 5]));
  }
  // Floor and skirting reach 10 units past the canvas at the sides, and the floor also at the
  // bottom, so no edge of theirs can show. The skirting comes second and covers the seam at y =
  // 1560.
  s += Rect(-10, 1560, w + 20, 370, 0, "fill='#F3D2B3'");
  s += Rect(-10, 1550, w + 20, 20, 0, "fill='#E4BD98'");
  // The id "wall" must match the url(#wall) fill of the first rectangle, or the wall loses its
  // gradient.
  return Doc(w, h, s, LinearGradient("wall", kLilac, kBlush));
}

std::string CellSvg() {
  const double w = 153, h = 208;
  std::string s = Rect(4, 10, w - 8, h - 12, 18, "fill='" + std::string(kPlum) + "' opacity='0.2'");
  s += Rect(4, 4, w - 8, h - 12, 18, Fill("#FFFFFF", 5));
  return Doc(w, h, s);
}

std::string StripSvg() {
  const double w = 1080, h = 280;
  // The shadow is the same size as the panel but 10 lower, so below the panel it shows as a band
  // from y = 270 to 280. The lower violet line, 262 to 270, ends exactly on the panel's edge.
  std::string s = Rect(0, 10, w, h - 10, 0, "fill='" + std::string(kPlum) + "' opacity='0.15'");
  s += Rect(0, 0, w, h - 10, 0, "fill='#FFFFFF' fill-opacity='0.85'");
  s += Rect(0, 0, w, 8, 0, "fill='" + std::string(kViolet) + "'");
  s += Rect(0, h - 18, w, 8, 0, "fill='" + std::string(kViolet) + "'");
  return Doc(w, h, s);
}

std::string ConfirmPanel() {
  const double w = 820, h = 620, r = 56, band = 150;
  std::string s =
      Rect(10, 16, w - 20, h - 28, r, "fill='" + std::string(kPlum) + "' opacity='0.2'");
  s += Rect(10, 10, w - 20, h - 28, r, "fill='#FFFFFF'");
  // The sky-blue header is a plain rectangle with square corners. This clip repeats the panel's
  // position, size and radius so the header follows the rounded top; the three rectangles and the
  // clip must change together.
  s += "<clipPath id='c'><rect x='10' y='10' width='" + Num(w - 20) + "' height='" + Num(h - 28) +
       "' rx='" + Num(r) + "'/></clipPath>";
  s += "<g clip-path='url(#c)'>" +
       Rect(10, 10, w - 20, band, 0, "fill='" + std::string(kSky) + "'") + "</g>";
  // The outline waits until the header is in place, because the header would otherwise paint over
  // its inner half along the top.
  s += Rect(10, 10, w - 20, h - 28, r, Outline());
  // The question without words: a photo going down into the pictures folder.
  s += Group("translate(250 190)", Rect(0, 0, 150, 120, 10, Fill("#FFFFFF")) +
                                       Rect(12, 12, 126, 78, 6, Fill(kMint, 0)) +
                                       Circle(100, 36, 14, Fill(kSunflower, 4)));
  // The same arrow is drawn twice, plum 20 wide and then sky 10 wide, which leaves a plum edge.
  // The scale enlarges strokes too. The arrow's points run from x = 442 to 497, between the photo
  // ending at 400 and the folder starting at 530.
  s += Group("translate(420 200) scale(1.1)",
             Path("M20 50 H70 M50 30 L70 50 L50 70", Outline(20)) +
                 Path("M20 50 H70 M50 30 L70 50 L50 70",
                      "fill='none' stroke='" + std::string(kSky) +
                          "' stroke-width='10' stroke-linecap='round' stroke-linejoin='round'"));
  s += Group("translate(530 180)", Path("M0 30 H50 L62 44 H130 V140 H0 Z", Fill(kSunflower)));
  s += Group("translate(345 40) scale(0.8)", SaveIcon());
  return Doc(w, h, s);
}

std::string EmptySign() {
  const double w = 600, h = 420;
  std::string s =
      Rect(20, 26, w - 40, h - 40, 50, "fill='" + std::string(kPlum) + "' opacity='0.2'");
  s += Rect(20, 20, w - 40, h - 40, 50, Fill("#FFFFFF"));
  s += Rect(60, 60, w - 120, h - 120, 30,
            "fill='none' stroke='" + std::string(kViolet) +
                "' stroke-width='8' "
                "stroke-dasharray='24 18' stroke-linecap='round'");
  // Doubling the 100 unit icon box gives 200 by 200, and the shift puts its middle at (300, 210),
  // the centre of the sign.
  s += Group("translate(200 110) scale(2)", Circle(50, 50, 46, Fill(kPink)) + CameraIcon());
  return Doc(w, h, s);
}

// Each picture's size is stated here and again inside the function that draws it, so both must
// change together. The icons are drawn in their 100 unit box and handed to art::FilledButton with
// the button's size.
void RegisterPhotoUi(Registry& r) {
  r.AddSvg(P(paths::kPhotoCamera), 200, 200, art::FilledButton(200, kPink, CameraIcon()));
  r.AddSvg(P(paths::kPhotoOk), 150, 150, art::FilledButton(150, kMint, CheckIcon()));
  r.AddSvg(P(paths::kPhotoCancel), 150, 150, art::FilledButton(150, kCoral, CrossIcon()));
  r.AddSvg(P(paths::kPhotoGallery), 130, 130, art::FilledButton(130, kViolet, PhotoStackIcon()));
  r.AddSvg(P(paths::kPhotoFrame), 200, 200, FrameSvg());
  // A flat colour without edges or corners looks the same at any stretch, so 16 by 16 is enough to
  // cover a screen.
  r.AddSvg(
      P(paths::kPhotoShadow), 16, 16,
      Doc(16, 16, Rect(0, 0, 16, 16, 0, "fill='" + std::string(kPlum) + "' fill-opacity='0.55'")));
  r.AddSvg(P(paths::kPhotoRow), 1080, 250, ShelfSvg());
  r.AddSvg(P(paths::kGalleryBackground), 1080, 1920, GalleryWall());
  r.AddSvg(P(paths::kGalleryCell), 153, 208, CellSvg());
  r.AddSvg(P(paths::kGalleryStrip), 1080, 280, StripSvg());
  r.AddSvg(P(paths::kGallerySave), 150, 150, art::FilledButton(150, kSky, SaveIcon()));
  r.AddSvg(P(paths::kGalleryShare), 150, 150, art::FilledButton(150, kViolet, SendIcon()));
  r.AddSvg(P(paths::kGalleryDelete), 150, 150, art::FilledButton(150, kCoral, BinIcon()));
  r.AddSvg(P(paths::kGalleryYes), 150, 150, art::FilledButton(150, kMint, CheckIcon()));
  r.AddSvg(P(paths::kGalleryNo), 150, 150, art::FilledButton(150, kCoral, CrossIcon()));
  r.AddSvg(P(paths::kGalleryConfirm), 820, 620, ConfirmPanel());
  r.AddSvg(P(paths::kGalleryEmpty), 600, 420, EmptySign());
}

}  // namespace

// RegisterPhotoUi lives in the unnamed namespace, so it can be named only in this source file,
// after its definition.
CONTENTGEN_FAMILY(photo_ui, "1", RegisterPhotoUi);

}  // namespace contentgen
