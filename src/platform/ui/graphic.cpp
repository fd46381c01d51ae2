/*
 * Converts between a UI object's local space and the screen, and gives graphics their default hit
 * test, colour and rectangle. Both conversions pass through the root canvas's local space, where
 * one unit is `scale` pixels.
 */
#include "platform/ui/graphic.h"

#include "platform/core/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace platform {

Vector2 UIDrawContext::ToPixels(const Transform* t, Vector2 local) const {
  Vector3 p = t->TransformPoint({local.x, local.y, 0});
  if (root) p = root->InverseTransformPoint(p);
  // Measured from the root rectangle's lower-left corner, then flipped. With rootRect at (-540,
  // -960), scale 1 and a 1080 x 1920 screen, root point (0, 960) becomes pixel (540, 0), the
  // middle of the top edge.
  return {(p.x - rootRect.x) * scale, screenSize.y - (p.y - rootRect.y) * scale};
}

Vector2 UIDrawContext::ScreenToLocal(const Transform* t, Vector2 screen) const {
  Vector3 p{screen.x / scale + rootRect.x, screen.y / scale + rootRect.y, 0};
  if (root) p = root->TransformPoint(p);
  const Vector3 l = t->InverseTransformPoint(p);
  return {l.x, l.y};
}

DrawState UIDrawContext::State(const TextureRef& texture) const {
  DrawState s;
  s.texture = texture;
  s.clipped = clipped;
  s.clip = clip;
  return s;
}

RectTransform* Graphic::rectTransform() const {
  return RectTransform::Of(gameObject());
}

Canvas* Graphic::canvas() const {
  return gameObject()->GetComponentInParent<Canvas>();
}

bool Graphic::HitLocal(Vector2 local) const {
  const Rect r = rectTransform()->rect();
  return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

void Graphic::Awake() {
  // Adds the RectTransform if it is missing, so the object has a rectangle from the start.
  RectTransform::Of(gameObject());
}

Color Graphic::DrawColor(const UIDrawContext& ctx) const {
  Color c = color * tint;
  c.a *= ctx.alpha;
  return c;
}

}  // namespace platform
