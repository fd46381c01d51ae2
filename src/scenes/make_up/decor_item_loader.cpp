/*
 * Builds the glasses records in number order and hands the popup a finished list; the popup keeps
 * its own copy, so later changes need another hand-over.
 */
#include "scenes/make_up/decor_item_loader.h"

namespace salon {

void DecorItemLoader::Start() {
  LoadDecorateItem("glasses");
  if (osaPopup) osaPopup->SetItemsAndUpdate(decorGlassListData);
}

void DecorItemLoader::LoadDecorateItem(const std::string& itemType) {
  // A repeated call rebuilds the list instead of doubling it.
  decorGlassListData.clear();
  for (int i = 0; i < GlobalValue::GLASSES; ++i) {
    imagePath = "MakeUp/" + itemType + "/" + itemType + std::to_string(i);
    DecorItemCellData cell;
    cell.itemType = ItemType::Glasses;
    cell.itemImage = platform::Sprite::Load(imagePath);
    cell.itemName = itemType + std::to_string(i);
    cell.unlockName = cell.itemName;
    decorGlassListData.push_back(std::move(cell));
  }
}

}  // namespace salon
