// One character's saved hair: the character's number and one strand record per hair anchor, in
// anchor order. Written compactly with the keys "CharacterNo" then "HairDataList".
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "hair/hair_data_json.h"

namespace salon {

// Limits of what reads as a character record: far above any character's strands (under 40).
inline constexpr int kMaxCharacterStrands = 256;
inline constexpr size_t kMaxCharacterRecordBytes = 4u << 20;

struct CharacterDataJson {
  int CharacterNo = 0;
  std::vector<HairDataJson> HairDataList;

  bool operator==(const CharacterDataJson&) const = default;

  std::string ToJson() const;
  // Keys in any order, unknown keys ignored, a missing key leaves its default. Empty, with the
  // reason in `error`, when the text is not such a record.
  static std::optional<CharacterDataJson> FromJson(const std::string& text,
                                                   std::string* error = nullptr);

  // 1..9 for exactly "char1" ... "char9", else 0.
  static int CharacterNoFor(const std::string& id);
};

}  // namespace salon
