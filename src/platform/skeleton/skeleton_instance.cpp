#include "platform/skeleton/skeleton_instance.h"

namespace platform {

bool SkeletonInstance::Initialize(SkeletonDataRef data, const std::string& skin) {
  textures_.clear();
  state_.reset();
  skeleton_.reset();
  if (!data) return false;
  skeleton_ = std::make_unique<Skeleton>(data);
  state_ = std::make_unique<AnimationState>(data);
  if (!skin.empty() && skin != "default" && skeleton_->SetSkin(skin)) {
    skeleton_->SetSlotsToSetupPose();
    skeleton_->UpdateWorldTransform();
  }
  return true;
}

void SkeletonInstance::Advance(float dt) {
  if (!valid()) return;
  state_->Update(dt);
  if (!valid()) return;  // a handler may have re-initialised the instance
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
