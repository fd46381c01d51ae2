/*
 * Builds the wind object and keeps it at the finger. The parent holds the position and the blowing
 * direction, while its child emits the streaks, so turning the parent turns the stream with it.
 * Update reads the touch state from TouchController and then matches the rotation of new streaks
 * to that direction.
 */
#include "hair/wind_effect.h"

#include <cmath>

#include "hair/touch_controller.h"
#include "platform/core/transform.h"
#include "platform/render/texture.h"

namespace salon {

using platform::Vector3;

void WindParFollow::Update() {
  // The object's own z is kept, and after the finger lifts the wind stays where it last was.
  if (const TouchController* tc = TouchController::instance.get(); tc && tc->isTouching)
    transform()->SetPosition({tc->currentPosX, tc->currentPosY, transform()->position().z});
  if (!stream) return;
  // The streak picture lies along x: turn new streaks to the way the wind blows.
  const Vector3 f = transform()->TransformDirection(Vector3::forward());
  // When the wind points almost straight along z it has no usable angle on screen, so the last
  // rotation stays. A forward of (0, 1, 0) gives 90 degrees.
  if (f.x * f.x + f.y * f.y > 1e-6f)
    stream->startRotation = std::atan2(f.y, f.x) * platform::kRad2Deg;
}

platform::GameObject* CreateWindPar(platform::Transform* parent) {
  platform::GameObject* go = platform::GameObject::Create(kWindParName, parent);
  auto* follow = go->AddComponent<WindParFollow>();
  platform::GameObject* streamGo = platform::GameObject::Create("WindStream", go->transform());
  // Emission runs along the child's local y; a quarter turn about x lays it on the parent's z.
  streamGo->transform()->SetLocalEulerAngles({90, 0, 0});
  auto* ps = streamGo->AddComponent<platform::ParticleSystem>();
  ps->playOnAwake = false;
  ps->loop = true;
  ps->duration = 1;
  ps->rateOverTime = 26;
  ps->startLifetime = {0.35f, 0.5f};
  ps->startSpeed = {5.0f, 7.0f};
  ps->startSize = {0.45f, 0.7f};
  ps->shape = platform::ParticleShape::Cone;
  ps->shapeAngle = 14;
  ps->shapeRadius = 0.12f;
  ps->drag = 1.5f;
  ps->sizeOverLifetime = {{0, 0.6f}, {1, 1.3f}};
  ps->useColorOverLifetime = true;
  // Alpha keys are value, then time: a streak fades in to 0.85 at a fifth of its life and is gone
  // at the end, so it neither pops in nor out.
  ps->colorOverLifetime.SetKeys({{platform::Color::white(), 0}, {platform::Color::white(), 1}},
                                {{0, 0}, {0.85f, 0.2f}, {0.6f, 0.6f}, {0, 1}});
  ps->material = platform::Material::Create("WindStream");
  ps->material->SetMainTexture(platform::Texture::Load("Effects/Wind"));
  ps->sortingOrder = 30;
  follow->stream = ps;
  return go;
}

}  // namespace salon
