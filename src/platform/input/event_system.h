// Routes the pointer (mouse or first touch) each frame: UI first (the topmost raycast target
// under the pointer gets the press, release, click and drag events), then 2D colliders
// (OnMouseDown / OnMouseDrag / OnMouseUp / OnMouseUpAsButton on the components of the object
// whose collider is under the pointer), then nothing. A press keeps its receiver until release:
// a drag started on a collider keeps delivering to it wherever the pointer goes.
#pragma once

#include <functional>
#include <memory>

#include "platform/core/runtime.h"
#include "platform/input/pointer_event_data.h"

namespace platform {

class EventSystem : public RuntimeSystem {
 public:
  // Both take the pointer in screen pixels from the bottom-left and return the object hit, or
  // null. The UI module sets the first, the host sets the second from its camera and physics.
  using Picker = std::function<GameObject*(Vector2 screenPixels)>;
  Picker uiRaycaster;
  Picker colliderPicker;

  // Movement in pixels before a press on a drag handler becomes a drag.
  float pixelDragThreshold = 10;

  // The event system of a runtime, added on first use (with the camera-and-physics collider
  // picker); a Canvas adds it too.
  static EventSystem* Install(Runtime& runtime);
  static EventSystem* current();

  // True while the pointer is over a UI raycast target (game code ignores touches there).
  bool IsPointerOverGameObject() const { return pointerOverUI_; }
  // The object under the pointer this frame, if any.
  GameObject* currentUIObject() const { return pointer_.pointerEnter.get(); }
  // True between a press that the UI took and its release.
  bool uiHasPress() const { return uiPress_; }
  // True from a press the UI took until the frame after its release, so game code running later
  // in the same frame still sees it, even for a tap that went down and up between two frames.
  bool pressTakenByUI() const { return pressTakenByUI_; }
  GameObject* colliderPress() const { return colliderPress_.get(); }
  const PointerEventData& pointer() const { return pointer_; }

  void PollInput(Runtime& runtime) override;

  // The nearest object from `go` up to the root with a component taking one of `mask`.
  static GameObject* FindHandler(GameObject* go, unsigned mask);

 private:
  void Press(Runtime& rt, Vector2 pos);
  void Move(Runtime& rt, Vector2 pos, bool held);
  void Release(Runtime& rt, Vector2 pos);
  // Ends the press in progress without a click, a release or a drag end on its receivers.
  void Withdraw();
  GameObject* RaycastUI(Vector2 pos) const { return uiRaycaster ? uiRaycaster(pos) : nullptr; }

  PointerEventData pointer_;
  bool uiPress_ = false;
  bool pressTakenByUI_ = false;
  bool pointerOverUI_ = false;
  Ref<GameObject> colliderPress_;
  Vector2 lastPosition_;
  bool hasLastPosition_ = false;
};

}  // namespace platform
