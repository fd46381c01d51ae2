// Makes a pressable object (with a 2D collider) in the photo scene start the character's selfie
// reaction, unless a photo is being taken.
#pragma once

#include "platform/core/component.h"

namespace salon {

class ClickAnim : public platform::Component {
 public:
  void OnMouseDown() override;
};

}  // namespace salon
