// The advertising values read from the settings store: whatever the store file holds, the values
// that drive the ad timers stay in their ranges.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/core/log.h"
#include "platform/services/ad_network.h"
#include "platform/storage/settings_file.h"
#include "platform/storage/settings_store.h"

// Each run uses a fresh store, so nothing carries over from one input to the next.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The initialiser of a static runs once per process, so the echo is switched off on the first
  // input only.
  static const bool quiet = [] {
    platform::Log::SetEcho(false);
    return true;
  }();
  (void)quiet;
  using namespace platform;
  const auto decoded =
      settings_file::Decode(std::string_view(reinterpret_cast<const char*>(data), size));
  SettingsStore store;
  // Each value is stored under the kind it decoded to, so a key the ad settings expect as a number
  // may well hold text here.
  for (const auto& [key, v] : decoded.values) {
    switch (v.kind) {
      case SettingsValue::Kind::Int:
        store.SetInt(key, v.i);
        break;
      case SettingsValue::Kind::Float:
        store.SetFloat(key, v.f);
        break;
      case SettingsValue::Kind::Text:
        store.SetString(key, v.s);
        break;
    }
  }
  // The store is a local, so the current pointer is cleared again before it goes out of scope.
  SettingsStore::SetCurrent(&store);
  const AdNetworkSettings s = AdNetworkSettings::FromSettingsStore();
  SettingsStore::SetCurrent(nullptr);
  // Written as "not in range" so that NaN, which fails both comparisons, aborts as well; testing
  // for below or above the limits would let it through.
  if (!(s.fillRate >= 0 && s.fillRate <= 1) || !(s.loadSeconds >= 0 && s.loadSeconds <= 60) ||
      !(s.rewardedSeconds >= 0 && s.rewardedSeconds <= 600) ||
      !(s.rewardAmount >= 0 && s.rewardAmount <= 1e6))
    std::abort();
  return 0;
}
