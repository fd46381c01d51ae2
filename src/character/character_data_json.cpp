/*
 * Turns a character record into JSON text and back, leaving the content of each strand to
 * HairDataJson. Reading is all or nothing: the raw text is checked for size and depth, then
 * parsed, then checked for types and ranges, and the first failure returns an empty result with a
 * reason. A half-filled record therefore never reaches the caller.
 */
#include "character/character_data_json.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/storage/json_bounds.h"

namespace salon {

namespace {
using Json = nlohmann::ordered_json;

// A null error pointer is allowed, for callers that need only the result.
bool Fail(std::string* error, const std::string& why) {
  if (error) *error = why;
  return false;
}
}  // namespace

std::string CharacterDataJson::ToJson() const {
  // The strand records keep their own key order, so they are spliced in as they write themselves.
  std::string list = "[";
  // With no strands the list stays "[]", so character 3 without hair is written as
  // {"CharacterNo":3,"HairDataList":[]}.
  for (size_t i = 0; i < HairDataList.size(); ++i) {
    if (i) list += ',';
    list += HairDataList[i].ToJson();
  }
  list += ']';
  return "{\"CharacterNo\":" + std::to_string(CharacterNo) + ",\"HairDataList\":" + list + "}";
}

std::optional<CharacterDataJson> CharacterDataJson::FromJson(const std::string& text,
                                                             std::string* error) {
  // The record, its strand list, a strand record and its lists: four levels; a deeper text is
  // refused before anything walks it.
  std::string tooBig;
  if (!platform::CheckJsonBounds(text, {kMaxCharacterRecordBytes, 5}, &tooBig)) {
    Fail(error, "not a character record: " + tooBig);
    return std::nullopt;
  }
  // The false argument turns parse exceptions off; bad text comes back as a discarded value
  // instead.
  Json j = Json::parse(text, nullptr, false);
  if (j.is_discarded()) {
    Fail(error, "not valid JSON");
    return std::nullopt;
  }
  if (!j.is_object()) {
    Fail(error, "not a JSON object");
    return std::nullopt;
  }
  CharacterDataJson out;
  if (auto no = j.find("CharacterNo"); no != j.end()) {
    if (!no->is_number()) {
      Fail(error, "CharacterNo is not a number");
      return std::nullopt;
    }
    // The number is read as a double so that its range can be tested before the cast, since
    // casting a value that does not fit an int is undefined. A fraction is cut off: 3.7 becomes 3.
    const double d = no->get<double>();
    if (!std::isfinite(d) || d < -2147483648.0 || d > 2147483647.0) {
      Fail(error, "CharacterNo is out of range");
      return std::nullopt;
    }
    out.CharacterNo = static_cast<int>(d);
  }
  if (auto list = j.find("HairDataList"); list != j.end()) {
    if (!list->is_array()) {
      Fail(error, "HairDataList is not a list");
      return std::nullopt;
    }
    if (list->size() > static_cast<size_t>(kMaxCharacterStrands)) {
      Fail(error, "HairDataList has " + std::to_string(list->size()) + " strands, more than " +
                      std::to_string(kMaxCharacterStrands));
      return std::nullopt;
    }
    for (size_t i = 0; i < list->size(); ++i) {
      std::string why;
      // The strand reader takes text, so each element is written out again first; the ordered JSON
      // type keeps its keys in their original order.
      auto hair = HairDataJson::FromJson((*list)[i].dump(), &why);
      if (!hair) {
        Fail(error, "HairDataList[" + std::to_string(i) + "]: " + why);
        return std::nullopt;
      }
      out.HairDataList.push_back(std::move(*hair));
    }
  }
  return out;
}

int CharacterDataJson::CharacterNoFor(const std::string& id) {
  // The length test comes first and makes id[4] valid. "char7" gives '7' - '0' = 7, while "char0"
  // and "char10" give 0.
  if (id.size() == 5 && id.compare(0, 4, "char") == 0 && id[4] >= '1' && id[4] <= '9')
    return id[4] - '0';
  return 0;
}

}  // namespace salon
