// One strand's node chain as plain numbers. Each node's local angle about z, in degrees in
// [0, 360), is the source of truth for every angle rule (joint limits, timed turns, saving); the
// nodes' world positions follow from the strand's frame (its root object's world place) and the
// fixed offsets, worked out from the root down once and kept until an angle or the frame
// changes. The timed turn, the gravity motion and what each node asked of its parent live here
// too, so one Step moves the whole strand without visiting a node object. The node objects'
// transforms are written from the angles (once at the end of a step or a drag), never read back.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"

namespace salon {

class StrandStepper;

class Strand {
 public:
  Strand() = default;
  ~Strand();
  Strand(const Strand&) = delete;
  Strand& operator=(const Strand&) = delete;

  // `frame` is the root object's transform (the parent of node 0); `nodes` the node transforms
  // from the scalp down, each the parent of the next; `tipOffset` the tip marker's offset below
  // the last node. Each node's angle and offset are taken from its transform once, here.
  void Build(platform::Transform* frame, const std::vector<platform::Transform*>& nodes,
             platform::Vector2 tipOffset);

  int size() const { return static_cast<int>(angle_.size()); }

  // Per-node state of the timed turn and the gravity motion (the HairNode fields of the same
  // names point here once the node joins the strand).
  struct NodeState {
    bool* isOnUpdateHair;
    float* intialEulerAngle;
    float* targetEulerAngle;
    float* timer;
    float* targetTimer_1;
    float* targetTimer_2;
    bool* isEnablePhysic;
    float* rotateSpeed;
    float* parentRotateAngle;
  };
  NodeState StateOf(int i);

  // Per-node working values of the drag solver, and each node's hair-mode joint limit (the
  // HairNodePhysSimulator fields of the same names point here once its node joins the strand).
  struct DragState {
    platform::Vector2* projectionVector;
    platform::Vector2* rotationVector;
    platform::Vector2* parentProjectionVector;
    platform::Vector2* beforeDragPos;
    bool* isTouchedNode;
    float* rotateAngle;
    float* actualRotateAngle;
    platform::Vector2* dragParentVector;
    float* angleAtParent;
    float* angleAtTransform;
    float* rotateAngleAtChild;
    float* rotateAngleAtParent;
    float* forceRatio;
    float* maxRotateAngle_HairMode;
  };
  DragState DragStateOf(int i);

  // The drag solver over the strand's own arrays (strand_drag.cpp). The simulator chain is the
  // node chain: node i's parent is i - 1 and its child i + 1; node 0 is the top of the chain and
  // the last node has no child. One step with node `touched` under the finger: the node follows
  // `dragVector`, the nodes above turn to let it (joints within `maxRotateAngle`), the nodes
  // below trail back toward where they were.
  void Drag(int touched, platform::Vector2 dragVector, float maxRotateAngle);
  // The steps of a drag, one by one. Each keeps the limits and working values of the nodes it
  // visits in the arrays above.
  void DragRecordBefore(int touched);
  void DragForceAtParent(int node, int parent, int child, platform::Vector2 dragVector,
                         float maxRotateAngle);
  int DragSpreadUp(int from, platform::Vector2 dragVector);
  void DragSpreadDown(int from, platform::Vector2 parentMoveVector, float maxRotateAngle,
                      bool isFromRoot);
  void DragTrail(int touched, float maxRotateAngle);
  // Turns node `node` by `degrees` kept within the joint limit, noting the turn made in
  // `by`'s actualRotateAngle.
  void TurnWithinLimit(int by, int node, float degrees, float maxRotateAngle);

  // Node i's component was switched on or off (object shown or hidden): a step covers the nodes
  // from the root down to the first one that is off.
  void SetNodeEnabled(int i, bool on);
  int activeCount() const { return activeCount_; }

  // One frame of every active node from the root down: the timed turn, then the gravity motion,
  // which turns the node's parent by what the motor force asks (at least 5 degrees when the
  // parent is upside down).
  void Step(float dt);
  // The runtime's stepper this strand is stepped by, if any, and the last frame it stepped.
  void JoinStepper(std::weak_ptr<StrandStepper*> stepper) { stepper_ = std::move(stepper); }
  void LeaveStepper() { stepper_.reset(); }
  StrandStepper* stepper() const {
    const auto p = stepper_.lock();
    return p ? *p : nullptr;
  }
  long long steppedFrame() const { return steppedFrame_; }
  void SetSteppedFrame(long long frame) { steppedFrame_ = frame; }
  // Step for many strands at once, four side by side where the processor has the lanes for it:
  // the same results as stepping each on its own. Reorders `strands`.
  static void StepSideBySide(Strand** strands, int count, float dt);
  // The motor force of node i (1 .. size()-1): the sine of the bend from straight down plus the
  // sine of the bend of its own joint; `direction`, when given, gets the vector to the parent.
  float MotorForce(int i, platform::Vector2* direction = nullptr);

  // Between BeginPass and EndPass turned nodes only note that their transform is stale; EndPass
  // writes each one once. Passes nest; outside one every turn writes its transform at once.
  void BeginPass() { ++passDepth_; }
  void EndPass();
  // Goes up whenever an angle or the frame changes: a drawing made from the same count shows
  // the same strand.
  unsigned long long changeCount() const { return changes_; }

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

  void WriteTransform(size_t k);
  // Some active node runs a timed turn or the gravity motion.
  bool HasWork() const;
  // Four strands of one size; lane l steps its first active[l] nodes.
  static void StepLanes(Strand* const* s, const int* active, int longest, float dt);

  platform::Ref<platform::Transform> frame_;
  std::vector<platform::Ref<platform::Transform>> nodes_;
  std::vector<float> angle_;
  std::vector<platform::Vector2> half_;  // cos and sin of half of each local angle
  std::vector<platform::Vector2> turn_;  // cos and sin of each local angle
  // The timed turn and the gravity motion, per node.
  std::unique_ptr<bool[]> onTurn_, physic_, enabled_, stale_;
  std::vector<float> initial_, target_, timer_, timer1_, timer2_, gain_, ask_;
  // The drag solver's working values, per node.
  std::vector<platform::Vector2> projection_, rotation_, parentProjection_, beforeDrag_,
      dragParent_;
  std::unique_ptr<bool[]> touched_;
  std::vector<float> rotate_, actualRotate_, angleAtParent_, angleAtTransform_, turnAtChild_,
      turnAtParent_, forceRatio_, hairLimit_;
  int activeCount_ = 0;
  int passDepth_ = 0;
  std::weak_ptr<StrandStepper*> stepper_;
  long long steppedFrame_ = -1;
  bool anyStale_ = false;
  unsigned long long changes_ = 0;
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
