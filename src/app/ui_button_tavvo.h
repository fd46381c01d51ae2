// The wrapper every navigation and tool button goes through: it listens to its platform button,
// ignores presses that come too close after the last accepted one (a child's double tap must not
// run a scene change twice), gives the optional punch feedback and hands the click sound to the
// handlers, which decide whether and when to play it.
#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"

namespace salon {

class UIButton_Tavvo : public platform::Component {
 public:
  platform::Event<platform::AudioClipRef> onClickEvent;
  // The button it listens to; the Button on the same object when left empty.
  platform::Ref<platform::Button> selfButton;
  float disableDoubleClickTime = 0.5f;

  bool UsePunchMove = false;
  float moveDelay = 0;
  float moveDuration = 0.3f;
  int moveVibrato = 10;
  float moveElasticity = 1;
  platform::Vector3 moveVector;

  bool UsePunchRotate = false;
  float rotateDelay = 0;
  float rotateDuration = 0.3f;
  int rotateVibrato = 10;
  float rotateElasticity = 1;
  platform::Vector3 rotateVector;

  bool UsePunchScale = false;
  float scaleDelay = 0;
  float scaleDuration = 0.3f;
  int scaleVibrato = 10;
  float scaleElasticity = 1;
  platform::Vector3 scaleVector;

  platform::AudioClipRef clickSound;
  // Real time of the last accepted press.
  float timer = -1;

  void Start() override;
  void OnDestroy() override;

  virtual void OnClickButton();
  void SetInteractable(bool flag);

 private:
  void Punch(platform::Tween& running, platform::Tween next, float delay);

  platform::Ref<platform::Button> subscribed_;
  platform::Tween movePunch_;
  platform::Tween rotatePunch_;
  platform::Tween scalePunch_;
};

}  // namespace salon
