#include "app/dont_destroy_sound_bg.h"

#include "platform/core/game_object.h"

namespace salon {

void DontDestroySoundBG::Awake() {
  if (instance && instance.get() != this) {
    platform::Destroy(gameObject());
    return;
  }
  instance = this;
  isInstance_ = true;
  platform::DontDestroyOnLoad(gameObject());
}

void DontDestroySoundBG::OnDestroy() {
  if (isInstance_ && instance.get() == this) instance.reset();
}

}  // namespace salon
