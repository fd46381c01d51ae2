/*
 * Turns JSON settings texts into typed records and makes sure that a game gets values it can play
 * with. LoadMiniGameConfig tries the given text, then the shipped text, then constants compiled in
 * here. Each of the two texts passes two separate gates: ReadConfigRecord checks JSON types
 * through the Fill overloads, and Problem() checks ranges. Reasons for a refusal travel back as
 * strings and end up in the log.
 */
#include "minigames/mini_game_configs.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <initializer_list>

#include "platform/core/log.h"
#include "platform/storage/resources.h"

namespace salon {

namespace {

using Json = nlohmann::json;

// A field read: absent leaves it; present with the wrong type is an error.
bool ReadInt(const Json& j, const char* key, int& out, std::string& error) {
  // A missing key counts as success, so the record's own default of 0 stays and Problem() decides
  // whether that is playable.
  if (!j.contains(key)) return true;
  const Json& v = j[key];
  // A number written with a decimal point is refused even when its fraction is zero: 60 passes,
  // 60.0 does not.
  if (!v.is_number_integer()) {
    error = std::string("'") + key + "' is not a whole number";
    return false;
  }
  // Read at 64 bits first so the range can be tested before narrowing: 3000000000 is reported as
  // out of range instead of turning into some other int.
  const auto n = v.get<long long>();
  if (n < INT32_MIN || n > INT32_MAX) {
    error = std::string("'") + key + "' is out of range";
    return false;
  }
  out = static_cast<int>(n);
  return true;
}

bool ReadFloat(const Json& j, const char* key, float& out, std::string& error) {
  if (!j.contains(key)) return true;
  const Json& v = j[key];
  // Whole numbers are accepted too, so a text may say 1 where the field is a float.
  if (!v.is_number()) {
    error = std::string("'") + key + "' is not a number";
    return false;
  }
  out = v.get<float>();
  return true;
}

std::optional<Json> ParseObject(const std::string& text, std::string& error) {
  // The last argument turns exceptions off: a syntax error comes back as a discarded value, which
  // the next test catches.
  Json j = Json::parse(text, nullptr, false);
  if (j.is_discarded()) {
    error = "not valid JSON";
    return std::nullopt;
  }
  if (!j.is_object()) {
    error = "not a JSON object";
    return std::nullopt;
  }
  return j;
}

// The Fill overloads are chosen by record type. On false the reason is in e and r may be half
// filled, so the caller must drop it, as ReadConfigRecord does.
bool Fill(const Json& j, MiniGame_PuzzleConfig& r, std::string& e) {
  return ReadInt(j, "PuzzleTime", r.PuzzleTime, e);
}

bool Fill(const Json& j, MiniGame_MatchingConfigList& r, std::string& e) {
  if (!j.contains("ConfigList")) return true;
  const Json& list = j["ConfigList"];
  if (!list.is_array()) {
    e = "'ConfigList' is not a list";
    return false;
  }
  // Levels keep the order of the text, and one bad entry fails the whole list instead of being
  // skipped.
  for (const Json& entry : list) {
    if (!entry.is_object()) {
      e = "a 'ConfigList' entry is not an object";
      return false;
    }
    // A new level for each entry, so a missing key gives 0 and not the value of the entry before.
    MiniGame_MatchingConfig level;
    if (!ReadInt(entry, "MatchNumber", level.MatchNumber, e) ||
        !ReadInt(entry, "MatchTime", level.MatchTime, e) ||
        !ReadInt(entry, "Weight", level.Weight, e))
      return false;
    r.ConfigList.push_back(level);
  }
  return true;
}

bool Fill(const Json& j, MiniGame_CuttingConfig& r, std::string& e) {
  // The && chain stops at the first bad key, so the message names that one.
  return ReadInt(j, "HairNumber", r.HairNumber, e) && ReadInt(j, "Lives", r.Lives, e) &&
         ReadFloat(j, "GravityScale", r.GravityScale, e);
}

bool Fill(const Json& j, MiniGame_CatchingConfig& r, std::string& e) {
  return ReadInt(j, "BugNumber", r.BugNumber, e) &&
         ReadFloat(j, "BugAppearTime", r.BugAppearTime, e) &&
         ReadInt(j, "CatchingTime", r.CatchingTime, e);
}

bool Fill(const Json& j, MiniGame_CleaningConfig& r, std::string& e) {
  return ReadInt(j, "CleanTime", r.CleanTime, e) &&
         ReadFloat(j, "CleanMirrorTime_Room0", r.CleanMirrorTime_Room0, e) &&
         ReadFloat(j, "CleanMirrorTime_Room1", r.CleanMirrorTime_Room1, e);
}

// Built-in values for when even the shipped text is missing or broken.
template <class Record>
Record BuiltIn();
// LoadMiniGameConfig returns built-in values without calling Problem() on them, so an edit here
// must stay inside the ranges checked below. The braces follow the order in which the fields are
// declared.
template <>
MiniGame_PuzzleConfig BuiltIn() {
  return {90};
}
template <>
MiniGame_MatchingConfigList BuiltIn() {
  // Each level is pairs, seconds, weight. The weights add up to 11, so a draw runs from 0 to 10: a
  // draw of 4 is not below the first weight 2, leaves 2, and 2 is below 3, which picks the
  // three-pair level.
  return {{{2, 30, 2}, {3, 40, 3}, {4, 50, 3}, {5, 60, 2}, {6, 75, 1}}};
}
template <>
MiniGame_CuttingConfig BuiltIn() {
  return {15, 3, 0.35f};
}
template <>
MiniGame_CatchingConfig BuiltIn() {
  return {10, 3.0f, 60};
}
template <>
MiniGame_CleaningConfig BuiltIn() {
  return {90, 1.0f, 1.2f};
}

std::string Range(const char* field, double value, double low, double high) {
  // Both ends count as inside, and an empty result means no problem.
  if (value >= low && value <= high) return "";
  return std::string("'") + field + "' is " + std::to_string(value) + ", outside " +
         std::to_string(low) + " to " + std::to_string(high);
}

// The strings are all built before the call, so the order of the list decides only which problem
// is reported.
std::string FirstOf(std::initializer_list<std::string> problems) {
  for (const auto& p : problems)
    if (!p.empty()) return p;
  return "";
}

}  // namespace

std::string MiniGame_PuzzleConfig::Problem() const {
  return Range("PuzzleTime", PuzzleTime, 1, 999);
}

std::string MiniGame_MatchingConfigList::Problem() const {
  if (ConfigList.empty()) return "'ConfigList' is empty";
  // Wider than int because the list's length has no limit: 2148 levels at the top weight of
  // 1,000,000 would already overflow an int.
  long long weights = 0;
  for (const auto& level : ConfigList) {
    // Six pairs is the upper limit because the largest layout, 3 x 4, has 12 cells.
    std::string p = FirstOf({Range("MatchNumber", level.MatchNumber, kMinPairs, kMaxPairs),
                             Range("MatchTime", level.MatchTime, 1, kMaxSeconds),
                             Range("Weight", level.Weight, 0, 1'000'000)});
    if (!p.empty()) return p;
    weights += level.Weight;
  }
  // A single weight of 0 is allowed and means that level is not drawn. With a total of 0 there
  // would be no range to draw from.
  if (weights == 0) return "every 'Weight' is 0";
  return "";
}

std::string MiniGame_CuttingConfig::Problem() const {
  return FirstOf({Range("HairNumber", HairNumber, 1, 500), Range("Lives", Lives, 1, 20),
                  Range("GravityScale", GravityScale, 0.01, 20)});
}

std::string MiniGame_CatchingConfig::Problem() const {
  return FirstOf({Range("BugNumber", BugNumber, 1, 500),
                  Range("BugAppearTime", BugAppearTime, 0.1, 60),
                  // The clock has two digits.
                  Range("CatchingTime", CatchingTime, 1, 99)});
}

std::string MiniGame_CleaningConfig::Problem() const {
  // The clock shows two digits.
  return FirstOf({Range("CleanTime", CleanTime, 1, 99),
                  Range("CleanMirrorTime_Room0", CleanMirrorTime_Room0, 0, 60),
                  Range("CleanMirrorTime_Room1", CleanMirrorTime_Room1, 0, 60)});
}

template <class Record>
std::optional<Record> ReadConfigRecord(const std::string& text, std::string* error) {
  std::string why;
  std::optional<Record> record;
  if (auto j = ParseObject(text, why)) {
    Record r;
    // The record is handed out only after a complete fill. The caller's error string is written
    // only on failure and otherwise keeps what it held.
    if (Fill(*j, r, why)) record = r;
  }
  if (!record && error) *error = why;
  return record;
}

std::string ShippedConfigPath(const char* key) {
  return std::string("RemoteConfig/") + key;
}

std::string ShippedConfigText(const char* key) {
  if (auto text = platform::Resources::LoadText(ShippedConfigPath(key))) return *text;
  platform::Log::Error("Mini-game settings '" + ShippedConfigPath(key) + "' are missing");
  return "";
}

template <class Record>
Record LoadMiniGameConfig(const std::string& text) {
  std::string why;
  if (auto r = ReadConfigRecord<Record>(text, &why)) {
    // Parsing is not enough: an empty object parses, but its PuzzleTime of 0 lies outside 1 to
    // 999, so the shipped text is tried next.
    why = r->Problem();
    if (why.empty()) return *r;
  }
  platform::Log::Warning(std::string("Mini-game settings '") + Record::kKey +
                         "' cannot be played (" + why + "); the shipped settings are used");
  if (auto shipped = ReadConfigRecord<Record>(ShippedConfigText(Record::kKey), &why)) {
    why = shipped->Problem();
    if (why.empty()) return *shipped;
  }
  platform::Log::Error(std::string("The shipped mini-game settings '") + Record::kKey +
                       "' are broken (" + why + "); built-in values are used");
  return BuiltIn<Record>();
}

// The header only declares these templates, so each record must be instantiated here or its users
// will not link. A new record also needs a Fill overload, a BuiltIn specialisation, a kKey and a
// Problem().
#define SALON_MINIGAME_CONFIG(Record)                                                        \
  template std::optional<Record> ReadConfigRecord<Record>(const std::string&, std::string*); \
  template Record LoadMiniGameConfig<Record>(const std::string&);
SALON_MINIGAME_CONFIG(MiniGame_PuzzleConfig)
SALON_MINIGAME_CONFIG(MiniGame_MatchingConfigList)
SALON_MINIGAME_CONFIG(MiniGame_CuttingConfig)
SALON_MINIGAME_CONFIG(MiniGame_CatchingConfig)
SALON_MINIGAME_CONFIG(MiniGame_CleaningConfig)
#undef SALON_MINIGAME_CONFIG

}  // namespace salon
