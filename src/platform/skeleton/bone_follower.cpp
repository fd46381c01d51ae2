/*
 * Places its own object at a bone's world position on each Follow, leaving the transform alone
 * when there is no bone.
 */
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
  Vector3 p;
  if (offsetInBoneSpace && anim->scale != 0) {
    // Turns the offset into skeleton units: 10 at scale 0.5 becomes 20. A zero scale takes the
    // other branch, which avoids the division.
    const Vector2 local{offset.x / anim->scale, offset.y / anim->scale};
    p = anim->SkeletonToWorld(bone->LocalToWorld(local));
  } else {
    p = anim->BoneWorldPosition(*bone) + offset;
  }
  // Must precede SetPosition, while the transform still holds its own depth.
  if (!followZ) p.z = transform()->position().z;
  transform()->SetPosition(p);
  if (followRotation)
    transform()->SetRotation(
        Quaternion::Euler(0, 0, anim->BoneWorldRotation(*bone) + rotationOffset));
  return true;
}

}  // namespace platform
