// The remote-configuration server's answer: any body is taken as values or refused without a
// crash, and the values taken survive being served again unchanged.
#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/core/log.h"
#include "platform/services/remote_config_client.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = [] {
    platform::Log::SetEcho(false);
    return true;
  }();
  (void)quiet;
  const std::string body(reinterpret_cast<const char*>(data), size);
  std::string error;
  const auto values = platform::ParseRemoteConfigAnswer(body, error);
  if (!values) {
    if (error.empty()) std::abort();  // a refusal always says why
    return 0;
  }
  nlohmann::json again = nlohmann::json::object();
  for (const auto& [key, value] : *values) again[key] = value;
  const auto reread = platform::ParseRemoteConfigAnswer(again.dump(), error);
  if (!reread || *reread != *values) std::abort();
  return 0;
}
