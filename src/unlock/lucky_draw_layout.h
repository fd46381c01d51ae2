// The lucky-draw panel as the home screen opens it: a dimmer over the screen and a rounded panel
// with the wheel (eight slot pictures and a peg between every two), the pointer over its top, the
// shining rays and the lock for a won item, and the spin, video and close buttons.
#pragma once

#include <functional>

#include "platform/core/prefab.h"
#include "platform/core/transform.h"

namespace salon {

struct LuckyDrawLayout {
  // Where the panel shrinks to when it closes (the button that opened it); may be null.
  platform::Transform* openerButton = nullptr;
  // Hides the button that opened the panel once too few items are locked.
  std::function<void()> hideLuckyWheel;
};

// Reference pixels of the panel's parts (centre-anchored in the panel).
inline constexpr float kLuckyPanelWidth = 980;
inline constexpr float kLuckyPanelHeight = 1400;
inline constexpr float kLuckyWheelY = 40;
inline constexpr float kLuckyWheelSize = 760;
// Slot pictures and pegs sit on these radii of the wheel.
inline constexpr float kLuckySlotRadius = 208;
inline constexpr float kLuckyPegRadius = 341;

// The template the home screen instantiates under its canvas.
platform::PrefabRef MakeLuckyDrawPrefab(LuckyDrawLayout layout);

}  // namespace salon
