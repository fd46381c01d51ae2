// A body moved by the 2D physics system. Objects with colliders but no Rigidbody2D are static:
// they are placed at their transform before every step.
#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace platform {

enum class RigidbodyType2D {
  Dynamic,    // falls, is pushed, and writes its pose back to the transform
  Kinematic,  // follows its transform, pushes dynamic bodies, is never pushed
  Static,     // follows its transform, never moves on its own
};

enum class ForceMode2D {
  Force,    // applied over one step (newtons)
  Impulse,  // an instant change of momentum
};

class Rigidbody2D : public Component {
 public:
  ~Rigidbody2D() override;
  RigidbodyType2D bodyType() const { return bodyType_; }
  void SetBodyType(RigidbodyType2D t);
  bool isKinematic() const { return bodyType_ == RigidbodyType2D::Kinematic; }

  float gravityScale() const { return gravityScale_; }
  void SetGravityScale(float g);
  // Mass of the whole body; the colliders' shapes only place the centre of mass.
  float mass() const { return mass_; }
  void SetMass(float m);
  bool freezeRotation() const { return freezeRotation_; }
  void SetFreezeRotation(bool on);

  Vector2 velocity() const;
  void SetVelocity(Vector2 v);
  // Degrees per second, counter-clockwise positive.
  float angularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);

  void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
  // World position of the body as the physics system has it.
  Vector2 position() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Physics2DSystem;
  RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
  float gravityScale_ = 1;
  float mass_ = 1;
  bool freezeRotation_ = false;
  // Kept while the body does not exist (disabled, or before the first step).
  Vector2 velocity_;
  float angularVelocity_ = 0;
};

}  // namespace platform
