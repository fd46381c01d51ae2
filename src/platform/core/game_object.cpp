/*
 * Implements the object tree: game objects that own their components, transforms that link them
 * into parents and children, and the free functions that create, destroy and move whole objects.
 * Create hands each object to a scene; the pointers between transforms own nothing. Activity is
 * pushed down the tree at once by UpdateActiveInHierarchy, with flags that keep Awake to one call
 * and OnEnable paired with OnDisable. World transforms work the other way: a change only marks the
 * subtree dirty, and RecomputeWorld pulls fresh values from the parents. Structural changes are
 * reported through Runtime::NoteLayoutChange.
 */
#include "platform/core/game_object.h"

#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/core/scene.h"

namespace platform {

// ---- GameObject -------------------------------------------------------------------------

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

GameObject::~GameObject() {
  // Components go in reverse order; the transform (first) goes last.
  while (!components_.empty()) components_.pop_back();
}

// The transform is put in directly as the first component and not through Attach, so it is not
// registered with the runtime and gets no Awake. The scene takes ownership; the returned pointer
// is borrowed, and null without a runtime.
GameObject* GameObject::Create(const std::string& name, Transform* parent) {
  Runtime* rt = Runtime::Current();
  if (!rt) {
    Log::Error("GameObject::Create('" + name + "') without a running runtime");
    return nullptr;
  }
  std::unique_ptr<GameObject> owned(new GameObject(name));
  GameObject* go = owned.get();
  auto t = std::make_unique<Transform>();
  go->transform_ = t.get();
  t->gameObject_ = go;
  t->transform_ = t.get();
  go->components_.push_back(std::move(t));
  Runtime::NoteLayoutChange();
  Scene* scene = parent ? parent->gameObject()->scene() : rt->scenes().sceneForNewObjects();
  scene->Adopt(std::move(owned));
  if (parent) {
    go->transform_->parent_ = parent;
    parent->children_.push_back(go->transform_);
    // Under an inactive parent the object starts inactive, and Attach then holds Awake back until
    // UpdateActiveInHierarchy switches the object on.
    go->activeInHierarchy_ = parent->gameObject()->activeInHierarchy();
  } else {
    go->activeInHierarchy_ = true;
  }
  return go;
}

// Takes ownership and sets the object and transform links before any callback, so that Awake can
// already use them.
void GameObject::Attach(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  raw->gameObject_ = this;
  raw->transform_ = transform_;
  components_.push_back(std::move(c));
  Runtime::NoteLayoutChange();
  if (Runtime* rt = Runtime::Current()) rt->RegisterComponent(raw);
  if (activeInHierarchy_) {
    raw->awoken_ = true;
    raw->Awake();
    // Awake may have disabled the component, deactivated the object, asked for destruction, or
    // toggled either switch so that OnEnable already ran, so everything is checked again.
    if (raw->enabled_ && activeInHierarchy_ && !raw->enableCalled_ && !raw->IsDestroyRequested()) {
      raw->enableCalled_ = true;
      raw->OnEnable();
    }
  }
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  Runtime::NoteLayoutChange();
  Transform* p = transform_->parent();
  UpdateActiveInHierarchy(p ? p->gameObject()->activeInHierarchy() : true);
}

// Applies a change of the effective state to this object's components, then to its children. An
// unchanged result ends the walk: when a parent is switched on, a child whose own switch is off
// stays inactive and its subtree is not touched.
void GameObject::UpdateActiveInHierarchy(bool parentActive) {
  bool now = parentActive && activeSelf_;
  if (now == activeInHierarchy_) return;
  // Set before the callbacks, so that they see the new state and a nested SetActive compares
  // against it.
  activeInHierarchy_ = now;
  Runtime* rt = Runtime::Current();
  // Index loops: callbacks may add components.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (!c->IsBehaviour()) continue;
    if (now) {
      // An earlier component's callback switched the object off again; the nested call has already
      // sent OnDisable, so the remaining components must not be woken.
      if (!activeInHierarchy_) break;
      if (!c->awoken_) {
        c->awoken_ = true;
        c->Awake();
      }
      if (c->enabled_ && !c->enableCalled_ && activeInHierarchy_) {
        c->enableCalled_ = true;
        c->OnEnable();
      }
    } else {
      if (c->enableCalled_) {
        c->enableCalled_ = false;
        c->OnDisable();
      }
      // Done for disabled components too: SetEnabled leaves routines running, deactivation ends
      // them.
      if (rt) rt->StopAllRoutines(c);
    }
  }
  // A copy, because callbacks may reparent children while this loop runs. A child that has left is
  // skipped, as SetParent has already updated it for its new parent.
  std::vector<Transform*> kids = transform_->children();
  for (Transform* k : kids) {
    if (k->parent() != transform_) continue;
    // Passes the member and not the local value, since a callback may have toggled this object in
    // the meantime.
    k->gameObject()->UpdateActiveInHierarchy(activeInHierarchy_);
  }
}

namespace {
// Returns the first match in scene order, passing over inactive objects and those waiting for
// destruction; the predicate is not called for them.
template <class Pred>
GameObject* FindFirst(Pred pred) {
  Runtime* rt = Runtime::Current();
  if (!rt) return nullptr;
  for (Scene* s : rt->scenes().AllScenes())
    for (auto& o : s->objects())
      if (o->activeInHierarchy() && !o->IsDestroyRequested() && pred(*o)) return o.get();
  return nullptr;
}
}  // namespace

GameObject* GameObject::Find(const std::string& name) {
  if (name.find('/') != std::string::npos) {
    // A path from a root object.
    std::string head = name.substr(0, name.find('/')), rest = name.substr(name.find('/') + 1);
    // A leading slash is dropped: "/Canvas/Panel" first gives an empty head, then head "Canvas"
    // and rest "Panel".
    if (head.empty()) {
      head = rest.substr(0, rest.find('/'));
      rest = rest.find('/') == std::string::npos ? "" : rest.substr(rest.find('/') + 1);
    }
    GameObject* root = FindFirst(
        [&](GameObject& g) { return g.transform()->parent() == nullptr && g.name() == head; });
    if (!root) return nullptr;
    if (rest.empty()) return root;
    Transform* t = root->transform()->Find(rest);
    // Transform::Find also returns inactive objects, so the result is checked here.
    return (t && t->gameObject()->activeInHierarchy()) ? t->gameObject() : nullptr;
  }
  return FindFirst([&](GameObject& g) { return g.name() == name; });
}

GameObject* GameObject::FindWithTag(const std::string& tag) {
  return FindFirst([&](GameObject& g) { return g.tag() == tag; });
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
  std::vector<GameObject*> out;
  // The predicate collects and returns false, which keeps FindFirst going through all scenes.
  FindFirst([&](GameObject& g) {
    if (g.tag() == tag) out.push_back(&g);
    return false;
  });
  return out;
}

// ---- Component --------------------------------------------------------------------------

Component::~Component() {
  if (Runtime* rt = Runtime::Current()) {
    rt->StopAllRoutines(this);
    rt->UnregisterComponent(this);
  }
}

const std::string& Component::name() const {
  static const std::string empty;
  return gameObject_ ? gameObject_->name() : empty;
}

bool Component::CompareTag(const std::string& tag) const {
  return gameObject_ && gameObject_->CompareTag(tag);
}

void Component::SetEnabled(bool on) {
  if (!IsBehaviour() || enabled_ == on) return;
  enabled_ = on;
  Runtime::NoteLayoutChange();
  // On an inactive object only the flag changes; UpdateActiveInHierarchy reads it at the next
  // activation.
  if (!gameObject_ || !gameObject_->activeInHierarchy()) return;
  if (on && !enableCalled_) {
    // Happens while the object is being activated: an earlier component's callback enables this
    // one before the loop in UpdateActiveInHierarchy has reached it.
    if (!awoken_) {
      awoken_ = true;
      Awake();
    }
    enableCalled_ = true;
    OnEnable();
  } else if (!on && enableCalled_) {
    enableCalled_ = false;
    OnDisable();
  }
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && gameObject_ && gameObject_->activeInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  Runtime* rt = Runtime::Current();
  if (!rt) return {};
  return rt->StartRoutine(this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) {
  if (Runtime* rt = Runtime::Current()) rt->StopRoutine(handle);
}

void Component::StopAllRoutines() {
  if (Runtime* rt = Runtime::Current()) rt->StopAllRoutines(this);
}

// ---- Transform --------------------------------------------------------------------------

Transform::~Transform() {
  DetachFromParent();
  // Children are not owned here; they only lose a parent pointer that would otherwise dangle.
  for (Transform* c : children_) c->parent_ = nullptr;
  children_.clear();
}

void Transform::DetachFromParent() {
  if (!parent_) return;
  Runtime::NoteLayoutChange();
  auto& v = parent_->children_;
  std::erase(v, this);
  parent_ = nullptr;
}

void Transform::MarkSubtreeDirty() {
  // Down a chain of single children in a loop (hair strands are long ones); branches recurse.
  Transform* t = this;
  for (;;) {
    t->dirty_ = true;
    if (t->children_.size() != 1) break;
    Transform* only = t->children_.front();
    // The walk can stop at a dirty child: RecomputeWorld brings the parent up to date before it
    // clears a flag, so whatever lies below a dirty transform is dirty already.
    if (only->dirty_) return;
    t = only;
  }
  for (Transform* c : t->children_)
    if (!c->dirty_) c->MarkSubtreeDirty();
}

// The parent is brought up to date first, as its world values enter each line. With an unrotated
// parent at x = 10 and scale 2, a local x of 3 lands at 10 + 2 * 3 = 16. Scales multiply axis by
// axis, whatever the local rotation.
void Transform::RecomputeWorld() const {
  if (parent_) {
    parent_->UpdateWorld();
    worldRotation_ = parent_->worldRotation_ * localRotation_;
    worldScale_ = Vector3::Scale(parent_->worldScale_, localScale_);
    worldPosition_ = parent_->worldPosition_ +
                     parent_->worldRotation_ * Vector3::Scale(parent_->worldScale_, localPosition_);
  } else {
    worldRotation_ = localRotation_;
    worldScale_ = localScale_;
    worldPosition_ = localPosition_;
  }
  dirty_ = false;
}

void Transform::SetLocalPosition(Vector3 p) {
  if (layoutWatched_ && !(p == localPosition_)) Runtime::NoteLayoutChange();
  localPosition_ = p;
  MarkDirty();
}
void Transform::SetLocalRotation(Quaternion q) {
  // Kept at unit length, so that repeated turns through RotateZ and Rotate do not build up
  // rounding error.
  localRotation_ = Quaternion::Normalize(q);
  MarkDirty();
}

void Transform::SetLocalScale(Vector3 s) {
  localScale_ = s;
  MarkDirty();
}

namespace {
float SafeDiv(float a, float b) {
  // An axis scaled to zero cannot be inverted; 0 keeps infinities and NaN from a zero divisor out
  // of the local values.
  return b == 0 ? 0 : a / b;
}
Vector3 DivScale(Vector3 v, Vector3 s) {
  return {SafeDiv(v.x, s.x), SafeDiv(v.y, s.y), SafeDiv(v.z, s.z)};
}
}  // namespace

void Transform::SetPosition(Vector3 p) {
  if (layoutWatched_) Runtime::NoteLayoutChange();
  if (parent_) {
    parent_->UpdateWorld();
    // The inverse of RecomputeWorld: with an unrotated parent at x = 10 and scale 2, world x 16
    // becomes (16 - 10) / 2 = 3.
    localPosition_ = DivScale(parent_->worldRotation_.Inverse() * (p - parent_->worldPosition_),
                              parent_->worldScale_);
  } else {
    localPosition_ = p;
  }
  MarkDirty();
}

void Transform::SetRotation(Quaternion q) {
  if (parent_) {
    localRotation_ = Quaternion::Normalize(parent_->rotation().Inverse() * q);
  } else {
    localRotation_ = Quaternion::Normalize(q);
  }
  MarkDirty();
}

void Transform::SetLocalZAngle(float degrees) {
  SetLocalRotation(Quaternion::AngleAxis(degrees, Vector3::forward()));
}

void Transform::RotateZ(float degrees) {
  SetLocalRotation(localRotation_ * Quaternion::AngleAxis(degrees, Vector3::forward()));
}

void Transform::Rotate(Vector3 euler) {
  // Multiplying on the right turns about the transform's own axes, not the parent's.
  SetLocalRotation(localRotation_ * Quaternion::Euler(euler));
}

Vector3 Transform::TransformPoint(Vector3 local) const {
  UpdateWorld();
  return worldPosition_ + worldRotation_ * Vector3::Scale(worldScale_, local);
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  UpdateWorld();
  return DivScale(worldRotation_.Inverse() * (world - worldPosition_), worldScale_);
}

Transform* Transform::root() const {
  const Transform* t = this;
  while (t->parent_) t = t->parent_;
  return const_cast<Transform*>(t);
}

bool Transform::IsChildOf(const Transform* other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == other) return true;
  return false;
}

Transform* Transform::Find(const std::string& path) const {
  size_t slash = path.find('/');
  std::string head = path.substr(0, slash);
  for (Transform* c : children_) {
    if (c->gameObject()->name() != head) continue;
    if (slash == std::string::npos) return c;
    // Siblings may share a name, so a failed search below one of them goes on with the next.
    if (Transform* r = c->Find(path.substr(slash + 1))) return r;
  }
  return nullptr;
}

int Transform::GetSiblingIndex() const {
  if (!parent_) {
    Scene* s = gameObject()->scene();
    int i = 0;
    for (GameObject* g : s->GetRootGameObjects()) {
      if (g == gameObject()) return i;
      ++i;
    }
    return 0;
  }
  auto& v = parent_->children_;
  for (size_t i = 0; i < v.size(); ++i)
    if (v[i] == this) return static_cast<int>(i);
  return 0;
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& v = parent_->children_;
  Runtime::NoteLayoutChange();
  std::erase(v, this);
  // The index counts the siblings left after the removal: moving A to 2 in A, B, C inserts it into
  // B, C at 2 and gives B, C, A. Larger values are clamped to the end, which SetAsLastSibling
  // relies on.
  index = std::clamp(index, 0, static_cast<int>(v.size()));
  v.insert(v.begin() + index, this);
}

void Transform::SetAsLastSibling() {
  if (!parent_) return;
  SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

namespace {
void MoveToScene(GameObject* go, Scene* from, Scene* to);
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  // IsChildOf also counts the transform itself, so this rejects making it its own parent as well
  // as a cycle.
  if (newParent && newParent->IsChildOf(this)) {
    Log::Error("Cannot make '" + name() + "' a child of its own descendant '" + newParent->name() +
               "'");
    return;
  }
  // Read before detaching, while the old parent still determines the world values.
  Vector3 wp = position(), ws = lossyScale();
  Quaternion wr = rotation();
  Runtime::NoteLayoutChange();
  DetachFromParent();
  if (newParent) {
    parent_ = newParent;
    newParent->children_.push_back(this);
    Scene* from = gameObject()->scene();
    Scene* to = newParent->gameObject()->scene();
    // The subtree follows its new parent's scene; without a new parent it stays in the scene it is
    // in.
    if (from != to) MoveToScene(gameObject(), from, to);
  }
  if (worldPositionStays) {
    if (parent_) {
      parent_->UpdateWorld();
      localRotation_ = Quaternion::Normalize(parent_->worldRotation_.Inverse() * wr);
      // A world scale of 1 under a parent of scale 2 becomes a local scale of 0.5.
      localScale_ = DivScale(ws, parent_->worldScale_);
      localPosition_ = DivScale(parent_->worldRotation_.Inverse() * (wp - parent_->worldPosition_),
                                parent_->worldScale_);
    } else {
      localRotation_ = wr;
      localScale_ = ws;
      localPosition_ = wp;
    }
  }
  dirty_ = false;
  MarkDirty();
  // Comes last because it may run callbacks, which then find the links and local values final.
  gameObject()->UpdateActiveInHierarchy(parent_ ? parent_->gameObject()->activeInHierarchy()
                                                : true);
}

namespace {
void MoveToScene(GameObject* go, Scene* from, Scene* to) {
  // The list grows while it is walked, hence the index loop, and is complete before the first
  // object moves.
  std::vector<GameObject*> subtree{go};
  for (size_t i = 0; i < subtree.size(); ++i)
    for (Transform* c : subtree[i]->transform()->children()) subtree.push_back(c->gameObject());
  for (GameObject* g : subtree) SceneAccess::Move(g, from, to);
}
}  // namespace

// ---- Free functions ----------------------------------------------------------------------

void Destroy(Object* obj) {
  if (!obj) return;
  if (Runtime* rt = Runtime::Current()) rt->QueueDestroy(obj);
}

void DestroyImmediate(Object* obj) {
  if (!obj) return;
  if (Runtime* rt = Runtime::Current()) rt->DestroyNow(obj);
}

void DontDestroyOnLoad(GameObject* obj) {
  Runtime* rt = Runtime::Current();
  if (!obj || !rt) return;
  // An object shares its parent's scene, so for a child the whole tree from its root is moved,
  // even after the warning.
  GameObject* root = obj->transform()->root()->gameObject();
  if (root != obj)
    Log::Warning("DontDestroyOnLoad only works for root GameObjects ('" + obj->name() + "')");
  Scene* to = rt->scenes().persistentScene();
  if (root->scene() != to) MoveToScene(root, root->scene(), to);
}

GameObject* Instantiate(const PrefabRef& prefab, Transform* parent) {
  if (!prefab) {
    Log::Error("Instantiate with an empty prefab");
    return nullptr;
  }
  GameObject* go = GameObject::Create(prefab->name() + "(Clone)", parent);
  // The object is already in its scene and tree here, so components that Build attaches to an
  // active object get Awake at once.
  if (go) prefab->Build(*go);
  return go;
}

GameObject* Instantiate(const PrefabRef& prefab, Vector3 position, Quaternion rotation,
                        Transform* parent) {
  if (!prefab) {
    Log::Error("Instantiate with an empty prefab");
    return nullptr;
  }
  GameObject* go = GameObject::Create(prefab->name() + "(Clone)", parent);
  if (!go) return nullptr;
  // The pose is in world space even under a parent, and is set before Build so that Awake of the
  // attached components sees it.
  go->transform()->SetPosition(position);
  go->transform()->SetRotation(rotation);
  prefab->Build(*go);
  return go;
}

}  // namespace platform
