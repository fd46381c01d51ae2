// The cleaning game's two-digit clock. It shows the start value for two seconds, then counts
// down once a second; after showing 0 for a second the game is lost.
#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/render/sprite.h"
#include "platform/ui/ui_image.h"

namespace salon {

class CleanRoomController;

class CleanningCountDown : public platform::Component {
 public:
  platform::Ref<platform::UIImage> firstNum, secondNum;
  // Digit pictures 0 to 9.
  std::vector<platform::SpriteRef> numbs;
  int timeout = 0;
  int currCountdownValue = 0;
  platform::Ref<CleanRoomController> control;

  void Awake() override;
  void Start() override;

  platform::Routine StartCountdown(int seconds);
  void StartCount();
  void StopTime();
  // Whether the clock was started in this copy of the game (and has not been stopped).
  bool isCounting() const { return counting_.running(); }
  void Begin(int seconds);

 private:
  void Show(int value);
  platform::RoutineHandle counting_;
};

}  // namespace salon
