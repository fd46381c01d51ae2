// The photo booth "PhotoScene": the backdrop and the character in front of it, the camera that
// takes the photo, the row of background buttons with their locks, the capture, gallery, home
// and back buttons, the review panel (frame, photo, OK and cancel) with its dimmer and flash,
// the unlock popup and the pointing hand of the first visit.
#pragma once

#include "platform/core/scene.h"
#include "platform/core/scene_manager.h"

namespace salon {

inline constexpr const char* kPhotoSceneName = "PhotoScene";

void BuildPhotoScene(platform::Scene& scene);
void RegisterPhotoScene(platform::SceneManager& scenes);

}  // namespace salon
