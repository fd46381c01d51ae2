// A scroll view: dragging moves the content inside the viewport, releasing flings it on with
// decelerating speed, and the content is kept so that it always covers the viewport (a content
// smaller than the viewport stays at its start).
#pragma once

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/input/pointer_handler_mask.h"

namespace platform {

class RectTransform;

class ScrollRect : public Component, public PointerHandlerMask {
 public:
  enum class MovementType { Unrestricted, Clamped };

  Ref<RectTransform> content;
  // The visible window; this object's rectangle when empty.
  Ref<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Clamped;
  bool inertia = true;
  // Fraction of the speed left after one second of fling.
  float decelerationRate = 0.135f;
  // Raised with the normalized position whenever the content moved.
  Event<Vector2> onValueChanged;

  unsigned HandledPointerEvents() const override { return kDragEvents; }

  // Canvas units per second.
  Vector2 velocity() const { return velocity_; }
  void SetVelocity(Vector2 v) { velocity_ = v; }
  void StopMovement() { velocity_ = {}; }
  bool isDragging() const { return dragging_; }

  // 0 = left / bottom end, 1 = right / top end.
  Vector2 normalizedPosition() const;
  void SetNormalizedPosition(Vector2 p);
  float horizontalNormalizedPosition() const { return normalizedPosition().x; }
  float verticalNormalizedPosition() const { return normalizedPosition().y; }
  void SetHorizontalNormalizedPosition(float v);
  void SetVerticalNormalizedPosition(float v);

  void OnBeginDrag(const PointerEventData& e) override;
  void OnDrag(const PointerEventData& e) override;
  void OnEndDrag(const PointerEventData& e) override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  RectTransform* View() const;
  // Content and view bounds in the view's local space.
  void Bounds(Rect& view, Rect& contentBounds, Vector2 delta = {}) const;
  // How far the content must move to be back inside the limits after moving by `delta`.
  Vector2 CalculateOffset(Vector2 delta) const;
  Vector2 LocalPointer(Vector2 screen) const;
  void SetContentPosition(Vector2 p);

  Vector2 velocity_;
  bool dragging_ = false;
  Vector2 pointerStart_;
  Vector2 contentStart_;
  Vector2 prevPosition_;
  bool hasPrev_ = false;
};

}  // namespace platform
