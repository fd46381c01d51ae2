// The item panel's grid as a list of cell records shown through the recycling grid view: only
// the cells in view exist, each bound to its record by a DecorItemCellView, and a press on a
// cell reports the record's index.
#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/prefab.h"
#include "platform/core/ref.h"
#include "platform/ui/recycling_grid_view.h"
#include "scenes/make_up/decor_item_cell_data.h"

namespace salon {

class DecorItemPopup : public platform::Component {
 public:
  platform::Ref<platform::RecyclingGridView> grid;
  // One cell: a Button on the root and the children a DecorItemCellView looks for.
  platform::PrefabRef cellTemplate;
  std::vector<DecorItemCellData> Data;
  // The index into Data of a pressed cell.
  platform::Event<int> onCellClicked;

  void Awake() override;
  void OnDestroy() override;

  // Data becomes a copy of `items` and the grid is laid out again for them (the top edge keeps
  // its place and a running fling goes on).
  void SetItemsAndUpdate(const std::vector<DecorItemCellData>& items);
  void ClearItemsAndUpdate();
  // The records changed in place: the cells in view show them again.
  void RefreshCells();
  // The cell now showing record `index`, or null when it is out of view.
  platform::GameObject* CellOf(int index) const;

 private:
  void Hook();
  platform::GameObject* CreateCell(platform::Transform* content);
  void UpdateCell(platform::GameObject* cell, int index);
  void Clicked(platform::GameObject* cell);

  bool hooked_ = false;
};

}  // namespace salon
