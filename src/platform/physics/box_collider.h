// A 3D box for pointer ray casts (the card game taps cards through a perspective camera). There
// is no 3D physics: a ray is tested against each enabled box on an active object.
#pragma once

#include <limits>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/render/camera.h"

namespace platform {

class BoxCollider : public Component {
 public:
  Vector3 center;  // in the object's local space
  Vector3 size{1, 1, 1};
};

struct RaycastHit {
  BoxCollider* collider = nullptr;
  Vector3 point;
  Vector3 normal;
  float distance = 0;
  Transform* transform() const;
};

class Physics {
 public:
  // Nearest box hit by the ray from `origin` along `direction` within `maxDistance`. A ray that
  // starts inside a box hits it at distance 0.
  static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit,
                      float maxDistance = std::numeric_limits<float>::infinity(),
                      int layerMask = -1);
  // The same along a ray, e.g. Camera::ScreenPointToRay of the pointer.
  static bool Raycast(const Ray& ray, RaycastHit& hit,
                      float maxDistance = std::numeric_limits<float>::infinity(),
                      int layerMask = -1) {
    return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask);
  }
};

}  // namespace platform
