#include "app/protect_shadow_scripts.h"

#include "platform/core/game_object.h"
#include "platform/core/input_state.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace salon {

// The screen in pixels, read in the canvas's units: on a window smaller than the reference
// layout a size in raw pixels would leave the edges of the screen pressable.
void ProtectShadowScripts::Start() {
  platform::Vector2 size{static_cast<float>(platform::Screen::width()),
                         static_cast<float>(platform::Screen::height())};
  if (auto* canvas = GetComponentInParent<platform::Canvas>()) {
    const float scale = canvas->scaleFactor();
    if (scale > 0) size = size * (1.0f / scale);
  }
  platform::RectTransform::Of(gameObject())->SetSizeDelta(size);
}

}  // namespace salon
