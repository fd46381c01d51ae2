/*
 * Converts a screen point to world space, drops its depth and asks 2D physics for a collider
 * there; Install hands the event system a callback that keeps its own copy of the layer mask.
 */
#include "platform/input/collider_picker.h"

#include "platform/core/game_object.h"
#include "platform/input/event_system.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/camera.h"

namespace platform {

GameObject* ColliderPicker::Pick(Vector2 screen, int layerMask) {
  Camera* cam = Camera::main();
  if (!cam) return nullptr;
  const Vector3 w = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
  Collider2D* hit = Physics2D::OverlapPoint({w.x, w.y}, layerMask);
  return hit ? hit->gameObject() : nullptr;
}

void ColliderPicker::Install(EventSystem& events, int layerMask) {
  events.colliderPicker = [layerMask](Vector2 screen) { return Pick(screen, layerMask); };
}

}  // namespace platform
