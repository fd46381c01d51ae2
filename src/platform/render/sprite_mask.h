// A rectangular mask: the world rectangle covered by its sprite (or by `size` units around the
// object when it has none), under the object's transform (the axis-aligned bounds when rotated).
// It draws nothing. Sprite renderers with maskInteraction VisibleInsideMask are clipped to it;
// VisibleOutsideMask ones are drawn everywhere except inside it. With several masks, "inside"
// means inside their bounding rectangle and "outside" is taken against the first mask.
#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/render/sprite.h"

namespace platform {

class SpriteMask : public Component {
 public:
  SpriteRef sprite;
  Vector2 size{1, 1};
  Rect WorldBounds() const;
};

}  // namespace platform
