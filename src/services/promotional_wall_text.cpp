/*
 * Turns the wall's JSON text into a WallText in one pass: the raw text is checked for size and
 * depth, then parsed, a language section is chosen, and its shown count, items and closing entry
 * are copied out. Up to the choice of section a failure ends the read with nullopt; after it,
 * missing or misshapen parts leave WallText's defaults or are skipped. Nothing is kept between
 * calls.
 */
#include "services/promotional_wall_text.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/storage/json_bounds.h"

namespace salon {

using nlohmann::json;
using platform::Log;

namespace {

// A wall is a few levels deep ({"English":{"items":[{"name":...}]}}).
constexpr int kMaxWallDepth = 8;

// The text of a value: strings as they are, nothing for null or a missing key, other values as
// their JSON text.
std::string TextOf(const json& object, const char* key) {
  const auto it = object.find(key);
  if (it == object.end() || it->is_null()) return "";
  if (it->is_string()) return it->get<std::string>();
  // A number or flag where text was expected becomes text too: 12 gives "12" and true gives
  // "true".
  return it->dump();
}

ItemPromotionalWall Convert(const json& entry) {
  ItemPromotionalWall item;
  item.Name = TextOf(entry, "name");
  Log::Debug("The language: " + item.Name);
  item.Type = TextOf(entry, "type");
  item.IconAndroid = TextOf(entry, "icon");
  item.DownloadAndroid = TextOf(entry, "downloadAndroid");
  // An incomplete entry is still returned, with its missing fields empty, so callers must cope
  // with that. A missing type alone raises no warning.
  if (item.Name.empty() || item.IconAndroid.empty() || item.DownloadAndroid.empty())
    Log::Warning("Problem with one of the elements.");
  return item;
}

}  // namespace

std::optional<WallText> ReadWallText(const std::string& text, const std::string& language) {
  // A downloaded text nested far deeper or far larger than any wall is not read at all.
  std::string tooBig;
  // Must come before the parse, which would otherwise build the whole tree of an oversized text
  // first.
  if (!platform::CheckJsonBounds(text, {kMaxWallTextBytes, kMaxWallDepth}, &tooBig)) {
    Log::Error("Invalid JSON file: " + tooBig);
    return std::nullopt;
  }
  // With exceptions turned off, malformed text comes back as a discarded value, tested next.
  const json root = json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    Log::Error("Invalid JSON file");
    return std::nullopt;
  }
  WallText wall;
  wall.language = language;
  if (!root.contains(wall.language)) {
    Log::Info("The language: " + wall.language + " was not found. English is now default.");
    wall.language = "English";
  }
  if (!root.contains(wall.language)) {
    Log::Error("Invalid JSON file");
    return std::nullopt;
  }
  const json& section = root[wall.language];
  if (!section.is_object()) {
    Log::Error("Invalid JSON file: the section '" + wall.language + "' is not an object");
    return std::nullopt;
  }
  for (const char* key : {"items", "moreGame", "numberOfShownItems"})
    if (!section.contains(key))
      Log::Warning("PromotionalWall: the section '" + wall.language + "' has no '" + key + "'");
  if (section.contains("numberOfShownItems") && section["numberOfShownItems"].is_number_integer()) {
    // Clamped while still a long long, before narrowing to int: 5000000 gives 1048576 and -3 gives
    // 0, which means all. A fraction or a quoted number never gets here and leaves 0.
    const auto v = section["numberOfShownItems"].get<long long>();
    wall.numberOfShownItems =
        v < 0 ? 0 : static_cast<int>(std::min<long long>(v, kMaxShownWallItems));
  }
  if (const auto items = section.find("items"); items != section.end() && items->is_array()) {
    json logged = json::array();
    for (const json& entry : *items) {
      if (!entry.is_object()) {
        Log::Warning("PromotionalWall: an entry of '" + wall.language +
                     "' is not an object; left out");
        continue;
      }
      wall.items.push_back(Convert(entry));
      // This reference holds only until the next push_back, which may move the items.
      const ItemPromotionalWall& item = wall.items.back();
      logged.push_back({{"Name", item.Name},
                        {"Type", item.Type},
                        {"IconAndroid", item.IconAndroid},
                        {"DownloadAndroid", item.DownloadAndroid}});
    }
    if (!wall.items.empty()) Log::Debug(logged.dump());
  }
  // Without a "name" key the entry stays unset, whereas a listed item lacking one is kept with an
  // empty name.
  if (const auto more = section.find("moreGame");
      more != section.end() && more->is_object() && more->contains("name"))
    wall.moreGame = Convert(*more);
  return wall;
}

}  // namespace salon
