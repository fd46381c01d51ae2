// How a renderer's quad meets the camera's sprite masks (see sprite_mask.h), shared by the sprite
// renderer and the skeleton renderer so both clip the same way.
#pragma once

#include "platform/core/math.h"
#include "platform/render/camera.h"
#include "platform/render/draw_list.h"

namespace platform {

enum class SpriteMaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

// Adds the quad as `interaction` asks: everywhere (None), only inside the masks' bounds (nothing
// at all when the view has no mask), or everywhere but inside the first mask.
void AddMaskedQuad(DrawList& list, DrawState state, const Vector2 corners[4], float u0, float v0,
                   float u1, float v1, const Color& tint, SpriteMaskInteraction interaction,
                   const CameraView& view);

}  // namespace platform
