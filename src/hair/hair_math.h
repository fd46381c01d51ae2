// The two vector readings every hair part shares. Both work in double internally so that
// nearly parallel segments read as exactly 0 or 180 degrees instead of float noise.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/math.h"

namespace salon::hairmath {

// Signed angle in degrees from a to b. Opposite vectors give +180 (a zero cross product counts
// as positive); degenerate vectors give 0.
inline float SignedAngle(platform::Vector2 a, platform::Vector2 b) {
  const double ax = a.x, ay = a.y, bx = b.x, by = b.y;
  const double denom = std::sqrt((ax * ax + ay * ay) * (bx * bx + by * by));
  if (denom < 1e-15) return 0.0f;
  double c = (ax * bx + ay * by) / denom;
  c = c < -1.0 ? -1.0 : (c > 1.0 ? 1.0 : c);
  const double deg = std::acos(c) * (180.0 / 3.14159265358979323846);
  const double cross = ax * by - ay * bx;
  return static_cast<float>(cross < 0 ? -deg : deg);
}

// Projection of a onto b; the zero vector when b has no usable length.
inline platform::Vector2 Project(platform::Vector2 a, platform::Vector2 b) {
  const double bb = static_cast<double>(b.x) * b.x + static_cast<double>(b.y) * b.y;
  if (bb < static_cast<double>(std::numeric_limits<float>::min())) return {0.0f, 0.0f};
  const double s = (static_cast<double>(a.x) * b.x + static_cast<double>(a.y) * b.y) / bb;
  return {static_cast<float>(b.x * s), static_cast<float>(b.y * s)};
}

// The joint limit: the part of a turn by `a` degrees that keeps a node whose local angle is `z`
// (in [0, 360)) within +-maxRotateAngle of straight on the side it turns; a node already beyond
// the limit on that side is brought back to it.
inline float LimitTurn(float z, float a, float maxRotateAngle) {
  const float L = maxRotateAngle;
  if (a > 0.0f) {
    const float limit = z > 180.0f ? 360.0f - z + L : L - z;
    return std::min(a, limit);
  }
  const float limit = z > 180.0f ? 360.0f - z - L : -L - z;
  return std::max(a, limit);
}

// Sine of an angle in degrees, with the same pi the strand tuning was made with.
inline float SinDeg(float degrees) {
  return static_cast<float>(std::sin(static_cast<double>(degrees) / 180.0 * 3.1415927));
}

// SinDeg(SignedAngle(a, b)) for the gravity motion of every node, without trig calls. The
// angle in radians is t * k, t the unsigned angle, k = 3.1415927 / pi; then
// sin(t * k) = sin(t) + cos(t) * t * (k - 1) to within 1e-15 (t * (k - 1) < 5e-8), and
// sin(t) = |cross| / (|a| |b|), which is also better conditioned than going through acos. The
// second term is below 9e-8, so t only needs to be known roughly: |sin t| or pi - |sin t| is
// within 0.6 * |sin t| of it, which moves the result by less than an eighth of its last bit.
inline float SinOfSignedAngleScaled(platform::Vector2 a, platform::Vector2 b, float inv);
inline float SinOfSignedAngle(platform::Vector2 a, platform::Vector2 b) {
  const float denom = std::sqrt((a.x * a.x + a.y * a.y) * (b.x * b.x + b.y * b.y));
  if (!(denom >= 1e-15f)) return 0.0f;
  return SinOfSignedAngleScaled(a, b, 1.0f / denom);
}

// The same for vectors whose lengths are known: `inv` is 1 / (|a| |b|), 0 when either has none.
inline float SinOfSignedAngleScaled(platform::Vector2 a, platform::Vector2 b, float inv) {
  if (inv == 0.0f) return 0.0f;
  const float cross = a.x * b.y - a.y * b.x;
  float sine = std::fabs(cross) * inv;
  sine = sine > 1.0f ? 1.0f : sine;
  float c = (a.x * b.x + a.y * b.y) * inv;
  c = c < -1.0f ? -1.0f : (c > 1.0f ? 1.0f : c);
  const float t = c < 0.0f ? 3.14159265f - sine : sine;
  constexpr float kScale = static_cast<float>(3.1415927 / 3.14159265358979323846 - 1.0);
  const float s = sine + c * t * kScale;
  return cross < 0.0f ? -s : s;
}

// Cosine and sine of an angle in degrees, as {cos, sin}, from plain arithmetic: the same bits
// in every build, and a few times cheaper than the library calls. The angle is reduced to
// within 45 degrees of a quarter turn, where the series below are exact to float precision
// (their next terms are under 3e-8). Larger angles are first reduced by whole turns;
// anything not finite reads as 0.
inline platform::Vector2 CosSinDeg(float degrees) {
  if (!(std::fabs(degrees) < 1e8f))
    degrees = std::isfinite(degrees) ? std::fmod(degrees, 360.0f) : 0.0f;
  const float q = degrees * (1.0f / 90.0f);
  // The nearest quarter turn by truncation (no library call); ties do not matter.
  const int quarter = static_cast<int>(q + (q >= 0.0f ? 0.5f : -0.5f));
  const float r = (degrees - static_cast<float>(quarter) * 90.0f) * 0.0174532925f;
  const float r2 = r * r;
  const float s =
      r *
      (1.0f + r2 * (-1.0f / 6 + r2 * (1.0f / 120 + r2 * (-1.0f / 5040 + r2 * (1.0f / 362880)))));
  const float c = 1.0f + r2 * (-0.5f + r2 * (1.0f / 24 + r2 * (-1.0f / 720 + r2 * (1.0f / 40320))));
  switch (quarter & 3) {
    case 0:
      return {c, s};
    case 1:
      return {-s, c};
    case 2:
      return {-c, -s};
    default:
      return {s, -c};
  }
}

// The rotation whose forward axis (+z) points along `forward` with its up axis as close to `up`
// as it can be; identity when `forward` has no length. Forward parallel to `up` turns about x.
inline platform::Quaternion LookRotation(platform::Vector3 forward,
                                         platform::Vector3 up = platform::Vector3::up()) {
  using platform::Vector3;
  if (forward.sqrMagnitude() < 1e-12f) return platform::Quaternion::identity();
  const Vector3 z = forward.normalized();
  Vector3 x = Vector3::Cross(up, z);
  if (x.sqrMagnitude() < 1e-12f) x = Vector3::Cross(Vector3::forward(), z);
  if (x.sqrMagnitude() < 1e-12f) x = Vector3::right();
  x = x.normalized();
  const Vector3 y = Vector3::Cross(z, x);
  // Columns x, y, z of the rotation matrix to a unit quaternion.
  const double m00 = x.x, m11 = y.y, m22 = z.z;
  const double trace = m00 + m11 + m22;
  double qx, qy, qz, qw;
  if (trace > 0) {
    const double s = std::sqrt(trace + 1.0) * 2.0;
    qw = 0.25 * s;
    qx = (y.z - z.y) / s;
    qy = (z.x - x.z) / s;
    qz = (x.y - y.x) / s;
  } else if (m00 > m11 && m00 > m22) {
    const double s = std::sqrt(1.0 + m00 - m11 - m22) * 2.0;
    qw = (y.z - z.y) / s;
    qx = 0.25 * s;
    qy = (y.x + x.y) / s;
    qz = (z.x + x.z) / s;
  } else if (m11 > m22) {
    const double s = std::sqrt(1.0 + m11 - m00 - m22) * 2.0;
    qw = (z.x - x.z) / s;
    qx = (y.x + x.y) / s;
    qy = 0.25 * s;
    qz = (z.y + y.z) / s;
  } else {
    const double s = std::sqrt(1.0 + m22 - m00 - m11) * 2.0;
    qw = (x.y - y.x) / s;
    qx = (z.x + x.z) / s;
    qy = (z.y + y.z) / s;
    qz = 0.25 * s;
  }
  return platform::Quaternion::Normalize({static_cast<float>(qx), static_cast<float>(qy),
                                          static_cast<float>(qz), static_cast<float>(qw)});
}

}  // namespace salon::hairmath
