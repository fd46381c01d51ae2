/*
 * Converts item name lists between memory and their stored JSON text. Parse separates an empty
 * list from an unreadable one, so callers can choose between starting over and leaving the record
 * alone.
 */
#include "unlock/lock_item_list.h"

#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/storage/json_bounds.h"

namespace salon::lock_item_list {

std::optional<std::vector<std::string>> Parse(const std::string& text, const std::string& key) {
  std::vector<std::string> names;
  if (text.empty()) return names;
  // A list of names is one level deep; anything deeper or bigger is not one of ours.
  std::string why;
  // The bounds are checked before parsing, so oversized or deeply nested text never reaches the
  // parser.
  if (!platform::CheckJsonBounds(text, {kMaxListBytes, 2}, &why)) {
    platform::Log::Error("Stored item list '" + key + "' is not a list of names (" + why +
                         "); read as empty");
    return std::nullopt;
  }
  // With exceptions off, malformed text yields a discarded value, which is tested next.
  nlohmann::json j = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (j.is_discarded() || !j.is_array()) {
    platform::Log::Error("Stored item list '" + key + "' is not a JSON array; read as empty");
    return std::nullopt;
  }
  for (const auto& e : j) {
    if (e.is_string()) {
      names.push_back(e.get<std::string>());
    } else {
      platform::Log::Warning(
          "Stored item list '" + key + "' holds a non-text entry " +
          platform::LogExcerpt(e.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)) +
          "; skipped");
    }
  }
  return names;
}

std::string Write(const std::vector<std::string>& names) {
  // Names must be valid UTF-8, since dump with its default handler throws otherwise.
  return nlohmann::json(names).dump();
}

}  // namespace salon::lock_item_list
