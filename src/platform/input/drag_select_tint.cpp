/*
 * Keeps at most one object selected per group, tints it and moves it with the pointer. Select and
 * Deselect go through the group, which calls SetSelected on the objects involved; that is where
 * the colour changes and the events are raised. A press selects first, then starts a drag.
 */
#include "platform/input/drag_select_tint.h"

#include "platform/core/game_object.h"
#include "platform/core/input_state.h"
#include "platform/core/transform.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"

namespace platform {

void SelectionGroup::Select(DragSelectTint* item) {
  DragSelectTint* old = selected_.get();
  if (old == item) return;
  // The group is updated before either object is told, so a handler of onDeselected already sees
  // the new selection.
  selected_ = item;
  if (old) old->SetSelected(false);
  if (item) item->SetSelected(true);
}

void DragSelectTint::Awake() {
  if (!group) group = std::make_shared<SelectionGroup>();
}

void DragSelectTint::SetSelected(bool on) {
  // Without this return, a second select would save the tint itself as the colour to restore.
  if (on == selected_) return;
  selected_ = on;
  if (tintWhileSelected) {
    if (auto* sr = GetComponent<SpriteRenderer>()) {
      if (on) {
        restColor_ = sr->color;
        sr->color = selectedColor;
      } else {
        sr->color = restColor_;
      }
    }
  }
  if (on)
    onSelected.Raise();
  else
    onDeselected.Raise();
}

void DragSelectTint::Select() {
  if (!selectable) return;
  if (!group) group = std::make_shared<SelectionGroup>();
  group->Select(this);
}

void DragSelectTint::Deselect() {
  if (group && group->selected() == this)
    group->Clear();
  else
    SetSelected(false);
}

void DragSelectTint::OnDisable() {
  dragging_ = false;
  Deselect();
}

void DragSelectTint::OnDestroy() {
  dragging_ = false;
  Deselect();
}

bool DragSelectTint::PointerWorld(Vector3& out) {
  Camera* cam = Camera::main();
  if (!cam) return false;
  out = cam->ScreenToWorldPoint(Input::mousePosition());
  return true;
}

void DragSelectTint::OnMouseDown() {
  Select();
  Vector3 p;
  if (!draggable || !PointerWorld(p)) return;
  const Vector3 at = transform()->position();
  // Pressing at x 4.8 on an object at x 5 stores 0.2; when the pointer reaches 7, the object goes
  // to 7.2.
  grabOffset_ = {at.x - p.x, at.y - p.y, 0};
  dragging_ = true;
}

void DragSelectTint::OnMouseDrag() {
  Vector3 p;
  if (!dragging_ || !draggable || !PointerWorld(p)) return;
  const float z = transform()->position().z;
  transform()->SetPosition({p.x + grabOffset_.x, p.y + grabOffset_.y, z});
}

void DragSelectTint::OnMouseUp() {
  dragging_ = false;
}

}  // namespace platform
