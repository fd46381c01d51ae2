/*
 * Keeps a stored list of newly unlocked item names for each kind and turns it into flags by item
 * number. Adding appends a name, the query tests for a non-empty record, and resetting writes the
 * empty text that the query takes as none. Writing picks the clothes group from the item name,
 * while reading and resetting pick it from the current character.
 */
#include "unlock/lock_item_info.h"

#include <cctype>

#include "platform/core/log.h"
#include "platform/storage/settings_store.h"
#include "unlock/lock_item_list.h"

namespace salon {

using platform::Log;
using platform::Settings;

namespace {
constexpr const char* kNewItemPrefix = "NewUnlockedItem_";

// The key for the current character's group (clothes are kept per boy and girl).
std::string CurrentKey(ItemType type) {
  return LockItemInfo::NewItemKey(type, GlobalValue::isCharacterMale());
}
}  // namespace

std::string LockItemInfo::NewItemKey(ItemType type, bool boyGroup) {
  if (type == ItemType::Clothes)
    return std::string(kNewItemPrefix) + (boyGroup ? "Boy" : "Girl") + ToString(type);
  return kNewItemPrefix + ToString(type);
}

void LockItemInfo::AddUnlockItemToNewList(ItemType type, const std::string& itemName) {
  // "BoysClothes_clothes4" contains "Boy" and goes to the boys' record whoever is being played;
  // for kinds other than clothes the flag has no effect.
  const std::string key = NewItemKey(type, itemName.find("Boy") != std::string::npos);
  const std::string text = Settings::GetString(key, "");
  std::vector<std::string> names;
  if (!text.empty()) {
    // An unreadable record starts over: the new item is what matters to the player.
    names = lock_item_list::Parse(text, key).value_or(std::vector<std::string>{});
  }
  // Duplicates are not filtered out; they would only set the same flag twice when read.
  names.push_back(itemName);
  Settings::SetString(key, lock_item_list::Write(names));
  Settings::Save();
}

bool LockItemInfo::HasNewUnlockedItemOfType(ItemType type) {
  return !Settings::GetString(CurrentKey(type), "").empty();
}

void LockItemInfo::ResetUnlockItemByLuckyDraw(ItemType type) {
  const std::string key = CurrentKey(type);
  if (Settings::GetString(key, "").empty()) return;
  Settings::SetString(key, "");
  Settings::Save();
}

std::vector<bool> LockItemInfo::GetUnlockItemByLuckyDraw(ItemType type, int itemQty) {
  // A negative quantity is raised to 0, as a cast to size_t would make it huge.
  std::vector<bool> flags(static_cast<size_t>(std::max(itemQty, 0)), false);
  const std::string key = CurrentKey(type);
  auto names = lock_item_list::Parse(Settings::GetString(key, ""), key);
  if (!names) return flags;
  for (const std::string& name : *names) {
    int index = GetItemIndexFromItemName(name);
    // Numbers index the flags directly: with itemQty 20, "flower18" sets flag 18 and "flower20" is
    // skipped. The -1 of a name without a number is caught here too.
    if (index < 0 || index >= itemQty) {
      Log::Warning("New item '" + name + "' in '" + key + "' is outside the " +
                   std::to_string(itemQty) + " items shown; skipped");
      continue;
    }
    flags[static_cast<size_t>(index)] = true;
  }
  return flags;
}

int LockItemInfo::GetItemIndexFromItemName(const std::string& itemName) {
  // The cast matters because isdigit is undefined for negative char values.
  auto digit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
  const size_t n = itemName.size();
  if (n == 0 || !digit(itemName[n - 1])) {
    Log::Error("Item name '" + itemName + "' does not end in a number");
    return -1;
  }
  // At most two digits are read, so a name ending in 112 would give 12. The length test protects
  // one-character names.
  if (n >= 2 && digit(itemName[n - 2]))
    return (itemName[n - 2] - '0') * 10 + (itemName[n - 1] - '0');
  return itemName[n - 1] - '0';
}

}  // namespace salon
