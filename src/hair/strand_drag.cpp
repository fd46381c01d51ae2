// The drag solver run over a strand's own arrays: every position comes from the strand's angles
// and every working value lands in its per-node arrays, so a drag step visits no node object.
// The order of the readings and turns is the solver's own; changing it changes the hair.
#include "hair/hair_math.h"
#include "hair/strand.h"

namespace salon {

using hairmath::Project;
using hairmath::SignedAngle;
using platform::Vector2;

void Strand::Drag(int touched, Vector2 dragVector, float maxRotateAngle) {
  const auto t = static_cast<size_t>(touched);
  touched_[t] = true;
  if (touched == 0) return;  // the top of the chain does not move under a drag

  // The turns of one drag step write each node's transform once, at the end.
  FollowFrame();
  BeginPass();
  DragRecordBefore(touched);
  const Vector2 seg = Position2(touched) - Position2(touched - 1);
  projection_[t] = Project(dragVector, seg);
  rotation_[t] = dragVector - projection_[t];
  DragForceAtParent(touched, touched - 1, touched + 1 < size() ? touched + 1 : -1, dragVector,
                    maxRotateAngle);

  const int top = DragSpreadUp(touched - 1, dragParent_[t]);
  if (top + 1 < size()) DragSpreadDown(top + 1, Vector2::zero(), maxRotateAngle, true);

  DragTrail(touched, maxRotateAngle);
  EndPass();
}

void Strand::DragRecordBefore(int touched) {
  for (int d = touched + 1; d < size(); ++d) beforeDrag_[static_cast<size_t>(d)] = Position2(d);
}

void Strand::DragForceAtParent(int node, int parent, int child, Vector2 dragVector,
                               float maxRotateAngle) {
  const auto k = static_cast<size_t>(node);
  const Vector2 own = Position2(node);
  const Vector2 p = Position2(parent);
  const Vector2 seg = own - p;
  turnAtParent_[k] = SignedAngle(seg, own + dragVector - p);
  angleAtParent_[k] = parent > 0 ? SignedAngle(seg, Position2(parent - 1) - p) : 180.0f;
  if (child < 0) {
    turnAtChild_[k] = 0.0f;
    angleAtTransform_[k] = 180.0f;
  } else {
    const Vector2 c = Position2(child);
    turnAtChild_[k] = SignedAngle(own - c, own + dragVector - c);
    angleAtTransform_[k] = SignedAngle(c - own, p - own);
  }

  const float L = maxRotateAngle;
  const float atTransform = angleAtTransform_[k];
  const float atParent = angleAtParent_[k];
  const float rotateAtParent = turnAtParent_[k];
  float r = 0.0f;
  const float delta = rotateAtParent - turnAtChild_[k];
  if (delta > 0.0f && atTransform <= 0.0f)
    r = (atTransform + 180.0f) / L;
  else if (delta < 0.0f && atTransform > 0.0f)
    r = (180.0f - atTransform) / L;
  if (rotateAtParent > 0.0f && atParent > 0.0f)
    r += (180.0f - atParent) / L;
  else if (rotateAtParent < 0.0f && atParent < 0.0f)
    r += (atParent + 180.0f) / L;
  forceRatio_[k] = r > 1.0f ? 1.0f : r;

  const Vector2 along = Project(dragVector, seg);
  dragParent_[k] = along + (dragVector - along) * forceRatio_[k];
}

int Strand::DragSpreadUp(int from, Vector2 dragVector) {
  // Above the touched node every joint judges the drag by its own hair-mode limit.
  Vector2 w = dragVector;
  for (int n = from;; --n) {
    const auto k = static_cast<size_t>(n);
    touched_[k] = false;
    if (n == 0) return 0;
    projection_[k] = Project(w, Position2(n) - Position2(n - 1));
    rotation_[k] = w - projection_[k];
    DragForceAtParent(n, n - 1, n + 1 < size() ? n + 1 : -1, w, hairLimit_[k]);
    w = dragParent_[k];
  }
}

void Strand::DragSpreadDown(int from, Vector2 parentMoveVector, float maxRotateAngle,
                            bool isFromRoot) {
  Vector2 u = parentMoveVector;
  bool root = isFromRoot;
  for (int m = from; m > 0 && m < size(); ++m) {
    const auto k = static_cast<size_t>(m);
    const int p = m - 1;
    parentProjection_[k] = Project(u, Position2(m) - Position2(p));
    rotation_[k] = rotation_[k] - (u - parentProjection_[k]);
    const Vector2 pp = Position2(p);
    const Vector2 mp = Position2(m);
    rotate_[k] = SignedAngle(mp - pp, mp + rotation_[k] - pp);
    if (root)
      Turn(p, rotate_[k]);
    else
      TurnWithinLimit(m, p, rotate_[k], maxRotateAngle);
    // The counter-turn keeps this node's own orientation: it moves, its tail keeps its shape.
    TurnWithinLimit(m, m, -rotate_[k], maxRotateAngle);
    if (touched_[k]) break;
    u = rotation_[k] + u;
    root = false;
  }
}

void Strand::DragTrail(int touched, float maxRotateAngle) {
  for (int d = touched + 1; d < size(); ++d) {
    const auto k = static_cast<size_t>(d);
    const Vector2 pp = Position2(d - 1);
    rotate_[k] = SignedAngle(Position2(d) - pp, beforeDrag_[k] - pp);
    if (rotate_[k] > -0.01f && rotate_[k] < 0.01f) break;
    TurnWithinLimit(d, d - 1, rotate_[k], maxRotateAngle);
    TurnWithinLimit(d, d, -rotate_[k], maxRotateAngle);
  }
}

void Strand::TurnWithinLimit(int by, int node, float degrees, float maxRotateAngle) {
  const auto k = static_cast<size_t>(by);
  actualRotate_[k] = hairmath::LimitTurn(Angle(node), degrees, maxRotateAngle);
  Turn(node, actualRotate_[k]);
}

}  // namespace salon
