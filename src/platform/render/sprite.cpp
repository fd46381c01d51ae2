/*
 * Builds sprites from a texture and a pixel rectangle; Load is a shortcut that passes the whole
 * picture to Create and then renames the sprite to its resource path.
 */
#include "platform/render/sprite.h"

#include <algorithm>

namespace platform {

SpriteRef Sprite::Create(TextureRef texture, Rect rect, Vector2 pivot, float pixelsPerUnit) {
  auto s = std::make_shared<Sprite>();
  if (texture) {
    // A rectangle outside the picture would sample garbage; keep it inside.
    float tw = static_cast<float>(texture->width()), th = static_cast<float>(texture->height());
    // Position is limited first, since the room left for the size depends on it: in a
    // 100-pixel-wide texture, x = 90 with width 30 becomes width 10.
    rect.x = std::clamp(rect.x, 0.0f, tw);
    rect.y = std::clamp(rect.y, 0.0f, th);
    rect.width = std::clamp(rect.width, 0.0f, tw - rect.x);
    rect.height = std::clamp(rect.height, 0.0f, th - rect.y);
    s->name = texture->name();
  }
  s->texture_ = std::move(texture);
  s->rect_ = rect;
  s->pivot_ = pivot;
  // Zero, negative or tiny values fall back to the default, because size() divides by this.
  s->pixelsPerUnit_ = pixelsPerUnit > 1e-4f ? pixelsPerUnit : kDefaultPixelsPerUnit;
  return s;
}

SpriteRef Sprite::Load(const std::string& resourcePath, float pixelsPerUnit) {
  TextureRef t = Texture::Load(resourcePath);
  if (!t) return nullptr;
  auto s = Create(t, Rect(0, 0, static_cast<float>(t->width()), static_cast<float>(t->height())),
                  {0.5f, 0.5f}, pixelsPerUnit);
  s->name = resourcePath;
  return s;
}

}  // namespace platform
