// The rectangle of a UI object, laid out inside its parent's rectangle. Anchors (0..1 of the
// parent's rectangle) say where the corners hang, the size delta adds to the anchored span, the
// pivot is the point the object turns and scales about, and the anchored position places the
// pivot relative to the anchors' reference point.
//
// The object's Transform stays the single source of the local position: the anchored position
// is written into it, and a position set directly on the Transform (a tween of the local y) is
// read back as a new anchored position. Units are canvas units (reference pixels).
#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/input/pointer_handler_mask.h"

namespace platform {

class RectTransform : public Component, public PointerHandlerMask {
 public:
  enum class Axis { Horizontal = 0, Vertical = 1 };

  bool IsBehaviour() const override { return false; }
  unsigned HandledPointerEvents() const override { return 0; }

  // The object's RectTransform, added when it has none.
  static RectTransform* Of(GameObject* go);

  Vector2 anchorMin() const { return anchorMin_; }
  Vector2 anchorMax() const { return anchorMax_; }
  Vector2 pivot() const { return pivot_; }
  Vector2 sizeDelta() const { return sizeDelta_; }
  Vector2 anchoredPosition() const;
  // Changing anchors or pivot keeps the anchored position and size delta, like the editor's
  // fields do, so the object may move.
  void SetAnchorMin(Vector2 v);
  void SetAnchorMax(Vector2 v);
  void SetAnchors(Vector2 min, Vector2 max);
  void SetPivot(Vector2 v);
  void SetSizeDelta(Vector2 v);
  void SetAnchoredPosition(Vector2 v);
  // Offsets of the lower-left and upper-right corners from their anchors.
  Vector2 offsetMin() const;
  Vector2 offsetMax() const;
  void SetOffsetMin(Vector2 v);
  void SetOffsetMax(Vector2 v);
  // Makes the size along one axis `size`, keeping the anchors.
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Fills the parent: anchors 0..1, no offsets.
  void Stretch();

  // The rectangle in local space, relative to the pivot.
  Rect rect() const;
  // The parent's rectangle in the parent's local space (a root canvas: the canvas size).
  Rect parentRect() const;
  RectTransform* parentRectTransform() const;
  // The corners in world space: bottom-left, top-left, top-right, bottom-right.
  void GetWorldCorners(Vector3 out[4]) const;
  // True when a world point falls inside the rectangle.
  bool ContainsWorldPoint(Vector3 world) const;
  // A screen point (pixels from the bottom-left) in this rectangle's local space, through the
  // canvas above; false when there is no canvas.
  bool ScreenPointToLocalPoint(Vector2 screen, Vector2& local) const;
  bool ContainsScreenPoint(Vector2 screen) const;

  // Writes the anchored position into the Transform (after taking over a direct change of the
  // Transform), and reports size changes; the UI system calls it once a frame, parents first.
  void Sync();

 private:
  Vector2 AnchorReference(const Rect& parent) const;
  void Absorb() const;
  void Apply() const;

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 sizeDelta_{100, 100};
  mutable Vector2 anchoredPosition_;
  // The local position last written, to tell a direct Transform change from our own.
  mutable Vector2 written_;
  mutable bool hasWritten_ = false;
  Vector2 lastSize_{-1, -1};
};

}  // namespace platform
