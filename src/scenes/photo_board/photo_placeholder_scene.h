// The room after the dressing room while the photo studio is being built: a friendly "coming
// soon" board with a back button that returns to the dressing room. Registered as "PhotoScene".
#pragma once

#include "platform/core/component.h"
#include "platform/core/scene_manager.h"

namespace salon {

inline constexpr const char* kPhotoSceneName = "PhotoScene";

class PhotoPlaceholder : public platform::Component {
 public:
  void Awake() override;
  // The back button: leaves for the dressing room.
  void BackClick();
};

void RegisterPhotoPlaceholderScene(platform::SceneManager& scenes);

}  // namespace salon
