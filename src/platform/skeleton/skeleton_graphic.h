// A skeleton drawn inside a canvas (tool buttons, the pointing hand): the same skeleton and
// animation state as SkeletonAnimation, advanced by the same system, drawn by the canvas in its
// place among the other UI graphics. Skeleton pixels are canvas units times `scale`, around the
// object's pivot. Not a press target unless raycastTarget is turned on.
#pragma once

#include <string>
#include <vector>

#include "platform/skeleton/skeleton_instance.h"
#include "platform/ui/graphic.h"

namespace platform {

class SkeletonGraphic : public Graphic, public SkeletonDriven {
 public:
  SkeletonGraphic() { raycastTarget = false; }

  std::string skeletonDataPath;  // loaded by Start when set and not yet initialised
  std::string initialSkinName;
  std::string startingAnimation;
  bool startingLoop = true;
  float scale = 1;  // canvas units per skeleton pixel
  float timeScale = 1;
  bool unscaledTime = false;

  bool Initialize(const std::string& resourcePath);
  bool Initialize(SkeletonDataRef data);
  bool valid() const { return instance_.valid(); }
  Skeleton* skeleton() const { return instance_.skeleton(); }
  AnimationState* state() const { return instance_.state(); }
  SkeletonInstance& instance() { return instance_; }

  Bone* FindBone(const std::string& boneName) const;
  bool SetAttachment(const std::string& slotName, const std::string& attachmentName);
  bool SetSkin(const std::string& skinName);
  void SetSlotsToSetupPose();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void AdvanceAnimation(float dt) override;
  void Populate(DrawList& list, const UIDrawContext& ctx) override;

 private:
  SkeletonInstance instance_;
  std::vector<SkeletonQuad> quads_;
};

}  // namespace platform
