// The dressing room's tables: which kind of item, name stem and number of items each type
// button shows for a girl and for a boy, where a grid cell's picture lies, the grid's cell size
// per kind, and which clothes attachments a clothes cell puts on.
#pragma once

#include <string>
#include <vector>

#include "app/global_value.h"
#include "platform/core/math.h"

namespace salon {

struct MakeUpMenuEntry {
  bool known = false;    // the button name is one of the six
  bool clothes = false;  // the clothes grid
  ItemType kind = ItemType::Glasses;
  std::string stem;
  int count = 0;
};
// The row of the type-button table for a button name and the character's sex.
MakeUpMenuEntry MenuEntryFor(const std::string& buttonName, bool boy);

// The six type buttons, in their order on screen.
inline const std::vector<std::string>& MakeUpTypeButtonNames() {
  static const std::vector<std::string> names{"glasses", "flower",   "headBand",
                                              "earring", "necklace", "clothes"};
  return names;
}

// The grid picture of item `i` of a stem: earrings have icons of their own
// ("MakeUp/earring/icon/earring7"), every other accessory's picture is its icon.
std::string MakeUpIconPath(ItemType kind, const std::string& stem, int i);
// The picture of clothes cell i for a group ("MakeUp/clothes/GirlClothes/clothes4").
std::string ClothesIconPath(bool boy, int i);
// "BoysClothes" or "GirlClothes".
std::string ClothesGroup(bool boy);

struct GridCellLayout {
  platform::Vector2 cellSize;
  platform::Vector2 spacing;
};
// Earrings are tall, glasses wide, everything else square.
GridCellLayout GridLayoutForCell(const std::string& cellName);

// The attachment numbers a clothes cell "clothes" + digit puts on: three for a girl (dress,
// left and right sleeve), five for a boy (shirt, both sleeves, both forearms). Empty when the
// name is not "clothes" followed by one digit.
std::vector<std::string> ClothesAttachments(const std::string& cellName, bool boy);

// The wear slot of a worn accessory's name ("glassesz" -> "glasses"); "" for flowers.
std::string WearSlotOf(const std::string& accessoryName);

}  // namespace salon
