/*
 * Registers 2D colliders with the physics system while they are enabled and describes their
 * geometry as circles, polygons and edges in local units. Setters store a value and report it
 * through MarkShapeDirty, and BuildShapes produces the geometry from the stored values with the
 * offset added. A polygon collider that was given no points takes its outline from the sprite on
 * the same object when it is enabled, before it registers.
 */
#include "platform/physics/collider_2d.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/physics/physics_2d_system.h"
#include "platform/physics/polygon_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"

namespace platform {

// ---- Collider2D -----------------------------------------------------------------------------

Collider2D::~Collider2D() {
  if (auto* s = Physics2DSystem::Find()) s->ForgetCollider(this);
}

void Collider2D::SetIsTrigger(bool on) {
  if (isTrigger_ == on) return;
  isTrigger_ = on;
  MarkShapeDirty();
}

void Collider2D::SetOffset(Vector2 o) {
  if (offset_ == o) return;
  offset_ = o;
  MarkShapeDirty();
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
  // A disabled body counts as no body, so callers get null for it just as when the component is
  // absent.
  Rigidbody2D* rb = GetComponent<Rigidbody2D>();
  return (rb && rb->isActiveAndEnabled()) ? rb : nullptr;
}

bool Collider2D::OverlapPoint(Vector2 world) const {
  auto* s = Physics2DSystem::Find();
  return s && s->ColliderContains(this, world);
}

void Collider2D::OnEnable() {
  if (auto* s = Physics2DSystem::Get()) s->AddCollider(this);
}

void Collider2D::OnDisable() {
  if (auto* s = Physics2DSystem::Find()) s->RemoveCollider(this);
}

void Collider2D::MarkShapeDirty() {
  if (auto* s = Physics2DSystem::Find()) s->ColliderChanged(this);
}

// ---- Shapes ---------------------------------------------------------------------------------

namespace {
ColliderShape2D Box(Vector2 centre, Vector2 size) {
  // Absolute half extents keep the corners counter-clockwise from the bottom left even when a size
  // is negative.
  float hx = std::fabs(size.x) / 2, hy = std::fabs(size.y) / 2;
  ColliderShape2D s;
  s.kind = ColliderShape2D::Kind::Polygon;
  s.points = {centre + Vector2(-hx, -hy), centre + Vector2(hx, -hy), centre + Vector2(hx, hy),
              centre + Vector2(-hx, hy)};
  return s;
}
ColliderShape2D Circle(Vector2 centre, float radius) {
  ColliderShape2D s;
  s.kind = ColliderShape2D::Kind::Circle;
  s.points = {centre};
  s.radius = std::fabs(radius);
  return s;
}
}  // namespace

void BoxCollider2D::SetSize(Vector2 s) {
  if (size_ == s) return;
  size_ = s;
  MarkShapeDirty();
}

void BoxCollider2D::BuildShapes(std::vector<ColliderShape2D>& out) const {
  out.push_back(Box(offset(), size_));
}

void CircleCollider2D::SetRadius(float r) {
  if (radius_ == r) return;
  radius_ = r;
  MarkShapeDirty();
}

void CircleCollider2D::BuildShapes(std::vector<ColliderShape2D>& out) const {
  out.push_back(Circle(offset(), radius_));
}

void CapsuleCollider2D::SetSize(Vector2 s) {
  if (size_ == s) return;
  size_ = s;
  MarkShapeDirty();
}

void CapsuleCollider2D::SetDirection(Direction d) {
  if (direction_ == d) return;
  direction_ = d;
  MarkShapeDirty();
}

void CapsuleCollider2D::BuildShapes(std::vector<ColliderShape2D>& out) const {
  float w = std::fabs(size_.x), h = std::fabs(size_.y);
  bool vertical = direction_ == Direction::Vertical;
  float across = vertical ? w : h, along = vertical ? h : w;
  // No straight section is left when the length does not exceed the width, so one circle stands
  // in: a vertical 2 x 1 capsule becomes a circle of radius 1.
  if (along <= across) {
    out.push_back(Circle(offset(), std::max(w, h) / 2));
    return;
  }
  // A vertical 1 x 3 capsule gives r 0.5 and half 1: a 1 x 2 box with circles centred 1 above and
  // 1 below the offset, 3 units tall in total.
  float r = across / 2, half = (along - across) / 2;
  Vector2 axis = vertical ? Vector2(0, half) : Vector2(half, 0);
  out.push_back(Box(offset(), vertical ? Vector2(w, along - across) : Vector2(along - across, h)));
  out.push_back(Circle(offset() + axis, r));
  out.push_back(Circle(offset() - axis, r));
}

PolygonCollider2D::PolygonCollider2D()
    : points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}} {}

void PolygonCollider2D::SetPoints(std::vector<Vector2> pts) {
  points_ = std::move(pts);
  // SetFromSprite ends here too, so a fitted outline counts as given: enabling the collider again
  // neither refits it nor applies the flips a second time.
  pointsGiven_ = true;
  MarkShapeDirty();
}

void PolygonCollider2D::OnEnable() {
  // Game code adds a polygon collider to a picture and expects it to fit the picture.
  if (!pointsGiven_)
    if (auto* sr = GetComponent<SpriteRenderer>(); sr && sr->sprite) {
      SetFromSprite(*sr->sprite);
      // The outline follows the picture as drawn, flips included.
      if (sr->flipX || sr->flipY)
        for (Vector2& p : points_) p = {sr->flipX ? -p.x : p.x, sr->flipY ? -p.y : p.y};
    }
  // Registration comes last so that the collider joins the physics system with its fitted and
  // flipped points.
  Collider2D::OnEnable();
}

void PolygonCollider2D::SetFromSprite(const Sprite& sprite, SpriteOutline mode,
                                      int alphaThreshold) {
  const Rect r = sprite.rect();
  const float ppu = sprite.pixelsPerUnit() > 0 ? sprite.pixelsPerUnit() : kDefaultPixelsPerUnit;
  const Vector2 size = sprite.size(), pivot = sprite.pivot();
  // Sprite pixels (x right, y up from the rect's bottom-left) to local units around the pivot.
  auto toLocal = [&](float px, float py) {
    // With 100 pixels per unit, a size of 1 x 2 units and a pivot of (0.5, 0.5), pixel (0, 0) maps
    // to (-0.5, -1) and pixel (100, 200) to (0.5, 1).
    return Vector2(px / ppu - pivot.x * size.x, py / ppu - pivot.y * size.y);
  };
  std::vector<Vector2> whole = {toLocal(0, 0), toLocal(r.width, 0), toLocal(r.width, r.height),
                                toLocal(0, r.height)};
  const TextureRef& tex = sprite.texture();
  const int x0 = static_cast<int>(std::floor(r.x)), y0 = static_cast<int>(std::floor(r.y));
  const int w = static_cast<int>(std::lround(r.width)), h = static_cast<int>(std::lround(r.height));
  // The alpha scan reads four bytes per pixel, so a texture without a full set of pixels in memory
  // falls back to the whole rectangle.
  if (!tex || w <= 0 || h <= 0 ||
      tex->pixels().size() < static_cast<size_t>(tex->width()) * tex->height() * 4) {
    SetPoints(whole);
    return;
  }
  const auto& px = tex->pixels();
  // Texture rows are stored top first; the sprite rect counts rows from the bottom.
  auto alphaAt = [&](int sx, int sy) -> int {
    int tx = x0 + sx, tyFromBottom = y0 + sy;
    // A sprite rect may reach past the texture; pixels out there read as alpha 0 instead of
    // indexing outside the buffer.
    if (tx < 0 || tx >= tex->width() || tyFromBottom < 0 || tyFromBottom >= tex->height()) return 0;
    // In a texture 64 rows high, row 0 from the bottom is stored row 63.
    int row = tex->height() - 1 - tyFromBottom;
    return px[(static_cast<size_t>(row) * tex->width() + tx) * 4 + 3];
  };
  // The limits start inside out so that the first opaque row sets them; maxX still at -1 after the
  // scan means no pixel passed the threshold.
  int minX = w, maxX = -1, minY = h, maxY = -1;
  std::vector<Vector2> corners;
  for (int sy = 0; sy < h; ++sy) {
    int left = -1, right = -1;
    for (int sx = 0; sx < w; ++sx)
      if (alphaAt(sx, sy) > alphaThreshold) {
        if (left < 0) left = sx;
        right = sx;
      }
    if (left < 0) continue;
    minX = std::min(minX, left);
    maxX = std::max(maxX, right);
    minY = std::min(minY, sy);
    maxY = std::max(maxY, sy);
    // Only the outermost pixels of a row can touch the convex hull, so each row adds just four
    // corners. A pixel covers a full unit, hence the + 1: row 3 with opaque pixels 2 to 5 adds x 2
    // and 6 at y 3 and 4.
    for (float fy : {static_cast<float>(sy), static_cast<float>(sy + 1)}) {
      corners.push_back(toLocal(static_cast<float>(left), fy));
      corners.push_back(toLocal(static_cast<float>(right + 1), fy));
    }
  }
  if (maxX < 0) {
    Log::Warning("PolygonCollider2D on '" + name() + "': sprite '" + sprite.name +
                 "' has no opaque pixels; using its whole rectangle");
    SetPoints(whole);
    return;
  }
  if (mode == SpriteOutline::TrimmedRect) {
    SetPoints({toLocal(static_cast<float>(minX), static_cast<float>(minY)),
               toLocal(static_cast<float>(maxX + 1), static_cast<float>(minY)),
               toLocal(static_cast<float>(maxX + 1), static_cast<float>(maxY + 1)),
               toLocal(static_cast<float>(minX), static_cast<float>(maxY + 1))});
    return;
  }
  // The hull bridges any hollow in the picture, so points in a notch between two opaque parts
  // count as inside the outline.
  SetPoints(polygon2d::ConvexHull(std::move(corners)));
}

void PolygonCollider2D::BuildShapes(std::vector<ColliderShape2D>& out) const {
  // Fewer than three points enclose no area, so the collider contributes no shape.
  if (points_.size() < 3) return;
  ColliderShape2D s;
  s.kind = ColliderShape2D::Kind::Polygon;
  // The system cuts the outline into convex pieces after scaling, so a mirror cannot turn a
  // piece inside out; here the points only move by the offset.
  for (Vector2 p : points_) s.points.push_back(p + offset());
  out.push_back(std::move(s));
}

EdgeCollider2D::EdgeCollider2D() : points_{{-0.5f, 0}, {0.5f, 0}} {}

void EdgeCollider2D::SetPoints(std::vector<Vector2> pts) {
  points_ = std::move(pts);
  MarkShapeDirty();
}

void EdgeCollider2D::BuildShapes(std::vector<ColliderShape2D>& out) const {
  // Joins neighbouring points only and leaves the line open: four points give three edges. Writing
  // i + 1 < size also keeps an empty list from wrapping the unsigned size.
  for (size_t i = 0; i + 1 < points_.size(); ++i) {
    ColliderShape2D s;
    s.kind = ColliderShape2D::Kind::Edge;
    s.points = {points_[i] + offset(), points_[i + 1] + offset()};
    out.push_back(std::move(s));
  }
}

}  // namespace platform
