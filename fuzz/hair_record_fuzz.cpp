// The hairstyle record reader (one strand): any text is read or refused without a crash, and a
// record that reads writes back to a text that reads as the same record.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "hair/hair_data_json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::string why;
  const auto record = salon::HairDataJson::FromJson(text, &why);
  if (!record) return 0;
  const auto again = salon::HairDataJson::FromJson(record->ToJson(), &why);
  if (!again || again->HairNodeDataList != record->HairNodeDataList) std::abort();
  return 0;
}
