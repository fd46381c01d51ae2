// Which decorative items, backgrounds and tools are still locked. The settings store holds one
// JSON list of names per item kind; this component seeds the lists on the very first start and
// afterwards only reads them and removes names as the player unlocks items.
#pragma once

#include <string>
#include <vector>

#include "app/global_value.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace salon {

class LockItemManager : public platform::Component {
 public:
  static inline platform::Ref<LockItemManager> instance;

  static constexpr const char* LOCKED_ITEM_LIST_KEY = "_locked_item_list_key";
  static constexpr const char* INITIAL_LOCKED_ITEM_KEY = "initial_locked_item";
  static constexpr const char* ITEM_TO_UNLOCK_TYPE_KEY = "item_to_unlock_type_key";
  static constexpr const char* ITEM_TO_UNLOCK_NAME_KEY = "item_to_unlock_name_key";

  // Seeds for the first start only; once seeded the settings store is the truth.
  std::vector<std::string> lockedToolItems = {"Tool_Magic3", "Tool_Straightener"};
  std::vector<std::string> lockedFlowerItems = Numbered("flower", 5, 20);
  std::vector<std::string> lockedGlassesItems = Numbered("glasses", 5, 14);
  std::vector<std::string> lockedHatItems = Numbered("hat", 5, 19);
  std::vector<std::string> lockedHeadbandItems = Numbered("headBand", 5, 29);
  std::vector<std::string> lockedEardropItems = Numbered("earring", 6, 30);
  std::vector<std::string> lockedEardropBoyItems = Numbered("earringBoy", 6, 20);
  std::vector<std::string> lockedNecklaceItems = Numbered("necklace", 5, 20);
  std::vector<std::string> lockedNecklaceBoyItems = Numbered("necklaceBoy", 5, 39);
  std::vector<std::string> lockedClothesItems = {
      "GirlClothes_clothes7", "GirlClothes_clothes8", "GirlClothes_clothes9",
      "GirlClothes_clothes6", "BoysClothes_clothes6", "BoysClothes_clothes4",
      "BoysClothes_clothes3", "BoysClothes_clothes5", "BoysClothes_clothes7",
      "BoysClothes_clothes8", "BoysClothes_clothes9"};
  std::vector<std::string> lockedBackgroundItems = Numbered("bg", 3, 10);

  void Awake() override;

  // A fresh copy of the stored list of that kind (empty when absent, "" or unreadable).
  std::vector<std::string> GetLockedItems(ItemType itemType) const;
  static ItemType GetItemType(const std::string& itemName);
  // Takes the unlock the popup or a mini game just reported (GlobalValue::itemUnlocked with the
  // current item and type): clears the flag and stores it through the registry; without a
  // registry it logs, naming `who`, that the unlock was not stored.
  static void StoreReportedUnlock(const std::string& who);
  // Removes the first matching name from its kind's list, writes the list and flushes.
  void UnlockedItem(ItemType type, const std::string& itemName);
  // The lucky draw's unlock: as above, and the item is recorded as new for the make-up scene.
  void UnlockedItem(const std::string& itemName);
  // Remembers an item whose unlock is pending (not flushed).
  void UpdateItemToUnlock(ItemType type, const std::string& itemName);
  // Unlocks the pending item; nothing when none is stored.
  void UnlockCurrentItem();
  // Every locked name except tools and backgrounds, kind by kind in ItemType order.
  std::vector<std::string> GetAllLockedItem_NoBackground() const;
  // Writes the seed lists; run at start-up while "initial_locked_item" is 0. A list that is
  // already stored is left as it is.
  void InitLockedItems();

  // The settings key of a kind's locked list, e.g. "Flower_locked_item_list_key".
  static std::string LockedListKey(ItemType type);
  // The kind whose member name is `name` ("Flower" -> Flower); false when there is none.
  static bool ParseItemType(const std::string& name, ItemType& out);

 private:
  static std::vector<std::string> Numbered(const std::string& stem, int first, int last);
};

}  // namespace salon
