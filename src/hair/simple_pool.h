// A static pool of effect objects (bubbles, smoke, sparkles) keyed by their template, so that
// effects that appear often are reused instead of created and destroyed each time.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <unordered_set>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/prefab.h"
#include "platform/core/ref.h"

namespace salon {

class SimplePool {
 public:
  static constexpr int DEFAULT_POOL_SIZE = 3;

  // Objects made for one template. Queued objects are watched through Ref, so an object that
  // went away with its scene is noticed and skipped.
  class Pool {
   public:
    Pool(platform::PrefabRef prefab, int initialQty);
    platform::GameObject* Spawn(platform::Vector3 pos, platform::Quaternion rot);
    void Preload(int initialQty, platform::Transform* parent);
    // Queues `obj` when it is a live, active member; returns false when the pool did not make it.
    bool Despawn(platform::GameObject* obj);
    bool IsMember(int instanceId) const { return MemberIDs.count(instanceId) != 0; }
    int StackCount() const { return static_cast<int>(_inactive.size()); }

    int _nextId = 1;
    std::deque<platform::Ref<platform::GameObject>> _inactive;
    std::unordered_set<int> MemberIDs;
    platform::PrefabRef _prefab;

   private:
    platform::GameObject* CreateCopy(platform::Transform* parent);
  };

  SimplePool() = delete;

  static void Init(const platform::PrefabRef& prefab, int qty = DEFAULT_POOL_SIZE);
  static void PoolPreLoad(const platform::PrefabRef& prefab, int qty,
                          platform::Transform* newParent);
  static std::vector<platform::GameObject*> Preload(const platform::PrefabRef& prefab, int qty,
                                                    platform::Transform* newParent = nullptr);
  static platform::GameObject* Spawn(const platform::PrefabRef& prefab, platform::Vector3 pos,
                                     platform::Quaternion rot);
  static platform::GameObject* Spawn(const platform::PrefabRef& prefab) {
    return Spawn(prefab, platform::Vector3::zero(), platform::Quaternion::identity());
  }
  // Spawns the template and hands back its component T (null when the copy has none).
  template <class T>
  static T* Spawn(const platform::PrefabRef& prefab, platform::Vector3 pos,
                  platform::Quaternion rot) {
    platform::GameObject* go = Spawn(prefab, pos, rot);
    return go ? go->GetComponent<T>() : nullptr;
  }
  template <class T>
  static T* Spawn(const platform::PrefabRef& prefab) {
    return Spawn<T>(prefab, platform::Vector3::zero(), platform::Quaternion::identity());
  }
  static void Despawn(platform::GameObject* obj);
  static int GetStackCount(const platform::PrefabRef& prefab);
  // Forgets every pool; their objects stay where they are.
  static void ClearPool();

 private:
  static std::map<int, Pool>& Pools();
};

}  // namespace salon
