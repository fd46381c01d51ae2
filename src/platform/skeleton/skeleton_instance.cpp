/*
 * Builds, steps and poses one skeleton. Advance moves the animation clock first, then goes through
 * Refresh, which applies the tracks to the skeleton before the world transforms are worked out
 * from it. Initialize may be called again at any time and drops the former skeleton even when the
 * new data is null.
 */
#include "platform/skeleton/skeleton_instance.h"

namespace platform {

bool SkeletonInstance::Initialize(SkeletonDataRef data, const std::string& skin) {
  // The keys are addresses inside the old data, which may be freed and reused.
  textures_.clear();
  state_.reset();
  skeleton_.reset();
  if (!data) return false;
  skeleton_ = std::make_shared<Skeleton>(data);
  state_ = std::make_shared<AnimationState>(data);
  if (!skin.empty() && skin != "default" && skeleton_->SetSkin(skin)) {
    skeleton_->SetSlotsToSetupPose();
    skeleton_->UpdateWorldTransform();
  }
  return true;
}

void SkeletonInstance::Advance(float dt, const Ref<Component>& owner) {
  if (!valid()) return;
  std::shared_ptr<AnimationState> state = state_;
  std::shared_ptr<Skeleton> skeleton = skeleton_;
  state->Update(dt);                      // handlers run here
  if (!owner || state_ != state) return;  // destroyed, or given another skeleton meanwhile
  Refresh();
}

void SkeletonInstance::Refresh() {
  if (!valid()) return;
  state_->Apply(*skeleton_);
  skeleton_->UpdateWorldTransform();
}

const TextureRef& SkeletonInstance::TextureFor(const RegionAttachment& attachment) {
  auto it = textures_.find(&attachment);
  if (it == textures_.end())
    it = textures_.emplace(&attachment, Texture::Load(attachment.path)).first;
  return it->second;
}

}  // namespace platform
