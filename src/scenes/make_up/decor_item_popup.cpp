/*
 * Joins a list of records to the recycling grid through two callbacks, one that makes a cell and
 * one that fills it for an index. Presses travel the other way: the grid is asked which item the
 * pressed cell shows, and that index is raised to listeners. Data must be in place before the grid
 * is reset, because binding reads from it.
 */
#include "scenes/make_up/decor_item_popup.h"

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/ui/button.h"
#include "scenes/make_up/decor_item_cell_view.h"

namespace salon {

using platform::GameObject;

void DecorItemPopup::Awake() {
  Hook();
}

// The grid may outlive this component, so it must not keep callbacks into it.
void DecorItemPopup::OnDestroy() {
  if (grid) {
    grid->createCell = nullptr;
    grid->bindCell = nullptr;
  }
}

void DecorItemPopup::Hook() {
  // Without a grid `hooked_` stays false, so a later SetItemsAndUpdate can still make the
  // connection.
  if (hooked_ || !grid) return;
  hooked_ = true;
  platform::Ref<DecorItemPopup> self(this);
  grid->createCell = [self](platform::Transform* content) -> GameObject* {
    return self ? self->CreateCell(content) : nullptr;
  };
  grid->bindCell = [self](GameObject* cell, int index) {
    if (self) self->UpdateCell(cell, index);
  };
}

GameObject* DecorItemPopup::CreateCell(platform::Transform* content) {
  if (!cellTemplate) {
    platform::Log::Error("DecorItemPopup: no cell template");
    return nullptr;
  }
  GameObject* cell = platform::Instantiate(cellTemplate, content);
  auto* view = cell->GetComponent<DecorItemCellView>();
  if (!view) view = cell->AddComponent<DecorItemCellView>();
  view->CollectViews();
  auto* button = cell->GetComponent<platform::Button>();
  if (!button) button = cell->AddComponent<platform::Button>();
  platform::Ref<DecorItemPopup> self(this);
  platform::Ref<GameObject> cellRef(cell);
  // The handler keeps the cell and not an index: a recycled cell shows other records later, so the
  // index is worked out at the moment of the press.
  button->onClick.Add([self, cellRef] {
    if (self && cellRef) self->Clicked(cellRef.get());
  });
  return cell;
}

void DecorItemPopup::UpdateCell(GameObject* cell, int index) {
  // An index outside Data leaves the cell as it was.
  if (index < 0 || index >= static_cast<int>(Data.size())) return;
  if (auto* view = cell->GetComponent<DecorItemCellView>())
    view->UpdateViews(Data[static_cast<size_t>(index)]);
}

void DecorItemPopup::Clicked(GameObject* cell) {
  // No grid gives -1, which the range check below turns away.
  const int index = grid ? grid->ItemOfCell(cell) : -1;
  if (index < 0 || index >= static_cast<int>(Data.size())) return;
  onCellClicked.Raise(index);
}

void DecorItemPopup::SetItemsAndUpdate(const std::vector<DecorItemCellData>& items) {
  Hook();
  Data = items;
  if (grid) grid->ResetItems(static_cast<int>(Data.size()), false, true);
}

void DecorItemPopup::ClearItemsAndUpdate() {
  Data.clear();
  if (grid) grid->ResetItems(0, false, true);
}

void DecorItemPopup::RefreshCells() {
  if (grid) grid->Rebind();
}

GameObject* DecorItemPopup::CellOf(int index) const {
  return grid ? grid->CellForItem(index) : nullptr;
}

}  // namespace salon
