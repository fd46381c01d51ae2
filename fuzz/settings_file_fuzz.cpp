// The settings file reader: any bytes decode without a crash, and what decodes writes back to a
// file that reads as whole with the same values.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/storage/settings_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace platform::settings_file;
  const Decoded first = Decode(std::string_view(reinterpret_cast<const char*>(data), size));
  const Decoded again = Decode(Encode(first.values));
  if (!again.intact || again.values != first.values) std::abort();
  return 0;
}
