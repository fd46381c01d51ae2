// The shared, read-only half of a skeleton: bones, slots, skins with their region attachments and
// the animations, as read from a skeleton file (docs/skeleton_format.md). Loaded once per resource
// path and shared by every instance; per-object state lives in Skeleton and AnimationState.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/math.h"

namespace platform {

class Skeleton;

struct BoneData {
  std::string name;
  int index = 0;
  int parent = -1;  // index of the parent bone, -1 for a root
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

struct SlotData {
  std::string name;
  int index = 0;
  int bone = 0;
  std::optional<std::string> attachment;  // setup attachment; none: nothing shown
  Color color = Color::white();
};

// A picture centred at (x, y) in its bone's space, turned by `rotation`, `width` x `height`
// skeleton pixels times its scales.
struct RegionAttachment {
  std::string name;
  std::string path;  // resource path of the picture
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
  float width = 0, height = 0;
  Color color = Color::white();
};

struct Skin {
  std::string name;
  // (slot index, attachment name) -> attachment
  std::map<std::pair<int, std::string>, RegionAttachment> attachments;
  const RegionAttachment* Find(int slot, const std::string& attachmentName) const;
};

enum class CurveType { Linear, Stepped };

struct BoneTimeline {
  enum class Kind { Rotate, Translate, Scale };
  struct Key {
    float time = 0;
    float x = 0, y = 0;  // rotate keeps its degrees in x
    CurveType curve = CurveType::Linear;
  };
  int bone = 0;
  Kind kind = Kind::Rotate;
  std::vector<Key> keys;
};

struct AttachmentTimeline {
  struct Key {
    float time = 0;
    std::optional<std::string> name;  // none hides the slot
  };
  int slot = 0;
  std::vector<Key> keys;
};

struct ColorTimeline {
  struct Key {
    float time = 0;
    Color color = Color::white();
    CurveType curve = CurveType::Linear;
  };
  int slot = 0;
  std::vector<Key> keys;
};

struct SkeletonAnimationData {
  std::string name;
  float duration = 0;  // time of the last key over all timelines
  std::vector<BoneTimeline> bones;
  std::vector<AttachmentTimeline> attachments;
  std::vector<ColorTimeline> colors;
  // Poses the skeleton at `time` seconds into the animation. Bone values are offsets from the
  // setup pose; before a timeline's first key it leaves that part of the skeleton untouched.
  void Apply(Skeleton& skeleton, float time) const;
};

class SkeletonData {
 public:
  // Reads a skeleton file's text. Malformed input logs an error naming `sourceName` and gives
  // null.
  static std::shared_ptr<const SkeletonData> Parse(const std::string& json,
                                                   const std::string& sourceName);
  // By resource path without the extension ("Characters/char1/char1" finds char1.skel.json),
  // cached per file. Null (and an error in the log) when missing or malformed; a failure is not
  // cached, so fixed content loads on the next try.
  static std::shared_ptr<const SkeletonData> Load(const std::string& resourcePath);
  static void ClearCache();

  std::string name;
  float width = 0, height = 0;
  std::vector<BoneData> bones;
  std::vector<SlotData> slots;
  std::vector<Skin> skins;  // "default" first when present
  std::vector<SkeletonAnimationData> animations;

  int FindBone(const std::string& boneName) const;  // -1 when missing
  int FindSlot(const std::string& slotName) const;
  const Skin* FindSkin(const std::string& skinName) const;
  const Skin* defaultSkin() const { return FindSkin("default"); }
  const SkeletonAnimationData* FindAnimation(const std::string& animationName) const;
};

using SkeletonDataRef = std::shared_ptr<const SkeletonData>;

}  // namespace platform
