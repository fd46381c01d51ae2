// Easing curves for tweens: progress 0..1 in, shaped progress out (0 at 0, exactly 1 at 1; the
// back and elastic curves overshoot in between).
#pragma once

namespace platform {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

// Every tween starts with this curve unless told otherwise.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// Shaped progress for t in [0, 1]; t outside is clamped.
float EaseValue(Ease ease, float t);
// The curve's name as written in the enumeration ("OutBack"); "Unknown" otherwise.
const char* EaseName(Ease ease);

}  // namespace platform
