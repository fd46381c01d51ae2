/*
 * Computes a UI rectangle from its parent's and keeps the anchored position in step with the
 * Transform. Sizes are not cached: rect() climbs through the parents until a root canvas supplies
 * the size or no parent rectangle is left. Setters that can move the object run Absorb, change the
 * field, then Apply, so a position written directly on the Transform is taken over before a new
 * one is stored. Sync repeats that pair, which is how a parent's resize moves its children.
 */
#include "platform/ui/rect_transform.h"

#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "platform/ui/canvas.h"

namespace platform {

namespace {

// Setters report only real changes: layout groups set the same values on every pass, and an
// idle interface must not look changed.
template <class T>
void Assign(T& field, T value) {
  if (field == value) return;
  field = value;
  Runtime::NoteLayoutChange();
}

}  // namespace

RectTransform* RectTransform::Of(GameObject* go) {
  if (!go) return nullptr;
  if (auto* rt = go->GetComponent<RectTransform>()) return rt;
  return go->AddComponent<RectTransform>();
}

RectTransform* RectTransform::parentRectTransform() const {
  Transform* p = transform()->parent();
  return p ? p->gameObject()->GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::parentRect() const {
  if (RectTransform* p = parentRectTransform()) return p->rect();
  return {};
}

Rect RectTransform::rect() const {
  Vector2 size;
  const Canvas* canvas = gameObject()->GetComponent<Canvas>();
  if (canvas && canvas->isRootCanvas()) {
    size = canvas->size();
  } else {
    const Rect p = parentRect();
    // A parent 1000 wide with anchors 0.25 to 0.75 and a size delta of 20 gives 500 + 20 = 520.
    // Without a parent rectangle the size delta alone remains.
    size = {p.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
            p.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
  }
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchorReference(const Rect& p) const {
  const Vector2 lo{p.x + anchorMin_.x * p.width, p.y + anchorMin_.y * p.height};
  const Vector2 hi{p.x + anchorMax_.x * p.width, p.y + anchorMax_.y * p.height};
  return {lo.x + (hi.x - lo.x) * pivot_.x, lo.y + (hi.y - lo.y) * pivot_.y};
}

// A local position that differs from what we last wrote was set on the Transform directly:
// that becomes the anchored position.
void RectTransform::Absorb() const {
  const Vector3 lp = transform()->localPosition();
  if (hasWritten_ && lp.x == written_.x && lp.y == written_.y) return;
  transform()->WatchForLayout();
  // Setters must absorb before they assign, because this subtraction needs the anchors and pivot
  // that were in force when the Transform was moved.
  anchoredPosition_ = Vector2{lp.x, lp.y} - AnchorReference(parentRect());
  written_ = {lp.x, lp.y};
  hasWritten_ = true;
}

void RectTransform::Apply() const {
  const Vector2 want = AnchorReference(parentRect()) + anchoredPosition_;
  const Vector3 lp = transform()->localPosition();
  transform()->WatchForLayout();
  if (lp.x != want.x || lp.y != want.y) transform()->SetLocalPosition({want.x, want.y, lp.z});
  written_ = want;
  hasWritten_ = true;
}

Vector2 RectTransform::anchoredPosition() const {
  Absorb();
  return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
  Absorb();
  Assign(anchoredPosition_, v);
  Apply();
}

void RectTransform::SetAnchorMin(Vector2 v) {
  Absorb();
  Assign(anchorMin_, v);
  Apply();
}

void RectTransform::SetAnchorMax(Vector2 v) {
  Absorb();
  Assign(anchorMax_, v);
  Apply();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  Absorb();
  Assign(anchorMin_, min);
  Assign(anchorMax_, max);
  Apply();
}

void RectTransform::SetPivot(Vector2 v) {
  Absorb();
  Assign(pivot_, v);
  Apply();
}

void RectTransform::SetSizeDelta(Vector2 v) {
  // Needs no Apply: the local position depends on the anchors, the pivot and the parent's
  // rectangle, not on this size.
  Assign(sizeDelta_, v);
}

Vector2 RectTransform::offsetMin() const {
  const Vector2 ap = anchoredPosition();
  return {ap.x - sizeDelta_.x * pivot_.x, ap.y - sizeDelta_.y * pivot_.y};
}

Vector2 RectTransform::offsetMax() const {
  const Vector2 ap = anchoredPosition();
  return {ap.x + sizeDelta_.x * (1 - pivot_.x), ap.y + sizeDelta_.y * (1 - pivot_.y)};
}

// The corner offsets follow from position and size delta: offsetMin = ap - sd * pivot,
// offsetMax = ap + sd * (1 - pivot).
void RectTransform::SetOffsetMin(Vector2 v) {
  // The opposite corner is read before the size changes. With position 10, size 100 and pivot 0.5
  // the corners are -40 and 60; setting the lower one to -20 gives size 80 and position 20, so the
  // upper stays at 60.
  const Vector2 hi = offsetMax();
  Assign(sizeDelta_, hi - v);
  SetAnchoredPosition({v.x + sizeDelta_.x * pivot_.x, v.y + sizeDelta_.y * pivot_.y});
}

void RectTransform::SetOffsetMax(Vector2 v) {
  const Vector2 lo = offsetMin();
  Assign(sizeDelta_, v - lo);
  SetAnchoredPosition({lo.x + sizeDelta_.x * pivot_.x, lo.y + sizeDelta_.y * pivot_.y});
}

// Subtracts the span the anchors already give: size 300 with anchors 0 to 1 in a parent 1000 wide
// stores -700.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const Rect p = parentRect();
  if (axis == Axis::Horizontal)
    Assign(sizeDelta_.x, size - p.width * (anchorMax_.x - anchorMin_.x));
  else
    Assign(sizeDelta_.y, size - p.height * (anchorMax_.y - anchorMin_.y));
}

// The pivot is left alone: the anchor reference moves with it, so a zero position fills the parent
// for any pivot.
void RectTransform::Stretch() {
  Absorb();
  Assign(anchorMin_, Vector2{0, 0});
  Assign(anchorMax_, Vector2{1, 1});
  Assign(sizeDelta_, Vector2{0, 0});
  Assign(anchoredPosition_, Vector2{0, 0});
  Apply();
}

void RectTransform::GetWorldCorners(Vector3 out[4]) const {
  // The root canvas follows the screen; place it before reading world values through it.
  if (auto* c = gameObject()->GetComponentInParent<Canvas>()) c->rootCanvas()->DriveRootTransform();
  const Rect r = rect();
  const Transform* t = transform();
  out[0] = t->TransformPoint({r.xMin(), r.yMin(), 0});
  out[1] = t->TransformPoint({r.xMin(), r.yMax(), 0});
  out[2] = t->TransformPoint({r.xMax(), r.yMax(), 0});
  out[3] = t->TransformPoint({r.xMax(), r.yMin(), 0});
}

bool RectTransform::ContainsWorldPoint(Vector3 world) const {
  // Testing in local space takes rotation and scale into account; points on the edges count as
  // inside.
  const Vector3 local = transform()->InverseTransformPoint(world);
  const Rect r = rect();
  return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

bool RectTransform::ScreenPointToLocalPoint(Vector2 screen, Vector2& local) const {
  const Canvas* canvas = gameObject()->GetComponentInParent<Canvas>();
  if (!canvas) return false;
  const Vector3 l = transform()->InverseTransformPoint(canvas->ScreenToWorldPoint(screen));
  local = {l.x, l.y};
  return true;
}

bool RectTransform::ContainsScreenPoint(Vector2 screen) const {
  Vector2 local;
  if (!ScreenPointToLocalPoint(screen, local)) return false;
  const Rect r = rect();
  return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

void RectTransform::Sync() {
  // Absorb has to come first, or Apply would overwrite a position set directly on the Transform.
  Absorb();
  Apply();
  const Rect r = rect();
  const Vector2 size{r.width, r.height};
  // The starting size of -1 marks the first Sync, which records the size without notifying any
  // component.
  if (lastSize_.x >= 0 && !(size == lastSize_)) {
    lastSize_ = size;
    // Indexing with a re-read size tolerates a callback that adds components, where an iterator
    // could go stale. lastSize_ is already updated, so a nested Sync does not report the same size
    // again.
    for (size_t i = 0; i < gameObject()->components().size(); ++i) {
      Component* c = gameObject()->components()[i].get();
      if (c->IsBehaviour() && c->isActiveAndEnabled()) c->OnRectTransformDimensionsChange();
    }
    return;
  }
  lastSize_ = size;
}

}  // namespace platform
