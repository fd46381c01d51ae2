/*
 * Moves a content rectangle under a view from two sources: the drag handlers make it follow the
 * pointer, and outside a drag LateUpdate runs the fling and pulls it back inside its limits. Both
 * work out a wanted anchored position, correct it with CalculateOffset and pass it to
 * SetContentPosition, which moves the content and raises onValueChanged. During a drag LateUpdate
 * just measures speed, so velocity_ is ready when OnEndDrag hands over to the fling.
 */
#include "platform/ui/scroll_rect.h"

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "platform/input/pointer_event_data.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace platform {

RectTransform* ScrollRect::View() const {
  if (viewport) return viewport.get();
  return RectTransform::Of(gameObject());
}

// `delta` shifts the returned bounds without moving the content, so a caller can test a position
// before taking it. Without content the bounds stay empty.
void ScrollRect::Bounds(Rect& view, Rect& bounds, Vector2 delta) const {
  RectTransform* v = View();
  view = v->rect();
  bounds = {};
  if (!content) return;
  Vector3 corners[4];
  content->GetWorldCorners(corners);
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (auto& w : corners) {
    const Vector3 l = v->transform()->InverseTransformPoint(w);
    x0 = std::min(x0, l.x), x1 = std::max(x1, l.x);
    y0 = std::min(y0, l.y), y1 = std::max(y1, l.y);
  }
  bounds = {x0 + delta.x, y0 + delta.y, x1 - x0, y1 - y0};
}

// With a view of 0..100 and a content of -50..150, a delta of 70 gives 20..220; the low edge has
// come 20 inside the view, so the offset is -20. A locked axis gets 0.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
  Vector2 offset;
  if (movementType == MovementType::Unrestricted || !content) return offset;
  Rect view, b;
  Bounds(view, b, delta);
  float lo[2] = {b.xMin(), b.yMin()}, hi[2] = {b.xMax(), b.yMax()};
  const float vlo[2] = {view.xMin(), view.yMin()}, vhi[2] = {view.xMax(), view.yMax()};
  const Vector2 pivot = content->pivot();
  const float piv[2] = {pivot.x, pivot.y};
  float out[2] = {0, 0};
  for (int a = 0; a < 2; ++a) {
    if ((a == 0 && !horizontal) || (a == 1 && !vertical)) continue;
    // A content smaller than the view is treated as view-sized around its pivot, so it rests
    // at its start edge instead of wandering.
    const float excess = (vhi[a] - vlo[a]) - (hi[a] - lo[a]);
    // For a view 600 high, a content 400 high and pivot y 1, the excess of 200 is added wholly
    // below, so the top edges are what gets aligned.
    if (excess > 0) {
      lo[a] -= excess * piv[a];
      hi[a] += excess * (1 - piv[a]);
    }
    if (a == 0) {
      if (lo[a] > vlo[a])
        out[a] = vlo[a] - lo[a];
      else if (hi[a] < vhi[a])
        out[a] = vhi[a] - hi[a];
    } else {
      if (hi[a] < vhi[a])
        out[a] = vhi[a] - hi[a];
      else if (lo[a] > vlo[a])
        out[a] = vlo[a] - lo[a];
    }
  }
  offset = {out[0], out[1]};
  return offset;
}

Vector2 ScrollRect::LocalPointer(Vector2 screen) const {
  Vector2 local = screen;
  View()->ScreenPointToLocalPoint(screen, local);
  return local;
}

void ScrollRect::SetContentPosition(Vector2 p) {
  if (!content) return;
  const Vector2 cur = content->anchoredPosition();
  if (!horizontal) p.x = cur.x;
  if (!vertical) p.y = cur.y;
  // No event is raised when nothing moves, so a resting content does not notify its listeners
  // every frame.
  if (p == cur) return;
  content->SetAnchoredPosition(p);
  onValueChanged.Raise(normalizedPosition());
}

void ScrollRect::OnBeginDrag(const PointerEventData& e) {
  if (e.button != PointerEventData::InputButton::Left || !content) return;
  velocity_ = {};
  dragging_ = true;
  pointerStart_ = LocalPointer(e.position);
  contentStart_ = content->anchoredPosition();
}

void ScrollRect::OnDrag(const PointerEventData& e) {
  if (!dragging_ || !content) return;
  // Measured from the start of the drag, not from the last event, so clamping loses nothing: a
  // pointer pulled 50 past the end must come back 50 before the content follows.
  const Vector2 pointerDelta = LocalPointer(e.position) - pointerStart_;
  Vector2 pos = contentStart_ + pointerDelta;
  pos += CalculateOffset(pos - content->anchoredPosition());
  SetContentPosition(pos);
}

void ScrollRect::OnEndDrag(const PointerEventData&) {
  dragging_ = false;
}

void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity_ = {};
  hasPrev_ = false;
}

void ScrollRect::LateUpdate() {
  if (!content) return;
  Runtime* rt = Runtime::Current();
  const float dt = rt ? rt->time().unscaledDeltaTime : 0;
  if (dt <= 0) return;
  // Outside a drag the content is always brought back inside its limits (it may have been
  // resized or moved by code).
  if (!dragging_) {
    Vector2 pos = content->anchoredPosition();
    float v[2] = {velocity_.x, velocity_.y};
    float* p[2] = {&pos.x, &pos.y};
    for (int a = 0; a < 2; ++a) {
      if (!inertia) {
        v[a] = 0;
        continue;
      }
      // Raising the rate to the power dt makes the slowdown independent of frame rate: at 0.135, a
      // speed of 1000 is 135 after one second, however many frames that took.
      v[a] *= std::pow(decelerationRate, dt);
      if (std::fabs(v[a]) < 1) v[a] = 0;
      *p[a] += v[a] * dt;
    }
    velocity_ = {v[0], v[1]};
    const Vector2 offset = CalculateOffset(pos - content->anchoredPosition());
    // Hitting an end stops the fling on that axis.
    if (offset.x != 0) velocity_.x = 0;
    if (offset.y != 0) velocity_.y = 0;
    SetContentPosition(pos + offset);
  }
  const Vector2 now = content->anchoredPosition();
  // Blends a share of dt * 10 of the latest speed in, about a sixth at 60 frames per second, which
  // evens out jerky pointer input. Without a previous position there is nothing to measure, as
  // after OnDisable.
  if (dragging_ && inertia && hasPrev_) {
    const Vector2 moved = (now - prevPosition_) / dt;
    velocity_ = Vector2::Lerp(velocity_, moved, dt * 10);
  }
  prevPosition_ = now;
  hasPrev_ = true;
}

Vector2 ScrollRect::normalizedPosition() const {
  Rect view, b;
  Bounds(view, b);
  auto axis = [](float vlo, float vsize, float blo, float bsize) {
    // A content that fits has no scroll range to divide by, so the result is just one end or the
    // other.
    if (bsize <= vsize) return vlo > blo + 0.001f ? 1.0f : 0.0f;
    return (vlo - blo) / (bsize - vsize);
  };
  return {axis(view.xMin(), view.width, b.xMin(), b.width),
          axis(view.yMin(), view.height, b.yMin(), b.height)};
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
  if (!content) return;
  Rect view, b;
  Bounds(view, b);
  Vector2 pos = content->anchoredPosition();
  // Solves normalizedPosition for the content's low edge and moves by the difference. An axis on
  // which the content fits is left alone.
  if (b.width > view.width) pos.x += (view.xMin() - p.x * (b.width - view.width)) - b.xMin();
  if (b.height > view.height) pos.y += (view.yMin() - p.y * (b.height - view.height)) - b.yMin();
  velocity_ = {};
  SetContentPosition(pos);
}

void ScrollRect::SetHorizontalNormalizedPosition(float v) {
  SetNormalizedPosition({v, normalizedPosition().y});
}

void ScrollRect::SetVerticalNormalizedPosition(float v) {
  SetNormalizedPosition({normalizedPosition().x, v});
}

}  // namespace platform
