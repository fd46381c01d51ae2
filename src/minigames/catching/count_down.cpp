/*
 * Runs the game clock as one routine that shows the remaining seconds on two digit sprites and
 * reports the loss to the controller when time is up.
 */
#include "minigames/catching/count_down.h"

#include <algorithm>

#include "minigames/catching/catching_controller.h"

namespace salon {

void CountDown::Start() {
  // The clock shows the game's time from the start, also while the help hand waits.
  if (controller && !counting()) Show(controller->config.CatchingTime);
}

void CountDown::Show(int value) {
  if (numbs.size() < 10) return;
  // Values outside two digits are pinned: 125 shows 99, while 7 shows 0 and 7.
  const int v = std::clamp(value, 0, 99);
  if (firstNum) firstNum->sprite = numbs[static_cast<size_t>(v / 10)];
  if (secondNum) secondNum->sprite = numbs[static_cast<size_t>(v % 10)];
}

void CountDown::StartCount() {
  if (!controller) return;
  timeout = controller->config.CatchingTime;
  // Ends an earlier count first, since two routines would both decrement currCountdownValue.
  StopTime();
  count_ = StartRoutine(StartCountdown(timeout));
}

void CountDown::StopTime() {
  StopAllRoutines();
}

platform::Routine CountDown::StartCountdown(int seconds) {
  currCountdownValue = seconds;
  Show(currCountdownValue);
  co_await platform::Wait{2.0f};
  for (;;) {
    // Testing below zero lets 0 stay visible for its own second: from 5, the loss comes after 2 +
    // 6 = 8 seconds.
    if (currCountdownValue < 0) {
      if (controller) {
        controller->GameOver("LOSE");
        controller->StopSpawnersAndClock();
      }
      co_return;
    }
    Show(currCountdownValue);
    co_await platform::Wait{1.0f};
    --currCountdownValue;
  }
}

}  // namespace salon
