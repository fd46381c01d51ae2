// Colour gradient with separate colour and alpha keys (up to 8 of each), evaluated linearly.
#pragma once

#include <vector>

#include "platform/core/math.h"

namespace platform {

struct GradientColorKey {
  Color color;
  float time = 0;
};
struct GradientAlphaKey {
  float alpha = 1;
  float time = 0;
};

class Gradient {
 public:
  static constexpr int kMaxKeys = 8;
  // Keys are sorted by time; more than kMaxKeys are cut to the first kMaxKeys.
  void SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas);
  const std::vector<GradientColorKey>& colorKeys() const { return colorKeys_; }
  const std::vector<GradientAlphaKey>& alphaKeys() const { return alphaKeys_; }
  // Colour at t in [0, 1]; white when there are no keys.
  Color Evaluate(float t) const;

 private:
  std::vector<GradientColorKey> colorKeys_{{Color::white(), 0}, {Color::white(), 1}};
  std::vector<GradientAlphaKey> alphaKeys_{{1, 0}, {1, 1}};
};

}  // namespace platform
