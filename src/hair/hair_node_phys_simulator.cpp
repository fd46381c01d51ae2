/*
 * Passes each drag call on a node to the Strand it shares with its neighbours, naming nodes by
 * index. The angles are worked out there, and JoinStrand binds this simulator's fields to the
 * strand's arrays so the results can be read here. Until it joins, a pull only sets the touched
 * flag and the drag steps do nothing, while RotateToMaxAngle still works through transforms.
 */
#include "hair/hair_node_phys_simulator.h"

#include "hair/hair_math.h"
#include "hair/strand.h"
#include "platform/core/transform.h"

namespace salon {

using platform::Vector2;

Vector2 HairNodePhysSimulator::Position() const {
  return strand ? strand->Position2(strandIndex) : transform()->position().xy();
}

// The strand must already be built with this index, because the fields bind to its entries.
// Holding the shared pointer keeps those entries alive while the fields use them.
void HairNodePhysSimulator::JoinStrand(std::shared_ptr<Strand> s, int index) {
  strand = std::move(s);
  strandIndex = index;
  const Strand::DragState at = strand->DragStateOf(index);
  projectionVector.Bind(at.projectionVector);
  rotationVector.Bind(at.rotationVector);
  parentProjectionVector.Bind(at.parentProjectionVector);
  beforeDragPos.Bind(at.beforeDragPos);
  isTouchedNode.Bind(at.isTouchedNode);
  rotateAngle.Bind(at.rotateAngle);
  actualRotateAngle.Bind(at.actualRotateAngle);
  dragParentVector.Bind(at.dragParentVector);
  angleAtParent.Bind(at.angleAtParent);
  angleAtTransform.Bind(at.angleAtTransform);
  rotateAngleAtChild.Bind(at.rotateAngleAtChild);
  rotateAngleAtParent.Bind(at.rotateAngleAtParent);
  forceRatio.Bind(at.forceRatio);
  maxRotateAngle_HairMode.Bind(at.maxRotateAngle_HairMode);
}

// From node 3 to index 0 the first loop climbs through 2 and 1, and the second does not run; a
// higher index does the reverse. A link missing on the way gives null.
HairNodePhysSimulator* HairNodePhysSimulator::OnStrand(int index) {
  HairNodePhysSimulator* s = this;
  while (s && s->strandIndex > index) s = s->parentNodePhysSimulator.get();
  while (s && s->strandIndex < index) s = s->childNodePhysSimulator.get();
  return s;
}

void HairNodePhysSimulator::PullHair(Vector2 dragVector, bool isChainMode) {
  DragHairNode_Hair(dragVector,
                    isChainMode ? maxRotateAngle_ChainMode : maxRotateAngle_HairMode.get());
}

void HairNodePhysSimulator::DragHairNode_Hair(Vector2 dragVector, float maxRotateAngle) {
  if (strand)
    strand->Drag(strandIndex, dragVector, maxRotateAngle);
  else
    isTouchedNode = true;
}

void HairNodePhysSimulator::SetBeforeDragPosFromTouchNode_Hair() {
  if (strand) strand->DragRecordBefore(strandIndex);
}

void HairNodePhysSimulator::CalculateForceAtParent_Hair(HairNodePhysSimulator* parentNode,
                                                        HairNodePhysSimulator* childNode,
                                                        Vector2 dragVector, float maxRotateAngle) {
  // The last node has no child simulator; -1 tells the strand so.
  if (!strand || !parentNode) return;
  strand->DragForceAtParent(strandIndex, parentNode->strandIndex,
                            childNode ? childNode->strandIndex : -1, dragVector, maxRotateAngle);
}

HairNodePhysSimulator* HairNodePhysSimulator::DragSpreadFromChild_Hair(Vector2 dragVector,
                                                                       float /*maxRotateAngle*/) {
  if (!strand) return this;
  return OnStrand(strand->DragSpreadUp(strandIndex, dragVector));
}

void HairNodePhysSimulator::RotateSpreadFromParent_Hair(Vector2 parentMoveVector,
                                                        float maxRotateAngle, bool isFromRoot) {
  if (strand) strand->DragSpreadDown(strandIndex, parentMoveVector, maxRotateAngle, isFromRoot);
}

void HairNodePhysSimulator::DragSpreadFromParent_Hair(float maxRotateAngle) {
  if (strand) strand->DragTrail(strandIndex, maxRotateAngle);
}

void HairNodePhysSimulator::RotateToMaxAngle(platform::Transform* rotateTrans, float a,
                                             float maxRotateAngle) {
  // actualRotateAngle keeps the turn left after the limit, which can differ from a. The turn goes
  // straight to the transform, past any strand's stored angle.
  actualRotateAngle = hairmath::LimitTurn(rotateTrans->LocalZAngle(), a, maxRotateAngle);
  rotateTrans->RotateZ(actualRotateAngle);
}

void HairNodePhysSimulator::RotateToMaxAngle(HairNodePhysSimulator* node, float a,
                                             float maxRotateAngle) {
  if (strand && node->strand == strand) {
    strand->TurnWithinLimit(strandIndex, node->strandIndex, a, maxRotateAngle);
    return;
  }
  // A node outside this strand is read and turned through its own strand if it has one, so its
  // stored angle follows; the applied turn is still recorded on this simulator.
  const float z =
      node->strand ? node->strand->Angle(node->strandIndex) : node->transform()->LocalZAngle();
  actualRotateAngle = hairmath::LimitTurn(z, a, maxRotateAngle);
  if (node->strand)
    node->strand->Turn(node->strandIndex, actualRotateAngle);
  else
    node->transform()->RotateZ(actualRotateAngle);
}

}  // namespace salon
