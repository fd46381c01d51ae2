// The picture puzzle's scene "Puzzle", loaded over a salon scene.
#pragma once

#include "platform/core/scene_manager.h"

namespace salon {

void RegisterPuzzleScene(platform::SceneManager& scenes);

}  // namespace salon
