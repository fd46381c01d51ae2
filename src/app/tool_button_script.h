// A tool button of the clean and cut scenes: picks its tool when pressed, and during a first
// visit is pressable only while the tutorial is at its tool, with a hand pointing at it.
#pragma once

#include "app/global_value.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/render/particle_system.h"
#include "platform/ui/button.h"

namespace salon {

class FlowController;

class ToolButtonScript : public platform::Component {
 public:
  platform::Ref<platform::GameObject> hand;
  ToolEnum toolType = ToolEnum::None;
  platform::Ref<platform::Button> toolButton;
  platform::Ref<platform::ParticleSystem> chosenParticle;  // may be empty
  platform::Ref<FlowController> flowController;

  void Start() override;
  void OnDestroy() override;

  void SetActiveButton(int step);
  void OnClickButton();

  // Whether the tutorial of the current scene is over for a tool button at `step`.
  static bool TutorialFinished(int step);

 private:
  platform::Routine PlayChosenParticle();
  void Unsubscribe();

  platform::Ref<platform::Button> subscribedButton_;
  platform::EventToken clickToken_ = 0;
  platform::Ref<FlowController> subscribedFlow_;
};

}  // namespace salon
