// The memory match's scene "MatchingGame", loaded over a salon scene.
#pragma once

#include "platform/core/scene_manager.h"

namespace salon {

void RegisterMatchingGameScene(platform::SceneManager& scenes);

}  // namespace salon
