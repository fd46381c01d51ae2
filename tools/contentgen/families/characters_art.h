// The nine salon characters: their looks, the pictures of every rig piece, the skeleton (bones,
// slots, skins, animations) and the template the character rig reads (hair anchors, face
// circle, colours).
//
// Drawing space: reference pixels with the character's root at (0, 0), x right and y DOWN (SVG's
// way); the skeleton's y is up, so a point (x, y) here is (x, -y) on the skeleton. With the
// root at the scene origin the head centre sits near y = +1.5 units.
#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace contentgen::characters {

struct FaceShape {
  double rx = 180;     // half width at the cheeks
  double ryTop = 176;  // centre to the top of the skull
  double ryBot = 166;  // centre to the chin
  double nTop = 2.1;   // superellipse exponents: 2 round, higher squarer
  double nBot = 2.0;
  double chinPinch = 0.1;  // how much the jaw narrows toward the chin
};

struct Look {
  std::string id;  // "char1" ... "char9"
  bool male = false;
  std::string skin;   // skin tone
  std::string eye;    // iris colour
  std::string hair;   // default hair colour at the root (the gradient's first key)
  std::string cap;    // scalp cap: a darker tone of the default hair
  std::string shoes;  // shoes (and a boy's trousers)
  FaceShape face;
  double eyeRx = 40, eyeRy = 46;  // eye white half sizes
  int lashes = 2;                 // lashes at each outer corner
  double browTilt = 0;            // degrees; positive lifts the outer ends
  int frontAnchors = 12;          // hair anchors along the hairline (the rest are back hair)
  int clothes = 1;                // the dress or shirt worn by default (the setup attachments)
};

// The sleeve a girl wears with dress v: sleeveless dresses go with bare arms (0).
int SleeveOfDress(int v);

// What girls' dress v and boys' shirt v (1..10) look like, for pictures of the clothes alone.
struct OutfitStyle {
  std::string main, trim;
  bool sleeves = false, longSleeves = false;
  int pattern = 0;  // 0 plain, 1 dots, 2 stripes, 3 stars, 4 hearts, 5 flowers, 6 checks
};
OutfitStyle DressStyle(int v);
OutfitStyle ShirtStyle(int v);
// The pattern of an outfit in trim colour over the box (x0, y0)-(x1, y1), at the size the
// character wears it; clip it to the garment.
std::string OutfitPattern(const OutfitStyle& style, double x0, double y0, double x1, double y1);

const std::vector<Look>& Looks();
const Look* FindLook(const std::string& id);

// Fixed points of the rig, in drawing space.
inline constexpr double kHeadCentreY = -292;
inline constexpr double kEyeLineY = -270;
inline constexpr double kHeadPivotY = -125;  // chin: the head turns and squashes about here
inline constexpr double kNeckY = -95;        // base of the neck, top of the shoulders
inline constexpr double kBodyY = 40;         // waist
inline constexpr double kPixelsPerUnit = 192;

struct Bone {
  std::string name;
  std::string parent;   // empty for the root
  double x = 0, y = 0;  // setup position in drawing space (world, not local)
  double rotation = 0;  // local rotation in degrees (counter-clockwise)
};

struct Slot {
  std::string name;
  std::string bone;
  std::string attachment;  // setup attachment
  std::string color{};     // setup tint of its white pictures ("#RRGGBB"), empty for none
};

struct Piece {
  std::string slot;
  std::string attachment;
  double cx = 0, cy = 0;  // centre of the picture in drawing space
  int width = 0, height = 0;
  std::string body;  // SVG elements in drawing space
  std::string defs;  // SVG definitions (gradients, clips) the body uses
};

std::vector<Bone> Bones(const Look& look);
std::vector<Slot> Slots(const Look& look);
// Every attachment picture of the character, in slot order.
std::vector<Piece> Pieces(const Look& look);

// Resource paths (no extension).
std::string SkeletonPath(const Look& look);  // "Characters/char1/char1" (+ ".skel.json")
std::string TemplatePath(const Look& look);  // "Characters/char1/template" (+ ".json")
std::string PiecePath(const Look& look, const std::string& attachment);
std::string PortraitPath(const Look& look);  // "UI/ChooseChar/char1"

// A piece as its own SVG document, drawn at its picture size.
std::string PieceSvg(const Piece& piece);
// The whole character in its setup pose (the setup attachment of every slot), optionally with
// plain hair strands painted from the hair anchors, for reviewing and for the portraits.
std::string CompositeBody(const Look& look, bool withHair, std::string* defs);
std::string CompositeSvg(const Look& look, bool withHair);
std::string PortraitSvg(const Look& look);
// The whole character on a clear ground, feet near the bottom: it stands in the window of the
// choice scene's card (260 x 330) over the card's floor shadow.
inline constexpr int kPortraitWidth = 260;
inline constexpr int kPortraitHeight = 330;

struct Anchor {
  double x = 0, y = 0;  // drawing space
  bool back = false;
};
// Front anchors first (even index: right of the face, odd: left), then the 26 back anchors.
std::vector<Anchor> HairAnchors(const Look& look);
inline constexpr int kBackAnchors = 26;

struct FaceCircle {
  double x = 0, y = 0;  // drawing space
  double hardRadius = 0, softRadius = 0;
};
FaceCircle FaceCircleOf(const Look& look);

// The skeleton file (docs/skeleton_format.md) and the character template.
nlohmann::json SkeletonJson(const Look& look);
nlohmann::json TemplateJson(const Look& look);

// Names the clothes rules and reactions ask for.
std::vector<std::string> AnimationNames();

}  // namespace contentgen::characters
