/*
 * Ties one SkeletonInstance to the component's life cycle, the per-frame animation step and the
 * renderer. Awake registers with the SkeletonSystem, Start loads what was not initialised by hand,
 * and the system then calls AdvanceAnimation to move and pose the bones. Submit and WorldBounds
 * each rebuild quads from that pose and map them through SkeletonToWorld, as the bone queries do,
 * so all of them agree on where the skeleton is.
 */
#include "platform/skeleton/skeleton_animation.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/skeleton/skeleton_system.h"

namespace platform {

bool SkeletonAnimation::Initialize(const std::string& resourcePath) {
  // Kept even when loading fails, so a Start that comes later tries the same path again.
  skeletonDataPath = resourcePath;
  return Initialize(SkeletonData::Load(resourcePath));
}

bool SkeletonAnimation::Initialize(SkeletonDataRef data) {
  if (!data) {
    instance_.Initialize(nullptr);
    return false;
  }
  return instance_.Initialize(std::move(data), initialSkinName);
}

void SkeletonAnimation::Awake() {
  if (Runtime* rt = Runtime::Current()) SkeletonSystem::Of(*rt).Register(this, this);
}

void SkeletonAnimation::Start() {
  if (!valid() && !skeletonDataPath.empty()) Initialize(skeletonDataPath);
  // An animation already put on track 0 by hand wins over startingAnimation. Refresh poses at once
  // without moving time, so the setup pose does not linger until the next advance.
  if (valid() && !startingAnimation.empty() && !state()->GetCurrent(0)) {
    state()->SetAnimation(0, startingAnimation, startingLoop);
    instance_.Refresh();
  }
}

void SkeletonAnimation::OnDestroy() {
  if (SkeletonSystem* s = SkeletonSystem::Current()) s->Unregister(this);
}

void SkeletonAnimation::AdvanceAnimation(float dt) {
  // Replaces the step passed in, but timeScale still applies: 0.02 unscaled seconds at timeScale
  // 0.5 advance 0.01.
  if (unscaledTime) dt = Time::unscaledDeltaTime();
  const Ref<Component> self(this);  // a handler may destroy this component at once
  instance_.Advance(dt * timeScale, self);
}

Bone* SkeletonAnimation::FindBone(const std::string& boneName) const {
  Skeleton* s = skeleton();
  return s ? s->FindBone(boneName) : nullptr;
}

Vector3 SkeletonAnimation::SkeletonToWorld(Vector2 p) const {
  return transform()->TransformPoint(Vector3{p.x * scale, p.y * scale, 0});
}

Vector3 SkeletonAnimation::BoneWorldPosition(const Bone& bone) const {
  return SkeletonToWorld(bone.worldPosition());
}

float SkeletonAnimation::BoneWorldRotation(const Bone& bone) const {
  // Through the transform so that mirrored objects read the angle as drawn.
  Vector3 o = SkeletonToWorld(bone.worldPosition());
  // One unit along the bone's x axis. With the object's x scale at -1, a bone at 0 degrees maps to
  // direction (-1, 0) and reads 180.
  Vector3 x = SkeletonToWorld(bone.LocalToWorld({1, 0}));
  Vector3 d = x - o;
  // A zero scale collapses both points into one and leaves no direction to measure, so the bone's
  // own skeleton-space angle is returned.
  if (d.sqrMagnitude() < 1e-20f) return bone.WorldRotationX();
  return std::atan2(d.y, d.x) * kRad2Deg;
}

bool SkeletonAnimation::SetAttachment(const std::string& slotName,
                                      const std::string& attachmentName) {
  Skeleton* s = skeleton();
  if (!s) {
    Log::Warning(Format("SkeletonAnimation '{0}': no skeleton to set '{1}' on", name(), slotName));
    return false;
  }
  return s->SetAttachment(slotName, attachmentName);
}

bool SkeletonAnimation::SetSkin(const std::string& skinName) {
  Skeleton* s = skeleton();
  return s && s->SetSkin(skinName);
}

void SkeletonAnimation::SetSlotsToSetupPose() {
  if (Skeleton* s = skeleton()) s->SetSlotsToSetupPose();
}

void SkeletonAnimation::Submit(DrawList& list, const CameraView& view) {
  Skeleton* s = skeleton();
  if (!s) return;
  s->ComputeQuads(quads_);
  for (const SkeletonQuad& q : quads_) {
    const TextureRef& tex = instance_.TextureFor(*q.attachment);
    if (!tex || tex->width() <= 0 || tex->height() <= 0) continue;
    Vector2 px[4];
    for (int i = 0; i < 4; ++i) px[i] = view.ToPixels(SkeletonToWorld(q.corners[i]));
    DrawState state;
    state.texture = tex;
    AddMaskedQuad(list, state, px, 0, 0, 1, 1, q.color * color, maskInteraction, view);
  }
}

Rect SkeletonAnimation::WorldBounds() const {
  Skeleton* s = skeleton();
  if (!s) return {};
  std::vector<SkeletonQuad>& quads = boundsQuads_;
  s->ComputeQuads(quads);
  if (quads.empty()) return {};
  // Starts from a real corner, not from zero, which would stretch the box to the origin: corners
  // from x 2 to 3 give width 1, not 3.
  Vector3 first = SkeletonToWorld(quads[0].corners[0]);
  float x0 = first.x, y0 = first.y, x1 = first.x, y1 = first.y;
  for (const SkeletonQuad& q : quads)
    for (const Vector2& c : q.corners) {
      Vector3 w = SkeletonToWorld(c);
      x0 = std::min(x0, w.x), y0 = std::min(y0, w.y), x1 = std::max(x1, w.x),
      y1 = std::max(y1, w.y);
    }
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace platform
