/*
 * Adds a quad to the draw list whole, clipped to the bounding rectangle of the masks, or as up to
 * four clipped copies around the first mask.
 */
#include "platform/render/masked_quad.h"

namespace platform {

void AddMaskedQuad(DrawList& list, DrawState state, const Vector2 corners[4], float u0, float v0,
                   float u1, float v1, const Color& tint, SpriteMaskInteraction interaction,
                   const CameraView& view) {
  if (interaction == SpriteMaskInteraction::None || !view.hasMask) {
    if (interaction == SpriteMaskInteraction::VisibleInsideMask) return;  // no mask: nothing
    list.AddQuad(state, corners, u0, v0, u1, v1, tint);
    return;
  }
  if (interaction == SpriteMaskInteraction::VisibleInsideMask) {
    state.clipped = true;
    state.clip = view.maskBounds;
    list.AddQuad(state, corners, u0, v0, u1, v1, tint);
    return;
  }
  // Outside a rectangle is four rectangles around it.
  const ClipRect& m = view.firstMask;
  // Top and bottom bands span the full width and side bands only the mask's rows, so no pixel is
  // blended twice. In a 1080 x 1920 view, a 300 x 400 mask at (100, 200) gives a right band at
  // (400, 200) of 680 x 400.
  const ClipRect bands[4] = {{0, 0, view.width, m.y},
                             {0, m.y + m.height, view.width, view.height - (m.y + m.height)},
                             {0, m.y, m.x, m.height},
                             {m.x + m.width, m.y, view.width - (m.x + m.width), m.height}};
  for (const ClipRect& band : bands) {
    // A mask touching or passing an edge of the target leaves no band there.
    if (band.width <= 0 || band.height <= 0) continue;
    state.clipped = true;
    state.clip = band;
    list.AddQuad(state, corners, u0, v0, u1, v1, tint);
  }
}

}  // namespace platform
