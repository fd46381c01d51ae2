// The title scene, "HomeScene": its layout and controller.
#pragma once

#include "platform/core/scene.h"
#include "platform/core/scene_manager.h"

namespace salon {

void BuildHomeScene(platform::Scene& scene);
void RegisterHomeScene(platform::SceneManager& scenes);

}  // namespace salon
