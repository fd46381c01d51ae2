// The drag solver of one strand node. When a towel, comb or brush drags a strand, the node
// under the finger follows it, the nodes above turn just enough to let it (each joint within a
// limit) and the nodes below trail behind. It only ever turns nodes about z.
#pragma once

#include <memory>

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
  // Template links and limits.
  platform::Ref<HairNodePhysSimulator> parentNodePhysSimulator;
  platform::Ref<HairNodePhysSimulator> childNodePhysSimulator;
  float maxRotateAngle_HairMode = 20.0f;
  float maxRotateAngle_ChainMode = 30.0f;
  // Kept for the elastic drag variant; the live salon does not stretch hair.
  float maxDistanceToParent = 0.0f;
  float minDistanceToParent = 0.0f;
  // The strand this node is node `strandIndex` of; empty for a node on its own.
  std::shared_ptr<Strand> strand;
  int strandIndex = -1;
  float deltaPullDistance = 0.0f;
  float totalDeltaPullDistance = 0.0f;

  // Working state of the last step.
  platform::Vector2 projectionVector;
  platform::Vector2 rotationVector;
  platform::Vector2 parentProjectionVector;
  platform::Vector2 beforeDragPos;
  bool isTouchedNode = false;
  float rotateAngle = 0.0f;
  float actualRotateAngle = 0.0f;
  platform::Vector2 dragParentVector;
  float angleAtParent = 0.0f;
  float angleAtTransform = 0.0f;
  float rotateAngleAtChild = 0.0f;
  float rotateAngleAtParent = 0.0f;
  float forceRatio = 0.0f;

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
  // Local angle of the node in degrees, in [0, 360), and turning it.
  float NodeAngle() const;
  void TurnNode(float degrees);
  // The limited turn: keeps the joint's angle within +-maxRotateAngle of straight.
  static float LimitTurn(float z, float a, float maxRotateAngle);
};

}  // namespace salon
