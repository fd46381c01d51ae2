// Lays the active children out in a grid of equal cells, row by row (or column by column), from
// a start corner, inside the padding. The UI system applies it once a frame before drawing and
// before the pointer is routed; Apply() does it at once.
#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/input/pointer_handler_mask.h"
#include "platform/ui/text.h"

namespace platform {

struct RectOffset {
  float left = 0, right = 0, top = 0, bottom = 0;
};

class GridLayoutGroup : public Component, public PointerHandlerMask {
 public:
  enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
  enum class Axis { Horizontal, Vertical };
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  RectOffset padding;
  Vector2 cellSize{100, 100};
  Vector2 spacing;
  Corner startCorner = Corner::UpperLeft;
  Axis startAxis = Axis::Horizontal;
  // Where the block of cells sits when it is smaller than the space inside the padding.
  TextAnchor childAlignment = TextAnchor::UpperLeft;
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  unsigned HandledPointerEvents() const override { return 0; }

  // Columns and rows used for `n` cells at the current width and height.
  void CellCounts(int n, int& columns, int& rows) const;
  // The size the grid needs for its active children (padding included).
  Vector2 PreferredSize() const;
  void Apply();
  // True when a field was changed since the last Apply (they are plain fields, so the UI
  // system asks before it skips a layout pass).
  bool FieldsChanged() const { return !(Fields() == applied_); }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  struct FieldValues {
    float padding[4] = {};
    Vector2 cellSize, spacing;
    int startCorner = -1, startAxis = 0, childAlignment = 0, constraint = 0, constraintCount = 0;
    bool operator==(const FieldValues&) const = default;
  };
  FieldValues Fields() const;
  FieldValues applied_;
};

// Sizes its object to the preferred size of its layout group along the chosen axes (the
// content of a scroll view that grows with its items).
class ContentSizeFitter : public Component, public PointerHandlerMask {
 public:
  enum class FitMode { Unconstrained, PreferredSize };
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  unsigned HandledPointerEvents() const override { return 0; }
  void Apply();
  bool FieldsChanged() const {
    return horizontalFit != appliedHorizontal_ || verticalFit != appliedVertical_;
  }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  FitMode appliedHorizontal_ = FitMode::Unconstrained;
  FitMode appliedVertical_ = FitMode::Unconstrained;
};

// Clips everything below it to its rectangle, for drawing and for the pointer.
class RectMask2D : public Component, public PointerHandlerMask {
 public:
  unsigned HandledPointerEvents() const override { return 0; }
};

}  // namespace platform
