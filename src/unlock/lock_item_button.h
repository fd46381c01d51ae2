// A button with a lock picture that can be locked, unlocked and animated open. The animation
// waits for the button to be shown when it is asked for while the button is hidden (a
// background inside a closed scroll list opens the next time it is shown).
#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/input/pointer_handler_mask.h"
#include "platform/render/sprite.h"
#include "platform/ui/ui_image.h"

namespace salon {

class LockItemButton : public platform::Component, public platform::PointerHandlerMask {
 public:
  // The button beside it takes the presses; a drag goes on to the scroll row around it.
  unsigned HandledPointerEvents() const override { return 0; }
  static constexpr float kWaitBeforeOpen = 1.0f;
  static constexpr float kOpenLockShown = 0.5f;
  static constexpr float kFlyAwaySeconds = 1.0f;
  static constexpr platform::Vector3 kFlyAway{1000, 500, 0};

  platform::Ref<platform::UIImage> lockGO;
  platform::SpriteRef openedLock;
  bool isLockedItem = false;
  // An unlock animation is waiting for the button to become active.
  bool isPoolUnlock = false;

  void SetLockItem();
  void SetUnlockItem();
  void PlayUnlockAnim();
  void OnEnable() override;

  // The lock opening: wait, show the open lock, fly it away and hide it. Shared by every
  // button that shows a lock (the cut scene's tools run the same steps with their own waits).
  static platform::Routine UnlockAnimation(platform::Ref<platform::UIImage> lock,
                                           platform::SpriteRef openLock, float waitBefore,
                                           float openShown);
};

}  // namespace salon
