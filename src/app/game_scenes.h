// The one place where the game's scenes are registered with the scene manager; the desktop entry
// point calls it before loading the first scene.
#pragma once

#include "platform/core/scene_manager.h"

namespace salon {

void RegisterGameScenes(platform::SceneManager& scenes);

}  // namespace salon
