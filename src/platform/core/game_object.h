// A named object in a scene with a Transform and components. The scene owns it.
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/prefab.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"

namespace platform {

// Pointers to Scene are enough for the class itself. The finder templates at the end need the full
// types, so runtime.h and scene.h are included just before them.
class Scene;

class GameObject : public Object {
 public:
  // Creates an active object under `parent` (keeping its local values), or at the root of the
  // scene that is being built, or of the active scene.
  static GameObject* Create(const std::string& name = "GameObject", Transform* parent = nullptr);
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void SetName(std::string n) { name_ = std::move(n); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string t) { tag_ = std::move(t); }
  bool CompareTag(const std::string& t) const { return tag_ == t; }
  int layer = 0;

  Transform* transform() const { return transform_; }
  Scene* scene() const { return scene_; }

  // The object's own switch; activeInHierarchy also needs the parents to be active, so the first
  // can be true while the second is false.
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  template <class T, class... A>
  T* AddComponent(A&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_unique<T>(std::forward<A>(args)...);
    T* raw = c.get();
    Attach(std::move(c));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyRequested()) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyRequested()) out.push_back(t);
    return out;
  }
  // Calls f(T*) for each live component of type T that GetComponents would list, without
  // making the list (for code that runs every frame). Components added meanwhile are skipped.
  template <class T, class F>
  void ForEachComponent(F&& f) const {
    const size_t n = components_.size();
    for (size_t i = 0; i < n && i < components_.size(); ++i) {
      Component* c = components_[i].get();
      if (auto* t = dynamic_cast<T*>(c); t && !c->IsDestroyRequested()) f(t);
    }
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Among active objects of every loaded scene.
  static GameObject* Find(const std::string& name);
  static GameObject* FindWithTag(const std::string& tag);
  static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);

 private:
  friend class Scene;
  friend class Runtime;
  friend class Transform;
  friend class SceneManager;
  // Private so that objects come from Create, which adds the transform and gives them to a scene.
  explicit GameObject(std::string name);
  void Attach(std::unique_ptr<Component> c);
  void UpdateActiveInHierarchy(bool parentActive);
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

  std::string name_;
  std::string tag_ = "Untagged";
  bool activeSelf_ = true;
  // Cached result of activeSelf_ and the parents' state; it starts false until Create sets it.
  bool activeInHierarchy_ = false;
  // Points into components_, which owns it.
  Transform* transform_ = nullptr;
  Scene* scene_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
};

// Depth first, starting with this object. Without includeInactive, an inactive object ends the
// search of its whole branch.
template <class T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive,
                                   bool firstOnly) const {
  if (!includeInactive && !activeInHierarchy_) return;
  for (auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyRequested()) {
      out.push_back(t);
      if (firstOnly) return;
    }
  for (Transform* ch : transform_->children()) {
    ch->gameObject()->CollectInChildren(out, includeInactive, firstOnly);
    // Tests the shared list, so a firstOnly search must start with an empty one.
    if (firstOnly && !out.empty()) return;
  }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  std::vector<T*> out;
  CollectInChildren(out, includeInactive, true);
  return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  CollectInChildren(out, includeInactive, false);
  return out;
}

// Starts at the object itself and climbs to the root, whatever the active state on the way.
template <class T>
T* GameObject::GetComponentInParent() const {
  for (Transform* t = transform_; t; t = t->parent())
    if (auto* c = t->gameObject()->GetComponent<T>()) return c;
  return nullptr;
}

// Needs an attached component: gameObject_ is followed directly and is not yet set during
// construction.
template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
  return gameObject_->GetComponentInParent<T>();
}

// The first active, enabled component of type T among the objects of every loaded scene.
template <class T>
T* FindObjectOfType();
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false);

// Marks for destruction at the end of the frame (an object takes its children with it).
void Destroy(Object* obj);
template <class T>
void Destroy(const Ref<T>& r) {
  Destroy(static_cast<Object*>(r.get()));
}
// Destroys now; for unload paths only.
void DestroyImmediate(Object* obj);
// Keeps a root object alive across single scene loads.
void DontDestroyOnLoad(GameObject* obj);

// Creates an instance of a prefab, named after it with "(Clone)".
GameObject* Instantiate(const PrefabRef& prefab, Transform* parent = nullptr);
// Position and rotation are world values, applied before the prefab builds its contents.
GameObject* Instantiate(const PrefabRef& prefab, Vector3 position, Quaternion rotation,
                        Transform* parent = nullptr);

}  // namespace platform

#include "platform/core/runtime.h"
#include "platform/core/scene.h"

namespace platform {

// Results come in scene, object and component order. includeInactive also lets in disabled
// components on active objects, while those marked for destruction stay out either way.
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive) {
  std::vector<T*> out;
  Runtime* rt = Runtime::Current();
  if (!rt) return out;
  for (Scene* s : rt->scenes().AllScenes())
    for (auto& o : s->objects()) {
      if (o->IsDestroyRequested() || (!includeInactive && !o->activeInHierarchy())) continue;
      for (auto& c : o->components())
        if (auto* t = dynamic_cast<T*>(c.get());
            t && !c->IsDestroyRequested() && (includeInactive || c->enabled()))
          out.push_back(t);
    }
  return out;
}

// Stops at the first match instead of building a list, under the same rules as FindObjectsOfType
// with includeInactive = false.
template <class T>
T* FindObjectOfType() {
  Runtime* rt = Runtime::Current();
  if (!rt) return nullptr;
  for (Scene* s : rt->scenes().AllScenes())
    for (auto& o : s->objects()) {
      if (o->IsDestroyRequested() || !o->activeInHierarchy()) continue;
      for (auto& c : o->components())
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyRequested() && c->enabled())
          return t;
    }
  return nullptr;
}

}  // namespace platform
