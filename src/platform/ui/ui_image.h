// A picture on a canvas: a sprite stretched over the rectangle, or nine-sliced so that rounded
// corners keep their size. Without a sprite it fills the rectangle with its colour. (Named
// UIImage: platform::Image is the render layer's CPU picture.)
#pragma once

#include "platform/render/sprite.h"
#include "platform/ui/graphic.h"

namespace platform {

class UIImage : public Graphic {
 public:
  enum class Type { Simple, Sliced };
  // Border of a sliced picture in texture pixels.
  struct Border {
    float left = 0, bottom = 0, right = 0, top = 0;
  };

  SpriteRef sprite;
  Type type = Type::Simple;
  Border border;
  bool preserveAspect = false;
  // Sliced corners drawn at border / multiplier canvas units.
  float pixelsPerUnitMultiplier = 1;

  // The rectangle's size becomes the sprite's size in pixels (pictures are made at the
  // reference resolution, one pixel per canvas unit).
  void SetNativeSize();

  void Populate(DrawList& list, const UIDrawContext& ctx) override;
};

}  // namespace platform
