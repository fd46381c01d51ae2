// The highlight flag of a tool-bar entry: set while the entry shows its chosen-tool animation.
// (The skeleton's own track player is platform::AnimationState; this is only the flag.)
#pragma once

#include "platform/core/component.h"

namespace salon {

class AnimationState : public platform::Component {
 public:
  bool isAnimating = false;

  void IsAnimating() { isAnimating = true; }
  void IsNotAnimating() { isAnimating = false; }
};

}  // namespace salon
