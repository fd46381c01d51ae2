/*
 * Switches a button between locked and unlocked and runs the opening animation as a routine. The
 * state changes at once while the picture follows over time, and a request made on an inactive
 * button is left to OnEnable through isPoolUnlock.
 */
#include "unlock/lock_item_button.h"

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/tween/tween.h"

namespace salon {

void LockItemButton::SetLockItem() {
  isLockedItem = true;
  if (lockGO) lockGO->gameObject()->SetActive(true);
}

void LockItemButton::SetUnlockItem() {
  isLockedItem = false;
  if (lockGO) lockGO->gameObject()->SetActive(false);
}

void LockItemButton::PlayUnlockAnim() {
  // The item counts as unlocked from here on, not from the end of the animation.
  isLockedItem = false;
  if (gameObject()->activeInHierarchy())
    StartRoutine(UnlockAnimation(lockGO, openedLock, kWaitBeforeOpen, kOpenLockShown));
  else
    isPoolUnlock = true;
}

void LockItemButton::OnEnable() {
  if (isPoolUnlock)
    StartRoutine(UnlockAnimation(lockGO, openedLock, kWaitBeforeOpen, kOpenLockShown));
}

// Parameters are taken by value because the routine outlives the call, and references could dangle
// across the waits.
platform::Routine LockItemButton::UnlockAnimation(platform::Ref<platform::UIImage> lock,
                                                  platform::SpriteRef openLock, float waitBefore,
                                                  float openShown) {
  co_await platform::Wait{waitBefore};
  // The picture may vanish during a wait, so it is tested again after each one.
  if (!lock) co_return;
  if (openLock) lock->sprite = openLock;
  co_await platform::Wait{openShown};
  if (!lock) co_return;
  platform::Ref<platform::GameObject> lockObject(lock->gameObject());
  // The offset is relative to where the lock stands. With the button's own waits it is hidden
  // after about 1 + 0.5 + 1 = 2.5 seconds.
  platform::Tween::LocalMove(lock->transform(), kFlyAway, kFlyAwaySeconds)
      .SetRelative()
      .OnComplete([lockObject] {
        if (lockObject) lockObject->SetActive(false);
      });
}

}  // namespace salon
