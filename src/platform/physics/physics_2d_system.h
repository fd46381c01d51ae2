// The 2D world of one runtime: Box2D bodies for every object with colliders or a Rigidbody2D,
// stepped in the runtime's fixed steps, plus the trigger bookkeeping that Box2D leaves to us.
//
// Trigger overlaps are found by the system itself (not by Box2D contacts) so that they work
// between any two colliders, with or without rigid bodies: the game drags tools and items by
// their transforms and expects their triggers to fire.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/runtime.h"
#include "platform/physics/physics_2d.h"

namespace platform {

class Collider2D;
class Rigidbody2D;

class Physics2DSystem : public RuntimeSystem {
 public:
  Physics2DSystem();
  ~Physics2DSystem() override;

  // The system of the current runtime, added the first time it is asked for; null when no
  // runtime is running.
  static Physics2DSystem* Get();
  // The same without adding one.
  static Physics2DSystem* Find();

  void FixedStep(Runtime& runtime, float dt) override;
  // One step of the world and its triggers (what FixedStep does).
  void Step(float dt);

  Vector2 gravity() const;
  void SetGravity(Vector2 g);

  // Components report their lifecycle here.
  void AddCollider(Collider2D* c);
  void RemoveCollider(Collider2D* c);
  void ColliderChanged(Collider2D* c);
  // Drops every trace of a collider that is going away (ignored pairs); no callbacks.
  void ForgetCollider(const Collider2D* c);
  void AddRigidbody(Rigidbody2D* rb);
  void RemoveRigidbody(Rigidbody2D* rb);
  void RigidbodyChanged(Rigidbody2D* rb);

  bool IsRegistered(const Collider2D* c) const;
  bool ColliderContains(const Collider2D* c, Vector2 world) const;

  // Body state; false when the rigid body has no body in the world.
  bool GetVelocity(const Rigidbody2D* rb, Vector2& linear, float& angularDeg) const;
  bool SetVelocity(const Rigidbody2D* rb, Vector2 linear, float angularDeg);
  bool ApplyForce(const Rigidbody2D* rb, Vector2 force, bool impulse);
  bool GetPosition(const Rigidbody2D* rb, Vector2& pos) const;

  void SyncTransforms();
  std::vector<Collider2D*> OverlapPointAll(Vector2 world, int layerMask);
  std::vector<Collider2D*> OverlapCircleAll(Vector2 centre, float radius, int layerMask);
  RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask);

  void IgnoreCollision(Collider2D* a, Collider2D* b, bool ignore);
  bool GetIgnoreCollision(const Collider2D* a, const Collider2D* b) const;

  // Pairs of colliders overlapping with a trigger right now (for tests and debugging).
  int triggerPairCount() const;
  int bodyCount() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
