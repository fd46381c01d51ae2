// A rectangle of a texture with a pivot and a size in scene units (pixels per unit).
#pragma once

#include <memory>
#include <string>

#include "platform/core/math.h"
#include "platform/render/texture.h"

namespace platform {

// Pictures are made at the reference resolution, where the 10-unit-high camera shows 1920 px.
inline constexpr float kDefaultPixelsPerUnit = 192.0f;

class Sprite;
using SpriteRef = std::shared_ptr<Sprite>;

class Sprite {
 public:
  // rect in texture pixels (origin bottom-left), pivot normalised within the rect.
  static SpriteRef Create(TextureRef texture, Rect rect, Vector2 pivot = {0.5f, 0.5f},
                          float pixelsPerUnit = kDefaultPixelsPerUnit);
  // The whole picture of a resource path, centred pivot; null when missing.
  static SpriteRef Load(const std::string& resourcePath,
                        float pixelsPerUnit = kDefaultPixelsPerUnit);

  const TextureRef& texture() const { return texture_; }
  Rect rect() const { return rect_; }
  Vector2 pivot() const { return pivot_; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  // Size in scene units.
  Vector2 size() const { return {rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_}; }
  std::string name;

 private:
  TextureRef texture_;
  Rect rect_;
  Vector2 pivot_{0.5f, 0.5f};
  float pixelsPerUnit_ = kDefaultPixelsPerUnit;
};

}  // namespace platform
