#include "platform/skeleton/bone_follower.h"

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"
#include "platform/skeleton/skeleton_animation.h"

namespace platform {

bool BoneFollower::Follow() {
  SkeletonAnimation* anim = skeletonAnimation.get();
  Bone* bone = anim ? anim->FindBone(boneName) : nullptr;
  if (!bone) {
    if (!warned_ && anim && anim->valid()) {
      Log::Warning(Format("BoneFollower '{0}': no bone '{1}'", name(), boneName));
      warned_ = true;  // once: this runs every frame
    }
    return false;
  }
  Vector3 p = anim->BoneWorldPosition(*bone) + offset;
  if (!followZ) p.z = transform()->position().z;
  transform()->SetPosition(p);
  if (followRotation)
    transform()->SetRotation(
        Quaternion::Euler(0, 0, anim->BoneWorldRotation(*bone) + rotationOffset));
  return true;
}

}  // namespace platform
