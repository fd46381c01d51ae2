/*
 * Holds a rigid body's settings and passes changes on to the physics system. Setters store the
 * value first and then report it, while getters prefer the live body and fall back to the stored
 * value when the system has none. Only OnEnable uses Get, which may add the system; everything
 * else uses Find, so reading, changing or destroying a body never creates one.
 */
#include "platform/physics/rigidbody_2d.h"

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/physics/physics_2d_system.h"

namespace platform {

namespace {
void Changed(Rigidbody2D* rb) {
  if (auto* s = Physics2DSystem::Find()) s->RigidbodyChanged(rb);
}
}  // namespace

Rigidbody2D::~Rigidbody2D() {
  if (auto* s = Physics2DSystem::Find()) s->RemoveRigidbody(this);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D t) {
  if (bodyType_ == t) return;
  bodyType_ = t;
  // A type that does not move on its own loses its linear velocity, before the system is told of
  // the new type.
  if (t != RigidbodyType2D::Dynamic && t != RigidbodyType2D::Kinematic) SetVelocity({});
  Changed(this);
}

void Rigidbody2D::SetGravityScale(float g) {
  gravityScale_ = g;
  Changed(this);
}

void Rigidbody2D::SetMass(float m) {
  // Written as !(m > 0) so that NaN is refused along with zero and negatives; AddForce divides by
  // mass_.
  if (!(m > 0) || !std::isfinite(m)) return;
  mass_ = m;
  Changed(this);
}

void Rigidbody2D::SetFreezeRotation(bool on) {
  freezeRotation_ = on;
  Changed(this);
}

Vector2 Rigidbody2D::velocity() const {
  Vector2 v;
  float w;
  if (auto* s = Physics2DSystem::Find(); s && s->GetVelocity(this, v, w)) return v;
  return velocity_;
}

void Rigidbody2D::SetVelocity(Vector2 v) {
  velocity_ = v;
  // The system takes both velocities together, so the current spin is read back and passed along
  // unchanged.
  if (auto* s = Physics2DSystem::Find()) s->SetVelocity(this, v, angularVelocity());
}

float Rigidbody2D::angularVelocity() const {
  Vector2 v;
  float w;
  if (auto* s = Physics2DSystem::Find(); s && s->GetVelocity(this, v, w)) return w;
  return angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  angularVelocity_ = degreesPerSecond;
  if (auto* s = Physics2DSystem::Find()) s->SetVelocity(this, velocity(), degreesPerSecond);
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
  if (!std::isfinite(force.x) || !std::isfinite(force.y)) return;
  // Without a body, an impulse of (4, 0) on a mass of 2 adds (2, 0) to the stored velocity; a
  // plain force is dropped, as it only acts over a step.
  auto* s = Physics2DSystem::Find();
  if (s && s->ApplyForce(this, force, mode == ForceMode2D::Impulse)) return;
  // Not in the world (disabled): an impulse still counts once the body comes back.
  if (mode == ForceMode2D::Impulse && bodyType_ == RigidbodyType2D::Dynamic)
    velocity_ += force / mass_;
}

Vector2 Rigidbody2D::position() const {
  Vector2 p;
  if (auto* s = Physics2DSystem::Find(); s && s->GetPosition(this, p)) return p;
  return transform() ? transform()->position().xy() : Vector2{};
}

void Rigidbody2D::OnEnable() {
  if (auto* s = Physics2DSystem::Get()) s->AddRigidbody(this);
}

void Rigidbody2D::OnDisable() {
  if (auto* s = Physics2DSystem::Find()) s->RemoveRigidbody(this);
}

}  // namespace platform
