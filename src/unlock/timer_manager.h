// The lucky draw's cool-down: one free spin, then 24 hours of waiting, measured on the trusted
// clock so that moving the device's date forward does not end it. The end time survives restarts
// in the settings store; the countdown text under the home screen's wheel button shows what is
// left, and the glow behind the button turns while a free spin is waiting.
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_image.h"

namespace platform {
class TrustedClock;
}

namespace salon {

class TimerManager : public platform::Component {
 public:
  // The latest one to start.
  static inline platform::Ref<TimerManager> instance;

  static constexpr const char* UNLOCK_TIME_KEY = "NEXT_UNLOCK_TIME";
  static constexpr const char* IS_LUCKYDRAW_LOCKED = "IS_LUCKY_DRAW_LOCKED";
  static constexpr std::int64_t kCooldownSeconds = 86400;
  // Fewer locked items than this (backgrounds aside) and there is no draw at all.
  static constexpr size_t kWheelSlots = 8;

  platform::Ref<platform::Button> wheelButton;
  platform::Ref<platform::UIImage> wheelBackoff;
  platform::Ref<platform::Text> timeText;
  // The clock the cool-down is measured on; the runtime's trusted clock when left empty.
  platform::TrustedClock* clock = nullptr;

  float counter = 0;                  // seconds left
  float counterTimer = 0;             // time gathered towards the next whole second
  std::int64_t nextUnlockedTime = 0;  // Unix seconds
  bool luckyDrawLocked = true;
  platform::Event<> OnFinishCooldown;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  bool isLuckyDrawLocked() const { return luckyDrawLocked; }
  void ResetTimer();
  void InitNextInterval();
  void EnableWheelButton();
  void DisableWheelButton();

  // "hh:mm:ss" of whole seconds; hours may pass 99.
  static std::string ConvertToTextTime(int t);

 private:
  std::int64_t Now();
  void StoreNextUnlockedTime();
  void CountFromNow();

  platform::Tween glowTurn_;
};

}  // namespace salon
