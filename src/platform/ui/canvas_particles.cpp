/*
 * Moves a particle system's drawing from the cameras into a canvas: Attach turns camera drawing
 * off, and Populate then submits the particles to the canvas's draw list through a view rebuilt
 * for the full screen.
 */
#include "platform/ui/canvas_particles.h"

#include <algorithm>

#include "platform/render/camera.h"
#include "platform/render/particle_system.h"

namespace platform {

void CanvasParticles::Attach(ParticleSystem* source, Camera* camera) {
  source_ = source;
  camera_ = camera;
  raycastTarget = false;
  if (source) source->drawnByCameras = false;
}

void CanvasParticles::Populate(DrawList& list, const UIDrawContext& ctx) {
  ParticleSystem* ps = source_.get();
  if (!ps || !ps->isActiveAndEnabled()) return;
  Camera* cam = camera_ ? camera_.get() : Camera::main();
  if (!cam) return;
  // The same mapping the camera uses when it draws the whole screen.
  CameraView view = cam->view();
  view.width = static_cast<int>(ctx.screenSize.x);
  view.height = static_cast<int>(ctx.screenSize.y);
  // A screen 1920 pixels high with orthographicSize 5 gives 192 pixels per unit; the lower bound
  // prevents a division by zero.
  view.pixelsPerUnit = ctx.screenSize.y / (2 * std::max(cam->orthographicSize, 1e-4f));
  view.hasMask = false;
  ps->Submit(list, view);
}

}  // namespace platform
