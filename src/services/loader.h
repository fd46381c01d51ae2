// Start-up component of a scene: creates the persistent advertising and analytics managers from
// their templates when they do not exist yet. It looks at its start-up and once more at its start
// (before any per-frame step), so a scene builder may set the templates right after adding it.
#pragma once

#include "platform/core/engine.h"

namespace salon {

class Loader : public platform::Component {
 public:
  platform::PrefabRef adsManager;
  platform::PrefabRef analyticsManager;
  platform::PrefabRef fbAnalytics;
  void Awake() override;
  void Start() override;

 private:
  void CreateMissing();
};

}  // namespace salon
