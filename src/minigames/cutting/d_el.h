// On the halves of a cut lock: they go once they fall into the zone below the screen.
#pragma once

#include "platform/core/component.h"

namespace platform {
class Collider2D;
}

namespace salon {

class DEl : public platform::Component {
 public:
  void OnTriggerEnter2D(platform::Collider2D* other) override;
};

}  // namespace salon
