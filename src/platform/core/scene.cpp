/*
 * Keeps a scene's objects in one flat owning list, from which the roots are filtered on request
 * and between which objects move by Release and then Adopt.
 */
#include "platform/core/scene.h"

#include <algorithm>

#include "platform/core/game_object.h"

namespace platform {

Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> out;
  for (auto& o : objects_)
    if (!o->transform()->parent() && !o->IsDestroyRequested()) out.push_back(o.get());
  return out;
}

void Scene::Adopt(std::unique_ptr<GameObject> obj) {
  obj->scene_ = this;
  objects_.push_back(std::move(obj));
}

// Hands ownership to the caller, or gives null if this scene doesn't own obj. The object's scene_
// still points here until Adopt changes it.
std::unique_ptr<GameObject> Scene::Release(GameObject* obj) {
  auto it = std::find_if(objects_.begin(), objects_.end(), [&](auto& p) { return p.get() == obj; });
  if (it == objects_.end()) return nullptr;
  std::unique_ptr<GameObject> out = std::move(*it);
  objects_.erase(it);
  return out;
}

void SceneAccess::Move(GameObject* go, Scene* from, Scene* to) {
  if (!from || !to || from == to) return;
  auto owned = from->Release(go);
  if (owned) to->Adopt(std::move(owned));
}

}  // namespace platform
