/*
 * Claims the shared instance on waking; on destruction only the object that holds it clears it, so
 * a refused duplicate leaves it alone.
 */
#include "app/dont_destroy_sound_bg.h"

#include "app/persistent_singleton.h"
#include "platform/core/game_object.h"

namespace salon {

void DontDestroySoundBG::Awake() {
  isInstance_ = ClaimPersistentInstance(instance, this);
}

void DontDestroySoundBG::OnDestroy() {
  if (isInstance_ && instance.get() == this) instance.reset();
}

}  // namespace salon
