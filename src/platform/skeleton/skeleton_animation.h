// A skeleton drawn in the world: each frame (animation step) its AnimationState advances and
// poses the bones; the renderer then draws every shown region attachment as a textured quad in
// slot draw order. Skeleton pixels become scene units through `scale` (1/192 by default: the
// reference screen's 192 pixels per unit), then the object's transform.
//
//   auto* anim = go->AddComponent<SkeletonAnimation>();
//   anim->Initialize("Characters/char1/char1");
//   anim->state()->SetAnimation(0, "Idle_1", true);
//   anim->state()->Complete.Add([](TrackEntry& e) { ... });
//   Vector3 glasses = anim->BoneWorldPosition(*anim->FindBone("Glasses"));
#pragma once

#include <string>
#include <vector>

#include "platform/render/masked_quad.h"
#include "platform/render/renderer.h"
#include "platform/skeleton/skeleton_instance.h"

namespace platform {

class SkeletonAnimation : public Renderer, public SkeletonDriven {
 public:
  // Set before the first frame to have Start load it (Initialize loads at once).
  std::string skeletonDataPath;
  std::string initialSkinName;
  std::string startingAnimation;  // played on track 0 by Start when set
  bool startingLoop = true;
  float scale = 1.0f / 192.0f;  // scene units per skeleton pixel
  float timeScale = 1;
  bool unscaledTime = false;  // keeps animating while the game's time scale is 0
  Color color = Color::white();
  // How the skeleton meets sprite masks, as for sprites (see sprite_mask.h).
  SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;

  // Loads (cached) and builds the skeleton in its setup pose. False, with an error in the log,
  // when the data is missing or malformed: the component then shows and does nothing.
  bool Initialize(const std::string& resourcePath);
  bool Initialize(SkeletonDataRef data);
  bool valid() const { return instance_.valid(); }

  // Null until initialised.
  Skeleton* skeleton() const { return instance_.skeleton(); }
  AnimationState* state() const { return instance_.state(); }
  SkeletonInstance& instance() { return instance_; }

  Bone* FindBone(const std::string& boneName) const;
  // A bone's place in the scene: its skeleton-space position through `scale` and the transform.
  Vector3 BoneWorldPosition(const Bone& bone) const;
  // The bone's x-axis direction in the scene, degrees counter-clockwise (object z turn added).
  float BoneWorldRotation(const Bone& bone) const;
  // A scene point for a skeleton-space point.
  Vector3 SkeletonToWorld(Vector2 skeletonPoint) const;

  bool SetAttachment(const std::string& slotName, const std::string& attachmentName);
  bool SetSkin(const std::string& skinName);
  void SetSlotsToSetupPose();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void AdvanceAnimation(float dt) override;
  void Submit(DrawList& list, const CameraView& view) override;
  Rect WorldBounds() const override;

 private:
  SkeletonInstance instance_;
  std::vector<SkeletonQuad> quads_;
  // The quads WorldBounds measures, kept so that asking every frame allocates nothing.
  mutable std::vector<SkeletonQuad> boundsQuads_;
};

}  // namespace platform
