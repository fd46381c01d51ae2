// A full-screen touch blocker: sized to the screen so nothing behind it can be pressed.
#pragma once

#include "platform/core/component.h"

namespace salon {

class ProtectShadowScripts : public platform::Component {
 public:
  void Start() override;
};

}  // namespace salon
