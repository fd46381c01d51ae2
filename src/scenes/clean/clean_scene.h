// The washing room "CleanScene": the room, the character's markers, the shower on its hook, the
// tool bar (soap, towel, dryer, comb), home and next, and the pointing hands of the tutorial.
#pragma once

#include "platform/core/math.h"
#include "platform/core/scene_manager.h"

namespace platform {
class Scene;
}

namespace salon {

inline constexpr const char* kCleanSceneName = "CleanScene";
// Where the character stands once it has walked in (scene units): girls, and boys a little
// lower so that their shorter hair sits where the shower reaches it just the same.
inline constexpr platform::Vector3 kCleanGirlMark{0.0f, 0.1f, 0.0f};
inline constexpr platform::Vector3 kCleanBoyMark{0.0f, -0.3f, 0.0f};

void BuildCleanScene(platform::Scene& scene);
void RegisterCleanScene(platform::SceneManager& scenes);

}  // namespace salon
