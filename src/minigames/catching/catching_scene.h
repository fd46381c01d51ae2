// The bug-catching game's scene "Catching", loaded over a salon scene.
#pragma once

#include "platform/core/scene_manager.h"

namespace salon {

void RegisterCatchingScene(platform::SceneManager& scenes);

}  // namespace salon
