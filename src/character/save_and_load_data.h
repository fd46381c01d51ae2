// Reads a character's default hairstyle from the content and writes the current one to the
// app's data folder (which is how the default records are made).
#pragma once

#include <optional>
#include <string>

#include "character/character_data_json.h"

namespace salon {

class SaveAndLoadData {
 public:
  // The last file path used and the last JSON text read or written; only logging reads them.
  static inline std::string connectionString;
  static inline std::string jsonString;

  // The text resource "CharaterData/" + name; on any failure logs "Ko ton tai file: " + name.
  static std::optional<CharacterDataJson> ReadDefaultJson(const std::string& name);
  // folder + "/" + name + ".txt" of the data folder; "File not exist" when missing or unreadable.
  std::optional<CharacterDataJson> ReadJson(const std::string& name);
  // Writes folder + "/" + name + ".txt", replacing it. A failed write throws std::runtime_error
  // to the caller (the save button), after logging it.
  static void SaveJson(const std::string& name, const CharacterDataJson& record);
  // The file SaveJson writes for `name`. The name must be a plain file name: anything that could
  // leave the data folder (separators, "..") is refused and gives "".
  static std::string PathFor(const std::string& name);
};

}  // namespace salon
