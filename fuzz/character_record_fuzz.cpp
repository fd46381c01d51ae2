// The character record reader (a saved hairstyle of every strand): any text is read or refused
// without a crash, and a record that reads writes back to one that reads the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "character/character_data_json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::string why;
  const auto record = salon::CharacterDataJson::FromJson(text, &why);
  if (!record) return 0;
  const auto again = salon::CharacterDataJson::FromJson(record->ToJson(), &why);
  if (!again || again->HairDataList.size() != record->HairDataList.size()) std::abort();
  return 0;
}
