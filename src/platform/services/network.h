// Whether the device can reach the network. On the desktop this is a setting ("network.reachable",
// 1 by default) so that every offline path of the game can be tried and tested.
#pragma once

namespace platform {

class Network {
 public:
  static bool IsReachable();
  // Overrides the setting for this run (tests).
  static void SetReachableOverride(int reachable);  // -1: use the setting
};

}  // namespace platform
