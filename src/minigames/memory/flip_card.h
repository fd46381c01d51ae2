// Turns a memory card about its Y axis: face up it stands at 180 degrees and turns down towards
// 0, face down it turns up towards 180; the step that would pass the limit is undone and ends the
// turn. The card shows its picture (child 1) while it faces the player and its back (child 0)
// otherwise.
#pragma once

#include "platform/core/component.h"
#include "platform/core/routine.h"

namespace salon {

class FlipCard : public platform::Component {
 public:
  static constexpr float FLIP_LIMIT_DEGREE = 180;

  float rotateDegreePerSecond = 180;
  bool isFaceUp = true;
  bool isAnimationProcessing = false;
  int fps = 240;

  // Starts a turn; `time` multiplies the turning speed.
  void FlipTheCard(float time);
  bool isAnimating() const { return isAnimationProcessing; }

  // The card's angle about Y, 0 to 360.
  float yAngle() const { return yAngle_; }
  // Sets the angle at once (laying the card out face up).
  void SetYAngle(float degrees);

  void LateUpdate() override;

 private:
  platform::Routine Turn(float time);
  void ShowSide();
  float yAngle_ = 0;
};

}  // namespace salon
