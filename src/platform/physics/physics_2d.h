// Queries against the 2D world. Every query first places static and kinematic bodies at their
// transforms, so it sees objects where the game put them this frame.
//
// "Topmost" (what a press hits): the collider whose transform has the smallest world z (the
// camera looks along +z), and among equal z the one created last.
#pragma once

#include <limits>
#include <vector>

#include "platform/core/math.h"

namespace platform {

class Collider2D;

inline constexpr int kAllLayers = -1;

struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Vector2 point;
  Vector2 normal;
  float distance = 0;
  float fraction = 0;
  explicit operator bool() const { return collider != nullptr; }
};

class Physics2D {
 public:
  static Vector2 gravity();
  static void SetGravity(Vector2 g);

  static Collider2D* OverlapPoint(Vector2 world, int layerMask = kAllLayers);
  // Topmost first.
  static std::vector<Collider2D*> OverlapPointAll(Vector2 world, int layerMask = kAllLayers);
  static Collider2D* OverlapCircle(Vector2 centre, float radius, int layerMask = kAllLayers);
  static std::vector<Collider2D*> OverlapCircleAll(Vector2 centre, float radius,
                                                   int layerMask = kAllLayers);
  // Nearest hit along the ray; a ray that starts inside a collider hits it at distance 0.
  static RaycastHit2D Raycast(Vector2 origin, Vector2 direction,
                              float distance = std::numeric_limits<float>::infinity(),
                              int layerMask = kAllLayers);

  // Contacts and trigger overlaps between the two colliders stop (or start again). An overlap
  // that is ignored while it lasts ends with an exit.
  static void IgnoreCollision(Collider2D* a, Collider2D* b, bool ignore = true);
  static bool GetIgnoreCollision(const Collider2D* a, const Collider2D* b);

  // Places static and kinematic bodies at their transforms now (queries do this themselves).
  static void SyncTransforms();
};

}  // namespace platform
