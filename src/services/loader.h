// Start-up component of a scene: creates the persistent advertising and analytics managers from
// their templates when they do not exist yet.
#pragma once

#include "platform/core/engine.h"

namespace salon {

class Loader : public platform::Component {
 public:
  platform::PrefabRef adsManager;
  platform::PrefabRef analyticsManager;
  platform::PrefabRef fbAnalytics;
  void Awake() override;
};

}  // namespace salon
