// The dryer's wind as a scene object named "WindPar": it follows the finger while the finger is
// down and blows a stream of soft air streaks along its forward axis. The strands' dryer handler
// finds it by name, starts and stops its stream and aims it at the face.
#pragma once

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/render/particle_system.h"

namespace salon {

inline constexpr const char* kWindParName = "WindPar";

class WindParFollow : public platform::Component {
 public:
  // The stream of streaks; a child turned so that its emission runs along this object's forward.
  platform::Ref<platform::ParticleSystem> stream;
  void Update() override;
};

// Builds "WindPar" (and its stream) under `parent`, idle until the dryer blows.
platform::GameObject* CreateWindPar(platform::Transform* parent = nullptr);

}  // namespace salon
