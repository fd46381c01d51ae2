// What every skeleton component holds: the shared data, this object's Skeleton and its
// AnimationState, and the pictures of its attachments. SkeletonAnimation (world) and
// SkeletonGraphic (UI) both keep one and differ only in how they draw.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/render/texture.h"
#include "platform/skeleton/animation_state.h"
#include "platform/skeleton/skeleton.h"
#include "platform/skeleton/skeleton_data.h"

namespace platform {

class SkeletonInstance {
 public:
  // Builds the skeleton in its setup pose with `skin` (the default skin when empty). False when
  // the data is null; the instance is then empty and every call below is a harmless no-op.
  bool Initialize(SkeletonDataRef data, const std::string& skin = "");
  bool valid() const { return skeleton_ != nullptr; }

  Skeleton* skeleton() const { return skeleton_.get(); }
  AnimationState* state() const { return state_.get(); }

  // Time step, notifications, pose, world transforms. `owner` is the component holding this
  // instance: a handler that destroys it at once (or re-initialises the instance) ends the step
  // safely.
  void Advance(float dt, const Ref<Component>& owner);
  // Poses from the current tracks without moving time (after setting animations by hand).
  void Refresh();

  // The picture of an attachment, loaded once (a missing picture is logged once and drawn as
  // nothing).
  const TextureRef& TextureFor(const RegionAttachment& attachment);

 private:
  // Shared so that a step in progress keeps them alive when a handler replaces them.
  std::shared_ptr<Skeleton> skeleton_;
  std::shared_ptr<AnimationState> state_;
  std::map<const RegionAttachment*, TextureRef> textures_;
};

// Implemented by components whose skeleton the SkeletonSystem advances every frame.
class SkeletonDriven {
 public:
  virtual ~SkeletonDriven() = default;
  virtual void AdvanceAnimation(float dt) = 0;
};

}  // namespace platform
