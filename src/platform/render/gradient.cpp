/*
 * Keeps colour and alpha keys in two separate lists sorted by time and samples both at the same t,
 * so colour and opacity can change at different places.
 */
#include "platform/render/gradient.h"

#include <algorithm>

namespace platform {

void Gradient::SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas) {
  auto byTime = [](const auto& a, const auto& b) { return a.time < b.time; };
  std::stable_sort(colors.begin(), colors.end(), byTime);
  std::stable_sort(alphas.begin(), alphas.end(), byTime);
  // Cutting after the sort means the latest keys are lost: of ten, the last two in time go.
  if (colors.size() > kMaxKeys) colors.resize(kMaxKeys);
  if (alphas.size() > kMaxKeys) alphas.resize(kMaxKeys);
  colorKeys_ = std::move(colors);
  alphaKeys_ = std::move(alphas);
}

namespace {
template <class Key, class Value, class Get>
Value Sample(const std::vector<Key>& keys, float t, Value none, Get get) {
  if (keys.empty()) return none;
  if (t <= keys.front().time) return get(keys.front());
  for (size_t i = 1; i < keys.size(); ++i) {
    const Key& a = keys[i - 1];
    const Key& b = keys[i];
    if (t <= b.time) {
      // t is already past a.time here: keys at 0.2 and 0.6 give u = 0.25 for t = 0.3. Two keys at
      // one time make a hard step.
      float u = b.time > a.time ? (t - a.time) / (b.time - a.time) : 1.0f;
      return get(a) * (1.0f - u) + get(b) * u;
    }
  }
  return get(keys.back());
}
}  // namespace

Color Gradient::Evaluate(float t) const {
  Color c = Sample(colorKeys_, t, Color::white(), [](const GradientColorKey& k) {
    return Color(k.color.r, k.color.g, k.color.b, 0);
  });
  float a = Sample(alphaKeys_, t, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; });
  return {c.r, c.g, c.b, a};
}

}  // namespace platform
