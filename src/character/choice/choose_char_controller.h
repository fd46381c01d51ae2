// The character choice: nine character cards, the first press picks a character, spins its
// picture and, once the spin has been seen, fades the load cover in and goes on to the clean
// scene; home is possible only while nothing is picked. On the
// very first visit a pointing hand shows where to press.
#pragma once

#include <string>
#include <vector>

#include "app/ui_button_tavvo.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/core/transform.h"
#include "platform/ui/button.h"

namespace salon {

class ChooseCharController : public platform::Component {
 public:
  // The hint hand sits this far from the ninth card, in scene units (right and down).
  static constexpr platform::Vector3 kHandOffset{-0.9f, 1.3f, 0};
  static constexpr float kSpinTime = 1.0f;
  // After the spin the load cover fades in over this time, then the clean scene loads.
  static constexpr float kCoverFadeInTime = 0.3f;

  platform::Ref<UIButton_Tavvo> btnHome;
  // One per character; each button object is named after its character's id.
  std::vector<platform::Ref<platform::Button>> listButton;
  // The character pictures, index-aligned with listButton.
  std::vector<platform::Ref<platform::Transform>> listImage;
  platform::Ref<platform::GameObject> hand;
  std::string ChooseChar = "Choose";
  platform::RoutineHandle curCo;
  platform::AudioClipRef clickButtonSound;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void ClickButtonMenuItem(int btnIndex);
  void BackToHomeScene(platform::AudioClipRef clickSound);

 private:
  platform::Routine HintRoutine();
  platform::Routine LeaveAfterTheSpin();

  std::vector<std::pair<platform::Ref<platform::Button>, platform::EventToken>> pressTokens_;
  platform::Ref<UIButton_Tavvo> homeSubscribed_;
};

}  // namespace salon
