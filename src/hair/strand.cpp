#include "hair/strand.h"

#include <cmath>

#include "hair/hair_math.h"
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

void Strand::Build(platform::Transform* frame, const std::vector<platform::Transform*>& nodes,
                   Vector2 tipOffset) {
  frame_ = frame;
  nodes_.assign(nodes.begin(), nodes.end());
  const size_t n = nodes_.size();
  angle_.assign(n, 0.0f);
  offset_.assign(n, Vector2::zero());
  turn_.assign(n, Vector2{1, 0});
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
    const Vector2 half = hairmath::CosSinDeg(angle_[i] * 0.5f);
    turn_[i] = Doubled(half);
    nodes_[i]->SetLocalUnitRotation(ZRotation(half));
  }
}

void Strand::SetAngle(int i, float degrees) {
  const auto k = static_cast<size_t>(i);
  const float a = Wrap360(degrees);
  angle_[k] = a;
  const Vector2 half = hairmath::CosSinDeg(a * 0.5f);
  turn_[k] = Doubled(half);
  Invalidate(i);
  if (platform::Transform* t = nodes_[k].get()) t->SetLocalUnitRotation(ZRotation(half));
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
