// A vertical grid of many items inside a scroll view, where only the cells that can be seen
// exist: as the content scrolls, cells that leave the window go back to a pool and are bound
// again to the items coming into view. Touch scrolling and the fling come from the ScrollRect;
// this component sizes the ScrollRect's content for the item count and keeps the visible cells
// placed and bound, once a frame after the scroll has moved and whenever the scroll moves.
//
//   auto* grid = view->AddComponent<RecyclingGridView>();
//   grid->scrollRect = scroll;                 // its content is the grid's content
//   grid->createCell = [](Transform* content) { return MakeCellObject(content); };
//   grid->bindCell = [&](GameObject* cell, int index) { ShowItem(cell, items[index]); };
//   grid->ResetItems(40);
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/input/pointer_handler_mask.h"
#include "platform/ui/grid_layout_group.h"

namespace platform {

class RectTransform;
class ScrollRect;

class RecyclingGridView : public Component, public PointerHandlerMask {
 public:
  Ref<ScrollRect> scrollRect;
  Vector2 cellSize{150, 150};
  Vector2 spacing{50, 50};
  RectOffset padding;
  // Columns of the grid; 0 fits as many as the content's width holds (at least one).
  int columns = 0;
  // Rows kept bound beyond each edge of the window, so a fast fling never shows a gap.
  int extraRows = 1;

  // Makes a new cell object under the content (called only when the pool is empty).
  std::function<GameObject*(Transform* content)> createCell;
  // Shows item `index` in `cell` (called whenever a cell takes an item, and on Rebind).
  std::function<void(GameObject* cell, int index)> bindCell;

  unsigned HandledPointerEvents() const override { return 0; }

  // Shows `count` items. With `contentEndEdgeStationary` the bottom edge keeps its place, else
  // the top does; without `keepVelocity` a running fling stops.
  void ResetItems(int count, bool contentEndEdgeStationary = false, bool keepVelocity = true);
  int itemCount() const { return count_; }
  // Binds every visible cell again (the items' look changed).
  void Rebind();
  // Places and binds the cells for the content's current position (also done every frame).
  void Refresh();
  // Scrolls so that the row of `index` is at the top of the window (as far as the content goes).
  void ScrollToItem(int index);

  // The cell showing `index`, or null when that item is not in view.
  GameObject* CellForItem(int index) const;
  // The item a cell shows, or -1 when the cell is pooled or not one of this grid's.
  int ItemOfCell(const GameObject* cell) const;
  // Cells bound to items now / cell objects made so far (bound and pooled).
  int visibleCellCount() const { return static_cast<int>(bound_.size()); }
  int createdCellCount() const { return created_; }
  // First and last item index in view (last < first when there is none).
  void VisibleRange(int& first, int& last) const;
  int ColumnCount() const;

  // The content height the items need (padding included).
  float ContentHeight() const;

  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  RectTransform* Content() const;
  float ViewHeight() const;
  void Place(GameObject* cell, int index) const;
  void Subscribe();

  int count_ = 0;
  int created_ = 0;
  std::map<int, Ref<GameObject>> bound_;
  std::vector<Ref<GameObject>> pool_;
  Ref<ScrollRect> subscribed_;
  EventToken token_ = 0;
};

}  // namespace platform
