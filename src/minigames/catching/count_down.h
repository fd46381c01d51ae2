// The two-digit clock: shows CatchingTime for three seconds, then counts down once a second; one
// second after 0 the game is lost.
#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/routine.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"

namespace salon {

class CatchingController;

class CountDown : public platform::Component {
 public:
  platform::Ref<platform::SpriteRenderer> firstNum, secondNum;
  std::vector<platform::SpriteRef> numbs;
  int timeout = 0;
  int currCountdownValue = 0;
  platform::Ref<CatchingController> controller;

  void Start() override;
  // Starting again restarts the count.
  void StartCount();
  void StopTime();
  bool counting() const { return count_.running(); }
  void Show(int value);

 private:
  platform::Routine StartCountdown(int seconds);
  platform::RoutineHandle count_;
};

}  // namespace salon
