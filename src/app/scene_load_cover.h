// A soft full-screen veil in the room colour that hides the switch between two salon scenes: it
// shows at once when a load is asked for (or fades in first, when a scene wants its last moment
// seen) and fades away once the new scene is up. It only draws;
// touches pass through it, so the new scene can be used while it fades.
#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/scene_manager.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas_group.h"

namespace salon {

class SceneLoadCover : public platform::Component {
 public:
  static inline platform::Ref<SceneLoadCover> instance;
  static constexpr float kFadeOutTime = 0.35f;
  static constexpr int kSortingOrder = 30000;

  platform::Ref<platform::CanvasGroup> group;

  // The live cover, created (persistent, hidden) on first use.
  static SceneLoadCover* Get();
  // Shows the cover over the current scene and fades it once `load` has completed.
  void Cover(const platform::AsyncOperationRef& load);
  // Fades the cover in from clear over `seconds`; a load covered afterwards takes it from there.
  void FadeIn(float seconds);
  bool isCovering() const;

  void Awake() override;
  void OnDestroy() override;

 private:
  void FadeOut();
  platform::Tween fade_;
};

}  // namespace salon
