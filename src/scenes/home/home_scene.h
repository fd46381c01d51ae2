// The title scene, "HomeScene": its layout and controller.
#pragma once

#include <string>
#include <vector>

#include "platform/core/scene.h"
#include "platform/core/scene_manager.h"

namespace salon {

void BuildHomeScene(platform::Scene& scene);
// The pictures the home scene opens with (decoded together, and early at start-up).
std::vector<std::string> HomeScenePictures();
void RegisterHomeScene(platform::SceneManager& scenes);

}  // namespace salon
