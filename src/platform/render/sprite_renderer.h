// Draws a sprite at its object's transform (position, rotation, scale), tinted by `color` times the
// material's "_Color", optionally flipped, in sorting order. Masks: see sprite_mask.h.
#pragma once

#include "platform/core/math.h"
#include "platform/render/masked_quad.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite.h"

namespace platform {

class SpriteRenderer : public Renderer {
 public:
  SpriteRef sprite;
  Color color = Color::white();
  bool flipX = false;
  bool flipY = false;
  SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;
  // Optional: tint "_Color" multiplies `color`; blend mode from the material.
  MaterialRef material;
  // World-space bounds of the drawn sprite (zero size without a sprite).
  Rect WorldBounds() const override;
  void Submit(DrawList& list, const CameraView& view) override;

 private:
  void WorldCorners(Vector3 out[4]) const;
};

}  // namespace platform
