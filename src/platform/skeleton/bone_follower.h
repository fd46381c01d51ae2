// Keeps its object on a bone of a skeleton: after the animation step, in LateUpdate, the object
// moves to the bone's scene position (plus `offset`) and, when asked, turns with the bone.
// Accessories hang on a character this way.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace platform {

class SkeletonAnimation;

class BoneFollower : public Component {
 public:
  Ref<SkeletonAnimation> skeletonAnimation;
  std::string boneName;
  Vector3 offset;  // in scene units, added to the bone's position
  // The offset is a point in the bone's own space (scene units): it turns and squashes with the
  // bone, so a point drawn on a head stays on it while the head animates.
  bool offsetInBoneSpace = false;
  bool followRotation = false;  // z turn = bone's world rotation + rotationOffset
  float rotationOffset = 0;
  bool followZ = false;  // otherwise the object keeps its own z

  // Moves the object now (LateUpdate calls it every frame). False when the skeleton or bone is
  // missing; the object then stays where it is.
  bool Follow();
  void LateUpdate() override { Follow(); }

 private:
  bool warned_ = false;
};

}  // namespace platform
