#include "platform/ui/ui_image.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/ui/rect_transform.h"

namespace platform {

void UIImage::SetNativeSize() {
  if (!sprite) return;
  rectTransform()->SetSizeDelta({sprite->rect().width, sprite->rect().height});
}

namespace {

// One quad of local rectangle `r` with texture coordinates u0..u1 left to right and v0..v1 top
// to bottom.
void Quad(DrawList& list, const DrawState& state, const UIDrawContext& ctx, const Transform* t,
          Rect r, float u0, float v0, float u1, float v1, const Color& c) {
  if (r.width <= 0 || r.height <= 0) return;
  const Vector2 corners[4] = {
      ctx.ToPixels(t, {r.xMin(), r.yMax()}), ctx.ToPixels(t, {r.xMax(), r.yMax()}),
      ctx.ToPixels(t, {r.xMax(), r.yMin()}), ctx.ToPixels(t, {r.xMin(), r.yMin()})};
  list.AddQuad(state, corners, u0, v0, u1, v1, c);
}

}  // namespace

void UIImage::Populate(DrawList& list, const UIDrawContext& ctx) {
  const Color c = DrawColor(ctx);
  if (c.a <= 0) return;
  Rect r = rectTransform()->rect();
  const Transform* t = transform();
  if (!sprite || !sprite->texture()) {
    Quad(list, ctx.State(nullptr), ctx, t, r, 0, 0, 1, 1, c);
    return;
  }
  const TextureRef& tex = sprite->texture();
  const float tw = static_cast<float>(std::max(1, tex->width()));
  const float th = static_cast<float>(std::max(1, tex->height()));
  const Rect sr = sprite->rect();  // texture pixels, origin bottom-left
  // Texture coordinates have v = 0 at the top row.
  const float u0 = sr.x / tw, u1 = (sr.x + sr.width) / tw;
  const float vTop = 1 - (sr.y + sr.height) / th, vBottom = 1 - sr.y / th;
  const DrawState state = ctx.State(tex);

  if (type == Type::Simple) {
    if (preserveAspect && sr.width > 0 && sr.height > 0) {
      const float aspect = sr.width / sr.height;
      if (r.width / r.height > aspect) {
        const float w = r.height * aspect;
        r.x += (r.width - w) * rectTransform()->pivot().x;
        r.width = w;
      } else {
        const float h = r.width / aspect;
        r.y += (r.height - h) * rectTransform()->pivot().y;
        r.height = h;
      }
    }
    Quad(list, state, ctx, t, r, u0, vTop, u1, vBottom, c);
    return;
  }

  // Nine slices: columns x0..x3 and rows y0..y3 in local units, with matching uvs. Borders
  // shrink evenly when the rectangle is smaller than both borders together.
  const float m = pixelsPerUnitMultiplier > 0 ? pixelsPerUnitMultiplier : 1;
  float bl = border.left / m, br = border.right / m, bb = border.bottom / m, bt = border.top / m;
  if (bl + br > r.width && bl + br > 0) {
    const float k = r.width / (bl + br);
    bl *= k, br *= k;
  }
  if (bb + bt > r.height && bb + bt > 0) {
    const float k = r.height / (bb + bt);
    bb *= k, bt *= k;
  }
  const float xs[4] = {r.xMin(), r.xMin() + bl, r.xMax() - br, r.xMax()};
  const float ys[4] = {r.yMin(), r.yMin() + bb, r.yMax() - bt, r.yMax()};
  const float us[4] = {u0, (sr.x + border.left) / tw, (sr.x + sr.width - border.right) / tw, u1};
  // Rows bottom to top; v grows downwards.
  const float vs[4] = {vBottom, 1 - (sr.y + border.bottom) / th,
                       1 - (sr.y + sr.height - border.top) / th, vTop};
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col)
      Quad(list, state, ctx, t, {xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]},
           us[col], vs[row + 1], us[col + 1], vs[row], c);
}

}  // namespace platform
