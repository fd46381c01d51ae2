/*
 * Shows a long list with only the cells near the scroll window, reusing them as it moves.
 * ResetItems sets the item count, sizes the content for all of it and returns the cells to the
 * pool. Refresh then works out the visible indices, pools the cells outside them and fills the
 * gaps from the pool or through createCell. It runs on scroll events and in LateUpdate, so it must
 * cost little when nothing moved. A cell is in bound_ under its item index or in pool_, not in
 * both.
 */
#include "platform/ui/recycling_grid_view.h"

#include <algorithm>
#include <cmath>

#include "platform/core/transform.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"

namespace platform {

RectTransform* RecyclingGridView::Content() const {
  return scrollRect && scrollRect->content ? scrollRect->content.get() : nullptr;
}

float RecyclingGridView::ViewHeight() const {
  if (!scrollRect) return 0;
  // Without a viewport, the scroll rect's own rectangle is the window.
  RectTransform* view = scrollRect->viewport ? scrollRect->viewport.get()
                                             : RectTransform::Of(scrollRect->gameObject());
  return view->rect().height;
}

int RecyclingGridView::ColumnCount() const {
  if (columns > 0) return columns;
  RectTransform* content = Content();
  if (!content) return 1;
  const float inner = content->rect().width - padding.left - padding.right;
  const float pitch = cellSize.x + spacing.x;
  if (pitch <= 0) return 1;
  // The added spacing makes up for the last column, which has no gap after it: 430 units with
  // cells of 100 and spacing 10 give 440 / 110 = 4. The result is at least 1, so callers may
  // divide by it.
  return std::max(1, static_cast<int>(std::floor((inner + spacing.x) / pitch)));
}

float RecyclingGridView::ContentHeight() const {
  const int cols = ColumnCount();
  const int rows = (count_ + cols - 1) / cols;
  const float cells =
      rows > 0 ? static_cast<float>(rows) * cellSize.y + static_cast<float>(rows - 1) * spacing.y
               : 0.0f;
  return padding.top + cells + padding.bottom;
}

void RecyclingGridView::Subscribe() {
  // Called again from ResetItems, so a scroll rect assigned or swapped after Start is picked up;
  // with the same one nothing is added twice.
  if (subscribed_ == scrollRect) return;
  if (subscribed_) subscribed_->onValueChanged.Remove(token_);
  subscribed_ = scrollRect;
  if (!scrollRect) return;
  // The handler holds a Ref and tests it, rather than relying on a bare `this`.
  Ref<RecyclingGridView> self(this);
  token_ = scrollRect->onValueChanged.Add([self](Vector2) {
    if (self) self->Refresh();
  });
}

void RecyclingGridView::Start() {
  Subscribe();
  Refresh();
}

void RecyclingGridView::OnDestroy() {
  if (subscribed_) subscribed_->onValueChanged.Remove(token_);
  subscribed_ = nullptr;
}

void RecyclingGridView::LateUpdate() {
  Refresh();
}

void RecyclingGridView::ResetItems(int count, bool contentEndEdgeStationary, bool keepVelocity) {
  Subscribe();
  count_ = std::max(0, count);
  RectTransform* content = Content();
  if (content) {
    // The old height and position are read before the content is changed; the end-edge case below
    // needs both.
    const float oldHeight = content->sizeDelta().y;
    const Vector2 oldPos = content->anchoredPosition();
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    // As wide as the window before the columns are counted from its width.
    content->SetSizeDelta({0, oldHeight});
    const float height = ContentHeight();
    content->SetSizeDelta({0, height});
    // Adding the growth keeps the distance to the end: from height 1000 at y 200 to height 1400, y
    // becomes 600. Otherwise the distance from the top is kept.
    float y = contentEndEdgeStationary ? oldPos.y + (height - oldHeight) : oldPos.y;
    // Content shorter than the window has no room to scroll, so y becomes 0.
    y = std::clamp(y, 0.0f, std::max(0.0f, height - ViewHeight()));
    content->SetAnchoredPosition({0, y});
  }
  if (!keepVelocity && scrollRect) scrollRect->StopMovement();
  // Every cell goes back to the pool: the items behind the indices may all have changed.
  for (auto& [index, cell] : bound_)
    if (cell) {
      cell->SetActive(false);
      pool_.push_back(cell);
    }
  // With no index bound, the Refresh below runs bindCell for each visible cell again.
  bound_.clear();
  Refresh();
}

void RecyclingGridView::VisibleRange(int& first, int& last) const {
  first = 0;
  // An empty range: first 0 and last -1 make the loop in Refresh do nothing and let it pool the
  // bound cells.
  last = -1;
  RectTransform* content = Content();
  if (!content || count_ == 0) return;
  const int cols = ColumnCount();
  const int rows = (count_ + cols - 1) / cols;
  const float pitch = cellSize.y + spacing.y;
  if (pitch <= 0) return;
  // How far the content's top has moved up past the window's top.
  const float offset = content->anchoredPosition().y;
  // With cells of 100, pitch 110, top at 250 and a window of 300, the first row is floor(150 /
  // 110) + 1 = 2, spanning 220 to 320, and the last is floor(550 / 110) = 5.
  const float top = offset - padding.top;
  const float bottom = top + ViewHeight();
  // A row spans [r * pitch, r * pitch + cellSize.y] below the padding.
  int firstRow = static_cast<int>(std::floor((top - cellSize.y) / pitch)) + 1;
  int lastRow = static_cast<int>(std::floor(bottom / pitch));
  // extraRows widens the range on both sides. The clamp is valid because count_ is above zero
  // here, so there is at least one row.
  firstRow = std::clamp(firstRow - extraRows, 0, rows - 1);
  lastRow = std::clamp(lastRow + extraRows, 0, rows - 1);
  if (lastRow < firstRow) return;
  first = firstRow * cols;
  // Whole rows are taken, but the last row may be short: 10 items in 4 columns end at index 9, not
  // 11.
  last = std::min(count_ - 1, (lastRow + 1) * cols - 1);
}

void RecyclingGridView::Place(GameObject* cell, int index) const {
  RectTransform* rect = RectTransform::Of(cell);
  RectTransform* content = Content();
  const int cols = ColumnCount();
  const int row = index / cols, col = index % cols;
  const float blockWidth =
      static_cast<float>(cols) * cellSize.x + static_cast<float>(cols - 1) * spacing.x;
  const float inner = content ? content->rect().width - padding.left - padding.right : blockWidth;
  // Spare width is split evenly: a block of 320 in 350 starts 15 after the left padding. A block
  // too wide starts at the padding.
  const float left = padding.left + std::max(0.0f, (inner - blockWidth) / 2);
  rect->SetAnchors({0, 1}, {0, 1});
  rect->SetPivot({0.5f, 0.5f});
  rect->SetSizeDelta(cellSize);
  // The pivot is the cell's centre, so half a cell is added on each axis; y is negative because
  // rows run down from the content's top.
  rect->SetAnchoredPosition(
      {left + static_cast<float>(col) * (cellSize.x + spacing.x) + cellSize.x / 2,
       -(padding.top + static_cast<float>(row) * (cellSize.y + spacing.y) + cellSize.y / 2)});
}

void RecyclingGridView::Refresh() {
  RectTransform* content = Content();
  if (!content) return;
  int first = 0, last = -1;
  VisibleRange(first, last);
  for (auto it = bound_.begin(); it != bound_.end();) {
    // A cell destroyed elsewhere is dropped here, and its index is filled again below if it is
    // still visible.
    if (!it->second) {
      it = bound_.erase(it);
      continue;
    }
    // Cells leaving the range are pooled before new ones are sought, so scrolling reuses them
    // instead of creating more.
    if (it->first < first || it->first > last) {
      it->second->SetActive(false);
      pool_.push_back(it->second);
      it = bound_.erase(it);
    } else {
      ++it;
    }
  }
  std::erase_if(pool_, [](const Ref<GameObject>& c) { return !c; });
  for (int i = first; i <= last; ++i) {
    // A cell already showing this item is neither moved nor bound again; changed data needs Rebind
    // or ResetItems.
    if (bound_.count(i)) continue;
    GameObject* cell = nullptr;
    if (!pool_.empty()) {
      cell = pool_.back().get();
      pool_.pop_back();
    } else if (createCell) {
      cell = createCell(content->transform());
      // The index stays unbound, so the next Refresh asks for it again.
      if (!cell) continue;
      if (cell->transform()->parent() != content->transform())
        cell->transform()->SetParent(content->transform(), false);
      ++created_;
    } else {
      return;
    }
    Place(cell, i);
    cell->SetActive(true);
    // Recorded before bindCell runs, so the callback can already look the cell up with ItemOfCell.
    bound_[i] = cell;
    if (bindCell) bindCell(cell, i);
  }
}

void RecyclingGridView::Rebind() {
  for (auto& [index, cell] : bound_)
    if (cell && bindCell) bindCell(cell.get(), index);
}

void RecyclingGridView::ScrollToItem(int index) {
  RectTransform* content = Content();
  if (!content || count_ == 0) return;
  // An index out of range goes to the nearest item.
  const int row = std::clamp(index, 0, count_ - 1) / ColumnCount();
  const float y = padding.top + static_cast<float>(row) * (cellSize.y + spacing.y);
  // The last rows may not reach the window's top, as scrolling stops where the content ends.
  const float maxY = std::max(0.0f, ContentHeight() - ViewHeight());
  if (scrollRect) scrollRect->StopMovement();
  content->SetAnchoredPosition({content->anchoredPosition().x, std::clamp(y, 0.0f, maxY)});
  // Binds the cells at the new position at once, so CellForItem can find the item right after this
  // call.
  Refresh();
}

GameObject* RecyclingGridView::CellForItem(int index) const {
  auto it = bound_.find(index);
  // Null also for a valid item whose row is outside the bound range.
  return it == bound_.end() ? nullptr : it->second.get();
}

int RecyclingGridView::ItemOfCell(const GameObject* cell) const {
  for (const auto& [index, c] : bound_)
    if (c.get() == cell) return index;
  return -1;
}

}  // namespace platform
