/*
 * Turns a card in small timed steps through SetYAngle, which wraps the angle, applies it to the
 * transform and picks the visible side. Turn flips isFaceUp only once the limit is reached.
 */
#include "minigames/memory/flip_card.h"

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"

namespace salon {

namespace {
float Wrapped(float degrees) {
  float d = std::fmod(degrees, 360.0f);
  return d < 0 ? d + 360.0f : d;
}
}  // namespace

void FlipCard::SetYAngle(float degrees) {
  yAngle_ = Wrapped(degrees);
  transform()->SetLocalEulerAngles({0, yAngle_, 0});
  ShowSide();
}

void FlipCard::FlipTheCard(float time) {
  StartRoutine(Turn(time));
}

platform::Routine FlipCard::Turn(float time) {
  isAnimationProcessing = true;
  for (;;) {
    float v = rotateDegreePerSecond * platform::Time::deltaTime() * time;
    if (isFaceUp) v = -v;
    const float before = yAngle_;
    SetYAngle(yAngle_ + v);
    // One test ends both directions because SetYAngle wraps below zero. Turning down from 2
    // degrees by 3 gives 359, which is over 180, so the card goes back to 2; turning up from 179
    // by 3 gives 182 and goes back to 179.
    if (yAngle_ > FLIP_LIMIT_DEGREE) {
      SetYAngle(before);
      break;
    }
    co_await platform::Wait{0.005f};
  }
  isFaceUp = !isFaceUp;
  isAnimationProcessing = false;
}

void FlipCard::LateUpdate() {
  ShowSide();
}

void FlipCard::ShowSide() {
  // Past a quarter turn the picture side faces the player.
  const bool pictureSide = yAngle_ > 90.0f && yAngle_ < 270.0f;
  platform::Transform* t = transform();
  if (t->childCount() > 0) t->GetChild(0)->gameObject()->SetActive(!pictureSide);
  if (t->childCount() > 1) t->GetChild(1)->gameObject()->SetActive(pictureSide);
}

}  // namespace salon
