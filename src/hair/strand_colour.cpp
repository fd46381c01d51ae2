// A strand's look: the texture its style, finish and length pick, and its eight colours.
#include "hair/strand_colour.h"

#include <algorithm>
#include <vector>

#include "hair/hair_controller.h"
#include "hair/texture_manager.h"

namespace salon {

using platform::Color;

// Slot numbers from SlotsColouredAt index gradientColorArray directly, so both counts must stay
// equal.
static_assert(kStrandColourSlots == HairController::kGradientSlots);

// Maps a node to the run of gradient slots it colours. The node's place along the strand is scaled
// to slots 0 to 7 and the run is centred there, pushed inward at both ends. With q = 3, n is 3 and
// h is 1: node 0 gets slots 0 to 2, node 1 (slot 7 / 2 = 3) gets 2 to 4, node 2 gets 5 to 7. Runs
// may overlap, and above eight nodes several share a slot. q must not be zero, as it is a divisor.
ColourSlots SlotsColouredAt(int nodeIndex, int q) {
  constexpr int L = kStrandColourSlots;
  // Enough slots that every node of the strand gets at least one.
  const int n = L / q + (L % q != 0 ? 1 : 0);
  const int slot = (nodeIndex > 0 && q > 1) ? ((L - 1) * nodeIndex) / (q - 1) : 0;
  const int h = (n - 1) / 2;
  int first;
  if (slot < h)
    first = 0;
  else if (slot == L - 1)
    first = L - n;
  else
    first = slot - h;
  return {first, n};
}

const std::array<float, HairController::kGradientSlots>& HairController::KeyTimes() {
  static const std::array<float, kGradientSlots> times{0.0f, 0.15f, 0.3f, 0.45f,
                                                       0.6f, 0.75f, 0.9f, 1.0f};
  return times;
}

int HairController::GetIndexForTextureFromLength() const {
  return LengthIndex(currentHairNodeQty, maxHairNodeQty);
}

void HairController::UpdateTextureForHair() {
  const int s = static_cast<int>(currentTextureState);
  // Outside states 1 to 12 the material keeps the textures it has.
  if (s < 1 || s > 12) return;
  TextureManager* tm = TextureManager::instance.get();
  if (!tm || !lineRenderer) return;
  platform::TextureRef tex = tm->TextureFor(currentTextureState, isThinningHair,
                                            GetIndexForTextureFromLength(), currentWavyIndex);
  platform::MaterialRef m = lineRenderer->material();
  if (!m) return;
  m->SetTexture("_MainTex", tex);
  m->SetTexture("_MainTex_2", tex);
}

// States 1 to 4 colour just the slots around the touched node, 5 to 12 the whole strand; other
// states leave the gradient alone.
void HairController::SetColorForHair(int nodeIndex) {
  constexpr int L = kGradientSlots;
  const Color c =
      TextureManager::instance ? TextureManager::instance->colorForColorTouch : Color{1, 0, 0, 1};
  const int s = static_cast<int>(currentTextureState);
  if (s >= 1 && s <= 4) {
    const int q = currentHairNodeQty;
    // A strand with no hair has no node to colour.
    if (q <= 0 || nodeIndex < 0) return;
    const ColourSlots slots = SlotsColouredAt(nodeIndex, q);
    // The shade depends on the slot, not the node, so overlapping runs agree on a shared slot. The
    // bounds also clip a run that an index past the last node would push beyond the array.
    for (int i = std::max(slots.first, 0); i < slots.first + slots.count && i < L; ++i)
      gradientColorArray[static_cast<size_t>(i)] = GetRandomColorFromColor(c, i);
  } else if (s >= 5 && s <= 12) {
    for (int i = 0; i < L; ++i)
      gradientColorArray[static_cast<size_t>(i)] = GetRandomColorFromColor(c, i);
  } else {
    return;
  }
  SetGradient();
}

void HairController::SetGradient() {
  std::vector<platform::GradientColorKey> colors;
  std::vector<platform::GradientAlphaKey> alphas;
  for (int i = 0; i < kGradientSlots; ++i) {
    colors.push_back(
        {gradientColorArray[static_cast<size_t>(i)], KeyTimes()[static_cast<size_t>(i)]});
    alphas.push_back({GlobalValue::alpha, KeyTimes()[static_cast<size_t>(i)]});
  }
  gradient.SetKeys(std::move(colors), std::move(alphas));
  if (lineRenderer) lineRenderer->colorGradient = gradient;
}

// Stores the colours only; the line shows them after SetGradient.
void HairController::SetGradientColorArray(Color color1, Color color2, Color color3, Color color4,
                                           Color color5, Color color6, Color color7, Color color8) {
  gradientColorArray = {color1, color2, color3, color4, color5, color6, color7, color8};
}

Color HairController::GetRandomColorFromColor(Color sourceColor, int gradientIndex) const {
  HSV hsv = TextureManager::RGBToHSV(sourceColor);
  const float k = static_cast<float>(gradientIndex) * 0.025f;
  HSV out;
  out.h = GetHueOfBrighterColor(hsv.h, static_cast<float>(gradientIndex) * 0.0025f);
  out.s = GetSaturationOfBrighterColor(hsv.s, k);
  out.v = GetValueOfBrighterColor(hsv.v, k);
  Color c = TextureManager::HSVToRGB(out);
  // Opacity comes from the gradient's separate alpha keys.
  c.a = 1;
  return c;
}

// Shifts the hue by b toward huePoint_1, 3 or 5, whichever its band leads to, and stops there
// rather than crossing. This relies on the five points being in ascending order.
float HairController::GetHueOfBrighterColor(float h, float b) const {
  if (h < 0) return 0;
  if (h > 1) return 1;
  if (h <= huePoint_1) return std::min(h + b, huePoint_1);
  if (h <= huePoint_2) return std::max(h - b, huePoint_1);
  if (h <= huePoint_3) return std::min(h + b, huePoint_3);
  if (h <= huePoint_4) return std::max(h - b, huePoint_3);
  if (h <= huePoint_5) return std::min(h + b, huePoint_5);
  return std::max(h - b, huePoint_5);
}

float HairController::GetSaturationOfBrighterColor(float sourceSaturation, float brighterValue) {
  return std::max(sourceSaturation - brighterValue, 0.0f);
}

float HairController::GetValueOfBrighterColor(float sourceValue, float brighterValue) {
  return std::min(sourceValue + brighterValue, 1.0f);
}

}  // namespace salon
