// Advances every enabled skeleton component of active objects once per frame, in the runtime's
// animation step (after Update and the routines, before LateUpdate, so LateUpdate and the
// renderers see this frame's pose). Made on first use in each runtime.
#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/runtime.h"

namespace platform {

class SkeletonDriven;

class SkeletonSystem : public RuntimeSystem {
 public:
  static SkeletonSystem& Of(Runtime& runtime);
  // The current runtime's system, or null without a runtime.
  static SkeletonSystem* Current();

  // `driven` is the same object as `owner` (a component that also implements SkeletonDriven).
  void Register(Component* owner, SkeletonDriven* driven);
  void Unregister(Component* owner);
  void Animate(Runtime& runtime) override;

 private:
  struct Entry {
    Ref<Component> owner;
    SkeletonDriven* driven;
  };
  std::vector<Entry> entries_;
};

}  // namespace platform
