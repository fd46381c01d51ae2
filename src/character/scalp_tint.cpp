/*
 * Turns the looks of the strands into one tint for the scalp cap. RootLookOf reads a strand's root
 * colour and finish, ScalpCapColor averages such looks into a shaded colour, and TintScalpCap
 * writes a colour to the skeleton's slots. Nothing is kept between calls, so a change of hair
 * reaches the cap when they are run again.
 */
#include "character/scalp_tint.h"

#include <algorithm>

#include "hair/hair_controller.h"
#include "platform/skeleton/skeleton.h"

namespace salon {

namespace {

float Luminance(platform::Color c) {
  return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
}

platform::Color FinishColor(StrandFinish finish) {
  switch (finish) {
    case StrandFinish::Ice:
      return kIceRootColor;
    case StrandFinish::Sun:
      return kSunRootColor;
    case StrandFinish::Normal:
      break;
  }
  // White is neutral in the multiplication, so a normal strand keeps its root colour.
  return platform::Color::white();
}

}  // namespace

std::optional<platform::Color> ScalpCapColor(const std::vector<StrandRootLook>& strands) {
  if (strands.empty()) return std::nullopt;
  platform::Color sum{0, 0, 0, 0};
  for (const StrandRootLook& s : strands) {
    // Under a magic look the strand's own colours are white and its pictures carry the colour.
    const platform::Color look = s.root * FinishColor(s.finish);
    sum.r += look.r, sum.g += look.g, sum.b += look.b;
  }
  // One factor does both the averaging and the shading: two white strands sum to 2, k is 0.39, and
  // each channel comes out at 0.78.
  const float k = kScalpCapShade / static_cast<float>(strands.size());
  platform::Color cap{sum.r * k, sum.g * k, sum.b * k, 1};
  // Near black the cap eases into charcoal, so the crown keeps its shape.
  const float darkest = Luminance(kDarkestScalpCap);
  const float lum = Luminance(cap);
  if (lum < darkest) {
    // The blend is 0 at the threshold and 1 at pure black, so there is no visible jump where it
    // begins. The threshold is about 0.153; half that luminance moves the cap halfway to charcoal.
    const float t = 1 - lum / darkest;
    cap = {cap.r + (kDarkestScalpCap.r - cap.r) * t, cap.g + (kDarkestScalpCap.g - cap.g) * t,
           cap.b + (kDarkestScalpCap.b - cap.b) * t, 1};
  }
  return cap;
}

std::optional<StrandRootLook> RootLookOf(const HairController& strand) {
  if (strand.currentHairNodeQty <= 0) return std::nullopt;
  StrandRootLook look;
  look.root = strand.lineRenderer ? strand.lineRenderer->colorGradient.Evaluate(0.0f)
                                  : strand.gradientColorArray[0];
  // The finish is read from ranges of the enum's numeric values, so reordering HairTextureState
  // would change the result here.
  const int state = static_cast<int>(strand.currentTextureState);
  if (state >= 5 && state <= 8)
    look.finish = StrandFinish::Ice;
  else if (state >= 9 && state <= 12)
    look.finish = StrandFinish::Sun;
  return look;
}

void TintScalpCap(platform::Skeleton& skeleton, platform::Color color) {
  color.a = 1;
  for (const char* name : {"Scalp", "ScalpBack"})
    if (platform::Slot* slot = skeleton.FindSlot(name)) slot->color = color;
}

}  // namespace salon
