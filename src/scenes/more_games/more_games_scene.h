// The more-games wall on its own screen, over the home background; its close button goes home.
#pragma once

#include "platform/core/scene_manager.h"

namespace salon {

void RegisterMoreGamesScene(platform::SceneManager& scenes);

}  // namespace salon
