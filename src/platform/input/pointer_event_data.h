// What a UI pointer handler is told about the press it takes part in. Positions are in screen
// pixels from the bottom-left, like the core's InputState.
#pragma once

#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace platform {

struct PointerEventData {
  enum class InputButton { Left = 0, Right = 1, Middle = 2 };

  Vector2 position;       // where the pointer is now
  Vector2 delta;          // movement since the previous frame
  Vector2 pressPosition;  // where the press began
  InputButton button = InputButton::Left;
  // The object under the pointer (the topmost raycast target), or empty.
  Ref<GameObject> pointerEnter;
  // The object the press went down on (raycast hit) and the one that took the press.
  Ref<GameObject> rawPointerPress;
  Ref<GameObject> pointerPress;
  // The object that receives the drag events of this press.
  Ref<GameObject> pointerDrag;
  bool dragging = false;
  // A press stops being a click once a drag handler has taken it over.
  bool eligibleForClick = false;
  int clickCount = 0;
  float clickTime = 0;  // real time of the last click

  bool IsPointerMoving() const { return delta.sqrMagnitude() > 0; }
};

}  // namespace platform
