// The hair-cutting game's scene "CuttingGame", loaded over a salon scene.
#pragma once

#include "platform/core/scene_manager.h"

namespace salon {

void RegisterCuttingGameScene(platform::SceneManager& scenes);

}  // namespace salon
