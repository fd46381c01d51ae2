// The one place where the game's scenes are registered with the scene manager; the desktop entry
// point calls it before loading the first scene.
#pragma once

#include <string>
#include <vector>

#include "platform/core/scene_manager.h"

namespace salon {

void RegisterGameScenes(platform::SceneManager& scenes);
// The pictures a scene opens with, for decoding them while the window is being made (empty for
// scenes that load theirs as they go).
std::vector<std::string> OpeningPictures(const std::string& scene);

}  // namespace salon
