/*
 * Static entry points that pass each call on to the Physics2DSystem of the current runtime and
 * fall back to a harmless default when there is none. Gravity and ignore changes go through Get,
 * which adds the system if the runtime lacks it, because they must be stored somewhere; queries go
 * through Find, which creates nothing.
 */
#include "platform/physics/physics_2d.h"

#include "platform/physics/physics_2d_system.h"

namespace platform {

// Without a runtime this reports the same -9.81 a new system's world starts with.
Vector2 Physics2D::gravity() {
  auto* s = Physics2DSystem::Get();
  return s ? s->gravity() : Vector2(0, -9.81f);
}

void Physics2D::SetGravity(Vector2 g) {
  if (auto* s = Physics2DSystem::Get()) s->SetGravity(g);
}

// The list comes sorted topmost first, so its front is the one a press would hit.
Collider2D* Physics2D::OverlapPoint(Vector2 world, int layerMask) {
  auto all = OverlapPointAll(world, layerMask);
  return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 world, int layerMask) {
  auto* s = Physics2DSystem::Find();
  return s ? s->OverlapPointAll(world, layerMask) : std::vector<Collider2D*>{};
}

Collider2D* Physics2D::OverlapCircle(Vector2 centre, float radius, int layerMask) {
  auto all = OverlapCircleAll(centre, radius, layerMask);
  return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 centre, float radius, int layerMask) {
  auto* s = Physics2DSystem::Find();
  return s ? s->OverlapCircleAll(centre, radius, layerMask) : std::vector<Collider2D*>{};
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
  auto* s = Physics2DSystem::Find();
  return s ? s->Raycast(origin, direction, distance, layerMask) : RaycastHit2D{};
}

void Physics2D::IgnoreCollision(Collider2D* a, Collider2D* b, bool ignore) {
  if (auto* s = Physics2DSystem::Get()) s->IgnoreCollision(a, b, ignore);
}

bool Physics2D::GetIgnoreCollision(const Collider2D* a, const Collider2D* b) {
  auto* s = Physics2DSystem::Find();
  return s && s->GetIgnoreCollision(a, b);
}

// Without a system there are no bodies to place, so nothing happens.
void Physics2D::SyncTransforms() {
  if (auto* s = Physics2DSystem::Find()) s->SyncTransforms();
}

}  // namespace platform
