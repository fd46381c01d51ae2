/*
 * Keeps given-back objects inactive for reuse, in one pool per template, keyed by the template's
 * instance ID. A spawn takes the object that has waited longest and creates a new one only when no
 * usable one waits. Each pool remembers the IDs of the objects it made, so a give-back finds its
 * pool by asking them in turn. Neither spawning a waiting object nor giving one back changes its
 * parent.
 */
#include "hair/simple_pool.h"

#include "platform/core/log.h"
#include "platform/core/transform.h"

namespace salon {

using platform::GameObject;
using platform::PrefabRef;

namespace {

// An object marked for destruction can still be reached for a while, so a null check alone could
// hand out a dying one.
bool StillThere(GameObject* go) {
  return go && !go->IsDestroyRequested();
}

}  // namespace

SimplePool::Pool::Pool(PrefabRef prefab, int /*initialQty*/) : _prefab(std::move(prefab)) {}

GameObject* SimplePool::Pool::CreateCopy(platform::Transform* parent) {
  GameObject* go = platform::Instantiate(_prefab, parent);
  if (!go) return nullptr;
  go->SetName(platform::Format("{0} ({1})", _prefab->name(), _nextId));
  ++_nextId;
  MemberIDs.insert(go->GetInstanceID());
  return go;
}

GameObject* SimplePool::Pool::Spawn(platform::Vector3 pos, platform::Quaternion rot) {
  GameObject* obj = nullptr;
  while (!_inactive.empty() && !obj) {
    GameObject* candidate = _inactive.front().get();
    _inactive.pop_front();
    if (StillThere(candidate)) obj = candidate;  // gone with its scene otherwise
  }
  if (!obj) {
    obj = platform::Instantiate(_prefab, pos, rot);
    if (!obj) return nullptr;
    obj->SetName(platform::Format("{0} ({1})", _prefab->name(), _nextId));
    ++_nextId;
    MemberIDs.insert(obj->GetInstanceID());
  }
  // A reused object still stands where it was given back, so it is moved before it wakes.
  obj->transform()->SetPosition(pos);
  obj->transform()->SetRotation(rot);
  obj->SetActive(true);
  return obj;
}

void SimplePool::Pool::Preload(int initialQty, platform::Transform* parent) {
  for (int i = 0; i < initialQty; ++i) {
    GameObject* go = CreateCopy(parent);
    if (!go) return;
    go->SetActive(false);
    _inactive.emplace_back(go);
  }
}

// True means the object belongs to this pool, even if nothing was done. False sends the caller on
// to the next pool and, after the last, to destroying the object.
bool SimplePool::Pool::Despawn(GameObject* obj) {
  if (!IsMember(obj->GetInstanceID())) return false;
  // A second give-back of the same object finds it inactive and is ignored.
  if (StillThere(obj) && obj->activeSelf()) {
    obj->SetActive(false);
    _inactive.emplace_back(obj);
  }
  return true;
}

std::map<int, SimplePool::Pool>& SimplePool::Pools() {
  static std::map<int, Pool> pools;
  return pools;
}

// Registers an empty pool the first time a template is seen; later calls change nothing.
void SimplePool::Init(const PrefabRef& prefab, int qty) {
  auto& pools = Pools();
  if (!prefab) return;
  const int id = prefab->GetInstanceID();
  if (pools.find(id) == pools.end()) pools.emplace(id, Pool(prefab, qty));
}

void SimplePool::PoolPreLoad(const PrefabRef& prefab, int qty, platform::Transform* newParent) {
  Init(prefab, 1);
  if (!prefab) return;
  Pools().at(prefab->GetInstanceID()).Preload(qty, newParent);
}

std::vector<GameObject*> SimplePool::Preload(const PrefabRef& prefab, int qty,
                                             platform::Transform* newParent) {
  Init(prefab, qty);
  std::vector<GameObject*> objs;
  if (!prefab) return objs;
  objs.reserve(static_cast<size_t>(qty > 0 ? qty : 0));
  for (int i = 0; i < qty; ++i) {
    GameObject* go = Spawn(prefab, platform::Vector3::zero(), platform::Quaternion::identity());
    if (!go) break;
    if (newParent) go->transform()->SetParent(newParent);
    objs.push_back(go);
  }
  // Objects go back only after all are spawned, as returning each at once would let the next Spawn
  // take it again. With 2 usable ones waiting and a quantity of 5, only 3 are new. The caller
  // receives them inactive.
  for (GameObject* go : objs) Despawn(go);
  return objs;
}

GameObject* SimplePool::Spawn(const PrefabRef& prefab, platform::Vector3 pos,
                              platform::Quaternion rot) {
  if (!prefab) {
    platform::Log::Error("SimplePool: spawn without a template");
    return nullptr;
  }
  Init(prefab, DEFAULT_POOL_SIZE);
  return Pools().at(prefab->GetInstanceID()).Spawn(pos, rot);
}

void SimplePool::Despawn(GameObject* obj) {
  if (!obj) return;
  for (auto& [id, pool] : Pools())
    if (pool.Despawn(obj)) return;
  platform::Log::Warning(platform::Format(
      "Object '{0}' wasn't spawned from a pool. Destroying it instead.", obj->name()));
  platform::Destroy(obj);
}

int SimplePool::GetStackCount(const PrefabRef& prefab) {
  if (!prefab) return 0;
  auto& pools = Pools();
  auto it = pools.find(prefab->GetInstanceID());
  return it == pools.end() ? 0 : it->second.StackCount();
}

// Objects handed out earlier lose their pool here, so giving one back later destroys it with a
// warning.
void SimplePool::ClearPool() {
  Pools().clear();
}

}  // namespace salon
