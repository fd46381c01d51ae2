// The room after the cut scene while the make-up salon is being built: a friendly "coming soon"
// board with a back button that returns to the cut scene. Registered as "MakeUpScene".
#pragma once

#include "platform/core/component.h"
#include "platform/core/scene_manager.h"

namespace salon {

inline constexpr const char* kMakeUpSceneName = "MakeUpScene";

class MakeUpPlaceholder : public platform::Component {
 public:
  void Awake() override;
  // The back button: leaves for the cut scene with the tool in hand put down.
  void BackClick();
};

void RegisterMakeUpPlaceholderScene(platform::SceneManager& scenes);

}  // namespace salon
