// The drag solver of one strand node. When a towel, comb or brush drags a strand, the node
// under the finger follows it, the nodes above turn just enough to let it (each joint within a
// limit) and the nodes below trail behind. It only ever turns nodes about z. Once the node joins
// a strand, its working values live in the strand's arrays (the fields below point there) and a
// drag step runs over those arrays (Strand::Drag) without visiting the simulators.
#pragma once

#include <memory>

#include "hair/node_field.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace platform {
class Transform;
}

namespace salon {

class Strand;

class HairNodePhysSimulator : public platform::Component {
 public:
  // Template links and limits. The links must follow the strand's node chain (the builder makes
  // them so): the strand's drag reads node i's parent as node i - 1.
  platform::Ref<HairNodePhysSimulator> parentNodePhysSimulator;
  platform::Ref<HairNodePhysSimulator> childNodePhysSimulator;
  NodeField<float> maxRotateAngle_HairMode{20.0f};
  float maxRotateAngle_ChainMode = 30.0f;
  // Kept for the elastic drag variant; the live salon does not stretch hair.
  float maxDistanceToParent = 0.0f;
  float minDistanceToParent = 0.0f;
  // The strand this node is node `strandIndex` of; empty for a node on its own, which a drag
  // only marks as touched.
  std::shared_ptr<Strand> strand;
  int strandIndex = -1;
  float deltaPullDistance = 0.0f;
  float totalDeltaPullDistance = 0.0f;
  // Makes this node node `index` of `s`: its working values and hair-mode limit move into the
  // strand's arrays.
  void JoinStrand(std::shared_ptr<Strand> s, int index);

  // Working state of the last step.
  NodeField<platform::Vector2> projectionVector;
  NodeField<platform::Vector2> rotationVector;
  NodeField<platform::Vector2> parentProjectionVector;
  NodeField<platform::Vector2> beforeDragPos;
  NodeField<bool> isTouchedNode{false};
  NodeField<float> rotateAngle{0.0f};
  NodeField<float> actualRotateAngle{0.0f};
  NodeField<platform::Vector2> dragParentVector;
  NodeField<float> angleAtParent{0.0f};
  NodeField<float> angleAtTransform{0.0f};
  NodeField<float> rotateAngleAtChild{0.0f};
  NodeField<float> rotateAngleAtParent{0.0f};
  NodeField<float> forceRatio{0.0f};

  void PullHair(platform::Vector2 dragVector, bool isChainMode);
  void DragHairNode_Hair(platform::Vector2 dragVector, float maxRotateAngle);
  void SetBeforeDragPosFromTouchNode_Hair();
  void CalculateForceAtParent_Hair(HairNodePhysSimulator* parentNode,
                                   HairNodePhysSimulator* childNode, platform::Vector2 dragVector,
                                   float maxRotateAngle);
  // Walks up from this node (the parent of the touched one) with the drag it was handed;
  // returns the top of the chain, where the walk ended.
  HairNodePhysSimulator* DragSpreadFromChild_Hair(platform::Vector2 dragVector,
                                                  float maxRotateAngle);
  // Walks down from this node (the top's child) to the touched node.
  void RotateSpreadFromParent_Hair(platform::Vector2 parentMoveVector, float maxRotateAngle,
                                   bool isFromRoot);
  // Lets the nodes below this (touched) node trail back toward where they were.
  void DragSpreadFromParent_Hair(float maxRotateAngle);
  void RotateToMaxAngle(platform::Transform* rotateTrans, float rotateAngle, float maxRotateAngle);
  // The same on the node of a simulator (through its strand when it has one).
  void RotateToMaxAngle(HairNodePhysSimulator* node, float rotateAngle, float maxRotateAngle);

  platform::Vector2 Position() const;

 private:
  // The simulator of node `index` of the same strand (walking the links from this one).
  HairNodePhysSimulator* OnStrand(int index);
};

}  // namespace salon
