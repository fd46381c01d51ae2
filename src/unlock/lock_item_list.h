// The stored form of a list of item names: a compact JSON array of strings.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace salon::lock_item_list {

// The longest text read as a list: thousands of names, far more than there are items.
inline constexpr size_t kMaxListBytes = 1u << 20;

// The names of a stored array, in order; "" is an empty list. Text that is not a JSON array is
// logged (naming `key`) and gives nullopt; elements that are not texts are logged and skipped.
std::optional<std::vector<std::string>> Parse(const std::string& text, const std::string& key);
// ["a","b"] without white space; [] when empty.
std::string Write(const std::vector<std::string>& names);

}  // namespace salon::lock_item_list
