// Puts the trusted clock right by a time server each time the home screen opens, when the setting
// "clock.timeServerUrl" names one (empty by default: then no network is touched). The server
// answers the current Unix time in whole seconds as plain text. The answer outranks the device,
// in either direction; a failed or unreadable answer changes nothing and is logged.
#pragma once

#include <memory>
#include <string>

#include "platform/core/component.h"
#include "platform/services/background_fetch.h"

namespace platform {
class TrustedClock;
}

namespace salon {

class ClockSync : public platform::Component {
 public:
  static constexpr const char* kUrlSetting = "clock.timeServerUrl";

  std::string url;  // the setting when left empty
  // The clock to correct; the runtime's trusted clock when left empty.
  platform::TrustedClock* clock = nullptr;
  bool finished = false;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  std::unique_ptr<platform::BackgroundFetch> transfer_;
};

}  // namespace salon
