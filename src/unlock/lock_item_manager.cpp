/*
 * Keeps the locked names as one JSON list per item kind in the settings store, with no parsed copy
 * in memory: each read parses the stored text and each unlock rewrites its kind's list. Awake
 * seeds the lists while the first-start flag is 0. Unlocks by name alone, of the pending item or
 * of a reported one all end in the two-argument UnlockedItem. The pending item's kind is stored as
 * its ToString text, which ParseItemType turns back into a kind.
 */
#include "unlock/lock_item_manager.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/storage/settings_store.h"
#include "unlock/lock_item_info.h"
#include "unlock/lock_item_list.h"

namespace salon {

using platform::Log;
using platform::Settings;

namespace {
// ParseItemType and GetAllLockedItem_NoBackground both walk this list, so a kind left out here
// could not be read back from its name, and its locked items would not be reported. The order here
// is the order of the reported names.
constexpr std::array<ItemType, 12> kAllTypes = {
    ItemType::Tool,    ItemType::Flower,      ItemType::Glasses,    ItemType::Ring,
    ItemType::Hat,     ItemType::Headband,    ItemType::Eardrop,    ItemType::Necklace,
    ItemType::Clothes, ItemType::NecklaceBoy, ItemType::EarringBoy, ItemType::Background};
}  // namespace

// Both ends are included: ("flower", 5, 20) gives the 16 names flower5 to flower20. A first above
// last gives an empty list.
std::vector<std::string> LockItemManager::Numbered(const std::string& stem, int first, int last) {
  std::vector<std::string> v;
  for (int i = first; i <= last; ++i) v.push_back(stem + std::to_string(i));
  return v;
}

void LockItemManager::Awake() {
  LockItemManager* current = instance.get();
  if (!current) {
    instance = this;
  } else if (current != this) {
    Destroy(gameObject());
  }
  // The default of 0 makes a flag that was never stored count as a first start.
  if (Settings::GetInt(INITIAL_LOCKED_ITEM_KEY, 0) == 0) InitLockedItems();
}

std::string LockItemManager::LockedListKey(ItemType type) {
  return ToString(type) + LOCKED_ITEM_LIST_KEY;
}

// Compares whole names, case included, and leaves out untouched when nothing matches.
bool LockItemManager::ParseItemType(const std::string& name, ItemType& out) {
  for (ItemType t : kAllTypes)
    if (ToString(t) == name) {
      out = t;
      return true;
    }
  return false;
}

std::vector<std::string> LockItemManager::GetLockedItems(ItemType itemType) const {
  const std::string key = LockedListKey(itemType);
  // Unreadable text becomes an empty list here, so a caller cannot tell it from a kind with
  // nothing locked. UnlockedItem has to know the difference and therefore parses the text itself.
  return lock_item_list::Parse(Settings::GetString(key, ""), key)
      .value_or(std::vector<std::string>{});
}

ItemType LockItemManager::GetItemType(const std::string& itemName) {
  // Order matters: "necklaceBoy" also contains "necklace", "earringBoy" contains "earring".
  static const std::pair<const char*, ItemType> kStems[] = {
      {"flower", ItemType::Flower},     {"headBand", ItemType::Headband},
      {"hat", ItemType::Hat},           {"necklaceBoy", ItemType::NecklaceBoy},
      {"necklace", ItemType::Necklace}, {"glasses", ItemType::Glasses},
      {"clothes", ItemType::Clothes},   {"earringBoy", ItemType::EarringBoy},
      {"earring", ItemType::Eardrop},   {"bg", ItemType::Background},
  };
  // The stem may stand anywhere in the name but must match in case: "GirlClothes_clothes7" is
  // found by its lower-case "clothes". A name with no stem, such as "Tool_Magic3", falls through
  // to Tool.
  for (const auto& [stem, type] : kStems)
    if (itemName.find(stem) != std::string::npos) return type;
  return ItemType::Tool;
}

void LockItemManager::UnlockedItem(ItemType type, const std::string& itemName) {
  const std::string key = LockedListKey(type);
  auto stored = lock_item_list::Parse(Settings::GetString(key, ""), key);
  if (!stored) {
    // Read as empty, so there is nothing to remove; rewriting would only wipe what is there.
    Log::Error("Unlock of '" + itemName + "': locked list '" + key + "' left as it is");
    return;
  }
  auto it = std::find(stored->begin(), stored->end(), itemName);
  // A name that is not in the list is no error: the same names are written back and saved. An
  // absent list parses as empty and is then stored as [].
  if (it != stored->end()) stored->erase(it);
  Settings::SetString(key, lock_item_list::Write(*stored));
  Settings::Save();
}

void LockItemManager::UnlockedItem(const std::string& itemName) {
  ItemType type = GetItemType(itemName);
  UnlockedItem(type, itemName);
  // The call above reports no result, so the item is recorded as new whether or not it was still
  // locked.
  LockItemInfo::AddUnlockItemToNewList(type, itemName);
}

// There is a single pending slot, so a second call replaces the item remembered by the first.
void LockItemManager::UpdateItemToUnlock(ItemType type, const std::string& itemName) {
  Settings::SetString(ITEM_TO_UNLOCK_TYPE_KEY, ToString(type));
  Settings::SetString(ITEM_TO_UNLOCK_NAME_KEY, itemName);
}

void LockItemManager::UnlockCurrentItem() {
  const std::string typeName = Settings::GetString(ITEM_TO_UNLOCK_TYPE_KEY, "");
  const std::string name = Settings::GetString(ITEM_TO_UNLOCK_NAME_KEY, "");
  // Only when both parts are empty is nothing pending; a name without a kind goes on and is logged
  // as an unknown kind below.
  if (typeName.empty() && name.empty()) {
    Log::Warning("UnlockCurrentItem: no pending item");
    return;
  }
  ItemType type;
  if (!ParseItemType(typeName, type)) {
    Log::Error("UnlockCurrentItem: unknown item kind '" + typeName + "' for '" + name + "'");
    return;
  }
  UnlockedItem(type, name);
}

std::vector<std::string> LockItemManager::GetAllLockedItem_NoBackground() const {
  std::vector<std::string> all;
  for (ItemType t : kAllTypes) {
    if (t == ItemType::Tool || t == ItemType::Background) continue;
    auto names = GetLockedItems(t);
    all.insert(all.end(), names.begin(), names.end());
  }
  return all;
}

void LockItemManager::InitLockedItems() {
  // Points at the member lists instead of copying them, so the lists seeded are whatever the
  // members hold when this runs.
  const std::pair<ItemType, const std::vector<std::string>*> seeds[] = {
      {ItemType::Flower, &lockedFlowerItems},     {ItemType::Glasses, &lockedGlassesItems},
      {ItemType::Hat, &lockedHatItems},           {ItemType::Headband, &lockedHeadbandItems},
      {ItemType::Eardrop, &lockedEardropItems},   {ItemType::EarringBoy, &lockedEardropBoyItems},
      {ItemType::Necklace, &lockedNecklaceItems}, {ItemType::NecklaceBoy, &lockedNecklaceBoyItems},
      {ItemType::Clothes, &lockedClothesItems},   {ItemType::Background, &lockedBackgroundItems},
  };
  // Tools start unlocked: no list is written for them (nor for rings, which have no items).
  // A list already stored means this is no first start: the flag was lost (a damaged store that
  // kept the lists), and seeding over the list would lock again what the child unlocked.
  std::vector<std::string> kept;
  // Each kind is decided on its own: if only the hat list is stored, it is kept and the other nine
  // are seeded.
  for (const auto& [type, list] : seeds) {
    const std::string key = LockedListKey(type);
    if (Settings::HasKey(key))
      kept.push_back(key);
    else
      Settings::SetString(key, lock_item_list::Write(*list));
  }
  if (!kept.empty()) {
    std::string names;
    for (const std::string& key : kept) names += (names.empty() ? "'" : ", '") + key + "'";
    Log::Warning(std::string("The first-start flag '") + INITIAL_LOCKED_ITEM_KEY +
                 "' was missing, but locked lists are stored; kept as they are: " + names);
  }
  // Set after the lists, so the flag never claims a seeding that has not been through every kind.
  Settings::SetInt(INITIAL_LOCKED_ITEM_KEY, 1);
}

void LockItemManager::StoreReportedUnlock(const std::string& who) {
  // Cleared before the registry is looked up, so a report is taken once even when there is no
  // registry to store it.
  GlobalValue::itemUnlocked = false;
  if (LockItemManager* locks = instance.get())
    locks->UnlockedItem(GlobalValue::currentItemTypeToUnlock, GlobalValue::currentItemToUnlock);
  else
    platform::Log::Error(who + ": no lock registry, unlock of " + GlobalValue::currentItemToUnlock +
                         " not stored");
}

}  // namespace salon
