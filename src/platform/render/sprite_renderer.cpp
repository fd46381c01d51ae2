#include "platform/render/sprite_renderer.h"

#include <algorithm>

#include "platform/core/transform.h"
#include "platform/render/masked_quad.h"

namespace platform {

void SpriteRenderer::WorldCorners(Vector3 out[4]) const {
  Vector2 sz = sprite->size(), pv = sprite->pivot();
  float l = -pv.x * sz.x, r = (1 - pv.x) * sz.x, b = -pv.y * sz.y, t = (1 - pv.y) * sz.y;
  // Mirroring about the pivot: the corner that shows the picture's left edge moves to the right.
  if (flipX) l = -l, r = -r;
  if (flipY) b = -b, t = -t;
  // Top-left, top-right, bottom-right, bottom-left of the picture as drawn.
  const Vector3 local[4] = {{l, t}, {r, t}, {r, b}, {l, b}};
  for (int i = 0; i < 4; ++i) out[i] = transform()->TransformPoint(local[i]);
}

Rect SpriteRenderer::WorldBounds() const {
  if (!sprite) return {};
  Vector3 c[4];
  WorldCorners(c);
  float x0 = c[0].x, y0 = c[0].y, x1 = c[0].x, y1 = c[0].y;
  for (const Vector3& p : c)
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  return {x0, y0, x1 - x0, y1 - y0};
}

void SpriteRenderer::Submit(DrawList& list, const CameraView& view) {
  if (!sprite || !sprite->texture()) return;
  const TextureRef& tex = sprite->texture();
  if (tex->width() <= 0 || tex->height() <= 0) return;
  Vector3 w[4];
  WorldCorners(w);
  Vector2 px[4];
  for (int i = 0; i < 4; ++i) px[i] = view.ToPixels(w[i]);
  const Rect r = sprite->rect();
  const float tw = static_cast<float>(tex->width()), th = static_cast<float>(tex->height());
  // Sprite rectangles count rows from the bottom; texture rows (and v) from the top.
  float u0 = r.x / tw, u1 = (r.x + r.width) / tw;
  float v0 = 1 - (r.y + r.height) / th, v1 = 1 - r.y / th;
  Color tint = color;
  DrawState state;
  state.texture = tex;
  if (material) {
    tint = tint * material->color();
    state.blend = material->blend;
  }
  AddMaskedQuad(list, state, px, u0, v0, u1, v1, tint, maskInteraction, view);
}

}  // namespace platform
