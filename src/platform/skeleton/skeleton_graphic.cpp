/*
 * Ties one skeleton instance to a canvas graphic. Awake enrols the component with the system that
 * steps animations, Start loads and poses what the public fields name, and Populate turns the
 * current pose into textured quads. Time moves in AdvanceAnimation alone, so drawing twice in a
 * frame shows the same pose. While no skeleton is loaded, the methods that need one do nothing or
 * return null or false.
 */
#include "platform/skeleton/skeleton_graphic.h"

#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/core/time.h"
#include "platform/skeleton/skeleton_system.h"

namespace platform {

bool SkeletonGraphic::Initialize(const std::string& resourcePath) {
  // Kept even when the load fails, so a failed call made before Start is tried again there.
  skeletonDataPath = resourcePath;
  return Initialize(SkeletonData::Load(resourcePath));
}

bool SkeletonGraphic::Initialize(SkeletonDataRef data) {
  return instance_.Initialize(std::move(data), initialSkinName);
}

void SkeletonGraphic::Awake() {
  Graphic::Awake();
  if (Runtime* rt = Runtime::Current()) SkeletonSystem::Of(*rt).Register(this, this);
}

void SkeletonGraphic::Start() {
  if (!valid() && !skeletonDataPath.empty()) Initialize(skeletonDataPath);
  // An animation already put on track 0 wins over startingAnimation.
  if (valid() && !startingAnimation.empty() && !state()->GetCurrent(0)) {
    state()->SetAnimation(0, startingAnimation, startingLoop);
    // Poses at once; otherwise the setup pose would stay until the next AdvanceAnimation.
    instance_.Refresh();
  }
}

void SkeletonGraphic::OnDestroy() {
  if (SkeletonSystem* s = SkeletonSystem::Current()) s->Unregister(this);
}

void SkeletonGraphic::AdvanceAnimation(float dt) {
  // Replaces the step passed in, but timeScale still applies: 0.02 s at timeScale 0.5 advances
  // 0.01 s.
  if (unscaledTime) dt = Time::unscaledDeltaTime();
  const Ref<Component> self(this);  // a handler may destroy this component at once
  instance_.Advance(dt * timeScale, self);
}

Bone* SkeletonGraphic::FindBone(const std::string& boneName) const {
  Skeleton* s = skeleton();
  return s ? s->FindBone(boneName) : nullptr;
}

bool SkeletonGraphic::SetAttachment(const std::string& slotName,
                                    const std::string& attachmentName) {
  Skeleton* s = skeleton();
  if (!s) {
    Log::Warning(Format("SkeletonGraphic '{0}': no skeleton to set '{1}' on", name(), slotName));
    return false;
  }
  return s->SetAttachment(slotName, attachmentName);
}

bool SkeletonGraphic::SetSkin(const std::string& skinName) {
  Skeleton* s = skeleton();
  return s && s->SetSkin(skinName);
}

void SkeletonGraphic::SetSlotsToSetupPose() {
  if (Skeleton* s = skeleton()) s->SetSlotsToSetupPose();
}

void SkeletonGraphic::Populate(DrawList& list, const UIDrawContext& ctx) {
  Skeleton* s = skeleton();
  if (!s) return;
  const Color tintColor = DrawColor(ctx);
  if (tintColor.a <= 0) return;
  s->ComputeQuads(quads_);
  for (const SkeletonQuad& q : quads_) {
    const TextureRef& tex = instance_.TextureFor(*q.attachment);
    if (!tex || tex->width() <= 0 || tex->height() <= 0) continue;
    Vector2 px[4];
    // Scaling comes before the canvas transform: corner (10, 20) at scale 0.5 enters it as (5,
    // 10).
    for (int i = 0; i < 4; ++i) px[i] = ctx.ToPixels(transform(), q.corners[i] * scale);
    list.AddQuad(ctx.State(tex), px, 0, 0, 1, 1, q.color * tintColor);
  }
}

}  // namespace platform
