/*
 * Keeps the end of the cool-down as an absolute time and counts down to it in whole seconds. Start
 * restores the stored end and Update counts until EnableWheelButton opens the draw and tells
 * listeners through OnFinishCooldown. LuckyDrawManager calls ResetTimer after a free win, which
 * stores a new end and starts the count again. luckyDrawLocked switches the counting on and off.
 */
#include "unlock/timer_manager.h"

#include <algorithm>
#include <cstdio>

#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/core/time.h"
#include "platform/services/local_date_time.h"
#include "platform/services/trusted_clock.h"
#include "platform/storage/settings_store.h"
#include "unlock/lock_item_manager.h"

namespace salon {

using platform::Log;
using platform::Settings;

void TimerManager::Awake() {
  if (!clock) {
    if (platform::Runtime* runtime = platform::Runtime::Current())
      clock = &platform::TrustedClock::For(*runtime);
  }
}

void TimerManager::Start() {
  instance = this;
  const std::string stored = Settings::GetString(UNLOCK_TIME_KEY, "");

  size_t locked = 0;
  if (LockItemManager* locks = LockItemManager::instance.get())
    locked = locks->GetAllLockedItem_NoBackground().size();
  if (locked < kWheelSlots) {
    luckyDrawLocked = false;
    if (wheelButton) wheelButton->gameObject()->SetActive(false);
    return;
  }

  // The lock defaults to on even when no end time is stored. The end is then set one second in the
  // past, so the count is 0 and the first Update opens the draw by the same path as a finished
  // cool-down, glow and event included.
  luckyDrawLocked = Settings::GetInt(IS_LUCKYDRAW_LOCKED, 1) != 0;
  if (stored.empty()) {
    nextUnlockedTime = Now() - 1;
    StoreNextUnlockedTime();
  } else {
    Log::Info(stored);
    if (!platform::LocalDateTime::Parse(stored, nextUnlockedTime)) {
      // An end time that cannot be read counts as a cool-down that has ended.
      Log::Error("TimerManager: unreadable '" + std::string(UNLOCK_TIME_KEY) + "' value '" +
                 stored + "'; the lucky draw is available");
      nextUnlockedTime = Now() - 1;
    }
  }
  CountFromNow();
}

void TimerManager::Update() {
  if (!luckyDrawLocked) return;
  counterTimer += platform::Time::deltaTime();
  if (counterTimer >= 1) {
    // Subtracting 1 instead of clearing keeps the remainder: 1.02 leaves 0.02 for the next second.
    // A long frame is worked off one second per frame.
    counterTimer -= 1;
    counter -= 1;
  }
  if (counter > 0) {
    if (timeText) timeText->text = ConvertToTextTime(static_cast<int>(counter));
  } else {
    EnableWheelButton();
  }
}

void TimerManager::OnDestroy() {
  if (glowTurn_.IsActive()) glowTurn_.Kill();
  if (instance.get() == this) instance = nullptr;
}

void TimerManager::ResetTimer() {
  luckyDrawLocked = true;
  // The glow says a free spin waits: it goes with the free spin.
  if (glowTurn_.IsActive()) glowTurn_.Kill();
  if (wheelBackoff) wheelBackoff->gameObject()->SetActive(false);
  InitNextInterval();
}

void TimerManager::InitNextInterval() {
  nextUnlockedTime = Now() + kCooldownSeconds;
  StoreNextUnlockedTime();
  CountFromNow();
}

void TimerManager::EnableWheelButton() {
  // Clearing the lock stops Update, so the event below is raised once per cool-down.
  luckyDrawLocked = false;
  if (timeText) timeText->text = "";
  if (wheelButton) wheelButton->interactable = true;
  if (wheelBackoff) {
    wheelBackoff->gameObject()->SetActive(true);
    if (!glowTurn_.IsActive())
      glowTurn_ = platform::Tween::LocalRotate(wheelBackoff->transform(), {0, 0, 180}, 2,
                                               platform::RotateMode::LocalAxisAdd)
                      .SetEase(platform::Ease::Linear)
                      .SetLoops(-1, platform::LoopType::Incremental);
  }
  OnFinishCooldown.Raise();
}

void TimerManager::DisableWheelButton() {
  if (wheelButton) wheelButton->interactable = false;
  if (glowTurn_.IsActive()) glowTurn_.Kill();
  if (wheelBackoff) wheelBackoff->gameObject()->SetActive(false);
}

std::string TimerManager::ConvertToTextTime(int t) {
  char buf[32];
  // For t = 3725 the hours are 1, the minutes 62 - 60 = 2 and the seconds 5, giving "01:02:05".
  std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", t / 3600, t / 60 - (t / 3600) * 60, t % 60);
  return buf;
}

std::int64_t TimerManager::Now() {
  if (!clock) {
    Log::Error("TimerManager: no trusted clock; the cool-down cannot be measured");
    return 0;
  }
  return clock->NowSeconds();
}

void TimerManager::StoreNextUnlockedTime() {
  Settings::SetString(UNLOCK_TIME_KEY, platform::LocalDateTime::Format(nextUnlockedTime));
  Settings::Save();
}

void TimerManager::CountFromNow() {
  // An end time already past gives 0 rather than a negative count.
  counter = static_cast<float>(std::max<std::int64_t>(0, nextUnlockedTime - Now()));
  counterTimer = 0;
}

}  // namespace salon
