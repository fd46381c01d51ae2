// One object's pose of a shared SkeletonData: bones with their current local values and world
// transforms (skeleton space: skeleton pixels, y up, the root at the origin), slots with their
// colour and attachment, the draw order and the skin.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/skeleton/skeleton_data.h"

namespace platform {

class Bone {
 public:
  Bone(const BoneData& data, Bone* parent) : data_(&data), parent_(parent) { SetToSetupPose(); }

  const BoneData& data() const { return *data_; }
  const std::string& name() const { return data_->name; }
  Bone* parent() const { return parent_; }

  // Local pose, relative to the parent bone.
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;

  // World transform in skeleton space, from the last UpdateWorldTransform:
  // world point = [a b; c d] * local point + (worldX, worldY).
  float a = 1, b = 0, c = 0, d = 1, worldX = 0, worldY = 0;

  void SetToSetupPose();
  void UpdateWorldTransform();
  Vector2 worldPosition() const { return {worldX, worldY}; }
  // Direction of the bone's x axis in skeleton space, degrees counter-clockwise.
  float WorldRotationX() const;
  float WorldScaleX() const;
  float WorldScaleY() const;
  Vector2 LocalToWorld(Vector2 local) const;

 private:
  const BoneData* data_;
  Bone* parent_;
};

class Slot {
 public:
  Slot(const SlotData& data, Bone& bone) : data_(&data), bone_(&bone) {}
  const SlotData& data() const { return *data_; }
  const std::string& name() const { return data_->name; }
  Bone& bone() const { return *bone_; }

  Color color = Color::white();
  // Null: nothing shown. Points into the shared data.
  const RegionAttachment* attachment() const { return attachment_; }
  const std::string& attachmentName() const { return attachmentName_; }

 private:
  friend class Skeleton;
  const SlotData* data_;
  Bone* bone_;
  const RegionAttachment* attachment_ = nullptr;
  std::string attachmentName_;
};

// A region attachment placed in skeleton space, ready for drawing.
struct SkeletonQuad {
  // Corners in the draw list's order: top-left, top-right, bottom-right, bottom-left of the
  // picture (skeleton space, y up).
  Vector2 corners[4];
  Color color;  // slot colour times attachment colour
  const RegionAttachment* attachment = nullptr;
  const Slot* slot = nullptr;
};

class Skeleton {
 public:
  explicit Skeleton(SkeletonDataRef data);
  Skeleton(const Skeleton&) = delete;
  Skeleton& operator=(const Skeleton&) = delete;

  const SkeletonData& data() const { return *data_; }
  const SkeletonDataRef& dataRef() const { return data_; }
  std::vector<Bone>& bones() { return bones_; }
  const std::vector<Bone>& bones() const { return bones_; }
  std::vector<Slot>& slots() { return slots_; }
  const std::vector<Slot>& slots() const { return slots_; }
  // Slots in the order they are drawn (first drawn first).
  const std::vector<Slot*>& drawOrder() const { return drawOrder_; }

  Bone* FindBone(const std::string& boneName);
  Slot* FindSlot(const std::string& slotName);

  // The attachment of that name for a slot in the current skin, else in the default skin.
  const RegionAttachment* GetAttachment(int slot, const std::string& attachmentName) const;
  // Shows `attachmentName` on the slot; an empty name hides it. False (and a warning) when the
  // slot or attachment does not exist; the slot is then left as it was.
  bool SetAttachment(const std::string& slotName, const std::string& attachmentName);
  void SetAttachment(Slot& slot, const RegionAttachment* attachment, const std::string& name);

  // Switches skins: slots showing an attachment take the new skin's one of the same name where it
  // has one. False (and a warning) when there is no such skin.
  bool SetSkin(const std::string& skinName);
  const Skin* skin() const { return skin_; }

  void SetBonesToSetupPose();
  // Setup colours, attachments and draw order.
  void SetSlotsToSetupPose();
  void SetToSetupPose() {
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
  }
  void UpdateWorldTransform();

  // Every shown region attachment in draw order, placed by the current world transforms.
  void ComputeQuads(std::vector<SkeletonQuad>& out) const;

 private:
  SkeletonDataRef data_;
  std::vector<Bone> bones_;
  std::vector<Slot> slots_;
  std::vector<Slot*> drawOrder_;
  const Skin* skin_ = nullptr;
};

}  // namespace platform
