// Keeps the sound object alive across scene loads, so the music plays on through scene changes.
#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace salon {

class DontDestroySoundBG : public platform::Component {
 public:
  static inline platform::Ref<DontDestroySoundBG> instance;

  void Awake() override;
  void OnDestroy() override;

 private:
  bool isInstance_ = false;
};

}  // namespace salon
