// Small value types for positions, rotations and colours. Kept header-only and free of heavy
// includes because nearly every file of the game sees them.
#pragma once

#include <algorithm>
#include <cmath>

namespace platform {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;

struct Vector2 {
  float x = 0, y = 0;
  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
  Vector2& operator+=(Vector2 o) {
    x += o.x, y += o.y;
    return *this;
  }
  Vector2& operator-=(Vector2 o) {
    x -= o.x, y -= o.y;
    return *this;
  }
  Vector2& operator*=(float s) {
    x *= s, y *= s;
    return *this;
  }
  constexpr bool operator==(const Vector2&) const = default;
  float sqrMagnitude() const { return x * x + y * y; }
  float magnitude() const { return std::sqrt(sqrMagnitude()); }
  Vector2 normalized() const {
    float m = magnitude();
    // Shorter vectors give zero, which avoids dividing by a length near 0.
    return m > 1e-5f ? Vector2{x / m, y / m} : Vector2{};
  }
  static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
  static Vector2 Lerp(Vector2 a, Vector2 b, float t) {
    // t is held to 0..1, so the result stays between a and b.
    t = std::clamp(t, 0.0f, 1.0f);
    return a + (b - a) * t;
  }
  static constexpr Vector2 zero() { return {0, 0}; }
  static constexpr Vector2 one() { return {1, 1}; }
  static constexpr Vector2 up() { return {0, 1}; }
  static constexpr Vector2 down() { return {0, -1}; }
  static constexpr Vector2 left() { return {-1, 0}; }
  static constexpr Vector2 right() { return {1, 0}; }
};
constexpr Vector2 operator*(float s, Vector2 v) {
  return v * s;
}

struct Vector3 {
  float x = 0, y = 0, z = 0;
  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  // A Vector2 turns into a Vector3 on the z = 0 plane without a cast; the way back must be
  // explicit because it drops z.
  constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}  // NOLINT: implicit like the engine API
  constexpr explicit operator Vector2() const { return {x, y}; }
  constexpr Vector2 xy() const { return {x, y}; }
  constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
  Vector3& operator+=(Vector3 o) {
    x += o.x, y += o.y, z += o.z;
    return *this;
  }
  Vector3& operator-=(Vector3 o) {
    x -= o.x, y -= o.y, z -= o.z;
    return *this;
  }
  Vector3& operator*=(float s) {
    x *= s, y *= s, z *= s;
    return *this;
  }
  constexpr bool operator==(const Vector3&) const = default;
  float sqrMagnitude() const { return x * x + y * y + z * z; }
  float magnitude() const { return std::sqrt(sqrMagnitude()); }
  Vector3 normalized() const {
    float m = magnitude();
    return m > 1e-5f ? Vector3{x / m, y / m, z / m} : Vector3{};
  }
  static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  static Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
  static Vector3 Lerp(Vector3 a, Vector3 b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return a + (b - a) * t;
  }
  // Goes past the ends: t = 1.5 from 0 to 10 gives 15.
  static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
  static constexpr Vector3 zero() { return {0, 0, 0}; }
  static constexpr Vector3 one() { return {1, 1, 1}; }
  static constexpr Vector3 up() { return {0, 1, 0}; }
  static constexpr Vector3 down() { return {0, -1, 0}; }
  static constexpr Vector3 right() { return {1, 0, 0}; }
  static constexpr Vector3 forward() { return {0, 0, 1}; }
};
constexpr Vector3 operator*(float s, Vector3 v) {
  return v * s;
}

// Rotation as a unit quaternion. Euler angles use the Z, then X, then Y order (degrees), the
// convention the game's angle readings are written against.
struct Quaternion {
  float x = 0, y = 0, z = 0, w = 1;
  constexpr Quaternion() = default;
  constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
  static constexpr Quaternion identity() { return {}; }

  // a * b turns by b first and then by a, so a parent's rotation stands on the left of its
  // child's.
  Quaternion operator*(const Quaternion& b) const {
    return {w * b.x + x * b.w + y * b.z - z * b.y, w * b.y - x * b.z + y * b.w + z * b.x,
            w * b.z + x * b.y - y * b.x + z * b.w, w * b.w - x * b.x - y * b.y - z * b.z};
  }
  // Holds for a unit quaternion. A quarter turn about Z takes (1, 0, 0) to (0, 1, 0).
  Vector3 operator*(Vector3 v) const {
    // v' = v + 2w(q x v) + 2 q x (q x v)
    float tx = 2 * (y * v.z - z * v.y), ty = 2 * (z * v.x - x * v.z), tz = 2 * (x * v.y - y * v.x);
    return {v.x + w * tx + (y * tz - z * ty), v.y + w * ty + (z * tx - x * tz),
            v.z + w * tz + (x * ty - y * tx)};
  }
  // This is the conjugate, which equals the inverse just for a unit quaternion.
  Quaternion Inverse() const { return {-x, -y, -z, w}; }
  // q and -q are the same rotation but compare as different.
  bool operator==(const Quaternion& o) const {
    return x == o.x && y == o.y && z == o.z && w == o.w;
  }

  static Quaternion AngleAxis(float degrees, Vector3 axis) {
    Vector3 a = axis.normalized();
    // Quaternions hold half the angle: 90 degrees about Z gives sin and cos of 45, (0, 0, 0.707,
    // 0.707).
    float h = degrees * kDeg2Rad * 0.5f, s = std::sin(h);
    return {a.x * s, a.y * s, a.z * s, std::cos(h)};
  }
  static Quaternion Euler(float xDeg, float yDeg, float zDeg) {
    // The rightmost factor applies first, hence Z, X, Y. eulerAngles is written for this order and
    // must change with it.
    return AngleAxis(yDeg, {0, 1, 0}) * AngleAxis(xDeg, {1, 0, 0}) * AngleAxis(zDeg, {0, 0, 1});
  }
  static Quaternion Euler(Vector3 e) { return Euler(e.x, e.y, e.z); }
  static Quaternion Normalize(Quaternion q) {
    float m = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    // Too short to carry a direction, so dividing would give noise or NaN.
    if (m < 1e-12f) return identity();
    return {q.x / m, q.y / m, q.z / m, q.w / m};
  }
  static Quaternion Slerp(Quaternion a, Quaternion b, float t);

  // Each angle in [0, 360).
  Vector3 eulerAngles() const;
};

// Angle helpers shared by every reader of rotations.
namespace mathf {
// fmod keeps the sign of its input, so -30 stays -30 and becomes 330 after the shift.
inline float Repeat360(float deg) {
  float r = std::fmod(deg, 360.0f);
  if (r < 0) r += 360.0f;
  // A tiny negative such as -1e-6 plus 360 rounds to 360 in float, which would fall outside the
  // range.
  if (r >= 360.0f) r = 0.0f;
  return r;
}
inline float Clamp01(float v) {
  return std::clamp(v, 0.0f, 1.0f);
}
inline float Lerp(float a, float b, float t) {
  return a + (b - a) * Clamp01(t);
}
inline float LerpUnclamped(float a, float b, float t) {
  return a + (b - a) * t;
}
// Also works for a > b: from 20 to 10, the value 15 gives -5 / -10 = 0.5. Equal ends give 0
// instead of a division by zero.
inline float InverseLerp(float a, float b, float v) {
  return a == b ? 0.0f : Clamp01((v - a) / (b - a));
}
// Signed shortest difference from a to b in (-180, 180].
inline float DeltaAngle(float a, float b) {
  // From 350 to 10 the raw -340 wraps to 20; from 10 to 350 it is 340, which becomes -20. Exactly
  // 180 stays positive.
  float d = Repeat360(b - a);
  return d > 180.0f ? d - 360.0f : d;
}
// Zero counts as positive.
inline float Sign(float v) {
  return v >= 0 ? 1.0f : -1.0f;
}
inline float MoveTowards(float cur, float target, float maxDelta) {
  // Within reach the target itself is returned, so there is no overshoot: from 9 to 10 by 3 gives
  // 10, while from 0 to 10 by 3 gives 3.
  if (std::fabs(target - cur) <= maxDelta) return target;
  return cur + Sign(target - cur) * maxDelta;
}
}  // namespace mathf

inline Vector3 Quaternion::eulerAngles() const {
  // Rotation matrix elements for R = Ry * Rx * Rz.
  float m02 = 2 * (x * z + w * y), m22 = 1 - 2 * (x * x + y * y);
  // m10 and m11 are sin Z and cos Z times cos X, as m02 and m22 are for Y, so atan2 cancels the
  // shared factor. m12 is -sin X.
  float m10 = 2 * (x * y + w * z), m11 = 1 - 2 * (x * x + z * z);
  float m12 = 2 * (y * z - w * x);
  // Rounding can push the value slightly past 1, where asin returns NaN.
  float sx = std::clamp(-m12, -1.0f, 1.0f);
  float ex = std::asin(sx), ey, ez;
  // Near X = 90 or -90 degrees cos X vanishes, and Y and Z turn about the same axis. Z is then
  // reported as 0 and Y takes the combined turn: Euler(90, 30, 10) reads back as about (90, 20,
  // 0).
  if (std::fabs(sx) < 0.99999f) {
    ey = std::atan2(m02, m22);
    ez = std::atan2(m10, m11);
  } else {
    float m00 = 1 - 2 * (y * y + z * z), m20 = 2 * (x * z - w * y);
    ey = std::atan2(-m20, m00);
    ez = 0;
  }
  return {mathf::Repeat360(ex * kRad2Deg), mathf::Repeat360(ey * kRad2Deg),
          mathf::Repeat360(ez * kRad2Deg)};
}

inline Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  float d = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  // The two signs of b mean the same rotation; the one with a positive dot product gives the
  // shorter way round.
  if (d < 0) b = {-b.x, -b.y, -b.z, -b.w}, d = -d;
  // For nearly equal rotations sin(th) approaches 0 and the division below loses precision, so a
  // straight blend is normalised instead.
  if (d > 0.9995f) {
    return Normalize({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                      a.w + (b.w - a.w) * t});
  }
  float th = std::acos(d), s = std::sin(th);
  // Halfway between rotations 90 degrees apart, th is 45 degrees and both weights are sin 22.5 /
  // sin 45, about 0.541.
  float wa = std::sin((1 - t) * th) / s, wb = std::sin(t * th) / s;
  return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

// Colour as four floats from 0 to 1.
struct Color {
  // The default is transparent black, while the constructor with three values is opaque.
  float r = 0, g = 0, b = 0, a = 0;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
  constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr bool operator==(const Color&) const = default;
  static Color Lerp(Color a, Color b, float t) {
    t = mathf::Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
  }
  // "#RRGGBB" or "#RRGGBBAA"; returns opaque white when the text is not a colour.
  static Color Hex(const char* hex);
  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
  static constexpr Color red() { return {1, 0, 0, 1}; }
  static constexpr Color green() { return {0, 1, 0, 1}; }
  static constexpr Color blue() { return {0, 0, 1, 1}; }
};

inline Color Color::Hex(const char* hex) {
  auto nib = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  if (!hex) return white();
  if (*hex == '#') ++hex;
  // One hex digit per slot. "#FF8000" fills 15, 15, 8, 0, 0, 0, which pairs up to 255, 128, 0 and
  // gives about (1, 0.502, 0, 1).
  int v[8] = {15, 15, 15, 15, 15, 15, 15, 15};
  int n = 0;
  for (; hex[n] && n < 8; ++n) {
    v[n] = nib(hex[n]);
    if (v[n] < 0) return white();
  }
  // Short forms such as "#000" are not read as colours and give white.
  if (n != 6 && n != 8) return white();
  auto byte = [&](int i) { return static_cast<float>(v[i] * 16 + v[i + 1]) / 255.0f; };
  return {byte(0), byte(2), byte(4), n == 8 ? byte(6) : 1.0f};
}

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float w_, float h_) : x(x_), y(y_), width(w_), height(h_) {}
  constexpr float xMin() const { return x; }
  constexpr float yMin() const { return y; }
  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  constexpr Vector2 center() const { return {x + width / 2, y + height / 2}; }
  // The minimum edges belong to the rectangle and the maximum edges do not, so a point on the edge
  // shared by two neighbours falls in one of them.
  constexpr bool Contains(Vector2 p) const {
    return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
  }
  constexpr bool operator==(const Rect&) const = default;
};

}  // namespace platform
