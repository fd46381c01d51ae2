#include "hair/strand.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "hair/hair_math.h"
#include "hair/strand_stepper.h"
#include "platform/core/transform.h"

namespace salon {

using platform::Quaternion;
using platform::Vector2;
using platform::Vector3;

namespace {

// The local rotation of a node turned by the angle whose half has cosine and sine `half`.
Quaternion ZRotation(Vector2 half) {
  return {0.0f, 0.0f, half.y, half.x};
}

// Cosine and sine of the whole angle from those of its half.
Vector2 Doubled(Vector2 half) {
  return {half.x * half.x - half.y * half.y, 2.0f * half.x * half.y};
}

// Into [0, 360) like mathf::Repeat360, without the division for the usual nearby angles.
float Wrap360(float degrees) {
  if (degrees >= 0.0f && degrees < 360.0f) return degrees;
  if (degrees >= -360.0f && degrees < 0.0f) {
    const float r = degrees + 360.0f;
    return r >= 360.0f ? 0.0f : r;
  }
  if (degrees >= 360.0f && degrees < 720.0f) return degrees - 360.0f;
  return platform::mathf::Repeat360(degrees);
}

// The same turn as a signed angle in (-180, 180], so that sums down a strand stay small.
float Signed(float degrees) {
  return degrees > 180.0f ? degrees - 360.0f : degrees;
}

Vector2 Rotate(Vector2 d, Vector2 v) {
  return {d.x * v.x - d.y * v.y, d.y * v.x + d.x * v.y};
}

}  // namespace

Strand::~Strand() {
  if (StrandStepper* s = stepper()) s->Remove(this);
}

void Strand::Build(platform::Transform* frame, const std::vector<platform::Transform*>& nodes,
                   Vector2 tipOffset) {
  frame_ = frame;
  nodes_.assign(nodes.begin(), nodes.end());
  const size_t n = nodes_.size();
  angle_.assign(n, 0.0f);
  offset_.assign(n, Vector2::zero());
  half_.assign(n, Vector2{1, 0});
  turn_.assign(n, Vector2{1, 0});
  for (auto* flags : {&onTurn_, &physic_, &enabled_, &stale_, &touched_}) {
    *flags = std::make_unique<bool[]>(n);
    for (size_t i = 0; i < n; ++i) (*flags)[i] = false;
  }
  for (size_t i = 0; i < n; ++i) enabled_[i] = true;
  activeCount_ = static_cast<int>(n);
  initial_.assign(n, 0.0f);
  target_.assign(n, 0.0f);
  timer_.assign(n, 0.0f);
  timer1_.assign(n, 0.5f);
  timer2_.assign(n, 1.0f);
  gain_.assign(n, 0.0f);
  ask_.assign(n, 0.0f);
  for (auto* v : {&projection_, &rotation_, &parentProjection_, &beforeDrag_, &dragParent_})
    v->assign(n, Vector2::zero());
  for (auto* v : {&rotate_, &actualRotate_, &angleAtParent_, &angleAtTransform_, &turnAtChild_,
                  &turnAtParent_, &forceRatio_, &hairLimit_})
    v->assign(n, 0.0f);
  for (size_t i = 0; i < n; ++i) {
    angle_[i] = platform::mathf::Repeat360(nodes_[i]->LocalZAngle());
    const Vector3 p = nodes_[i]->localPosition();
    offset_[i] = {p.x, p.y};
  }
  tipOffset_ = tipOffset;
  worldAngle_.assign(n, 0.0f);
  direction_.assign(n, Vector2::zero());
  local_.assign(n + 1, Vector2::zero());
  inverseLength_.assign(n + 1, 0.0f);
  world_.assign(n + 1, Vector3::zero());
  anglesValid_ = positionsValid_ = 0;
  framed_ = false;
  FollowFrame();
  // The transforms now hold exactly what the angles say.
  for (size_t i = 0; i < n; ++i) {
    half_[i] = hairmath::CosSinDeg(angle_[i] * 0.5f);
    turn_[i] = Doubled(half_[i]);
    WriteTransform(i);
  }
}

Strand::NodeState Strand::StateOf(int i) {
  const auto k = static_cast<size_t>(i);
  return {&onTurn_[k], &initial_[k], &target_[k], &timer_[k], &timer1_[k],
          &timer2_[k], &physic_[k],  &gain_[k],   &ask_[k]};
}

Strand::DragState Strand::DragStateOf(int i) {
  const auto k = static_cast<size_t>(i);
  return {&projection_[k],    &rotation_[k],         &parentProjection_[k], &beforeDrag_[k],
          &touched_[k],       &rotate_[k],           &actualRotate_[k],     &dragParent_[k],
          &angleAtParent_[k], &angleAtTransform_[k], &turnAtChild_[k],      &turnAtParent_[k],
          &forceRatio_[k],    &hairLimit_[k]};
}

void Strand::SetNodeEnabled(int i, bool on) {
  enabled_[static_cast<size_t>(i)] = on;
  int count = 0;
  while (count < size() && enabled_[static_cast<size_t>(count)]) ++count;
  activeCount_ = count;
}

void Strand::WriteTransform(size_t k) {
  stale_[k] = false;
  if (platform::Transform* t = nodes_[k].get()) t->SetLocalUnitRotation(ZRotation(half_[k]));
}

void Strand::EndPass() {
  if (--passDepth_ > 0 || !anyStale_) return;
  anyStale_ = false;
  for (size_t k = 0; k < angle_.size(); ++k)
    if (stale_[k]) WriteTransform(k);
}

void Strand::SetAngle(int i, float degrees) {
  const auto k = static_cast<size_t>(i);
  const float a = Wrap360(degrees);
  // The same bits give the same turn: nothing to redo, nothing moved.
  if (std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(angle_[k])) return;
  angle_[k] = a;
  half_[k] = hairmath::CosSinDeg(a * 0.5f);
  turn_[k] = Doubled(half_[k]);
  Invalidate(i);
  ++changes_;
  if (passDepth_ > 0) {
    stale_[k] = true;
    anyStale_ = true;
  } else {
    WriteTransform(k);
  }
}

float Strand::MotorForce(int i, Vector2* direction) {
  const Vector2 d = -SegmentBelow(i - 1);
  if (direction) *direction = d;
  // Every strand node has a child below it: the next node, or the tip marker.
  if (!flat_) {
    const float g = hairmath::SinOfSignedAngle(d, Vector2::down());
    return g + hairmath::SinOfSignedAngle(d, SegmentBelow(i));
  }
  // Turns keep the segments' lengths, so their square roots are known already.
  const float up = InverseLength(i);
  const float g = hairmath::SinOfSignedAngleScaled(d, Vector2::down(), up);
  return g + hairmath::SinOfSignedAngleScaled(d, SegmentBelow(i), up * InverseLength(i + 1));
}

bool Strand::HasWork() const {
  for (size_t k = 0; k < static_cast<size_t>(activeCount_); ++k)
    if (onTurn_[k] || physic_[k]) return true;
  return false;
}

void Strand::Step(float dt) {
  // A hanging strand with the gravity window closed and no turn running has nothing to do.
  if (!HasWork()) return;
  FollowFrame();
  BeginPass();
  for (int i = 0; i < activeCount_; ++i) {
    const auto k = static_cast<size_t>(i);
    if (onTurn_[k]) {
      if (timer_[k] > timer2_[k]) continue;  // held after the turn
      timer_[k] += dt;
      if (timer_[k] <= timer1_[k])
        SetAngle(i, initial_[k] + (target_[k] - initial_[k]) * timer_[k] / timer1_[k]);
    }
    // Node 0 has no parent to pull.
    if (!physic_[k] || i == 0) continue;
    const float r = MotorForce(i) * dt * gain_[k];
    ask_[k] = r;
    // Upside down: a minimum push keeps the strand from balancing upright.
    float turn = r;
    if (std::fabs(turn) < 5.0f && IsUpsideDown(i - 1)) turn = turn >= 0.0f ? 5.0f : -5.0f;
    Turn(i - 1, -(turn - ask_[k - 1]));
  }
  EndPass();
}

void Strand::FollowFrame() {
  platform::Transform* f = frame_.get();
  if (!f) return;
  const Vector3 p = f->position();
  const Quaternion r = f->rotation();
  const Vector3 s = f->lossyScale();
  const bool turned = !framed_ || r.x != frameRotation_.x || r.y != frameRotation_.y ||
                      r.z != frameRotation_.z || r.w != frameRotation_.w || s != frameScale_;
  if (!turned && p == framePosition_) return;
  framed_ = true;
  framePosition_ = p;
  if (turned) {
    frameRotation_ = r;
    frameScale_ = s;
    frameAngle_ = r.eulerAngles().z;
    frameDirection_ = hairmath::CosSinDeg(frameAngle_);
    flat_ = r.x == 0.0f && r.y == 0.0f;
    for (int k = 0; k <= size(); ++k) {
      const float length = LocalSegment(k).magnitude();
      inverseLength_[static_cast<size_t>(k)] = length > 0.0f ? 1.0f / length : 0.0f;
    }
    axisX_ = r * Vector3::right();
    axisY_ = r * Vector3::up();
  }
  // The angles are the frame's own; only the world positions follow it.
  positionsValid_ = 0;
  ++changes_;
}

Vector2 Strand::LocalSegment(int k) const {
  const Vector2 o = k < size() ? offset_[static_cast<size_t>(k)] : tipOffset_;
  return {o.x * frameScale_.x, o.y * frameScale_.y};
}

void Strand::UpdateAngles(int upTo) {
  float sum = anglesValid_ > 0 ? worldAngle_[static_cast<size_t>(anglesValid_ - 1)] : 0.0f;
  for (int k = anglesValid_; k <= upTo; ++k) {
    const auto j = static_cast<size_t>(k);
    sum += Signed(angle_[j]);
    worldAngle_[j] = sum;
    // Each node's turn applied to the direction above it: a product instead of a sine per node.
    direction_[j] = k == 0 ? turn_[j] : Rotate(direction_[j - 1], turn_[j]);
  }
  if (upTo + 1 > anglesValid_) anglesValid_ = upTo + 1;
}

void Strand::UpdatePositions(int upTo) {
  if (upTo - 1 >= anglesValid_) UpdateAngles(upTo - 1);
  for (int k = positionsValid_; k <= upTo; ++k) {
    const auto j = static_cast<size_t>(k);
    const Vector2 seg = LocalSegment(k);
    // Node 0 hangs from the root, whose own turn is the frame's.
    const Vector2 d = k == 0 ? Vector2{1, 0} : direction_[j - 1];
    const Vector2 at = (k == 0 ? Vector2::zero() : local_[j - 1]) + Rotate(d, seg);
    local_[j] = at;
    world_[j] = framePosition_ + axisX_ * at.x + axisY_ * at.y;
  }
  if (upTo + 1 > positionsValid_) positionsValid_ = upTo + 1;
}

Vector3 Strand::Position(int i) {
  if (i >= positionsValid_) UpdatePositions(i);
  return world_[static_cast<size_t>(i)];
}

float Strand::WorldAngle(int i) {
  if (i >= anglesValid_) UpdateAngles(i);
  return frameAngle_ + worldAngle_[static_cast<size_t>(i)];
}

bool Strand::IsUpsideDown(int i) {
  if (i >= anglesValid_) UpdateAngles(i);
  // Strictly between 175 and 185 degrees is where the cosine is below cos(175 degrees).
  const Vector2 d = direction_[static_cast<size_t>(i)];
  constexpr float kCos175 = -0.99619469809174553f;
  return frameDirection_.x * d.x - frameDirection_.y * d.y < kCos175;
}

Vector2 Strand::SegmentBelow(int i) {
  if (i >= anglesValid_) UpdateAngles(i);
  const Vector2 v = Rotate(direction_[static_cast<size_t>(i)], LocalSegment(i + 1));
  const Vector3 w = axisX_ * v.x + axisY_ * v.y;
  return {w.x, w.y};
}

}  // namespace salon
