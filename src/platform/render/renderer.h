// Base of everything drawn in the world by a camera (sprites, lines, particles, skeletons).
// A derived component appends its triangles to the frame's DrawList in Submit; the render system
// sorts all enabled renderers of active objects by sortingLayer, then sortingOrder, then the order
// it found them in (scene order, then component order), and calls Submit once per camera.
//
// To add a new kind: derive, override Submit (use view.ToPixels for positions), and optionally
// WorldBounds for culling. Submit must not create or destroy objects.
#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/render/camera.h"
#include "platform/render/draw_list.h"

namespace platform {

class Renderer : public Component {
 public:
  int sortingLayer = 0;
  int sortingOrder = 0;
  // Off: cameras leave it out, because something else draws it (see ui/canvas_particles.h).
  bool drawnByCameras = true;
  virtual void Submit(DrawList& list, const CameraView& view) = 0;
  // World rectangle covered; a zero-size rectangle at the origin means "unknown, always draw".
  virtual Rect WorldBounds() const { return {}; }
};

}  // namespace platform
