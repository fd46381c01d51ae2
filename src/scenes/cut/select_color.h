// A swatch of the cut scene's colour board: its press hands its colour to the colour tool and
// closes the board.
#pragma once

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace salon {

class SelectColor : public platform::Component {
 public:
  static constexpr float kClosedY = -1500.0f;
  static constexpr float kSlideSeconds = 0.4f;

  platform::Color color = platform::Color::white();
  platform::Ref<platform::GameObject> PopupCheckColor;
  // A swatch was pressed since the colour tool was last chosen.
  static inline bool isClicked = false;

  void Start() override;
  void OnDestroy() override;
  void Select();

 private:
  platform::EventToken token_ = 0;
};

}  // namespace salon
