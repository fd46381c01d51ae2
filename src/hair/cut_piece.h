// Hair cut off a strand falls as the piece of the strand it was: the same line below the cut,
// with its texture (straight, curled, wavy, braided, iced or sunny), its colours and its curve.
// It drops with a little sway and a slow turn, fades out and is gone.
#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/render/line_renderer.h"

namespace salon {

class CutPiece : public platform::Component {
 public:
  static constexpr float kLifetime = 1.2f;
  static constexpr float kFadeSeconds = 0.6f;      // at the end of the lifetime
  static constexpr float kGravity = 9.0f;          // scene units per second squared
  static constexpr float kMaxTurnDegrees = 40.0f;  // a second, either way

  // A falling copy of `line` from point `fromPoint` (as last drawn) to its end, drawn just above
  // its strand: front hair falls in front of the character, back hair behind it, where it was
  // (a back lock dropped in front would appear over a face or a dress it never covered). Null
  // when that leaves fewer than two points. `sway` in [-1, 1] picks the way it drifts and turns.
  static CutPiece* Drop(const platform::LineRenderer& line, int fromPoint, float sway);

  platform::LineRenderer* line() const { return line_; }
  float age() const { return age_; }
  // The opacity the piece is drawn with now (1 until the fade starts).
  float opacity() const;

  void Update() override;

 private:
  platform::LineRenderer* line_ = nullptr;
  platform::Vector2 velocity_;
  float spin_ = 0;  // degrees a second
  float angle_ = 0;
  float age_ = 0;
  platform::Color tint_ = platform::Color::white();
};

}  // namespace salon
