// A soap bubble that rides a hair node until the dryer blows it off. Released, it leaves the node
// where it is, drifts up and outward on a 2D body of its own (the cut scene's dryer turns its
// gravity upward, so there it rises quickly), fades and goes back to the pool. While it rides,
// its body is off and it simply follows the node.
#pragma once

#include "platform/core/component.h"

namespace salon {

class FloatingBubble : public platform::Component {
 public:
  // How long a released bubble floats at full colour, then how long it takes to fade out.
  static constexpr const char* kTag = "Bubble";
  static constexpr float kFloatSeconds = 1.1f;
  static constexpr float kFadeSeconds = 0.4f;

  void Release();
  bool released() const { return released_; }

  void OnEnable() override;
  void Update() override;

 private:
  void SetAlpha(float a);

  bool released_ = false;
  float age_ = 0;
};

}  // namespace salon
