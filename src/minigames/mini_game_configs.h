// The mini games' settings records, read from JSON texts whose keys are the field names. The
// reader is forgiving the way record readers are (a missing key leaves its field at 0 or empty,
// unknown keys are ignored) but a text that is not JSON, or a key of the wrong type, is an error.
// Each record also says whether its values can be played (no negative times, at least one pair,
// no counts beyond what the game can show); LoadMiniGameConfig uses that to fall back to the
// shipped defaults.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace salon {

struct MiniGame_PuzzleConfig {
  int PuzzleTime = 0;
  static constexpr const char* kKey = "MiniGame_PuzzleConfig";
  // Empty when playable, otherwise why not.
  std::string Problem() const;
};

struct MiniGame_MatchingConfig {
  int MatchNumber = 0;
  int MatchTime = 0;
  int Weight = 0;
};

struct MiniGame_MatchingConfigList {
  std::vector<MiniGame_MatchingConfig> ConfigList;
  static constexpr const char* kKey = "MiniGame_MatchingConfigList";
  // Board sizes with a layout, and the most seconds the two-digit clock shows.
  static constexpr int kMinPairs = 2, kMaxPairs = 6, kMaxSeconds = 99;
  std::string Problem() const;
};

struct MiniGame_CuttingConfig {
  int HairNumber = 0;
  int Lives = 0;
  float GravityScale = 0;
  static constexpr const char* kKey = "MiniGame_CuttingConfig";
  std::string Problem() const;
};

struct MiniGame_CatchingConfig {
  int BugNumber = 0;
  float BugAppearTime = 0;
  int CatchingTime = 0;
  static constexpr const char* kKey = "MiniGame_CatchingConfig";
  std::string Problem() const;
};

struct MiniGame_CleaningConfig {
  int CleanTime = 0;
  float CleanMirrorTime_Room0 = 0;
  float CleanMirrorTime_Room1 = 0;
  static constexpr const char* kKey = "MiniGame_CleaningConfig";
  std::string Problem() const;
};

// Fills a record from JSON text by field name; nothing (and `error` set) when the text is not a
// JSON object or a field has the wrong type.
template <class Record>
std::optional<Record> ReadConfigRecord(const std::string& text, std::string* error = nullptr);

// The resource path of a record's shipped text: "RemoteConfig/" followed by its key.
std::string ShippedConfigPath(const char* key);
// The shipped text itself; empty (and logged) when the resource is missing.
std::string ShippedConfigText(const char* key);

// The record a game plays with: read from `text` (the remote value or the shipped one) when it
// parses and is playable; otherwise logged, and the shipped record, and when even that fails the
// game's built-in values.
template <class Record>
Record LoadMiniGameConfig(const std::string& text);

}  // namespace salon
