/*
 * Answers whether the network is reachable from a process-wide override when one is set, else from
 * the current settings store, else with yes.
 */
#include "platform/services/network.h"

#include <atomic>

#include "platform/storage/settings_store.h"

namespace platform {

namespace {
std::atomic<int> gOverride{-1};
}

bool Network::IsReachable() {
  int o = gOverride.load();
  if (o >= 0) return o != 0;
  SettingsStore* s = SettingsStore::Current();
  return s ? s->GetInt("network.reachable", 1) != 0 : true;
}

void Network::SetReachableOverride(int reachable) {
  gOverride.store(reachable);
}

}  // namespace platform
