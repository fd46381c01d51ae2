/*
 * Turns a type button's name and the character's sex into an item kind, stem and count, then
 * derives picture paths, cell sizes, attachment numbers and wear slots from such names. Nothing
 * here keeps state between calls. Cell size and wear slot are found by case-sensitive substring,
 * so a changed stem changes their results.
 */
#include "scenes/make_up/make_up_items.h"

#include <cctype>

namespace salon {

MakeUpMenuEntry MenuEntryFor(const std::string& buttonName, bool boy) {
  MakeUpMenuEntry e;
  e.known = true;
  if (buttonName == "glasses") {
    e.kind = ItemType::Glasses, e.stem = "glasses", e.count = GlobalValue::GLASSES;
  } else if (buttonName == "flower") {
    e.kind = ItemType::Flower, e.stem = "flower", e.count = GlobalValue::FLOWER;
  } else if (buttonName == "earring") {
    if (boy)
      e.kind = ItemType::EarringBoy, e.stem = "earringBoy", e.count = GlobalValue::EARRINGBOY;
    else
      e.kind = ItemType::Eardrop, e.stem = "earring", e.count = GlobalValue::EARRING;
  } else if (buttonName == "headBand") {
    if (boy)
      e.kind = ItemType::Hat, e.stem = "hat", e.count = GlobalValue::HAT;
    else
      e.kind = ItemType::Headband, e.stem = "headBand", e.count = GlobalValue::HEADBAND;
  } else if (buttonName == "necklace") {
    if (boy)
      e.kind = ItemType::NecklaceBoy, e.stem = "necklaceBoy", e.count = GlobalValue::NECKLACEBOY;
    else
      e.kind = ItemType::Necklace, e.stem = "necklace", e.count = GlobalValue::NECKLACE;
  } else if (buttonName == "clothes") {
    e.clothes = true, e.kind = ItemType::Clothes, e.stem = "clothes", e.count = 10;
  } else {
    // Kind still reads Glasses and count 0 here, so test known before using kind.
    e.known = false;
  }
  return e;
}

std::string MakeUpIconPath(ItemType kind, const std::string& stem, int i) {
  const std::string n = std::to_string(i);
  // With i = 3, EarringBoy gives "MakeUp/earringBoy/icon/earringBoy3", while Hat gives
  // "MakeUp/hat/hat3".
  if (kind == ItemType::Eardrop || kind == ItemType::EarringBoy)
    return "MakeUp/" + stem + "/icon/" + stem + n;
  return "MakeUp/" + stem + "/" + stem + n;
}

std::string ClothesGroup(bool boy) {
  return boy ? "BoysClothes" : "GirlClothes";
}

std::string ClothesIconPath(bool boy, int i) {
  return "MakeUp/clothes/" + ClothesGroup(boy) + "/clothes" + std::to_string(i);
}

GridCellLayout GridLayoutForCell(const std::string& cellName) {
  // This also matches "earringBoy".
  if (cellName.find("earring") != std::string::npos) return {{129, 194}, {70, 20}};
  if (cellName.find("glasses") != std::string::npos) return {{192, 100}, {25, 100}};
  return {{150, 150}, {50, 50}};
}

std::vector<std::string> ClothesAttachments(const std::string& cellName, bool boy) {
  static const std::string kStem = "clothes";
  if (cellName.size() != kStem.size() + 1 || cellName.compare(0, kStem.size(), kStem) != 0 ||
      !std::isdigit(static_cast<unsigned char>(cellName.back())))
    return {};
  const char d = cellName.back();
  // Attachment numbers run one above the cell's digit: "clothes3" gives "4" and "clothes9" gives
  // "10".
  const std::string v = std::to_string(d - '0' + 1);
  if (boy) {
    // Forearms get a number for digits 6 to 9: "clothes6" gives 7,7,7,7,7, but "clothes3" gives
    // 4,4,4,0,0.
    const std::string w = (d == '6' || d == '7' || d == '8' || d == '9') ? v : "0";
    return {v, v, v, w, w};
  }
  // Four dresses take "0" for both sleeves: "clothes4" gives 5,0,0, while "clothes3" gives 4,4,4.
  const std::string u = (d == '0' || d == '4' || d == '6' || d == '9') ? "0" : v;
  return {v, u, u};
}

std::string WearSlotOf(const std::string& name) {
  for (const char* slot : {"glasses", "headBand", "earring", "hat", "necklace"})
    if (name.find(slot) != std::string::npos) return slot;
  return "";
}

}  // namespace salon
