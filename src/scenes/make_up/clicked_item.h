// On every worn accessory: touching it makes it the selected one (the edit bar acts on it) and,
// while the item panel is closed, slides the edit bar in to its "Point" marker. The press and
// every frame of a drag count as a touch.
#pragma once

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"

namespace salon {

class ClickedItem : public platform::Component {
 public:
  static constexpr float kBarInSeconds = 0.5f;

  platform::Ref<platform::GameObject> ResizeBar;
  platform::Ref<platform::GameObject> point;

  void Update() override;
  void OnMouseDown() override;
  void OnMouseDrag() override;

 private:
  void Touched();
};

}  // namespace salon
