#include "hair/hair_node_phys_simulator.h"

#include <algorithm>

#include "hair/hair_math.h"
#include "hair/strand.h"
#include "platform/core/transform.h"

namespace salon {

using hairmath::Project;
using hairmath::SignedAngle;
using platform::Vector2;

Vector2 HairNodePhysSimulator::Position() const {
  return strand ? strand->Position2(strandIndex) : transform()->position().xy();
}

float HairNodePhysSimulator::NodeAngle() const {
  return strand ? strand->Angle(strandIndex) : transform()->LocalZAngle();
}

void HairNodePhysSimulator::TurnNode(float degrees) {
  if (strand)
    strand->Turn(strandIndex, degrees);
  else
    transform()->RotateZ(degrees);
}

void HairNodePhysSimulator::PullHair(Vector2 dragVector, bool isChainMode) {
  DragHairNode_Hair(dragVector, isChainMode ? maxRotateAngle_ChainMode : maxRotateAngle_HairMode);
}

void HairNodePhysSimulator::DragHairNode_Hair(Vector2 dragVector, float maxRotateAngle) {
  isTouchedNode = true;
  HairNodePhysSimulator* parent = parentNodePhysSimulator.get();
  if (!parent) return;  // the top of the chain does not move under a drag

  if (strand) {
    // The turns of one drag step write each node's transform once, at the end.
    strand->FollowFrame();
    strand->BeginPass();
  }
  SetBeforeDragPosFromTouchNode_Hair();
  const Vector2 seg = Position() - parent->Position();
  projectionVector = Project(dragVector, seg);
  rotationVector = dragVector - projectionVector;
  CalculateForceAtParent_Hair(parent, childNodePhysSimulator.get(), dragVector, maxRotateAngle);

  HairNodePhysSimulator* top = parent->DragSpreadFromChild_Hair(dragParentVector, maxRotateAngle);
  if (HairNodePhysSimulator* first = top->childNodePhysSimulator.get())
    first->RotateSpreadFromParent_Hair(Vector2::zero(), maxRotateAngle, true);

  DragSpreadFromParent_Hair(maxRotateAngle);
  if (strand) strand->EndPass();
}

void HairNodePhysSimulator::SetBeforeDragPosFromTouchNode_Hair() {
  for (HairNodePhysSimulator* d = childNodePhysSimulator.get(); d;
       d = d->childNodePhysSimulator.get())
    d->beforeDragPos = d->Position();
}

void HairNodePhysSimulator::CalculateForceAtParent_Hair(HairNodePhysSimulator* parentNode,
                                                        HairNodePhysSimulator* childNode,
                                                        Vector2 dragVector, float maxRotateAngle) {
  const Vector2 own = Position();
  const Vector2 p = parentNode->Position();
  const Vector2 seg = own - p;
  rotateAngleAtParent = SignedAngle(seg, own + dragVector - p);
  HairNodePhysSimulator* grand = parentNode->parentNodePhysSimulator.get();
  angleAtParent = grand ? SignedAngle(seg, grand->Position() - p) : 180.0f;
  if (!childNode) {
    rotateAngleAtChild = 0.0f;
    angleAtTransform = 180.0f;
  } else {
    const Vector2 c = childNode->Position();
    rotateAngleAtChild = SignedAngle(own - c, own + dragVector - c);
    angleAtTransform = SignedAngle(c - own, p - own);
  }

  const float L = maxRotateAngle;
  float k = 0.0f;
  const float delta = rotateAngleAtParent - rotateAngleAtChild;
  if (delta > 0.0f && angleAtTransform <= 0.0f)
    k = (angleAtTransform + 180.0f) / L;
  else if (delta < 0.0f && angleAtTransform > 0.0f)
    k = (180.0f - angleAtTransform) / L;
  if (rotateAngleAtParent > 0.0f && angleAtParent > 0.0f)
    k += (180.0f - angleAtParent) / L;
  else if (rotateAngleAtParent < 0.0f && angleAtParent < 0.0f)
    k += (angleAtParent + 180.0f) / L;
  forceRatio = k > 1.0f ? 1.0f : k;

  const Vector2 along = Project(dragVector, seg);
  dragParentVector = along + (dragVector - along) * forceRatio;
}

HairNodePhysSimulator* HairNodePhysSimulator::DragSpreadFromChild_Hair(Vector2 dragVector,
                                                                       float /*maxRotateAngle*/) {
  // Above the touched node every joint judges the drag by its own hair-mode limit.
  Vector2 w = dragVector;
  HairNodePhysSimulator* n = this;
  for (;;) {
    n->isTouchedNode = false;
    HairNodePhysSimulator* p = n->parentNodePhysSimulator.get();
    if (!p) return n;
    n->projectionVector = Project(w, n->Position() - p->Position());
    n->rotationVector = w - n->projectionVector;
    n->CalculateForceAtParent_Hair(p, n->childNodePhysSimulator.get(), w,
                                   n->maxRotateAngle_HairMode);
    w = n->dragParentVector;
    n = p;
  }
}

void HairNodePhysSimulator::RotateSpreadFromParent_Hair(Vector2 parentMoveVector,
                                                        float maxRotateAngle, bool isFromRoot) {
  Vector2 u = parentMoveVector;
  bool root = isFromRoot;
  for (HairNodePhysSimulator* m = this; m; m = m->childNodePhysSimulator.get()) {
    HairNodePhysSimulator* p = m->parentNodePhysSimulator.get();
    if (!p) break;
    m->parentProjectionVector = Project(u, m->Position() - p->Position());
    m->rotationVector = m->rotationVector - (u - m->parentProjectionVector);
    const Vector2 pp = p->Position();
    const Vector2 mp = m->Position();
    m->rotateAngle = SignedAngle(mp - pp, mp + m->rotationVector - pp);
    if (root)
      p->TurnNode(m->rotateAngle);
    else
      m->RotateToMaxAngle(p, m->rotateAngle, maxRotateAngle);
    // The counter-turn keeps this node's own orientation: it moves, its tail keeps its shape.
    m->RotateToMaxAngle(m, -m->rotateAngle, maxRotateAngle);
    if (m->isTouchedNode) break;
    u = m->rotationVector + u;
    root = false;
  }
}

void HairNodePhysSimulator::DragSpreadFromParent_Hair(float maxRotateAngle) {
  for (HairNodePhysSimulator* d = childNodePhysSimulator.get(); d;
       d = d->childNodePhysSimulator.get()) {
    HairNodePhysSimulator* p = d->parentNodePhysSimulator.get();
    if (!p) break;
    const Vector2 pp = p->Position();
    d->rotateAngle = SignedAngle(d->Position() - pp, d->beforeDragPos - pp);
    if (d->rotateAngle > -0.01f && d->rotateAngle < 0.01f) break;
    d->RotateToMaxAngle(p, d->rotateAngle, maxRotateAngle);
    d->RotateToMaxAngle(d, -d->rotateAngle, maxRotateAngle);
  }
}

float HairNodePhysSimulator::LimitTurn(float z, float a, float maxRotateAngle) {
  const float L = maxRotateAngle;
  if (a > 0.0f) {
    const float limit = z > 180.0f ? 360.0f - z + L : L - z;
    return std::min(a, limit);
  }
  const float limit = z > 180.0f ? 360.0f - z - L : -L - z;
  return std::max(a, limit);
}

void HairNodePhysSimulator::RotateToMaxAngle(platform::Transform* rotateTrans, float a,
                                             float maxRotateAngle) {
  actualRotateAngle = LimitTurn(rotateTrans->LocalZAngle(), a, maxRotateAngle);
  rotateTrans->RotateZ(actualRotateAngle);
}

void HairNodePhysSimulator::RotateToMaxAngle(HairNodePhysSimulator* node, float a,
                                             float maxRotateAngle) {
  actualRotateAngle = LimitTurn(node->NodeAngle(), a, maxRotateAngle);
  node->TurnNode(actualRotateAngle);
}

}  // namespace salon
