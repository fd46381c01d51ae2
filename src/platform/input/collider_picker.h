// The usual way to find the collider under the pointer: through the main camera into the 2D
// physics world, topmost collider first. The host installs it on its event system:
//
//   ColliderPicker::Install(*EventSystem::Install(runtime));
#pragma once

#include "platform/core/math.h"
#include "platform/physics/physics_2d.h"

namespace platform {

class EventSystem;
class GameObject;

class ColliderPicker {
 public:
  static void Install(EventSystem& events, int layerMask = kAllLayers);
  // The object whose collider is under a screen point (pixels from the bottom-left), or null
  // when there is no main camera or no collider there.
  static GameObject* Pick(Vector2 screen, int layerMask = kAllLayers);
};

}  // namespace platform
