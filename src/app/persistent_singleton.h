// The start-up step of the game's persistent singletons: the first live one becomes `instance`
// and is kept across scene loads, a later copy removes its own object.
//
//   void Awake() override { isInstance_ = ClaimPersistentInstance(instance, this); }
#pragma once

#include "platform/core/game_object.h"
#include "platform/core/ref.h"

namespace salon {

// True when `self` is now the instance.
template <class T>
bool ClaimPersistentInstance(platform::Ref<T>& instance, T* self) {
  if (instance && instance.get() != self) {
    platform::Destroy(self->gameObject());
    return false;
  }
  instance = self;
  platform::DontDestroyOnLoad(self->gameObject());
  return true;
}

}  // namespace salon
