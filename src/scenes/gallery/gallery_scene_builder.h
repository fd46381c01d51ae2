// The gallery "GalleryScene": the wall, the chosen photo large in its frame, the strip of
// thumbnails below it, the save, share and delete buttons, the way back to the photo booth and
// home, the "save to your pictures?" panel and the line that tells what saving or sharing did.
#pragma once

#include "platform/core/scene.h"
#include "platform/core/scene_manager.h"

namespace salon {

void BuildGalleryScene(platform::Scene& scene);
void RegisterGalleryScene(platform::SceneManager& scenes);

}  // namespace salon
