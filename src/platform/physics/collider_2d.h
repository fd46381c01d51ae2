// 2D colliders. A collider describes its outline in its object's local space; the physics system
// turns that into Box2D fixtures on the object's body, baking in the transform's scale (and any
// mirror), so game code can scale or flip an object and its collider follows.
#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/physics/physics_2d.h"  // queries come with the colliders

namespace platform {

class Rigidbody2D;
class Sprite;

// One convex piece of an outline, in the object's local space (offset already applied).
struct ColliderShape2D {
  enum class Kind { Circle, Polygon, Edge };
  Kind kind = Kind::Polygon;
  // Circle: one point (the centre). Polygon: a convex outline of 3 to 8 points. Edge: 2 points.
  std::vector<Vector2> points;
  float radius = 0;
};

class Collider2D : public Component {
 public:
  Collider2D() = default;
  ~Collider2D() override;

  // A trigger reports overlaps (OnTriggerEnter2D/Stay2D/Exit2D) and never pushes bodies.
  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool on);
  Vector2 offset() const { return offset_; }
  void SetOffset(Vector2 o);

  // The Rigidbody2D on the same object, when it has one that is enabled.
  Rigidbody2D* attachedRigidbody() const;
  // World point inside this collider (as the physics system currently places it). Always
  // false for a disabled collider or an inactive object; edges contain no points.
  bool OverlapPoint(Vector2 world) const;
  // Order of creation among colliders; later colliders win ties when picking the topmost one.
  int creationOrder() const { return GetInstanceID(); }

  // The outline in local space. Called by the physics system whenever it (re)builds fixtures.
  virtual void BuildShapes(std::vector<ColliderShape2D>& out) const = 0;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  // Call after changing anything BuildShapes reads.
  void MarkShapeDirty();

 private:
  bool isTrigger_ = false;
  Vector2 offset_;
};

class BoxCollider2D : public Collider2D {
 public:
  Vector2 size() const { return size_; }
  void SetSize(Vector2 s);
  void BuildShapes(std::vector<ColliderShape2D>& out) const override;

 private:
  Vector2 size_{1, 1};
};

class CircleCollider2D : public Collider2D {
 public:
  float radius() const { return radius_; }
  void SetRadius(float r);
  void BuildShapes(std::vector<ColliderShape2D>& out) const override;

 private:
  float radius_ = 0.5f;
};

// A box with round ends, standing (vertical) unless told otherwise.
class CapsuleCollider2D : public Collider2D {
 public:
  enum class Direction { Vertical, Horizontal };
  Vector2 size() const { return size_; }
  void SetSize(Vector2 s);
  Direction direction() const { return direction_; }
  void SetDirection(Direction d);
  void BuildShapes(std::vector<ColliderShape2D>& out) const override;

 private:
  Vector2 size_{0.5f, 1};
  Direction direction_ = Direction::Vertical;
};

// Any simple outline, convex or not (it is cut into convex pieces).
class PolygonCollider2D : public Collider2D {
 public:
  enum class SpriteOutline {
    TrimmedRect,  // the rectangle around the sprite's opaque pixels
    ConvexHull,   // the convex hull of the sprite's opaque pixels
  };
  // Without points of its own the collider takes the convex hull of the sprite drawn by a
  // SpriteRenderer on its object when it is first enabled, or else is a unit square.
  PolygonCollider2D();
  const std::vector<Vector2>& points() const { return points_; }
  void SetPoints(std::vector<Vector2> pts);
  // Fits the outline to the sprite as drawn at this object (its pivot and pixels per unit).
  // A pixel counts as opaque when its alpha is above `alphaThreshold` (0..255). A sprite with
  // no opaque pixels (or no picture) leaves the rectangle of the whole sprite.
  void SetFromSprite(const Sprite& sprite, SpriteOutline mode = SpriteOutline::ConvexHull,
                     int alphaThreshold = 0);
  void BuildShapes(std::vector<ColliderShape2D>& out) const override;
  void OnEnable() override;

 private:
  std::vector<Vector2> points_;
  bool pointsGiven_ = false;
};

// A chain of line segments; collides but has no inside.
class EdgeCollider2D : public Collider2D {
 public:
  EdgeCollider2D();
  const std::vector<Vector2>& points() const { return points_; }
  void SetPoints(std::vector<Vector2> pts);
  void BuildShapes(std::vector<ColliderShape2D>& out) const override;

 private:
  std::vector<Vector2> points_;
};

}  // namespace platform
