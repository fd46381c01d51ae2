// The dressing room's layout: the room, the salon's persistent helpers (made when the scene is
// the first to need them), the six type buttons, the sliding item panel with its recycling grid
// and dimmer, the edit bar, the two accessory templates and earring pictures, the unlock popup
// and the navigation. Registered as "MakeUpScene".
#pragma once

#include "platform/core/scene.h"
#include "platform/core/scene_manager.h"

namespace salon {

inline constexpr const char* kMakeUpSceneName = "MakeUpScene";

void BuildMakeUpScene(platform::Scene& scene);
void RegisterMakeUpScene(platform::SceneManager& scenes);

}  // namespace salon
