// The room-cleaning game's scene "Cleanning", loaded over a salon scene.
#pragma once

#include "platform/core/scene_manager.h"

namespace salon {

void RegisterCleanningScene(platform::SceneManager& scenes);

}  // namespace salon
