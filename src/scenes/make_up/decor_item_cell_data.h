// What one cell of the item grid shows: the item's picture and name, its "new" badge and, for
// the dressing room's panel, its lock (closed, or open while it is about to fly away).
#pragma once

#include <string>

#include "app/global_value.h"
#include "platform/render/sprite.h"

namespace salon {

struct DecorItemCellData {
  platform::SpriteRef itemImage;
  std::string itemName;
  bool isNewItem = false;
  ItemType itemType = ItemType::Glasses;
  // Locked items open the unlock popup for `unlockName` instead of being worn.
  bool isLocked = false;
  // The lock shows its open picture (it is about to fly away).
  bool lockOpen = false;
  // The registry's name of the item (clothes carry their group: "BoysClothes_clothes6").
  std::string unlockName;
};

}  // namespace salon
