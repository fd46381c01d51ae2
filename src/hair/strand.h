// One strand's node chain as plain numbers. Each node's local angle about z, in degrees in
// [0, 360), is the source of truth for every angle rule (joint limits, timed turns, saving); the
// nodes' world positions follow from the strand's frame (its root object's world place) and the
// fixed offsets, worked out from the root down once and kept until an angle or the frame
// changes. The node objects' transforms are written from the angles, never read back.
#pragma once

#include <vector>

#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"

namespace salon {

class Strand {
 public:
  // `frame` is the root object's transform (the parent of node 0); `nodes` the node transforms
  // from the scalp down, each the parent of the next; `tipOffset` the tip marker's offset below
  // the last node. Each node's angle and offset are taken from its transform once, here.
  void Build(platform::Transform* frame, const std::vector<platform::Transform*>& nodes,
             platform::Vector2 tipOffset);

  int size() const { return static_cast<int>(angle_.size()); }

  // Local angle of node i in degrees, in [0, 360).
  float Angle(int i) const { return angle_[static_cast<size_t>(i)]; }
  // Sets node i's local angle (wrapped into [0, 360)) and writes its transform.
  void SetAngle(int i, float degrees);
  // Turns node i by `degrees` (counter-clockwise positive).
  void Turn(int i, float degrees) { SetAngle(i, Angle(i) + degrees); }

  // Reads the frame again: to be called once at the start of every step or tool pass that reads
  // world values, since the root object may have moved since (the character walks, the strand
  // object follows its anchor).
  void FollowFrame();

  // World position of node i (0 .. size()-1); size() is the tip marker below the last node.
  platform::Vector3 Position(int i);
  platform::Vector2 Position2(int i) {
    const platform::Vector3 p = Position(i);
    return {p.x, p.y};
  }
  // World angle of node i about z in degrees (the frame's angle plus the local angles from the
  // root down, each taken in (-180, 180]), not wrapped.
  float WorldAngle(int i);
  // 1 / the world length of the segment above node k (k == size(): above the tip), 0 for none;
  // only while the frame turns about z alone (FlatFrame()), when turning keeps lengths.
  bool FlatFrame() const { return flat_; }
  float InverseLength(int k) const { return inverseLength_[static_cast<size_t>(k)]; }
  // Whether node i's world angle is strictly between 175 and 185 degrees.
  bool IsUpsideDown(int i);
  // World offset of node i + 1 (or the tip, for the last node) from node i.
  platform::Vector2 SegmentBelow(int i);

 private:
  void UpdateAngles(int upTo);
  void UpdatePositions(int upTo);
  void Invalidate(int fromNode) {
    if (anglesValid_ > fromNode) anglesValid_ = fromNode;
    if (positionsValid_ > fromNode + 1) positionsValid_ = fromNode + 1;
  }
  platform::Vector2 LocalSegment(int k) const;  // offset of node k (k == size(): the tip)

  platform::Ref<platform::Transform> frame_;
  std::vector<platform::Ref<platform::Transform>> nodes_;
  std::vector<float> angle_;
  std::vector<platform::Vector2> turn_;  // cos and sin of each local angle
  // Offsets from the node above (node 0: from the root), with the frame's scale applied.
  std::vector<platform::Vector2> offset_;
  platform::Vector2 tipOffset_;

  // The frame as last read.
  bool framed_ = false;
  platform::Vector3 framePosition_;
  platform::Quaternion frameRotation_;
  platform::Vector3 frameScale_{1, 1, 1};
  float frameAngle_ = 0.0f;
  platform::Vector2 frameDirection_{1, 0};
  bool flat_ = true;
  std::vector<float> inverseLength_;  // size() + 1
  // World x and y axes of the frame (its rotation applied to the unit x and y vectors).
  platform::Vector3 axisX_{1, 0, 0}, axisY_{0, 1, 0};

  // Worked out from the root down: nodes below the valid counts are up to date.
  int anglesValid_ = 0;
  int positionsValid_ = 0;
  std::vector<float> worldAngle_;
  std::vector<platform::Vector2> direction_;  // cos and sin of the world angle in the frame
  std::vector<platform::Vector2> local_;      // node positions in the frame (size() + 1)
  std::vector<platform::Vector3> world_;      // node positions in the world (size() + 1)
};

}  // namespace salon
