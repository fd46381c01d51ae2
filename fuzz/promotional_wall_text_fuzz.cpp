// The games wall's text as a download may deliver it: any text is read or refused without a
// crash, and what reads holds only what the wall can show.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/core/log.h"
#include "services/promotional_wall_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = [] {
    platform::Log::SetEcho(false);
    return true;
  }();
  (void)quiet;
  const std::string text(reinterpret_cast<const char*>(data), size);
  // The first byte picks the device language, so sections other than English are read too.
  const std::string language = size > 0 && data[0] % 2 ? "French" : "English";
  const auto wall = salon::ReadWallText(text, language);
  if (!wall) return 0;
  if (wall->language != language && wall->language != "English") std::abort();
  if (wall->numberOfShownItems < 0 || wall->numberOfShownItems > salon::kMaxShownWallItems)
    std::abort();
  // Every entry is an object of the text, the section holding them another.
  std::size_t objects = 0;
  for (char c : text) objects += c == '{';
  if (wall->items.size() + (wall->moreGame ? 1 : 0) + 2 > objects) std::abort();
  return 0;
}
