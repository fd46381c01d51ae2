// A tab of the cut scene's tool bar: during a first visit it is pressable only while the
// tutorial is at its number, and pressing it moves the tutorial to that number.
#pragma once

#include "app/global_value.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/ui/button.h"

namespace salon {

class FlowController;

class TabButtonScript : public platform::Component {
 public:
  platform::Ref<platform::GameObject> hand;
  ToolEnum toolType = ToolEnum::None;
  platform::Ref<FlowController> flowController;
  platform::Ref<platform::Button> toolButton;
  // The tab has been pressed once; its hand is not shown again.
  bool isActivatedInTutorial = false;

  // Subscribes to the button and the controller's broadcast (at Start, so fields set by the
  // scene builder are in place); leaves both at destroy.
  void Start() override;
  void OnDestroy() override;

  void SetActiveButton(int step);
  void OnClickButton();

 private:
  platform::Ref<platform::Button> subscribedButton_;
  platform::EventToken clickToken_ = 0;
  platform::Ref<FlowController> subscribedFlow_;
};

}  // namespace salon
