// On each of the dressing room's type buttons: shows the "New" badge while the lucky draw has
// unlocked items of the button's kind that the player has not looked at, and clears that record
// when the button is pressed (the grid's own badges stay for the rest of the visit).
#pragma once

#include "app/global_value.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/ui/button.h"

namespace salon {

class MakeUpItemTypeButton : public platform::Component {
 public:
  platform::Ref<platform::Button> selfButton;
  ItemType itemType_Male = ItemType::Glasses;
  ItemType itemType_Female = ItemType::Glasses;
  platform::Ref<platform::GameObject> newSpriteGO;
  ItemType itemType = ItemType::Glasses;

  void Start() override;
  void OnDestroy() override;

 private:
  platform::EventToken token_ = 0;
};

}  // namespace salon
