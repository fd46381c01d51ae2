/*
 * Carries the four corners of the mask's rectangle through the object's transform and returns the
 * smallest axis-aligned rectangle holding the results.
 */
#include "platform/render/sprite_mask.h"

#include <algorithm>

#include "platform/core/transform.h"

namespace platform {

Rect SpriteMask::WorldBounds() const {
  Vector2 sz = size, pivot{0.5f, 0.5f};
  // A 2 by 4 sprite with pivot (0.5, 0) gives local x from -1 to 1 and y from 0 to 4.
  if (sprite) sz = sprite->size(), pivot = sprite->pivot();
  const Vector3 local[4] = {{-pivot.x * sz.x, -pivot.y * sz.y},
                            {(1 - pivot.x) * sz.x, -pivot.y * sz.y},
                            {(1 - pivot.x) * sz.x, (1 - pivot.y) * sz.y},
                            {-pivot.x * sz.x, (1 - pivot.y) * sz.y}};
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (const Vector3& l : local) {
    Vector3 w = transform()->TransformPoint(l);
    x0 = std::min(x0, w.x), y0 = std::min(y0, w.y), x1 = std::max(x1, w.x), y1 = std::max(y1, w.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace platform
