// Select, drag and tint-while-selected for a world object with a 2D collider: pressing it
// selects it (one object per selection group at a time), moving the finger drags it with the
// grabbed point staying under the finger, and while it is selected its sprite is drawn in the
// selection tint. The group is shared by the objects that take turns being selected; each object
// without one is a group of its own.
#pragma once

#include <memory>

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace platform {

class DragSelectTint;

class SelectionGroup {
 public:
  DragSelectTint* selected() const { return selected_.get(); }
  // Selects `item` (null: nothing), deselecting the one selected before.
  void Select(DragSelectTint* item);
  void Clear() { Select(nullptr); }

 private:
  Ref<DragSelectTint> selected_;
};

class DragSelectTint : public Component {
 public:
  std::shared_ptr<SelectionGroup> group;
  bool selectable = true;
  bool draggable = true;
  bool tintWhileSelected = true;
  // The sprite's colour while selected (the colour it had comes back on deselection).
  Color selectedColor{1.0f, 0.82f, 0.9f, 1.0f};
  Event<> onSelected;
  Event<> onDeselected;

  bool isSelected() const { return selected_; }
  bool isDragging() const { return dragging_; }
  void Select();
  void Deselect();

  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnMouseDown() override;
  void OnMouseDrag() override;
  void OnMouseUp() override;

 private:
  friend class SelectionGroup;
  void SetSelected(bool on);
  // The pointer in world units on the main camera's plane; false without a camera.
  static bool PointerWorld(Vector3& out);

  bool selected_ = false;
  bool dragging_ = false;
  Vector3 grabOffset_;
  Color restColor_ = Color::white();
};

}  // namespace platform
