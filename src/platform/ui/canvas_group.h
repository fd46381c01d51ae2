// Fades and switches a whole branch of UI: alpha multiplies everything drawn below it,
// interactable false makes buttons below unpressable, blocksRaycasts false lets the pointer
// through. Groups multiply down the hierarchy unless one ignores its parents.
#pragma once

#include "platform/core/component.h"
#include "platform/input/pointer_handler_mask.h"

namespace platform {

class GameObject;

class CanvasGroup : public Component, public PointerHandlerMask {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  unsigned HandledPointerEvents() const override { return 0; }

  // What the groups on `go` and above it allow (enabled groups only).
  static float AlphaAt(const GameObject* go);
  static bool InteractableAt(const GameObject* go);
  static bool BlocksRaycastsAt(const GameObject* go);
};

}  // namespace platform
