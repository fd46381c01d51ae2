// Base of the clean and cut scene controllers: keeps the tutorial step the player has reached,
// saves it, and tells every tool button, tab and the shower which step is current so that only
// that tool can be pressed while a first visit walks the player through the tools.
#pragma once

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"

namespace salon {

class FlowController : public platform::Component {
 public:
  // The step broadcast; buttons subscribe at start-up and leave at destroy.
  platform::Event<int> SetActiveButton;
  // The hand that points at the hair (content; may be empty).
  platform::Ref<platform::GameObject> hand;

  // Moves the tutorial on to step `t` (a tool or tab number, or one of the reported steps),
  // never back below the saved step, and broadcasts the step that holds afterwards.
  void SetActiveTools(int t);
  // Points at the hair: the chosen tool is now to be used there.
  void SetHandOnHair();

  // The step SetActiveTools(t) moves to: the reported number mapped to the next tool's number.
  static int StepAfterReport(int t);
};

}  // namespace salon
