// A device whose wall clock, boot-time clock and boot id a test sets by hand, for the trusted
// clock and everything that waits on it.
#pragma once

#include <cstdint>
#include <string>

#include "platform/services/trusted_clock.h"

namespace testing_support {

struct FakeDeviceClock {
  std::int64_t wall = 1'800'000'000'000;  // Unix ms (January 2027)
  std::int64_t boot = 5'000;              // ms since boot
  std::string bootId = "boot-A";

  // Time passes for real: both clocks move on.
  void Pass(std::int64_t ms) {
    wall += ms;
    boot += ms;
  }
  // The device restarts: a new boot id and a boot-time clock from (almost) zero.
  void Reboot(const std::string& id, std::int64_t offFor = 60'000) {
    bootId = id;
    boot = 3'000;
    wall += offFor;
  }

  platform::TrustedClock::Sources Sources() {
    return {[this] { return wall; }, [this] { return boot; }, [this] { return bootId; }};
  }
};

}  // namespace testing_support
