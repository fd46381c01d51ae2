#include "hair/floating_bubble.h"

#include <algorithm>

#include "hair/simple_pool.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/sprite_renderer.h"

namespace salon {

namespace {

// Scene units per second: a slow start upward, and away from the middle of the face so the
// bubbles leave the character's eyes clear as they go.
constexpr float kRiseSpeed = 0.9f;
constexpr float kOutwardSpeed = 0.35f;

}  // namespace

void FloatingBubble::OnEnable() {
  // Taken from the pool again: ride the node, full colour, no body.
  released_ = false;
  age_ = 0;
  if (auto* body = gameObject()->GetComponent<platform::Rigidbody2D>()) {
    body->SetGravityScale(0);
    body->SetVelocity({0, 0});
    body->SetEnabled(false);
  }
  SetAlpha(1);
}

void FloatingBubble::Release() {
  if (released_) return;
  released_ = true;
  age_ = 0;
  platform::Transform* t = transform();
  t->SetParent(nullptr, true);
  const float x = t->position().x;
  const float outward = x < 0 ? -kOutwardSpeed : kOutwardSpeed;
  if (auto* body = gameObject()->GetComponent<platform::Rigidbody2D>()) {
    body->SetEnabled(true);
    body->SetVelocity({outward, kRiseSpeed});
  }
}

void FloatingBubble::Update() {
  if (!released_) return;
  age_ += platform::Time::deltaTime();
  if (age_ >= kFloatSeconds + kFadeSeconds) {
    released_ = false;
    SimplePool::Despawn(gameObject());
    return;
  }
  if (age_ > kFloatSeconds) SetAlpha(1 - (age_ - kFloatSeconds) / kFadeSeconds);
}

void FloatingBubble::SetAlpha(float a) {
  if (auto* sr = gameObject()->GetComponent<platform::SpriteRenderer>())
    sr->color.a = std::clamp(a, 0.0f, 1.0f);
}

}  // namespace salon
