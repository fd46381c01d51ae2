// A hanging link as a scene may carry one, for the cut scene's stroke handling: the link under
// the object that draws its line, and beside that, as the second child of the group, the object
// with the link's collider.
#pragma once

#include <string>

#include "platform/core/engine.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_system.h"

namespace cut_test {

using platform::Color;
using platform::GameObject;

struct Link {
  GameObject* link = nullptr;
  platform::CircleCollider2D* collider = nullptr;
  platform::LineRenderer* line = nullptr;
  platform::Rigidbody2D* body = nullptr;
};

inline Link MakeLink(const std::string& name, bool withParticles) {
  Link l;
  GameObject* group = GameObject::Create(name);
  GameObject* rope = GameObject::Create("Rope", group->transform());
  l.line = rope->AddComponent<platform::LineRenderer>();
  l.line->material()->SetColor("_Color", Color(1, 0, 0, 1));
  GameObject* colliderGo = GameObject::Create("LinkCollider", group->transform());
  l.collider = colliderGo->AddComponent<platform::CircleCollider2D>();
  l.link = GameObject::Create("Link", rope->transform());
  l.link->SetTag("Link");
  l.body = l.link->AddComponent<platform::Rigidbody2D>();
  if (withParticles) l.link->AddComponent<platform::ParticleSystem>();
  return l;
}

}  // namespace cut_test
