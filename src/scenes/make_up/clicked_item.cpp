#include "scenes/make_up/clicked_item.h"

#include "app/global_value.h"
#include "platform/core/transform.h"
#include "platform/input/drag_select_tint.h"
#include "platform/tween/tween.h"
#include "scenes/make_up/make_up_controller.h"

namespace salon {

void ClickedItem::Update() {
  ResizeBar = platform::GameObject::Find("ResizeBar");
  point = platform::GameObject::Find("Point");
}

void ClickedItem::OnMouseDown() {
  Touched();
}

void ClickedItem::OnMouseDrag() {
  Touched();
}

void ClickedItem::Touched() {
  auto* drag = GetComponent<platform::DragSelectTint>();
  // An accessory worn since an earlier visit joins this visit's selection, so that only one is
  // ever tinted.
  if (drag && MakeUpController::instance) drag->group = MakeUpController::instance->selection;
  if (drag) drag->Select();
  MakeUpController::ClickedItems = gameObject();
  if (!ResizeBar || !point) return;
  const bool selected = !drag || drag->isSelected();
  if (!selected || !GlobalValue::move) return;
  platform::Transform* bar = ResizeBar->transform();
  const float to = point->transform()->localPosition().x;
  // One slide at a time: a drag asks again every frame.
  if (bar->localPosition().x == to) return;
  platform::Tween::Kill(bar);
  platform::Tween::LocalMoveX(bar, to, kBarInSeconds);
}

}  // namespace salon
