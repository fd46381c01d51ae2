// The lucky-draw panel: a wheel of eight still-locked items that a spin turns, slowing down until
// it stops; the item under the pointer is unlocked, recorded as new for the make-up scene and
// flies to the middle of the panel with a shining background and an opening lock. A free spin
// starts the 24-hour cool-down (TimerManager); during it a rewarded video buys one more spin.
// Made by the home screen from a template and destroyed when closed.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/render/sprite.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_image.h"

namespace salon {

class LuckyDrawManager : public platform::Component {
 public:
  static constexpr int kSlots = 8;
  static constexpr float kSlotDegrees = 360.0f / kSlots;
  // The wheel stops once it turns slower than this (degrees per second).
  static constexpr float kStopSpeed = 3;
  static constexpr int kMinStartSpeed = 500;
  static constexpr int kMaxStartSpeed = 1500;  // not included

  platform::Ref<platform::Transform> wheelTransform;
  std::vector<platform::Ref<platform::UIImage>> spinItemList;  // slot 0 to 7
  platform::Ref<platform::GameObject> winBkgr;
  platform::Ref<platform::UIImage> lockIcon;
  platform::SpriteRef lockOpen;
  platform::Ref<platform::Button> spinBtn, replayBtn, closeBtn;
  platform::Ref<platform::RectTransform> spinPanel;
  platform::Ref<platform::Transform> chosenPosition;
  // Where a won slot is shown in front of everything else on the panel.
  platform::Ref<platform::Transform> frontLayer;
  // Where the panel shrinks to when it closes (the home screen's button that opened it).
  platform::Ref<platform::Transform> openerButton;
  // Hides the home screen's lucky-draw button once too few items are locked for a wheel.
  std::function<void()> hideLuckyWheel;

  bool startRotate = false;
  float currentSpeed = 1000;
  float finalSpeed = 1;
  bool isRotating = false;
  bool isLockedByTimer = false;
  std::vector<platform::Vector3> initPositions;
  bool isShowingRewardItem = false;
  bool isUnlockedByViewingAds = false;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void InitItems();
  void StartRotate();
  void ViewAdsToUnlock();
  void OnViewAdsSuccess();
  void OnViewAdsFail();
  void Close();
  void FinishCooldown() { isLockedByTimer = false; }

  // The names on the wheel, slot by slot ("" for an empty slot).
  const std::vector<std::string>& slotItems() const { return slotItems_; }
  // The slot under the pointer for a wheel turned by `z` degrees (any value; taken mod 360).
  static int SlotFromAngle(float z);
  // Eight positions of a list of n >= 8 names, increasing, each pick skipping a random number
  // of the names still to spare; `draw(bound)` gives a number from 0 up to, not including, bound.
  template <class Draw>
  static std::vector<size_t> ChooseEight(size_t n, Draw&& draw) {
    std::vector<size_t> picks;
    size_t sum = 0;
    for (size_t k = 0; k < kSlots; ++k) {
      sum += static_cast<size_t>(draw(static_cast<int>(n - sum - kSlots + 1)));
      picks.push_back(k + sum);
    }
    return picks;
  }

 private:
  static size_t LockedCount();
  void HidePanelAndWheelButton();
  void RemoveLock(const std::string& name);
  void ReturnSlotsToWheel();
  platform::Routine Win();
  void ShowWin(int slot);
  void FinishWin();
  void AttentionToVideo();
  void RemoveAdHandlers();

  std::vector<std::string> slotItems_;
  std::vector<platform::Quaternion> initRotations_;
  bool adHandlersAdded_ = false;
  bool cooldownSubscribed_ = false;
  std::vector<std::pair<platform::Ref<platform::Button>, platform::EventToken>> buttonTokens_;
  std::vector<platform::Tween> tweens_;
};

}  // namespace salon
