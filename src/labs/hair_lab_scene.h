// A bench for trying hair by hand: a head with a row of front strands and a few back strands,
// the touch controller, the texture manager and the sound object, and a tool picker in the
// top-left corner (each click there picks the next tool), the dryer's wind and a shower head.
// Started with `--scene HairLab`.
#pragma once

#include <vector>

#include "app/global_value.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/core/scene.h"
#include "platform/core/scene_manager.h"
#include "platform/render/particle_system.h"
#include "platform/ui/ui_image.h"

namespace salon {

class HairController;
class TouchController;

inline constexpr const char* kHairLabSceneName = "HairLab";

// The lab's controller: owns the tool picker and knows the strands it made.
class HairLabScene : public platform::Component {
 public:
  // The tools the picker steps through, in order.
  static const std::vector<ToolEnum>& PickerTools();
  // Centre and half size of the picker button, in scene units (an interface picture there).
  static constexpr platform::Vector2 kPickerCentre{-2.2f, 4.2f};
  static constexpr float kPickerHalfSize = 0.45f;

  std::vector<platform::Ref<HairController>> strands;
  // The lab's touch controller: the shower follows its finger.
  platform::Ref<TouchController> touch;
  platform::Ref<platform::UIImage> pickerIcon;
  // The lab's own shower head: it follows the finger while the shower is picked, rains on the
  // strands below it and washes them, as the clean scene's shower does.
  platform::Ref<platform::GameObject> shower;
  platform::Ref<platform::ParticleSystem> showerWater;
  int pickedIndex = 0;

  void Start() override;
  void Update() override;
  // Picks the next tool of the list (after the last, the first again).
  void PickNextTool();

 private:
  void ShowPickedTool();
  void UpdateShower();
  // The strands were made before the texture sets finished loading.
  platform::Routine DressStrandsWhenTexturesLoaded();
};

void BuildHairLabScene(platform::Scene& scene);
void RegisterHairLabScene(platform::SceneManager& scenes);

}  // namespace salon
