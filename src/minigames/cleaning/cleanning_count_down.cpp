/*
 * Runs the cleaning clock as one routine that shows a number, waits and counts down until it
 * reports the loss to the controller. Awake reads the time from the settings, so it must run
 * before Start shows it or StartCount uses it.
 */
#include "minigames/cleaning/cleanning_count_down.h"

#include <algorithm>

#include "minigames/cleaning/clean_room_controller.h"
#include "minigames/mini_game_configs.h"
#include "platform/core/log.h"
#include "services/tavvo_firebase_remote_config.h"

namespace salon {

void CleanningCountDown::Awake() {
  const char* key = MiniGame_CleaningConfig::kKey;
  timeout = LoadMiniGameConfig<MiniGame_CleaningConfig>(
                Tavvo_FirebaseRemoteConfig::GetStringConfig(key, ShippedConfigText(key)))
                .CleanTime;
}

void CleanningCountDown::Start() {
  // The full time shows until the clock starts.
  if (!isCounting()) Show(timeout);
}

void CleanningCountDown::Show(int value) {
  // Two digits: the settings never allow more than 99 seconds.
  value = std::clamp(value, 0, 99);
  // Fewer than ten pictures would let a digit index past the end. 42 shows entries 4 and 2.
  if (numbs.size() < 10) return;
  if (firstNum) firstNum->sprite = numbs[static_cast<size_t>(value / 10)];
  if (secondNum) secondNum->sprite = numbs[static_cast<size_t>(value % 10)];
}

// From 3 the loss comes after 2 + 4 = 6 seconds: the opening wait, then one second each for 3, 2,
// 1 and 0.
platform::Routine CleanningCountDown::StartCountdown(int seconds) {
  currCountdownValue = seconds;
  Show(currCountdownValue);
  co_await platform::Wait{2.0f};
  // The first pass shows the start value once more before counting.
  while (true) {
    if (currCountdownValue < 0) {
      platform::Log::Info("lose");
      if (control) control->GameOver("LOSE");
      co_return;
    }
    Show(currCountdownValue);
    co_await platform::Wait{1.0f};
    --currCountdownValue;
  }
}

void CleanningCountDown::Begin(int seconds) {
  // Ends a running countdown first, or two routines would lower the same value.
  StopTime();
  counting_ = StartRoutine(StartCountdown(seconds));
}

void CleanningCountDown::StartCount() {
  Begin(timeout);
}

void CleanningCountDown::StopTime() {
  StopAllRoutines();
}

}  // namespace salon
