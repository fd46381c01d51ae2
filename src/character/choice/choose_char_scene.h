// The character choice scene, "ChooseCharScene": nine cards, the home button and the hint hand.
#pragma once

#include "platform/core/scene.h"
#include "platform/core/scene_manager.h"

namespace salon {

void BuildChooseCharScene(platform::Scene& scene);
void RegisterChooseCharScene(platform::SceneManager& scenes);

}  // namespace salon
