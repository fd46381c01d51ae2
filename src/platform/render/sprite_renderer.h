// Draws a sprite at its object's transform, tinted, optionally flipped, in sorting order.
#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/render/material.h"
#include "platform/render/sprite.h"

namespace platform {

enum class SpriteMaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

class SpriteRenderer : public Component {
 public:
  SpriteRef sprite;
  Color color = Color::white();
  bool flipX = false;
  bool flipY = false;
  int sortingOrder = 0;
  int sortingLayer = 0;
  SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;
  // Optional: tint "_Color" multiplies `color`; blend mode from the material.
  MaterialRef material;
  // World-space bounds of the drawn sprite (zero size without a sprite).
  Rect WorldBounds() const;
};

}  // namespace platform
