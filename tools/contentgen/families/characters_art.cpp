// Pictures of the character pieces. Every piece is drawn in the shared drawing space (see the
// header), so the composite preview and the skeleton's attachment offsets come from one place.
#include "characters_art.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "../svg.h"

namespace contentgen::characters {

namespace {

using svg::Num;
using Points = std::vector<std::pair<double, double>>;

constexpr double kPi = 3.14159265358979;
constexpr const char* kPlum = svg::kPlum;
constexpr const char* kPupil = "#3A2440";
constexpr const char* kMouthInside = "#9C3B5E";
constexpr const char* kTongue = "#FF8FB1";
constexpr const char* kBlushPink = "#FF7FA8";

// Joins two coordinates as "x y", the pair form used for path points and for the centre of a
// rotate transform; nearly every path in this code is built from it.
std::string P(double x, double y) {
  return Num(x) + " " + Num(y);
}

// An outlined capsule (arm, leg, sleeve): a plum stroke under a narrower fill stroke.
std::string Capsule(double x1, double y1, double x2, double y2, double width,
                    const std::string& fill) {
  // Both strokes share one centre line. The plum one is wider by 2 * kLine, so a rim of kLine
  // stays visible on either side and around the round ends once the fill stroke is painted over
  // it. Swapping the two would hide the fill.
  const std::string d = "M" + P(x1, y1) + " L" + P(x2, y2);
  return "<path d='" + d + "' stroke='" + kPlum + "' stroke-width='" + Num(width + 2 * svg::kLine) +
         "' stroke-linecap='round' fill='none'/><path d='" + d + "' stroke='" + fill +
         "' stroke-width='" + Num(width) + "' stroke-linecap='round' fill='none'/>";
}

// Draws a path as a bare line with round ends and joins, without fill, so it suits open curves as
// well as closed outlines. The opacity attribute is written only below 1, which keeps the text of
// opaque strokes short.
std::string Stroke(const std::string& d, double width, const std::string& colour = kPlum,
                   double opacity = 1) {
  std::string s = "<path d='" + d + "' fill='none' stroke='" + colour + "' stroke-width='" +
                  Num(width) + "' stroke-linecap='round' stroke-linejoin='round'";
  if (opacity < 1) s += " opacity='" + Num(opacity) + "'";
  return s + "/>";
}

// The opacity sits on a group, so a shape with both fill and outline is blended as one picture and
// its overlapping parts do not show through each other.
std::string Soft(const std::string& shape, double opacity) {
  return "<g opacity='" + Num(opacity) + "'>" + shape + "</g>";
}

// Samples a superellipse around the head centre: an exponent of 2 gives a plain ellipse and a
// larger one a squarer face. Angle 0 is on the right and y grows downwards, so the points run from
// the right side over the chin to the left, then across the crown. `scale` enlarges the outline
// about the head centre, which is how the cap (1.06) and the back hair (1.1) follow the same
// skull.
Points FaceOutline(const FaceShape& f, double scale = 1.0, int count = 48) {
  Points points;
  for (int i = 0; i < count; ++i) {
    const double a = 2 * kPi * i / count;
    const double c = std::cos(a), s = std::sin(a);
    double x, y;
    if (s < 0) {  // upper half (y down)
      const double e = 2 / f.nTop;
      x = f.rx * (c < 0 ? -1 : 1) * std::pow(std::abs(c), e);
      y = -f.ryTop * std::pow(std::abs(s), e);
    } else {
      const double e = 2 / f.nBot;
      // The cubed sine concentrates the pinch near the chin and leaves the cheeks nearly full.
      // With chinPinch 0.32 the width is multiplied by 0.96 at s = 0.5 but by about 0.77 at s =
      // 0.9.
      x = f.rx * (c < 0 ? -1 : 1) * std::pow(std::abs(c), e) * (1 - f.chinPinch * std::pow(s, 3));
      y = f.ryBot * std::pow(s, e);
    }
    points.emplace_back(x * scale, kHeadCentreY + y * scale);
  }
  return points;
}

// The hairline across the forehead, s from -1 (left temple) to 1 (right temple).
std::pair<double, double> Hairline(const Look& look, double s) {
  // The line is an arch: y is -282 at both temples, about -359 at s = 0.5 and -378 in the middle.
  // The max keeps the base of pow from going below zero, because a fractional power of a negative
  // number is NaN and would end up in the path text.
  const double x = s * look.face.rx * 0.96;
  const double y = -282 - 96 * std::pow(std::max(0.0, 1 - s * s), 0.75);
  return {x, y};
}

std::string Darker(const std::string& hex, double k) {
  return svg::Shade(hex, k);
}

// Orders points of the head outline from the left temple over the crown to the right temple.
double OverTheTop(const std::pair<double, double>& p) {
  // With y pointing down, the crown lies at -90 degrees and the angles rise from left to right
  // over it. A left-hand point below the head centre comes out of atan2 near +170 degrees; taking
  // off a full turn makes it -190, so it sorts before the rest of the left side instead of after
  // the right temple.
  const double a = std::atan2(p.second - kHeadCentreY, p.first);
  return a > kPi / 2 ? a - 2 * kPi : a;
}

// ---- Head -----------------------------------------------------------------------------------

std::string HeadBody(const Look& look) {
  // Paints from back to front: ears, shadow, face, then cheeks, nose and highlights. Eyes, brows
  // and mouth are separate pieces, so their attachments can change without redrawing the head.
  const FaceShape& f = look.face;
  std::string body;
  // Ears sit behind the face outline.
  const double earX = f.rx * 0.95, earY = look.male ? -240 : -228;
  for (double side : {-1.0, 1.0}) {
    body += svg::Ellipse(side * earX, earY, 27, 33, svg::Fill(look.skin));
    // The fold inside the ear. Multiplying the x offsets by `side` mirrors it, so it bulges away
    // from the face on both sides.
    body += Stroke("M" + P(side * (earX + 2), earY - 14) + " Q" + P(side * (earX + 14), earY) +
                       " " + P(side * (earX + 2), earY + 14),
                   5, Darker(look.skin, 0.78));
  }
  // The shadow and the face use the same outline string, so they keep the same contour when the
  // face shape changes.
  const std::string outline = svg::SmoothClosed(FaceOutline(f));
  body += svg::Shadow(svg::Path(outline, "fill='" + std::string(kPlum) + "'"));
  body += svg::Path(outline, svg::Fill(look.skin));
  // Cheeks, a small nose and a soft highlight.
  for (double side : {-1.0, 1.0}) {
    body += Soft(
        svg::Ellipse(side * f.rx * 0.58, -210, 31, 19, "fill='" + std::string(kBlushPink) + "'"),
        0.38);
    // The +10 is not multiplied by `side`: the shine sits to the right of the centre on both
    // cheeks, as if lit from one direction, while the cheeks themselves are mirrored.
    body += Soft(svg::Circle(side * f.rx * 0.58 + 10, -216, 5, "fill='#FFFFFF'"), 0.7);
  }
  body += svg::Ellipse(0, -231, 10, 7, "fill='" + Darker(look.skin, 0.8) + "'");
  body += Soft(svg::Circle(-3, -234, 3, "fill='#FFFFFF'"), 0.8);
  return body;
}

// The crown of the scalp cap, left temple over the top to the right temple.
Points ScalpCrown(const Look& look) {
  // Keeps the part of the enlarged skull outline that is above the temple level. ScalpFront and
  // ScalpLine both build on this list, so the plum line lies exactly on the edge of the cap; a
  // change of scale or temple height here moves both together.
  Points path;
  const double templeY = -268;
  for (const auto& p : FaceOutline(look.face, 1.06, 96)) {
    if (p.second < templeY) path.push_back(p);
  }
  // FaceOutline starts on the right at the height of the head centre, so points kept from below
  // that height stand at the front of the list. Sorting moves them to the right end; without it
  // the path could cut across the head.
  std::sort(path.begin(), path.end(), [](auto a, auto b) { return OverTheTop(a) < OverTheTop(b); });
  return path;
}

// The cap and the hair mass behind the head are drawn in `colour`: white in the game's pictures,
// whose slots the game tints with the hair's colour at the roots (and with the ice or sun look),
// the cap colour where the whole character is painted at once (portraits, review sheets).
std::string ScalpFront(const Look& look, const std::string& colour) {
  // The cap rides a little outside the skull (hair has volume) and ends at the hairline in
  // soft scallops, so a head with short hair never looks bald.
  const Points path = ScalpCrown(look);
  // front() and back() need at least one point above the temple level, so a face shape must reach
  // higher than y = -268.
  std::string d = "M" + P(path.front().first, path.front().second);
  for (size_t i = 1; i < path.size(); ++i) d += " L" + P(path[i].first, path[i].second);
  // Back along the hairline with scallops, right to left.
  const int scallops = look.male ? 7 : 9;
  for (int i = 0; i < scallops; ++i) {
    // Each scallop covers 2 / scallops of the range of s. With seven, the first runs from s = 1 to
    // about 0.71 and takes its middle at about 0.86. The control point is 22 below the hairline,
    // and a quadratic curve goes half-way to it, so the edge sags by roughly 11.
    const double s0 = 1 - 2.0 * i / scallops, s1 = 1 - 2.0 * (i + 1) / scallops;
    const auto b = Hairline(look, s1);
    const auto mid = Hairline(look, (s0 + s1) / 2);
    d += " Q" + P(mid.first, mid.second + 22) + " " + P(b.first, b.second);
  }
  d += " Z";
  std::string body = svg::Path(d, svg::Fill(colour, 0));
  // The edge is a darker shade of the cap's own colour and not plum. When the piece is drawn white
  // this is a grey that takes on the slot's tint together with the cap.
  body += Stroke(d, 3, Darker(colour, 0.8), 0.6);
  return body;
}

// The crown's outline and shine, over the cap in a slot of their own so that tinting the cap
// leaves the plum line and the white light as they are.
std::string ScalpLine(const Look& look) {
  // The path is left open, so the plum line follows the crown from temple to temple and does not
  // run along the scalloped hairline.
  const Points path = ScalpCrown(look);
  std::string crown = "M" + P(path.front().first, path.front().second);
  for (size_t i = 1; i < path.size(); ++i) crown += " L" + P(path[i].first, path[i].second);
  std::string body = Stroke(crown, svg::kLine);
  // The shine's x values scale with the face width: for rx 182 it runs from about -100 to 55, so
  // it leans to the left of the crown on wide and narrow heads alike.
  body += Stroke("M" + P(-look.face.rx * 0.55, -420) + " Q" + P(-look.face.rx * 0.1, -470) + " " +
                     P(look.face.rx * 0.3, -455),
                 14, "#FFFFFF", 0.35);
  return body;
}

std::string ScalpBack(const Look& look, const std::string& colour) {
  // Hair mass behind the head: the skull outline grown a little, down past the ears; girls'
  // reaches the shoulders.
  const FaceShape& f = look.face;
  // The shape reaches down to bottom + 14, that is -191 for boys and -136 for girls. The ScalpBack
  // box in Pieces ends at -150 and -96, so lowering this value means lowering the box as well.
  const double bottom = look.male ? -205 : -150;
  Points pts;
  // The scale of 1.1 exceeds the cap's 1.06, so a rim of back hair stays visible around the cap.
  for (const auto& p : FaceOutline(f, 1.1, 64)) {
    if (p.second < -250) pts.push_back(p);
  }
  std::sort(pts.begin(), pts.end(), [](auto a, auto b) { return OverTheTop(a) < OverTheTop(b); });
  // Down the sides, then rounded in under the face so no corner shows.
  const double left = pts.front().first, right = pts.back().first;
  // The path starts under the face at 45% of the left edge. The control point at the outer corner
  // rounds it up into the side, and the last curve mirrors this on the right; the closing line
  // between the two lies behind the face or neck.
  std::string d = "M" + P(left * 0.45, bottom + 14);
  d += " Q" + P(left, bottom + 14) + " " + P(left, pts.front().second + 40);
  d += " L" + P(left, pts.front().second);
  for (size_t i = 1; i < pts.size(); ++i) d += " L" + P(pts[i].first, pts[i].second);
  d += " L" + P(right, pts.back().second + 40);
  d += " Q" + P(right, bottom + 14) + " " + P(right * 0.45, bottom + 14) + " Z";
  // A shade darker than the cap given the same colour, so the hair behind the head reads as lying
  // further back.
  return svg::Path(d, svg::Fill(Darker(colour, 0.9)));
}

// ---- Eyes, brows, mouth ---------------------------------------------------------------------

constexpr double kEyeX = 76;

// Returns the gradient that ClippedIris refers to as `prefix` + "iris", running from dark at the
// top to light at the bottom. Ids are global within an SVG document and CompositeBody gathers the
// definitions of several pieces into one, hence the prefix of character id and eye kind, as in
// "char1Eyes_Openiris".
std::string IrisDefs(const Look& look, const std::string& prefix) {
  return "<linearGradient id='" + prefix +
         "iris' x1='0' y1='0' x2='0' y2='1'>"
         "<stop offset='0' stop-color='" +
         Darker(look.eye, 0.62) +
         "'/>"
         "<stop offset='0.55' stop-color='" +
         look.eye +
         "'/>"
         "<stop offset='1' stop-color='" +
         svg::Lighten(look.eye, 0.45) + "'/></linearGradient>";
}

// The iris with its rim and pupil, cut to the eye's white by the clip `clipId`.
std::string ClippedIris(const Look& look, double ex, double irisY, double iris,
                        const std::string& prefix, const std::string& clipId) {
  // Expects the gradient and the clip path to be in the definitions of the same document under the
  // ids passed in. The rim is painted over the gradient and the pupil last; the clip then cuts the
  // three together, so an iris larger than the visible part of the eye stays inside it.
  std::string inner;
  inner += svg::Circle(ex, irisY, iris, "fill='url(#" + prefix + "iris)'");
  inner += svg::Circle(ex, irisY, iris,
                       "fill='none' stroke='" + Darker(look.eye, 0.5) + "' stroke-width='4'");
  inner += svg::Circle(ex, irisY + 3, iris * 0.45, "fill='" + std::string(kPupil) + "'");
  return "<g clip-path='url(#" + clipId + ")'>" + inner + "</g>";
}

// Draws both the normal and the wide eye. `grow` is 0 or 1 and enlarges the white by 4 across and
// 6 up and down while the iris shrinks from 30 to 28, so more white shows around it. The clip path
// is appended to `defs`, which must not be null.
std::string OpenEye(const Look& look, double ex, double ey, double grow, const std::string& prefix,
                    std::string* defs, const std::string& clipId) {
  const double rx = look.eyeRx + grow * 4, ry = look.eyeRy + grow * 6;
  // The iris sits low enough to leave a band of white under the lid: open and awake, not
  // heavy-lidded.
  const double iris = (grow > 0 ? 28 : 30);
  // For char1, with ry 46 and an iris of 30, the iris starts 21 above the eye's centre and leaves
  // 25 of white above it; below, it ends 39 down and keeps 7 of white.
  const double irisY = ey + 9;
  *defs += "<clipPath id='" + clipId + "'>" + svg::Ellipse(ex, ey, rx, ry, "") + "</clipPath>";
  std::string e;
  e += svg::Ellipse(ex, ey, rx, ry, svg::Fill("#FFFFFF"));
  e += ClippedIris(look, ex, irisY, iris, prefix, clipId);
  // The iris was painted over the inner half of the first outline, so the outline is drawn once
  // more without a fill.
  e += svg::Ellipse(ex, ey, rx, ry, svg::Fill("none"));
  // Two shine dots on the iris.
  e += svg::Circle(ex + 11, irisY - 12, 9 + grow * 2, "fill='#FFFFFF'");
  // The shine offsets are not mirrored with `side`: in both eyes the large dot is at the upper
  // right and the small one at the lower left, which makes the light come from one place.
  e += svg::Circle(ex - 11, irisY + 12, 5, "fill='#FFFFFF'");
  // The upper lash line follows the top of the eye, arched high over the white, thicker than
  // the outline, with lashes at the outer corner standing on it.
  const double side = ex < 0 ? -1 : 1;
  // The end points are 2 * (rx + 2) apart, the full width of the arc's ellipse, so the arc is
  // exactly its upper half. The sweep flag 1 takes it over the top when going from left to right;
  // 0 would draw it under the eye.
  e += Stroke("M" + P(ex - rx - 2, ey + 2) + " A" + Num(rx + 2) + " " + Num(ry + 1) + " 0 0 1 " +
                  P(ex + rx + 2, ey + 2),
              9);
  for (int i = 0; i < look.lashes; ++i) {
    // Starts 6 inside the outer corner and steps 11 inwards for each lash; the root's height comes
    // from the ellipse equation, so it stands on the lid. For char1 (rx 40, ry 46) the first lash
    // has dx 34 and a root about 25 above the centre, the second dx 23 and about 38. dx must not
    // exceed rx, or the square root has a negative argument.
    const double dx = rx - 6 - i * 11;
    const double bx = ex + side * dx, by = ey - (ry + 1) * std::sqrt(1 - (dx * dx) / (rx * rx));
    e += Stroke("M" + P(bx, by) + " q" + P(side * 10, -3) + " " + P(side * 16, -13), 6);
  }
  return e;
}

// The lid is one curve sagging to 11 below `ey`, half of the control point's 22. The lashes point
// outwards and down here, while those of the open eye point up. It needs no clip or gradient, so
// it takes no `defs`.
std::string ClosedEye(const Look& look, double ex, double ey) {
  const double rx = look.eyeRx, side = ex < 0 ? -1 : 1;
  std::string e = Stroke("M" + P(ex - rx, ey) + " Q" + P(ex, ey + 22) + " " + P(ex + rx, ey), 9);
  for (int i = 0; i < look.lashes; ++i) {
    e +=
        Stroke("M" + P(ex + side * (rx - 6 - i * 11), ey + 6 - i * 3) + " l" + P(side * 10, 12), 6);
  }
  return e;
}

std::string HalfEye(const Look& look, double ex, double ey, const std::string& prefix,
                    std::string* defs, const std::string& clipId) {
  // Halfway through a blink: only the part of the eye under the lid shows, so nothing of the
  // open eye's outline or lashes is left above the lid.
  const double rx = look.eyeRx, ry = look.eyeRy;
  const double lidY = ey - 4;
  // Half the width of the eye's ellipse at 4 above its centre, which is where the lid cuts it. For
  // char1 that is about 39.8 of the full 40. The formula needs an eyeRy greater than 4.
  const double w = rx * std::sqrt(1 - (4.0 * 4.0) / (ry * ry));
  const std::string lower =
      "M" + P(ex - w, lidY) + " A" + Num(rx) + " " + Num(ry) + " 0 0 0 " + P(ex + w, lidY) + " Z";
  *defs += "<clipPath id='" + clipId + "'>" + svg::Path(lower, "") + "</clipPath>";
  std::string e = svg::Path(lower, svg::Fill("#FFFFFF"));
  // Size and position match the iris of OpenEye at grow 0, so the iris stays in place when the
  // attachment changes during a blink and the lid merely hides its top.
  const double iris = 30, irisY = ey + 9;
  e += ClippedIris(look, ex, irisY, iris, prefix, clipId);
  e += svg::Path(lower, svg::Fill("none"));
  // The upper shine dot of the open eye is left out: its centre would be just below the lid and
  // its radius of 9 would carry it over the edge, since the dots are not clipped.
  e += svg::Circle(ex - 11, irisY + 12, 5, "fill='#FFFFFF'");
  // The lid's edge, a little lower in the middle, with the lashes at its outer corner.
  const double side = ex < 0 ? -1 : 1;
  e += Stroke("M" + P(ex - rx - 3, lidY) + " Q" + P(ex, lidY + 6) + " " + P(ex + rx + 3, lidY), 9);
  for (int i = 0; i < look.lashes; ++i) {
    const double bx = ex + side * (rx - 2 - i * 11);
    e += Stroke("M" + P(bx, lidY - 2) + " q" + P(side * 10, -2) + " " + P(side * 16, -10), 6);
  }
  return e;
}

// An upward arch for a smiling eye. The ends are 10 below `ey` and the control point 34 above,
// which puts the top of the curve 12 above `ey`.
std::string HappyEye(double ex, double ey, double rx) {
  return Stroke(
      "M" + P(ex - rx + 4, ey + 10) + " Q" + P(ex, ey - 34) + " " + P(ex + rx - 4, ey + 10), 10);
}

// Draws both eyes for one attachment name and appends what they refer to to `defs`. The names must
// match the list in Pieces: an unknown `kind` draws nothing and returns an empty body. `side` -1
// is the eye on the left of the picture.
std::string EyesBody(const Look& look, const std::string& kind, std::string* defs) {
  const std::string prefix = look.id + kind;
  *defs += IrisDefs(look, prefix);
  const double ey = kEyeLineY + 2;
  std::string body;
  for (double side : {-1.0, 1.0}) {
    const double ex = side * kEyeX;
    // The two eyes need separate clip ids, because each clip is an ellipse or lid shape at that
    // eye's own position. char1 gets "char1Eyes_OpenL" and "char1Eyes_OpenR".
    const std::string clip = prefix + (side < 0 ? "L" : "R");
    if (kind == "Eyes_Open") {
      body += OpenEye(look, ex, ey, 0, prefix, defs, clip);
    } else if (kind == "Eyes_Wide") {
      // Besides growing, the wide eye is raised by 4.
      body += OpenEye(look, ex, ey - 4, 1, prefix, defs, clip);
    } else if (kind == "Eyes_Half") {
      body += HalfEye(look, ex, ey, prefix, defs, clip);
    } else if (kind == "Eyes_Closed") {
      body += ClosedEye(look, ex, ey);
    } else if (kind == "Eyes_Happy") {
      body += HappyEye(ex, ey, look.eyeRx);
    } else if (kind == "Eyes_Wink") {
      // The wink closes the eye on the left of the picture into the happy arch and keeps the other
      // one open.
      body +=
          side < 0 ? HappyEye(ex, ey, look.eyeRx) : OpenEye(look, ex, ey, 0, prefix, defs, clip);
    }
  }
  return body;
}

// The height of -326 is also that of the Brows bone in Bones and the middle of the Brows box in
// Pieces, so the three belong together when the brows are moved.
std::string BrowsBody(const Look& look) {
  std::string body;
  const double y = -326;
  for (double side : {-1.0, 1.0}) {
    const double ex = side * kEyeX;
    const std::string d = "M" + P(ex - 28, y + 6) + " Q" + P(ex, y - 10) + " " + P(ex + 28, y + 4);
    // SVG turns clockwise for positive angles, so the sign is flipped between the sides to mirror
    // the tilt. A positive browTilt, such as char2's 10, lifts the outer ends; a negative one,
    // such as char5's -4, lowers them.
    const double tilt = -side * look.browTilt;
    body += "<g transform='rotate(" + Num(tilt) + " " + P(ex, y) + ")'>" +
            Stroke(d, look.male ? 11 : 8, Darker(look.cap, 0.85)) + "</g>";
  }
  return body;
}

// Picks the drawing by attachment name. A name that is not one of the three tested ends up as the
// round mouth, so a new mouth needs its own branch here as well as an entry in Pieces.
std::string MouthBody(const std::string& kind) {
  const double y = -190;
  if (kind == "Mouth_Smile") {
    return Stroke("M" + P(-24, y - 4) + " Q" + P(0, y + 20) + " " + P(24, y - 4), 7);
  }
  if (kind == "Mouth_Open" || kind == "Mouth_Grin") {
    // The open mouth and the grin share one outline formula: the half width goes from 28 to 36 and
    // the depth from 32 to 40, and the grin alone adds a row of teeth.
    const double w = kind == "Mouth_Grin" ? 36 : 28, h = kind == "Mouth_Grin" ? 40 : 32;
    const std::string d = "M" + P(-w, y - 8) + " Q" + P(0, y - 2) + " " + P(w, y - 8) + " Q" +
                          P(w * 0.9, y + h) + " " + P(0, y + h) + " Q" + P(-w * 0.9, y + h) + " " +
                          P(-w, y - 8) + " Z";
    std::string m = svg::Path(d, svg::Fill(kMouthInside));
    m += svg::Ellipse(0, y + h - 10, w * 0.5, 9, "fill='" + std::string(kTongue) + "'");
    if (kind == "Mouth_Grin") {
      m += svg::Path("M" + P(-w + 6, y - 4) + " Q" + P(0, y + 3) + " " + P(w - 6, y - 4) + " L" +
                         P(w - 10, y + 5) + " Q" + P(0, y + 11) + " " + P(-w + 10, y + 5) + " Z",
                     "fill='#FFFFFF'");
    }
    // The outline is repeated without a fill so that it lies over the tongue and the teeth.
    m += svg::Path(d, svg::Fill("none"));
    return m;
  }
  // Mouth_O: a small round "oh".
  std::string m = svg::Ellipse(0, y + 6, 15, 19, svg::Fill(kMouthInside));
  m += svg::Ellipse(0, y + 16, 8, 5, "fill='" + std::string(kTongue) + "'");
  return m;
}

// ---- Body and clothes -----------------------------------------------------------------------

constexpr double kShoulderX = 88, kShoulderY = -72;
// Hand and elbow are given for the right arm; the left one uses -x through `side`. Bones places
// the arm and forearm joints with the same shoulder and elbow constants, so a change moves the
// drawing and its pivot together.
constexpr double kHandX = 124, kHandY = 100;
constexpr double kElbowX = 108, kElbowY = 12;

// The neck runs from y -140 to -80 while the torso starts at -98. The Body slot comes after the
// Neck slot, so the torso covers the overlap and no gap opens between them. The darker area on top
// is the shade under the chin.
std::string NeckBody(const Look& look) {
  std::string b = svg::Rect(-27, -140, 54, 60, 20, svg::Fill(look.skin));
  b += svg::Path("M-24 -128 Q0 -104 24 -128 L24 -140 L-24 -140 Z",
                 "fill='" + Darker(look.skin, 0.85) + "'");
  return b;
}

std::string TorsoSkin(const Look& look) {
  return svg::Path("M-92 -40 Q-94 -96 -30 -98 L30 -98 Q94 -96 92 -40 L80 40 L-80 40 Z",
                   svg::Fill(look.skin));
}

// The tables below fill this by position: main, trim, sleeve, pattern. Reordering the fields would
// change the meaning of those rows. `trim` colours the pattern as well as the collar, ribbon and
// cuffs.
struct Outfit {
  std::string main, trim;
  enum Sleeve { None, Puff, Short, Long } sleeve = None;
  int pattern = 0;  // 0 plain, 1 dots, 2 stripes, 3 stars, 4 hearts, 5 flowers, 6 checks
};

// Girls' dresses 1..10; sleeveless ones are the ones dressed with bare arms.
Outfit Dress(int v) {
  // Dress 10 is the default case, so any number outside 1 to 9 yields it too. The rows without
  // sleeves (1, 5, 7, 10) are listed again in SleeveOfDress, and the two must agree.
  switch (v) {
    case 1:
      return {"#4DD6A6", "#FFFFFF", Outfit::None, 1};
    case 2:
      return {"#FF6FA8", "#FFFFFF", Outfit::Puff, 0};
    case 3:
      return {"#4FB3FF", "#FFFFFF", Outfit::Puff, 5};
    case 4:
      return {"#FFC94D", "#FF8A65", Outfit::Short, 5};
    case 5:
      return {"#9C7CF4", "#FFC94D", Outfit::None, 3};
    case 6:
      return {"#FF8A65", "#FFFFFF", Outfit::Puff, 4};
    case 7:
      return {"#F7A8D8", "#FFFFFF", Outfit::None, 3};
    case 8:
      return {"#FF6F91", "#FFFFFF", Outfit::Short, 2};
    case 9:
      return {"#40C9C0", "#FFF8E1", Outfit::Long, 1};
    default:
      return {"#FFC94D", "#FFFFFF", Outfit::None, 3};
  }
}

// Boys' shirts 1..10; 7..10 have long sleeves.
Outfit Shirt(int v) {
  // Shirt 10 is the default case and is returned for unknown numbers as well. The long-sleeved
  // rows are the numbers for which Pieces makes forearm drawings, so giving another shirt long
  // sleeves means extending that list.
  switch (v) {
    case 1:
      return {"#4FB3FF", "#FFFFFF", Outfit::Short, 3};
    case 2:
      return {"#4DD6A6", "#FFFFFF", Outfit::Short, 2};
    case 3:
      return {"#FFC94D", "#FF8A65", Outfit::Short, 0};
    case 4:
      return {"#FF8A65", "#FFFFFF", Outfit::Short, 0};
    case 5:
      return {"#9C7CF4", "#FFFFFF", Outfit::Short, 1};
    case 6:
      return {"#FF6FA8", "#FFFFFF", Outfit::Short, 2};
    case 7:
      return {"#6D5BA8", "#FFC94D", Outfit::Long, 4};
    case 8:
      return {"#3FAE7A", "#FFFFFF", Outfit::Long, 6};
    case 9:
      return {"#FF9E3D", "#FFFFFF", Outfit::Long, 0};
    default:
      return {"#FFFFFF", "#FFC94D", Outfit::Long, 0};
  }
}

// Fills a rectangle with the outfit's pattern, starting from its upper left corner. Shapes near
// the edge may stick out of it, so the result has to be clipped to the garment, as DressBody and
// ShirtBody do. A plain outfit gives an empty string.
std::string PatternShapes(const Outfit& o, double x0, double y0, double x1, double y1) {
  std::string s;
  const std::string fill = "fill='" + o.trim + "'";
  switch (o.pattern) {
    case 1:
      for (double y = y0 + 14; y < y1; y += 34) {
        // Odd rows are shifted by half the spacing. In the first row (y - y0) is 14, 14 / 34
        // truncates to 0 and there is no shift; in the second it is 48, which gives 1 and a shift
        // of 17. Stars, hearts and flowers use the same scheme with their own spacing.
        for (double x = x0 + 14 + (static_cast<int>((y - y0) / 34) % 2) * 17; x < x1; x += 34) {
          s += svg::Circle(x, y, 6, fill);
        }
      }
      break;
    case 2:
      for (double y = y0 + 12; y < y1; y += 28) s += svg::Rect(x0, y, x1 - x0, 10, 0, fill);
      break;
    case 3:
      for (double y = y0 + 22; y < y1; y += 52) {
        for (double x = x0 + 24 + (static_cast<int>((y - y0) / 52) % 2) * 26; x < x1; x += 52) {
          s += svg::Path(svg::StarPath(x, y, 11, 5, 5), fill);
        }
      }
      break;
    case 4:
      for (double y = y0 + 22; y < y1; y += 48) {
        for (double x = x0 + 22 + (static_cast<int>((y - y0) / 48) % 2) * 24; x < x1; x += 48) {
          s += svg::Path("M" + P(x, y + 8) + " C" + P(x - 14, y - 2) + " " + P(x - 7, y - 12) +
                             " " + P(x, y - 4) + " C" + P(x + 7, y - 12) + " " + P(x + 14, y - 2) +
                             " " + P(x, y + 8) + " Z",
                         fill);
        }
      }
      break;
    case 5:
      for (double y = y0 + 24; y < y1; y += 50) {
        for (double x = x0 + 24 + (static_cast<int>((y - y0) / 50) % 2) * 25; x < x1; x += 50) {
          // Five petals at steps of 72 degrees, 7 away from the middle; the yellow centre follows
          // so that it covers where they meet.
          for (int k = 0; k < 5; ++k) {
            const double a = 2 * kPi * k / 5;
            s += svg::Circle(x + 7 * std::cos(a), y + 7 * std::sin(a), 5, fill);
          }
          s += svg::Circle(x, y, 4, "fill='#FFC94D'");
        }
      }
      break;
    case 6:
      // Two sets of translucent bars make the checks. Where they cross, the opacity adds up to 1 -
      // 0.55 * 0.55, about 0.7 against 0.45 for a single bar, which gives the darker squares of
      // woven cloth.
      for (double y = y0; y < y1; y += 30) s += Soft(svg::Rect(x0, y, x1 - x0, 12, 0, fill), 0.45);
      for (double x = x0; x < x1; x += 30) s += Soft(svg::Rect(x, y0, 12, y1 - y0, 0, fill), 0.45);
      break;
    default:
      break;
  }
  return s;
}

// Puts the shape into `defs` as a clip path and returns the content cut to it. The caller has to
// pass `defs` on to the same document as the returned text, and `id` must be unique there.
std::string Clipped(const std::string& shape, const std::string& content, const std::string& id,
                    std::string* defs) {
  *defs += "<clipPath id='" + id + "'>" + shape + "</clipPath>";
  return "<g clip-path='url(#" + id + ")'>" + content + "</g>";
}

// Layers are painted in a fixed order: skirt with shadow, fill, pattern and outline, then the
// bodice in the same way, straps or collar, and last the ribbon and highlight. The clip ids carry
// the character and dress number, such as "char1Dress6skirt", and `defs` collects them for the
// piece.
std::string DressBody(const Look& look, int v, std::string* defs) {
  const Outfit o = Dress(v);
  const std::string id = look.id + "Dress" + std::to_string(v);
  std::string b;
  // Skirt: an A-line with a softly scalloped hem.
  std::string skirt = "M-76 30 L76 30 Q120 110 152 190";
  for (int i = 0; i < 6; ++i) {
    // The hem is drawn from right to left in six steps of about 50.7: the first goes from x 152 to
    // 101.3. The control point at 212 pulls each scallop down to about 201 between ends at 190.
    const double x0 = 152 - i * (304.0 / 6), x1 = 152 - (i + 1) * (304.0 / 6);
    skirt += " Q" + P((x0 + x1) / 2, 212) + " " + P(x1, 190);
  }
  skirt += " Q-120 110 -76 30 Z";
  b += svg::Shadow(svg::Path(skirt, "fill='" + std::string(kPlum) + "'"));
  b += svg::Path(skirt, svg::Fill(o.main, 0));
  // Pattern and hem shade go between the unlined fill and the outline drawn last, so neither
  // covers the outline.
  b += Clipped(svg::Path(skirt, ""),
               PatternShapes(o, -160, 30, 160, 215) +
                   svg::Path("M-150 160 Q0 190 150 160 L160 230 L-160 230 Z",
                             "fill='" + Darker(o.main, 0.85) + "'"),
               id + "skirt", defs);
  if (v == 7 || v == 10) {  // party dresses get a second, lighter tier
    b += svg::Path("M-70 40 L70 40 Q100 90 118 130 Q0 150 -118 130 Q-100 90 -70 40 Z",
                   svg::Fill(svg::Lighten(o.main, 0.35)));
  }
  b += svg::Path(skirt, svg::Fill("none"));
  // Bodice.
  const bool straps = o.sleeve == Outfit::None;
  // Both bodices end at y 40, below the skirt's upper edge at 30. The waist ribbon later covers
  // the band from 22 to 42 and hides both edges, so the three heights have to be changed together.
  const std::string bodice = straps ? "M-80 -62 Q0 -50 80 -62 L76 40 L-76 40 Z"
                                    : "M-90 -86 Q-60 -98 -30 -98 Q0 -74 30 -98 Q60 -98 90 -86 "
                                      "L76 40 L-76 40 Z";
  b += svg::Path(bodice, svg::Fill(o.main));
  b += Clipped(svg::Path(bodice, ""), PatternShapes(o, -95, -100, 95, 45), id + "bodice", defs);
  b += svg::Path(bodice, svg::Fill("none"));
  if (straps) {
    for (double side : {-1.0, 1.0}) {
      b += Capsule(side * 52, -62, side * 60, -96, 14, o.main);
    }
  } else {
    // A round collar in the trim colour.
    for (double side : {-1.0, 1.0}) {
      b += svg::Path("M" + P(side * 2, -80) + " Q" + P(side * 34, -58) + " " + P(side * 40, -90) +
                         " Q" + P(side * 20, -98) + " " + P(side * 2, -80) + " Z",
                     svg::Fill(o.trim));
    }
  }
  // Waist ribbon with a bow.
  b += svg::Rect(-78, 22, 156, 20, 10, svg::Fill(o.trim));
  b += svg::Path("M0 32 L-26 16 Q-34 32 -26 48 Z", svg::Fill(o.trim));
  b += svg::Path("M0 32 L26 16 Q34 32 26 48 Z", svg::Fill(o.trim));
  b += svg::Circle(0, 32, 8, svg::Fill(Darker(o.trim, 0.9)));
  if (v == 10) {
    b += svg::Path(svg::StarPath(0, -30, 18, 8, 5), svg::Fill("#FFFFFF"));
  }
  // Highlight on the skirt's upper side.
  b += Soft(svg::Path("M-60 58 Q-80 100 -96 140",
                      "fill='none' stroke='#FFFFFF' stroke-width='10' "
                      "stroke-linecap='round'"),
            0.5);
  return b;
}

// A girl's arm with the sleeve of dress v (0: bare).
std::string GirlArm(const Look& look, double side, int v) {
  // Dress(0) would fall into the default case and return the outfit of dress 10, so the bare arm
  // is given an empty outfit of its own.
  const Outfit o = v > 0 ? Dress(v) : Outfit{"", "", Outfit::None, 0};
  const double sx = side * kShoulderX, hx = side * kHandX;
  // The arm stops 12 above the hand's centre. The hand, a circle of radius 22 drawn later, covers
  // its round end, and it also lies over the cuff of a long sleeve.
  std::string b = Capsule(sx, kShoulderY, hx, kHandY - 12, 30, look.skin);
  if (o.sleeve == Outfit::Long) {
    b += Capsule(sx, kShoulderY, side * (kHandX - 2), kHandY - 30, 38, o.main);
    b += Capsule(side * (kHandX - 3), kHandY - 34, side * (kHandX - 2), kHandY - 28, 40, o.trim);
  }
  b += svg::Circle(hx, kHandY, 22, svg::Fill(look.skin));
  if (o.sleeve == Outfit::Puff) {
    b += svg::Ellipse(side * (kShoulderX + 6), kShoulderY + 14, 34, 31, svg::Fill(o.main));
    b += Soft(svg::Ellipse(side * (kShoulderX + 2), kShoulderY + 2, 14, 8, "fill='#FFFFFF'"), 0.5);
    b += Capsule(side * (kShoulderX - 14), kShoulderY + 40, side * (kShoulderX + 26),
                 kShoulderY + 36, 6, o.trim);
  } else if (o.sleeve == Outfit::Short) {
    b += Capsule(sx, kShoulderY, side * (kShoulderX + 12), kShoulderY + 44, 44, o.main);
  } else if (v > 0 && o.sleeve == Outfit::None) {
    // Sleeveless dresses come with a bracelet in their colour.
    b += Capsule(side * (kHandX - 3), kHandY - 30, side * (kHandX - 2), kHandY - 26, 30, o.main);
  }
  return b;
}

// Built like the dress: shadow, unlined fill, clipped pattern with a darker hem, then the outline.
// Badges, buttons and collars come afterwards and are not clipped, so their coordinates must stay
// inside the shape by themselves.
std::string ShirtBody(const Look& look, int v, std::string* defs) {
  const Outfit o = Shirt(v);
  const std::string id = look.id + "Shirt" + std::to_string(v);
  const std::string shape =
      "M-92 -84 Q-60 -100 -28 -100 Q0 -84 28 -100 Q60 -100 92 -84 L86 72 Q0 84 -86 72 Z";
  std::string b = svg::Shadow(svg::Path(shape, "fill='" + std::string(kPlum) + "'"));
  b += svg::Path(shape, svg::Fill(o.main, 0));
  b += Clipped(
      svg::Path(shape, ""),
      PatternShapes(o, -100, -100, 100, 90) + svg::Path("M-90 40 Q0 56 90 40 L90 100 L-90 100 Z",
                                                        "fill='" + Darker(o.main, 0.85) + "'"),
      id, defs);
  b += svg::Path(shape, svg::Fill("none"));
  // Extras by shirt number. Shirts 2, 6 and 7 fall to the default and show just their pattern.
  // Shirts 4 and 10 share the collar and part ways over bow tie and buttons.
  switch (v) {
    case 1:
      b += svg::Path(svg::StarPath(0, -10, 34, 15, 5), svg::Fill("#FFC94D"));
      break;
    case 3:
      b += svg::Path("M8 -50 L-18 -2 L2 -2 L-8 40 L22 -12 L2 -12 Z", svg::Fill("#FFFFFF"));
      break;
    case 4:
    case 10:
      for (double side : {-1.0, 1.0}) {
        // Shirt 10 has a yellow trim but gets a white collar. Shirt 4 has a white trim, so its
        // collar comes out white as well.
        b += svg::Path(
            "M" + P(side * 2, -86) + " L" + P(side * 34, -96) + " L" + P(side * 26, -56) + " Z",
            svg::Fill(o.trim == "#FFC94D" ? "#FFFFFF" : o.trim));
      }
      if (v == 10) {
        b += svg::Path("M0 -70 L-26 -84 L-26 -56 Z", svg::Fill("#FF6FA8"));
        b += svg::Path("M0 -70 L26 -84 L26 -56 Z", svg::Fill("#FF6FA8"));
        b += svg::Circle(0, -70, 7, svg::Fill("#FF6FA8"));
        for (double y : {-30.0, 5.0, 40.0}) b += svg::Circle(0, y, 6, svg::Fill("#FFC94D"));
      } else {
        for (double y : {-60.0, -34.0}) b += svg::Circle(0, y, 5, svg::Fill("#FFFFFF"));
      }
      break;
    case 5:
      b += svg::Rect(-36, 12, 72, 44, 14, svg::Fill(svg::Lighten(o.main, 0.3)));
      break;
    case 8:
      for (double y : {-56.0, -20.0, 16.0, 52.0}) b += svg::Circle(0, y, 5, svg::Fill("#FFFFFF"));
      break;
    case 9:
      b += Stroke("M0 -92 L0 76", 6);
      b += svg::Rect(-6, -40, 12, 20, 4, svg::Fill("#FFFFFF"));
      break;
    default:
      break;
  }
  // Round neckline.
  b += svg::Path("M-28 -99 Q0 -70 28 -99",
                 "fill='none' stroke='" + o.trim + "' stroke-width='8' stroke-linecap='round'");
  b += Soft(Stroke("M-62 -70 Q-74 -20 -70 20", 10, "#FFFFFF"), 0.45);
  return b;
}

// A boy's upper arm with the sleeve of shirt v.
std::string BoyUpperArm(const Look& look, double side, int v) {
  const Outfit o = Shirt(v);
  const double sx = side * kShoulderX;
  // Bare skin from shoulder to elbow lies under the sleeve, so the part of the arm below a short
  // sleeve is already there.
  std::string b = Capsule(sx, kShoulderY, side * kElbowX, kElbowY, 30, look.skin);
  if (o.sleeve == Outfit::Long) {
    b += Capsule(sx, kShoulderY, side * kElbowX, kElbowY, 38, o.main);
  } else {
    b += Capsule(sx, kShoulderY, side * (kShoulderX + 10), kShoulderY + 42, 44, o.main);
    b += Capsule(side * (kShoulderX - 10), kShoulderY + 50, side * (kShoulderX + 28),
                 kShoulderY + 44, 5, o.trim);
  }
  return b;
}

// A boy's forearm and hand; v = 0 bare, else the long sleeve of shirt v.
std::string BoyForearm(const Look& look, double side, int v) {
  std::string b = Capsule(side * kElbowX, kElbowY, side * kHandX, kHandY - 12, 30, look.skin);
  // A positive `v` is taken to be a long-sleeved shirt without a check of its sleeve. Upper arm
  // and forearm both end at the elbow with equal widths, 30 for skin and 38 for cloth, so their
  // round ends overlap and keep the joint closed when it bends.
  if (v > 0) {
    const Outfit o = Shirt(v);
    b += Capsule(side * kElbowX, kElbowY, side * (kHandX - 2), kHandY - 30, 38, o.main);
    b += Capsule(side * (kHandX - 3), kHandY - 34, side * (kHandX - 2), kHandY - 28, 40, o.trim);
  }
  b += svg::Circle(side * kHandX, kHandY, 22, svg::Fill(look.skin));
  return b;
}

// The shorts take the colour of the shoes. The notch at (0, 120) separates the trouser legs and is
// where the bare legs begin.
std::string PantsBody(const Look& look) {
  const std::string shorts = "M-84 40 L84 40 L92 196 L12 200 L0 120 L-12 200 L-92 196 Z";
  std::string b = svg::Path(shorts, svg::Fill(look.shoes));
  b += Soft(Stroke("M-60 80 L-66 180", 8, "#FFFFFF"), 0.4);
  return b;
}

std::string LegsBody(const Look& look) {
  std::string b;
  // The legs start well under the skirt or shorts so a bounce of the body never shows a gap.
  for (double side : {-1.0, 1.0}) {
    b +=
        Capsule(side * (look.male ? 36 : 34), 120, side * 38, look.male ? 318 : 330, 34, look.skin);
    // A white sock over the lower end of the leg. It is 2 wider than the leg, so the leg's outline
    // does not show beside it.
    b += Capsule(side * 38, look.male ? 300 : 296, side * 38, look.male ? 322 : 330, 36, "#FFFFFF");
  }
  // The soles are at shoeY + 14: 354 for boys and 362 for girls. The Legs box in Pieces ends at
  // 380 and PortraitSvg counts on 368 as the lowest point, so both depend on this value.
  const double shoeY = look.male ? 340 : 348;
  for (double side : {-1.0, 1.0}) {
    const std::string shoe = "M" + P(side * 10, shoeY + 14) + " Q" + P(side * 8, shoeY - 20) + " " +
                             P(side * 40, shoeY - 20) + " Q" + P(side * 76, shoeY - 18) + " " +
                             P(side * 74, shoeY + 14) + " Z";
    b += svg::Shadow(svg::Path(shoe, "fill='" + std::string(kPlum) + "'"));
    b += svg::Path(shoe, svg::Fill(look.male ? "#FFFFFF" : look.shoes));
    // Boys wear white shoes with a coloured sole, girls coloured shoes with a strap. The sole
    // covers part of the outline, so that is drawn again afterwards.
    if (look.male) {
      b += svg::Path("M" + P(side * 12, shoeY + 6) + " L" + P(side * 72, shoeY + 6) + " L" +
                         P(side * 74, shoeY + 14) + " L" + P(side * 10, shoeY + 14) + " Z",
                     "fill='" + look.shoes + "'");
      b += svg::Path(shoe, svg::Fill("none"));
    } else {
      b += Capsule(side * 26, shoeY - 16, side * 56, shoeY - 18, 6, Darker(look.shoes, 0.8));
    }
    b += Soft(svg::Ellipse(side * 36, shoeY - 10, 10, 5, "fill='#FFFFFF'"), 0.6);
  }
  return b;
}

// Turns a box in drawing space into a centre and a picture size, with the body left in drawing
// coordinates. The box must enclose the whole drawing including outlines, because PieceSvg makes
// the picture exactly this large and anything beyond it is cut off.
Piece MakePiece(std::string slot, std::string attachment, double x0, double y0, double x1,
                double y1, std::string body, std::string defs = "") {
  Piece p;
  p.slot = std::move(slot);
  p.attachment = std::move(attachment);
  p.cx = (x0 + x1) / 2;
  p.cy = (y0 + y1) / 2;
  // Rounded up because pictures have whole pixels. char1's Scalp box is 405.84 wide and becomes
  // 406; the centre is taken from the unrounded box, so the extra is shared by both sides and the
  // piece does not shift.
  p.width = static_cast<int>(std::ceil(x1 - x0));
  p.height = static_cast<int>(std::ceil(y1 - y0));
  p.body = std::move(body);
  p.defs = std::move(defs);
  return p;
}

}  // namespace

namespace {
// Reduces the sleeve kind to two flags: has a sleeve, and has a long one. Puff and Short both
// become true and false, so they can no longer be told apart in the result.
OutfitStyle StyleOf(const Outfit& o) {
  return {o.main, o.trim, o.sleeve != Outfit::None, o.sleeve == Outfit::Long, o.pattern};
}
}  // namespace

OutfitStyle DressStyle(int v) {
  return StyleOf(Dress(v));
}
OutfitStyle ShirtStyle(int v) {
  return StyleOf(Shirt(v));
}
// PatternShapes reads just the trim colour and the pattern number, so the sleeve passed here has
// no effect. The shapes are returned unclipped.
std::string OutfitPattern(const OutfitStyle& style, double x0, double y0, double x1, double y1) {
  return PatternShapes(Outfit{style.main, style.trim, Outfit::None, style.pattern}, x0, y0, x1, y1);
}

// The table is built on the first call and lives until the program ends, so references to it and
// the pointers from FindLook stay valid. It is const, as slots, pieces and anchors are derived
// from it on each call.
const std::vector<Look>& Looks() {
  static const std::vector<Look> looks = [] {
    std::vector<Look> l;
    auto add = [&](std::string id, bool male, std::string skin, std::string eye, std::string hair,
                   std::string shoes, FaceShape face, double eyeRx, double eyeRy, int lashes,
                   double browTilt) {
      Look look;
      look.id = std::move(id);
      look.male = male;
      look.skin = std::move(skin);
      look.eye = std::move(eye);
      look.hair = std::move(hair);
      // The cap is derived from the hair colour here; a character that needs another one is
      // changed after the list is complete.
      look.cap = svg::Shade(look.hair, 0.78);
      look.shoes = std::move(shoes);
      look.face = face;
      look.eyeRx = eyeRx;
      look.eyeRy = eyeRy;
      look.lashes = lashes;
      look.browTilt = browTilt;
      // Must be even, because HairAnchors halves it and places the front anchors in left and right
      // pairs.
      look.frontAnchors = male ? 8 : 12;
      l.push_back(std::move(look));
    };
    // Hair colours are the first key of each character's gradient table.
    add("char1", false, "#FFE3D1", "#3FA66B", "#E06600", "#FF6FA8", {182, 178, 166, 2.1, 2.0, 0.12},
        40, 46, 2, 6);
    add("char2", false, "#F9D3B5", "#4F8FE0", "#A10014", "#9C7CF4", {186, 176, 172, 2.4, 1.9, 0.32},
        41, 44, 3, 10);
    add("char3", false, "#C68642", "#7A4A2A", "#784220", "#4DD6A6", {172, 182, 178, 2.0, 2.0, 0.16},
        38, 48, 2, 4);
    add("char4", false, "#F1C27D", "#8E5BD9", "#2966D1", "#FFC94D", {180, 175, 160, 2.6, 2.7, 0.05},
        42, 42, 2, 0);
    add("char5", true, "#E0AC69", "#4A6FA5", "#000000", "#3C6FB8", {190, 172, 160, 2.2, 2.3, 0.0},
        38, 42, 0, -4);
    add("char6", false, "#8D5524", "#D9943A", "#4A211A", "#FF8A65", {188, 172, 162, 2.2, 2.2, 0.05},
        40, 44, 3, 8);
    add("char7", true, "#FFDBC2", "#2FA39A", "#784220", "#7A6650", {176, 180, 172, 2.5, 2.4, 0.1},
        37, 41, 0, 2);
    add("char8", true, "#A26A42", "#5A3A24", "#4A211A", "#4D7FA8", {184, 174, 170, 2.3, 1.9, 0.26},
        39, 44, 1, -2);
    add("char9", false, "#EAC19F", "#D0558F", "#6D36A3", "#9C7CF4", {178, 170, 170, 2.0, 2.5, 0.04},
        42, 47, 3, 12);
    // Black hair would leave a black cap; a soft warm charcoal reads better and still darker
    // than the strands' later keys.
    l[4].cap = "#2B2530";
    // Default clothes, as the character rig dresses each one.
    const int clothes[] = {6, 3, 2, 4, 1, 5, 2, 3, 1};
    // Matched by position, so the array needs a number for each character or the loop reads past
    // its end. The number is a dress for girls and a shirt for boys: char1 gets dress 6 and char5
    // shirt 1.
    for (size_t i = 0; i < l.size(); ++i) l[i].clothes = clothes[i];
    return l;
  }();
  return looks;
}

// Maps a dress to the arm attachment worn with it. Sleeveless dresses give 0, the bare arm, so
// char9 in dress 1 starts with L_Dress_0 and not with L_Dress_1, the drawing with the bracelet.
int SleeveOfDress(int v) {
  return (v == 1 || v == 5 || v == 7 || v == 10) ? 0 : v;
}

// Returns null for an unknown id, so callers have to test the result. The pointer refers to the
// shared table and must not be deleted.
const Look* FindLook(const std::string& id) {
  for (const Look& look : Looks()) {
    if (look.id == id) return &look;
  }
  return nullptr;
}

// Parents stand before their children. Positions are points in drawing space and not offsets from
// the parent: L_Forearm is listed at (-108, 12), just where BoyForearm draws the elbow.
std::vector<Bone> Bones(const Look& look) {
  std::vector<Bone> bones = {
      {"root", "", 0, 0, 0},
      {"Body", "root", 0, kBodyY, 0},
      {"Neck", "Body", 0, kNeckY, 0},
      {"Head", "Neck", 0, kHeadPivotY, 0},
      // Accessories take the Glasses bone's world angle less 90 degrees: pointing up keeps
      // them level in the setup pose.
      {"Glasses", "Head", 0, kEyeLineY, 90},
      {"Brows", "Head", 0, -326, 0},
      {"L_Arm", "Body", -kShoulderX, kShoulderY, 0},
      {"R_Arm", "Body", kShoulderX, kShoulderY, 0},
  };
  // Boys' arms are drawn as two pieces that bend at the elbow. A girl's arm is one piece and needs
  // no forearm bone.
  if (look.male) {
    bones.push_back({"L_Forearm", "L_Arm", -kElbowX, kElbowY, 0});
    bones.push_back({"R_Forearm", "R_Arm", kElbowX, kElbowY, 0});
  }
  return bones;
}

// The order of this list is the painting order from back to front, and CompositeBody follows it.
// Each entry gives slot name, bone and starting attachment, with a colour for the two scalp slots
// whose pictures are white. A starting attachment has to exist in Pieces under the same slot name,
// or the slot stays empty in the composite.
std::vector<Slot> Slots(const Look& look) {
  std::vector<Slot> slots = {{"ScalpBack", "Head", "ScalpBack", look.cap},
                             {"Legs", "root", "Legs"}};
  if (look.male) slots.push_back({"Pants", "Body", "Pants"});
  slots.push_back({"Neck", "Neck", "Neck"});
  slots.push_back({"Body", "Body", "Body"});
  if (look.male) {
    const std::string v = std::to_string(look.clothes);
    slots.push_back({"Shirt_1", "Body", "Shirt_" + v});
    slots.push_back({"L_Shirt_1", "L_Arm", "L_Shirt_" + v});
    slots.push_back({"R_Shirt_1", "R_Arm", "R_Shirt_" + v});
    // The forearms start with the bare drawing 0, which fits the boys' default shirts 1, 2 and 3
    // with their short sleeves. The number in a slot's name is fixed and does not say what it
    // currently holds.
    slots.push_back({"L_Shirt_B_7", "L_Forearm", "L_Shirt_B_0"});
    slots.push_back({"R_Shirt_B_7", "R_Forearm", "R_Shirt_B_0"});
  } else {
    const std::string v = std::to_string(look.clothes);
    const std::string u = std::to_string(SleeveOfDress(look.clothes));
    slots.push_back({"Dress", "Body", "Dress_" + v});
    slots.push_back({"L_Dress", "L_Arm", "L_Dress_" + u});
    slots.push_back({"R_Dress", "R_Arm", "R_Dress_" + u});
  }
  // The head comes after the clothes and so covers collars and neck; the cap lies over the head,
  // and the face parts over the cap.
  slots.push_back({"Head", "Head", "Head"});
  slots.push_back({"Scalp", "Head", "Scalp", look.cap});
  slots.push_back({"ScalpLine", "Head", "ScalpLine"});
  slots.push_back({"Brows", "Brows", "Brows"});
  slots.push_back({"Eyes", "Head", "Eyes_Open"});
  slots.push_back({"Mouth", "Head", "Mouth_Smile"});
  return slots;
}

// Draws every attachment a character can wear, not just the starting ones: 59 pieces for a boy and
// 50 for a girl. The list is rebuilt on each call, so a caller that needs it repeatedly should
// keep it, as CompositeBody does.
std::vector<Piece> Pieces(const Look& look) {
  const FaceShape& f = look.face;
  std::vector<Piece> pieces;
  // Uses the 1.1 of ScalpBack, the tallest of the hair shapes, plus a margin of 16. The cap and
  // its line share this upper edge.
  const double headTop = kHeadCentreY - f.ryTop * 1.1 - 16;
  pieces.push_back(MakePiece("ScalpBack", "ScalpBack", -f.rx * 1.1 - 12, headTop, f.rx * 1.1 + 12,
                             look.male ? -150 : -96, ScalpBack(look, "#FFFFFF")));
  pieces.push_back(MakePiece("Legs", "Legs", -110, 90, 110, 380, LegsBody(look)));
  if (look.male) pieces.push_back(MakePiece("Pants", "Pants", -104, 26, 104, 214, PantsBody(look)));
  pieces.push_back(MakePiece("Neck", "Neck", -40, -150, 40, -70, NeckBody(look)));
  pieces.push_back(MakePiece("Body", "Body", -104, -110, 104, 50, TorsoSkin(look)));
  if (look.male) {
    for (int v = 1; v <= 10; ++v) {
      std::string defs;
      // The body is made in a statement of its own, before the call to MakePiece. The order in
      // which arguments are evaluated is not fixed, so drawing inside the call could move `defs`
      // away before it was filled.
      std::string body = ShirtBody(look, v, &defs);
      pieces.push_back(MakePiece("Shirt_1", "Shirt_" + std::to_string(v), -112, -116, 112, 100,
                                 std::move(body), std::move(defs)));
    }
    for (int side = 0; side < 2; ++side) {
      const double s = side == 0 ? -1 : 1;
      const std::string prefix = side == 0 ? "L_" : "R_";
      // The left limit must stay below the right one on both sides, so the left arm's box is
      // written out and not just negated: -148 to -48 for the left arm, 48 to 148 for the right.
      const double ax0 = s < 0 ? -kElbowX - 40 : kShoulderX - 40;
      const double ax1 = s < 0 ? -kShoulderX + 40 : kElbowX + 40;
      for (int v = 1; v <= 10; ++v) {
        pieces.push_back(MakePiece(prefix + "Shirt_1", prefix + "Shirt_" + std::to_string(v), ax0,
                                   kShoulderY - 36, ax1, kElbowY + 34, BoyUpperArm(look, s, v)));
      }
      const double fx0 = s < 0 ? -kHandX - 36 : kElbowX - 36;
      const double fx1 = s < 0 ? -kElbowX + 36 : kHandX + 36;
      // The bare forearm and those of the long-sleeved shirts; shirts with short sleeves share
      // number 0.
      for (int v : {0, 7, 8, 9, 10}) {
        pieces.push_back(MakePiece(prefix + "Shirt_B_7", prefix + "Shirt_B_" + std::to_string(v),
                                   fx0, kElbowY - 34, fx1, kHandY + 34, BoyForearm(look, s, v)));
      }
    }
  } else {
    for (int v = 1; v <= 10; ++v) {
      std::string defs;
      std::string body = DressBody(look, v, &defs);
      pieces.push_back(MakePiece("Dress", "Dress_" + std::to_string(v), -170, -112, 170, 230,
                                 std::move(body), std::move(defs)));
    }
    for (int side = 0; side < 2; ++side) {
      const double s = side == 0 ? -1 : 1;
      const std::string prefix = side == 0 ? "L_" : "R_";
      const double x0 = s < 0 ? -kHandX - 40 : kShoulderX - 52;
      const double x1 = s < 0 ? -kShoulderX + 52 : kHandX + 40;
      for (int v = 0; v <= 10; ++v) {
        pieces.push_back(MakePiece(prefix + "Dress", prefix + "Dress_" + std::to_string(v), x0,
                                   kShoulderY - 42, x1, kHandY + 32, GirlArm(look, s, v)));
      }
    }
  }
  // The extra 50 on each side makes room for the ears. For char1 they reach about 200 from the
  // middle before the outline, and the box reaches 232.
  pieces.push_back(MakePiece("Head", "Head", -f.rx - 50, kHeadCentreY - f.ryTop - 14, f.rx + 50,
                             kHeadCentreY + f.ryBot + 20, HeadBody(look)));
  pieces.push_back(MakePiece("Scalp", "Scalp", -f.rx * 1.06 - 10, headTop, f.rx * 1.06 + 10, -250,
                             ScalpFront(look, "#FFFFFF")));
  pieces.push_back(MakePiece("ScalpLine", "ScalpLine", -f.rx * 1.06 - 10, headTop, f.rx * 1.06 + 10,
                             -250, ScalpLine(look)));
  pieces.push_back(MakePiece("Brows", "Brows", -130, -356, 130, -296, BrowsBody(look)));
  for (const char* kind :
       {"Eyes_Open", "Eyes_Half", "Eyes_Closed", "Eyes_Happy", "Eyes_Wide", "Eyes_Wink"}) {
    std::string defs;
    std::string body = EyesBody(look, kind, &defs);
    // The six eye pictures share one box, so a change of attachment during a blink keeps the size
    // and offset and the eyes do not jump. The four mouths are treated the same way.
    pieces.push_back(MakePiece("Eyes", kind, -150, kEyeLineY - 84, 150, kEyeLineY + 66,
                               std::move(body), std::move(defs)));
  }
  for (const char* kind : {"Mouth_Smile", "Mouth_Open", "Mouth_Grin", "Mouth_O"}) {
    pieces.push_back(MakePiece("Mouth", kind, -56, -222, 56, -128, MouthBody(kind)));
  }
  return pieces;
}

// The path helpers return names without an extension; whoever registers the output adds
// ".skel.json", ".json" or ".png". For char1 this gives "Characters/char1/char1".
std::string SkeletonPath(const Look& look) {
  return "Characters/" + look.id + "/" + look.id;
}
std::string TemplatePath(const Look& look) {
  return "Characters/" + look.id + "/template";
}
std::string PiecePath(const Look& look, const std::string& attachment) {
  return "Characters/" + look.id + "/" + attachment;
}
std::string PortraitPath(const Look& look) {
  return "UI/ChooseChar/" + look.id;
}

std::string PieceSvg(const Piece& piece) {
  // Takes the upper left corner from the rounded size, so the centre of the picture is exactly
  // (cx, cy). An eye piece with cx 0 and width 300 has x0 = -150 and is moved right by 150.
  const double x0 = piece.cx - piece.width / 2.0, y0 = piece.cy - piece.height / 2.0;
  return svg::Doc(piece.width, piece.height,
                  svg::Group("translate(" + Num(-x0) + " " + Num(-y0) + ")", piece.body),
                  piece.defs);
}

// Front anchors come first, in pairs, followed by 26 back anchors. HairStrokes relies on this
// order to tell left from right by the index.
std::vector<Anchor> HairAnchors(const Look& look) {
  std::vector<Anchor> anchors;
  const int pairs = look.frontAnchors / 2;
  for (int k = 0; k < pairs; ++k) {
    // Spreads the pairs from near the middle towards the temples. With the girls' six pairs s goes
    // from 0.069 to about 0.836, with the boys' four from about 0.10 to 0.79, so no strand starts
    // in the centre or at the very end of the hairline.
    const double s = (k + 0.45) / pairs * 0.92;
    for (double side : {1.0, -1.0}) {  // even index right of the face, odd index left
      const auto p = Hairline(look, side * s);
      // Raised 12 above the hairline so that the root lies on the cap and not on the forehead.
      anchors.push_back({p.first, p.second - 12, false});
    }
  }
  // Back anchors in two rows across the back of the head, left to right.
  const FaceShape& f = look.face;
  for (int row = 0; row < 2; ++row) {
    const int count = row == 0 ? 14 : 12;
    const double rx = f.rx * (row == 0 ? 0.88 : 0.56), ry = f.ryTop * (row == 0 ? 0.86 : 0.62);
    const double from = row == 0 ? 168 : 150, to = row == 0 ? 12 : 30;
    for (int i = 0; i < count; ++i) {
      // Angles are measured with y upwards, hence the minus before the sine. The outer row goes
      // from 168 to 12 degrees in 13 steps of 12 degrees, the inner one from 150 to 30 in 11 steps
      // of about 10.9. Dividing by count - 1 puts the last anchor exactly on `to`.
      const double a = (from + (to - from) * i / (count - 1)) * kPi / 180;
      anchors.push_back({rx * std::cos(a), kHeadCentreY - ry * std::sin(a) - 6, true});
    }
  }
  return anchors;
}

FaceCircle FaceCircleOf(const Look& look) {
  // Front strands are kept outside the hard radius, so the circle holds the eyes and the mouth
  // and must leave the scalp points of the fringe outside: centred below the eye line, where the
  // eyes and the mouth are about equally far, it reaches just short of the nearest front anchor.
  const double cx = 0, cy = kEyeLineY + 70;
  double nearest = 1e9;
  for (const Anchor& a : HairAnchors(look))
    if (!a.back) nearest = std::min(nearest, std::hypot(a.x - cx, a.y - cy));
  // Both radii are taken from the nearest front anchor: one at a distance of 200 gives 180 and
  // 198. Moving the hairline or the anchors therefore changes the circle too. Without front
  // anchors `nearest` would keep its huge starting value.
  return {cx, cy, nearest - 20, nearest - 2};
}

namespace {

// Called once for the hair behind the body and once for the fringe. The three strings gather the
// dark undersides, the locks and the shines separately, so the rim of one lock is not painted over
// its neighbour and the hair reads as one mass.
std::string HairStrokes(const Look& look, bool back) {
  // Plain locks from the anchors, for previews and portraits (the game draws textured strands).
  std::string under, main, shine;
  const auto anchors = HairAnchors(look);
  const double width = look.male ? 40 : 46;
  const std::string colour = svg::Mix(look.hair, "#FFFFFF", 0.16);
  for (size_t i = 0; i < anchors.size(); ++i) {
    const Anchor& a = anchors[i];
    if (a.back != back) continue;
    std::string d;
    if (back) {
      const double side = a.x < 0 ? -1 : 1;
      // Back locks are led outwards to the side of the face. For char1 they end at x 192 with a
      // control point at 232; boys' end 30 inside the face width and stop at y -215. The cosine
      // varies the length of girls' locks between y 16 and 64, so the ends do not form a straight
      // line.
      const double outX = side * (look.face.rx + (look.male ? -30 : 10));
      const double endY = look.male ? -215 : 40 + 24 * std::cos(a.x * 0.05);
      d = "M" + P(a.x, a.y) + " Q" + P(outX + side * 40, a.y + 60) + " " + P(outX, endY);
    } else {
      // Odd indexes are the left-hand anchors, as set up in HairAnchors. The fringe thus sweeps
      // away from the middle on both sides.
      const double side = (i % 2 == 1) ? -1 : 1;
      const double len = look.male ? 56 : 64;
      d = "M" + P(a.x, a.y) + " Q" + P(a.x + side * 34, a.y + len * 0.3) + " " +
          P(a.x + side * 28, a.y + len);
    }
    auto stroke = [&](const std::string& c, double w, double opacity) {
      return "<path d='" + d + "' fill='none' stroke='" + c + "' stroke-width='" + Num(w) +
             "' stroke-linecap='round' opacity='" + Num(opacity) + "'/>";
    };
    under += stroke(look.cap, width + 8, 1);
    main += stroke(colour, width, 1);
    shine += "<g transform='translate(-7 0)'>" + stroke("#FFFFFF", width * 0.18, 0.3) + "</g>";
  }
  return under + main + shine;
}

}  // namespace

// Puts the character together from its starting attachments. Back hair goes first and the fringe
// last, around the slots in their order. The definitions of the used pieces are appended to
// `defs`, which must not be null and must go into the same document as the returned body.
std::string CompositeBody(const Look& look, bool withHair, std::string* defs) {
  std::string body;
  if (withHair) body += HairStrokes(look, true);
  const std::vector<Piece> pieces = Pieces(look);
  for (const Slot& slot : Slots(look)) {
    for (const Piece& piece : pieces) {
      // Slot and attachment both have to match. Without this test the composite would show every
      // dress, eye and mouth on top of each other.
      if (piece.slot != slot.name || piece.attachment != slot.attachment) continue;
      // The tinted pieces in their slot's colour, as the game shows them.
      if (slot.name == "Scalp")
        body += ScalpFront(look, slot.color);
      else if (slot.name == "ScalpBack")
        body += ScalpBack(look, slot.color);
      else
        body += piece.body;
      *defs += piece.defs;
    }
  }
  if (withHair) body += HairStrokes(look, false);
  return body;
}

std::string CompositeSvg(const Look& look, bool withHair) {
  std::string defs;
  const std::string body = CompositeBody(look, withHair, &defs);
  // The view reaches from (-300, -540) to (300, 400) in drawing space; the group is moved by the
  // opposite of the corner so that it starts at the document's origin.
  const double x0 = -300, y0 = -540, w = 600, h = 940;
  return svg::Doc(w, h,
                  svg::Rect(0, 0, w, h, 0, "fill='" + std::string(svg::kBlush) + "'") +
                      svg::Group("translate(" + Num(-x0) + " " + Num(-y0) + ")", body),
                  defs);
}

std::string PortraitSvg(const Look& look) {
  std::string defs;
  const std::string body = CompositeBody(look, true, &defs);
  const double w = kPortraitWidth, h = kPortraitHeight;
  const double scale = 0.355;
  // The vertical shift places this point 10 above the lower edge: scaled by 0.355 it is about
  // 130.6, the amount taken off beforehand. Characters therefore stand on one line in their
  // portraits. The picture gets no background, unlike CompositeSvg.
  const double feet = 368;  // lowest point of the shoes in drawing space
  return svg::Doc(w, h,
                  svg::Group("translate(" + Num(w / 2) + " " + Num(h - 10 - scale * feet) +
                                 ") scale(" + Num(scale) + ")",
                             body),
                  defs);
}

}  // namespace contentgen::characters
