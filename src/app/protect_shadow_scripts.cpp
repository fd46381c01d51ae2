#include "app/protect_shadow_scripts.h"

#include "platform/core/game_object.h"
#include "platform/core/input_state.h"
#include "platform/ui/rect_transform.h"

namespace salon {

void ProtectShadowScripts::Start() {
  platform::RectTransform::Of(gameObject())
      ->SetSizeDelta({static_cast<float>(platform::Screen::width()),
                      static_cast<float>(platform::Screen::height())});
}

}  // namespace salon
