#include "platform/skeleton/skeleton_system.h"

#include <algorithm>
#include <memory>

#include "platform/core/time.h"
#include "platform/skeleton/skeleton_instance.h"

namespace platform {

SkeletonSystem& SkeletonSystem::Of(Runtime& runtime) {
  if (auto* s = runtime.GetSystem<SkeletonSystem>()) return *s;
  return *runtime.AddSystem(std::make_unique<SkeletonSystem>());
}

SkeletonSystem* SkeletonSystem::Current() {
  Runtime* rt = Runtime::Current();
  return rt ? &Of(*rt) : nullptr;
}

void SkeletonSystem::Register(Component* owner, SkeletonDriven* driven) {
  if (!owner || !driven) return;
  for (const Entry& e : entries_)
    if (e.owner.get() == owner) return;
  entries_.push_back({Ref<Component>(owner), driven});
}

void SkeletonSystem::Unregister(Component* owner) {
  // Only forget here: the list may be being walked; dead entries go at the end of Animate.
  for (Entry& e : entries_)
    if (e.owner.get() == owner) e.owner.reset();
}

void SkeletonSystem::Animate(Runtime& runtime) {
  const float dt = runtime.time().deltaTime;
  // By index over the entries present now: handlers may create or destroy skeletons.
  const size_t n = entries_.size();
  for (size_t i = 0; i < n && i < entries_.size(); ++i) {
    Component* c = entries_[i].owner.get();
    if (!c || c->IsDestroyRequested() || !c->isActiveAndEnabled()) continue;
    entries_[i].driven->AdvanceAnimation(dt);
  }
  std::erase_if(entries_, [](const Entry& e) { return !e.owner; });
}

}  // namespace platform
