// Draws a world ParticleSystem as part of a canvas, at this graphic's place in the canvas order,
// so that it shows above the pictures of that canvas drawn before it (a dimming layer under a
// popup) while the particles keep moving in the scene units of the camera that shows them.
//
//   auto* layer = GameObject::Create("Sparks", canvas->transform())
//                     ->AddComponent<CanvasParticles>();
//   layer->Attach(particles, camera);  // cameras now leave `particles` to the canvas
//
// The particle system still runs on its own object (its playing follows that object's active
// state); the graphic only moves where it is drawn.
#pragma once

#include "platform/core/ref.h"
#include "platform/ui/graphic.h"

namespace platform {

class Camera;
class ParticleSystem;

class CanvasParticles : public Graphic {
 public:
  // Draws `source` lined up with `camera` (the main camera when null) from now on; cameras no
  // longer draw it themselves.
  void Attach(ParticleSystem* source, Camera* camera);
  ParticleSystem* source() const { return source_.get(); }

  void Populate(DrawList& list, const UIDrawContext& ctx) override;
  // Sparks never take a press meant for what lies under them.
  bool HitLocal(Vector2) const override { return false; }

 private:
  Ref<ParticleSystem> source_;
  Ref<Camera> camera_;
};

}  // namespace platform
