// The stored lists of locked and new items: any text is read or refused without a crash, and a
// list that reads writes back to one that reads the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/core/log.h"
#include "unlock/lock_item_list.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = [] {
    platform::Log::SetEcho(false);
    return true;
  }();
  (void)quiet;
  const std::string text(reinterpret_cast<const char*>(data), size);
  const auto names = salon::lock_item_list::Parse(text, "fuzz");
  if (!names) return 0;
  const auto again = salon::lock_item_list::Parse(salon::lock_item_list::Write(*names), "fuzz");
  if (!again || *again != *names) std::abort();
  return 0;
}
