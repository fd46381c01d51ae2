/*
 * Poses one object's copy of a shared skeleton description and samples animation clips onto it.
 * Local bone values come from the setup pose or from Apply; UpdateWorldTransform turns them into
 * world matrices, and ComputeQuads reads those matrices to place the pictures. Apply does not run
 * the world update itself, so a changed local value stays invisible until that call is made.
 * Bones, slots and the draw order hold plain pointers into bones_ and slots_, so neither vector
 * may grow, shrink or be reordered after construction.
 */
#include "platform/skeleton/skeleton.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"

namespace platform {

// --- Bone ------------------------------------------------------------------------------------

void Bone::SetToSetupPose() {
  // Resets the local values alone; the world matrix keeps its last result until
  // UpdateWorldTransform runs.
  x = data_->x;
  y = data_->y;
  rotation = data_->rotation;
  scaleX = data_->scaleX;
  scaleY = data_->scaleY;
}

// Combines the local pose with the parent's world matrix, so the parent must have been updated
// before. Example: a parent at (10, 0) turned 90 degrees has a=0, b=-1, c=1, d=0; a child at x=5,
// y=0 lands at (10, 5).
void Bone::UpdateWorldTransform() {
  const float r = rotation * kDeg2Rad, cs = std::cos(r), sn = std::sin(r);
  // Local matrix: rotate after scaling along the bone's own axes.
  const float la = cs * scaleX, lb = -sn * scaleY, lc = sn * scaleX, ld = cs * scaleY;
  if (!parent_) {
    a = la, b = lb, c = lc, d = ld;
    worldX = x, worldY = y;
    return;
  }
  const Bone& p = *parent_;
  worldX = p.a * x + p.b * y + p.worldX;
  worldY = p.c * x + p.d * y + p.worldY;
  a = p.a * la + p.b * lc;
  b = p.a * lb + p.b * ld;
  c = p.c * la + p.d * lc;
  d = p.c * lb + p.d * ld;
}

// (a, c) is the image of the local x axis, so a negative scaleX shows up here as a half turn and
// not as a negative scale.
float Bone::WorldRotationX() const {
  return std::atan2(c, a) * kRad2Deg;
}

// The length of the transformed x axis: zero or more, even for a mirrored bone, and parent scales
// are included.
float Bone::WorldScaleX() const {
  return std::sqrt(a * a + c * c);
}

float Bone::WorldScaleY() const {
  return std::sqrt(b * b + d * d);
}

Vector2 Bone::LocalToWorld(Vector2 local) const {
  return {a * local.x + b * local.y + worldX, c * local.x + d * local.y + worldY};
}

// --- Skeleton --------------------------------------------------------------------------------

Skeleton::Skeleton(SkeletonDataRef data) : data_(std::move(data)) {
  bones_.reserve(data_->bones.size());  // bones point at their parents: no reallocation
  for (const BoneData& bd : data_->bones)
    bones_.emplace_back(bd, bd.parent >= 0 ? &bones_[static_cast<size_t>(bd.parent)] : nullptr);
  slots_.reserve(data_->slots.size());
  for (const SlotData& sd : data_->slots)
    slots_.emplace_back(sd, bones_[static_cast<size_t>(sd.bone)]);
  // The skin has to be chosen before the setup pose, which looks attachments up through skin_. It
  // may be null; GetAttachment copes with that.
  skin_ = data_->defaultSkin();
  SetToSetupPose();
  UpdateWorldTransform();
}

Bone* Skeleton::FindBone(const std::string& boneName) {
  for (Bone& b : bones_)
    if (b.name() == boneName) return &b;
  return nullptr;
}

Slot* Skeleton::FindSlot(const std::string& slotName) {
  for (Slot& s : slots_)
    if (s.name() == slotName) return &s;
  return nullptr;
}

// The result points into the shared data. The default skin is searched a second time only if it is
// not the current one.
const RegionAttachment* Skeleton::GetAttachment(int slot, const std::string& attachmentName) const {
  if (skin_)
    if (const RegionAttachment* a = skin_->Find(slot, attachmentName)) return a;
  if (const Skin* def = data_->defaultSkin(); def && def != skin_)
    return def->Find(slot, attachmentName);
  return nullptr;
}

// Does no lookup and no check: the caller vouches that the attachment fits the slot and outlives
// it. Hiding also clears the name, which makes SetSkin pass over the slot.
void Skeleton::SetAttachment(Slot& slot, const RegionAttachment* attachment,
                             const std::string& name) {
  slot.attachment_ = attachment;
  slot.attachmentName_ = attachment ? name : std::string();
}

bool Skeleton::SetAttachment(const std::string& slotName, const std::string& attachmentName) {
  Slot* slot = FindSlot(slotName);
  if (!slot) {
    Log::Warning(Format("Skeleton '{0}': no slot '{1}'", data_->name, slotName));
    return false;
  }
  if (attachmentName.empty()) {
    SetAttachment(*slot, nullptr, "");
    return true;
  }
  const RegionAttachment* a = GetAttachment(slot->data().index, attachmentName);
  if (!a) {
    Log::Warning(Format("Skeleton '{0}': slot '{1}' has no attachment '{2}'", data_->name, slotName,
                        attachmentName));
    return false;
  }
  SetAttachment(*slot, a, attachmentName);
  return true;
}

bool Skeleton::SetSkin(const std::string& skinName) {
  const Skin* next = data_->FindSkin(skinName);
  if (!next) {
    Log::Warning(Format("Skeleton '{0}': no skin '{1}'", data_->name, skinName));
    return false;
  }
  // Set before the loop because GetAttachment reads skin_. A slot whose name is in neither the new
  // skin nor the default one keeps showing the previous skin's attachment, which still lives in
  // the shared data.
  skin_ = next;
  for (Slot& slot : slots_) {
    if (slot.attachmentName_.empty()) continue;
    if (const RegionAttachment* a = GetAttachment(slot.data().index, slot.attachmentName_))
      slot.attachment_ = a;
  }
  return true;
}

void Skeleton::SetBonesToSetupPose() {
  for (Bone& b : bones_) b.SetToSetupPose();
}

void Skeleton::SetSlotsToSetupPose() {
  drawOrder_.clear();
  for (Slot& slot : slots_) {
    drawOrder_.push_back(&slot);
    slot.color = slot.data().color;
    // No setup name means the slot starts hidden, without a warning; a name that cannot be found
    // hides it too, but is logged.
    const auto& setup = slot.data().attachment;
    const RegionAttachment* a = setup ? GetAttachment(slot.data().index, *setup) : nullptr;
    if (setup && !a)
      Log::Warning(Format("Skeleton '{0}': slot '{1}' has no attachment '{2}'", data_->name,
                          slot.name(), *setup));
    SetAttachment(slot, a, setup.value_or(""));
  }
}

void Skeleton::UpdateWorldTransform() {
  for (Bone& b : bones_) b.UpdateWorldTransform();  // parents come first in the list
}

void Skeleton::ComputeQuads(std::vector<SkeletonQuad>& out) const {
  out.clear();
  for (const Slot* slot : drawOrder_) {
    const RegionAttachment* r = slot->attachment();
    // A zero-sized attachment gives no quad, so the result can be shorter than the draw order.
    if (!r || r->width <= 0 || r->height <= 0) continue;
    // Scale is applied first, then the attachment's rotation and offset, then the bone's matrix.
    // Width 20 with scaleX 2 gives hw = 20, so the corners run from -20 to 20; a negative scale
    // swaps them and mirrors the picture.
    const float hw = r->width * r->scaleX / 2, hh = r->height * r->scaleY / 2;
    const float rr = r->rotation * kDeg2Rad, cs = std::cos(rr), sn = std::sin(rr);
    const Vector2 local[4] = {{-hw, hh}, {hw, hh}, {hw, -hh}, {-hw, -hh}};
    SkeletonQuad q;
    for (int i = 0; i < 4; ++i) {
      Vector2 p{r->x + local[i].x * cs - local[i].y * sn, r->y + local[i].x * sn + local[i].y * cs};
      q.corners[i] = slot->bone().LocalToWorld(p);
    }
    q.color = slot->color * r->color;
    q.attachment = r;
    q.slot = slot;
    out.push_back(q);
  }
}

// --- Animation -------------------------------------------------------------------------------

namespace {

// Index of the last key at or before `time`, -1 before the first.
template <class K>
int KeyBefore(const std::vector<K>& keys, float time) {
  // A binary search, so the keys must be sorted by time. With keys at 0, 0.5 and 1, time 0.5 gives
  // index 1; of several keys at one time the last is taken.
  auto it = std::upper_bound(keys.begin(), keys.end(), time,
                             [](float t, const K& k) { return t < k.time; });
  return static_cast<int>(it - keys.begin()) - 1;
}

// Blend factor from key i to key i + 1 (0 when held by a stepped key or at the last key).
template <class K>
float Between(const std::vector<K>& keys, int i, float time, CurveType curve) {
  // Expects i >= 0. Keys at 1 and 3 with time 1.5 give 0.25.
  if (i + 1 >= static_cast<int>(keys.size()) || curve == CurveType::Stepped) return 0;
  float t0 = keys[static_cast<size_t>(i)].time, t1 = keys[static_cast<size_t>(i) + 1].time;
  return t1 > t0 ? std::clamp((time - t0) / (t1 - t0), 0.0f, 1.0f) : 1;
}

}  // namespace

// A timeline whose first key lies after `time` leaves its target as it was, so values from an
// earlier clip remain unless the caller resets the pose first. Past the last key, that key's value
// holds.
void SkeletonAnimationData::Apply(Skeleton& skeleton, float time) const {
  auto& skeletonBones = skeleton.bones();
  for (const BoneTimeline& tl : bones) {
    int i = KeyBefore(tl.keys, time);
    if (i < 0) continue;
    const auto& k0 = tl.keys[static_cast<size_t>(i)];
    float f = Between(tl.keys, i, time, k0.curve);
    // With f at 0 there may be no next key, so k0 stands in for it and the formulas below need no
    // special case.
    const auto& k1 = f > 0 ? tl.keys[static_cast<size_t>(i) + 1] : k0;
    Bone& bone = skeletonBones[static_cast<size_t>(tl.bone)];
    const BoneData& setup = bone.data();
    // Rotate and translate keys are added to the setup pose, while scale keys multiply it: setup
    // scaleX 2 with keys 1 and 1.5 at f = 0.5 gives 2.5.
    switch (tl.kind) {
      case BoneTimeline::Kind::Rotate:
        bone.rotation = setup.rotation + k0.x + mathf::DeltaAngle(k0.x, k1.x) * f;
        break;
      case BoneTimeline::Kind::Translate:
        bone.x = setup.x + k0.x + (k1.x - k0.x) * f;
        bone.y = setup.y + k0.y + (k1.y - k0.y) * f;
        break;
      case BoneTimeline::Kind::Scale:
        bone.scaleX = setup.scaleX * (k0.x + (k1.x - k0.x) * f);
        bone.scaleY = setup.scaleY * (k0.y + (k1.y - k0.y) * f);
        break;
    }
  }
  auto& slots = skeleton.slots();
  for (const AttachmentTimeline& tl : attachments) {
    int i = KeyBefore(tl.keys, time);
    if (i < 0) continue;
    Slot& slot = slots[static_cast<size_t>(tl.slot)];
    const auto& key = tl.keys[static_cast<size_t>(i)].name;
    // A key without a name hides the slot. When the name already matches, the attachment is left
    // alone, so one put there by SetSkin survives.
    if (!key) {
      skeleton.SetAttachment(slot, nullptr, "");
    } else if (slot.attachmentName() != *key) {
      // A key naming a missing attachment hides the slot rather than keeping a stale picture.
      skeleton.SetAttachment(slot, skeleton.GetAttachment(tl.slot, *key), *key);
    }
  }
  for (const ColorTimeline& tl : colors) {
    int i = KeyBefore(tl.keys, time);
    if (i < 0) continue;
    const auto& k0 = tl.keys[static_cast<size_t>(i)];
    float f = Between(tl.keys, i, time, k0.curve);
    const auto& k1 = f > 0 ? tl.keys[static_cast<size_t>(i) + 1] : k0;
    // Colour keys replace the slot's colour outright; the setup colour plays no part.
    slots[static_cast<size_t>(tl.slot)].color = Color::Lerp(k0.color, k1.color, f);
  }
}

}  // namespace platform
