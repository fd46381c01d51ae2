// Items the lucky draw unlocked and the player has not looked at yet, kept per kind in the
// settings store under "NewUnlockedItem_" + kind (clothes per boy or girl group) so the
// make-up scene can mark them new.
#pragma once

#include <string>
#include <vector>

#include "app/global_value.h"

namespace salon {

class LockItemInfo {
 public:
  // Appends the name to its kind's record (clothes: the group the name itself says) and flushes.
  static void AddUnlockItemToNewList(ItemType type, const std::string& itemName);
  // Whether the kind has a record (clothes: the current character's group).
  static bool HasNewUnlockedItemOfType(ItemType type);
  // Clears the kind's record and flushes; nothing when there is none.
  static void ResetUnlockItemByLuckyDraw(ItemType type);
  // One flag per item number below itemQty, true for the numbers in the kind's record.
  static std::vector<bool> GetUnlockItemByLuckyDraw(ItemType type, int itemQty);
  // The number at the end of a name: the last two characters when both are digits, else the
  // last one ("flower18" -> 18, "flower5" -> 5); -1 when there is no number.
  static int GetItemIndexFromItemName(const std::string& itemName);

  // The record's key; for clothes "NewUnlockedItem_BoyClothes" or "NewUnlockedItem_GirlClothes".
  static std::string NewItemKey(ItemType type, bool boyGroup);
};

}  // namespace salon
