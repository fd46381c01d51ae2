/*
 * Arranges child rectangles in a grid of equal cells and can size the container to match. Both
 * components register with the UI system while enabled, and each Apply first records its settings
 * so that FieldsChanged can tell whether another pass is due. CellCounts works from the current
 * rectangle and serves both Apply, which places the children, and PreferredSize, which the fitter
 * turns into a size.
 */
#include "platform/ui/grid_layout_group.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"

namespace platform {

namespace {

// Child order decides the cell index. The test is activeSelf, so children still count when only an
// ancestor is switched off; those without a RectTransform take no cell.
std::vector<RectTransform*> LayoutChildren(const Transform* t) {
  std::vector<RectTransform*> out;
  for (Transform* c : t->children()) {
    if (!c->gameObject()->activeSelf()) continue;
    if (auto* rt = c->gameObject()->GetComponent<RectTransform>()) out.push_back(rt);
  }
  return out;
}

// Rounds up for non-negative a: 7 items in rows of 3 need (7 + 2) / 3 = 3 rows.
int CeilDiv(int a, int b) {
  return b <= 0 ? 0 : (a + b - 1) / b;
}

}  // namespace

void GridLayoutGroup::Awake() {
  RectTransform::Of(gameObject());
}

void GridLayoutGroup::OnEnable() {
  if (Runtime* rt = Runtime::Current()) UISystem::Install(*rt)->RegisterLayoutGroup(this);
}

void GridLayoutGroup::OnDisable() {
  if (UISystem* ui = UISystem::current()) ui->UnregisterLayoutGroup(this);
}

void GridLayoutGroup::OnDestroy() {
  if (UISystem* ui = UISystem::current()) ui->UnregisterLayoutGroup(this);
}

// A setting that affects the layout has to be copied here, or changing it would go unnoticed.
// applied_ starts with startCorner -1, which no Corner casts to, so FieldsChanged is true until
// the first Apply.
GridLayoutGroup::FieldValues GridLayoutGroup::Fields() const {
  FieldValues v;
  v.padding[0] = padding.left, v.padding[1] = padding.right;
  v.padding[2] = padding.top, v.padding[3] = padding.bottom;
  v.cellSize = cellSize;
  v.spacing = spacing;
  v.startCorner = static_cast<int>(startCorner);
  v.startAxis = static_cast<int>(startAxis);
  v.childAlignment = static_cast<int>(childAlignment);
  v.constraint = static_cast<int>(constraint);
  v.constraintCount = constraintCount;
  return v;
}

void GridLayoutGroup::CellCounts(int n, int& columns, int& rows) const {
  const Rect r = RectTransform::Of(gameObject())->rect();
  const int fixed = std::max(1, constraintCount);
  if (constraint == Constraint::FixedColumnCount) {
    columns = fixed;
    rows = std::max(1, CeilDiv(n, columns));
    return;
  }
  if (constraint == Constraint::FixedRowCount) {
    rows = fixed;
    columns = std::max(1, CeilDiv(n, rows));
    return;
  }
  // As many cells as fit inside the padding, at least one.
  const float w = r.width - padding.left - padding.right + spacing.x;
  const float h = r.height - padding.top - padding.bottom + spacing.y;
  // One spacing was added to the space because n cells have n - 1 gaps: width 430 with cells of
  // 100 and spacing 10 gives 440 / 110 = 4. The 0.001 keeps a quotient just under a whole number
  // from losing a cell.
  const int fitX =
      cellSize.x + spacing.x > 0
          ? std::max(1, static_cast<int>(std::floor(w / (cellSize.x + spacing.x) + 0.001f)))
          : 1;
  const int fitY =
      cellSize.y + spacing.y > 0
          ? std::max(1, static_cast<int>(std::floor(h / (cellSize.y + spacing.y) + 0.001f)))
          : 1;
  if (startAxis == Axis::Horizontal) {
    columns = fitX;
    rows = std::max(1, CeilDiv(n, columns));
  } else {
    rows = fitY;
    columns = std::max(1, CeilDiv(n, rows));
  }
}

Vector2 GridLayoutGroup::PreferredSize() const {
  const int n = static_cast<int>(LayoutChildren(transform()).size());
  int cols = 1, rows = 1;
  CellCounts(n, cols, rows);
  // A first row or column that is not filled shrinks to the items present: 2 children with 4
  // columns available ask for 2. An empty grid skips this and keeps the counts from CellCounts.
  if (n > 0 && startAxis == Axis::Horizontal) cols = std::min(cols, n);
  if (n > 0 && startAxis == Axis::Vertical) rows = std::min(rows, n);
  const auto f = [](int v) { return static_cast<float>(v); };
  return {
      padding.left + padding.right + f(cols) * cellSize.x + f(std::max(0, cols - 1)) * spacing.x,
      padding.top + padding.bottom + f(rows) * cellSize.y + f(std::max(0, rows - 1)) * spacing.y};
}

void GridLayoutGroup::Apply() {
  applied_ = Fields();
  RectTransform* self = RectTransform::Of(gameObject());
  const auto children = LayoutChildren(transform());
  const int n = static_cast<int>(children.size());
  if (n == 0) return;
  int cols = 1, rows = 1;
  CellCounts(n, cols, rows);
  // Cells actually used along each axis.
  const int usedX = startAxis == Axis::Horizontal ? std::min(cols, n) : CeilDiv(n, rows);
  const int usedY = startAxis == Axis::Horizontal ? CeilDiv(n, cols) : std::min(rows, n);
  const Rect r = self->rect();
  const auto f = [](int v) { return static_cast<float>(v); };
  const float needX = f(usedX) * cellSize.x + f(usedX - 1) * spacing.x;
  const float needY = f(usedY) * cellSize.y + f(usedY - 1) * spacing.y;
  // Reads the alignment as row * 3 + column: value 5 gives 2 * 0.5 = 1 (right) and 1 * 0.5 = 0.5
  // (middle).
  const float alignX = f(static_cast<int>(childAlignment) % 3) * 0.5f;
  const float alignY = f(static_cast<int>(childAlignment) / 3) * 0.5f;  // 0 = top
  const float startX = padding.left + (r.width - padding.left - padding.right - needX) * alignX;
  const float startY = padding.top + (r.height - padding.top - padding.bottom - needY) * alignY;
  const bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
  const bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;

  for (int i = 0; i < n; ++i) {
    int x, y;
    if (startAxis == Axis::Horizontal) {
      x = i % usedX;
      y = i / usedX;
    } else {
      x = i / usedY;
      y = i % usedY;
    }
    if (fromRight) x = usedX - 1 - x;
    if (fromBottom) y = usedY - 1 - y;
    RectTransform* c = children[static_cast<size_t>(i)];
    // Hung from the parent's top-left corner; the position places the child's pivot.
    c->SetAnchors({0, 1}, {0, 1});
    // Both anchors sit on one point, so the anchored span is zero and the size delta is the whole
    // size.
    c->SetSizeDelta(cellSize);
    const Vector2 pv = c->pivot();
    // Local y points up while rows count down, hence the negation. With cells of 100, spacing 10,
    // a centred pivot and a zero start, column 1 of row 1 lands at (160, -160).
    c->SetAnchoredPosition({startX + f(x) * (cellSize.x + spacing.x) + cellSize.x * pv.x,
                            -(startY + f(y) * (cellSize.y + spacing.y)) - cellSize.y * (1 - pv.y)});
  }
}

void ContentSizeFitter::OnEnable() {
  if (Runtime* rt = Runtime::Current()) UISystem::Install(*rt)->RegisterLayoutGroup(this);
}

void ContentSizeFitter::OnDisable() {
  if (UISystem* ui = UISystem::current()) ui->UnregisterLayoutGroup(this);
}

void ContentSizeFitter::OnDestroy() {
  if (UISystem* ui = UISystem::current()) ui->UnregisterLayoutGroup(this);
}

void ContentSizeFitter::Apply() {
  appliedHorizontal_ = horizontalFit;
  appliedVertical_ = verticalFit;
  auto* grid = GetComponent<GridLayoutGroup>();
  if (!grid) return;
  RectTransform* rt = RectTransform::Of(gameObject());
  // Measured before either axis is written, so the height matches the width the grid had on entry.
  const Vector2 size = grid->PreferredSize();
  if (horizontalFit == FitMode::PreferredSize)
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, size.x);
  if (verticalFit == FitMode::PreferredSize)
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, size.y);
}

}  // namespace platform
