/*
 * Carries a draw from filling the wheel to settling what the spin cost. InitItems fills the slots,
 * StartRotate sets the wheel going, Update slows it down and starts Win, which unlocks the item
 * and lets ShowWin animate it until FinishWin closes the round. isRotating stays set from the
 * press to FinishWin and blocks a second spin, while isShowingRewardItem makes the next press
 * refill the wheel instead of turning it. Tweens and event subscriptions are kept so that
 * OnDestroy can end them.
 */
#include "unlock/lucky_draw_manager.h"

#include <cmath>

#include "app/sound_controller.h"
#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "services/ads_bridge_script.h"
#include "unlock/common_utils.h"
#include "unlock/lock_item_manager.h"
#include "unlock/timer_manager.h"

namespace salon {

using platform::Log;
using platform::Tween;
using platform::Vector3;

namespace {

void SetPressable(const platform::Ref<platform::Button>& button, bool pressable) {
  if (button) button->interactable = pressable;
}

}  // namespace

void LuckyDrawManager::Start() {
  if (spinPanel) {
    spinPanel->transform()->SetLocalEulerAngles({0, 0, 0});
    tweens_.push_back(Tween::PunchScale(spinPanel->transform(), {0.15f, 0.15f, 0}, 0.3f, 1, 1));
  }
  platform::Ref<LuckyDrawManager> self(this);
  auto bind = [&](const platform::Ref<platform::Button>& button, void (LuckyDrawManager::*fn)()) {
    if (!button) return;
    // The token is kept with its button because OnDestroy needs it to remove this exact handler;
    // the Ref check covers a press that arrives after the panel is gone.
    buttonTokens_.emplace_back(button, button->onClick.Add([self, fn] {
      if (self) (self.get()->*fn)();
    }));
  };
  bind(spinBtn, &LuckyDrawManager::StartRotate);
  bind(replayBtn, &LuckyDrawManager::ViewAdsToUnlock);
  bind(closeBtn, &LuckyDrawManager::Close);
  // The resting places must be recorded before InitItems, which puts the slots back on them
  // through ReturnSlotsToWheel. A null slot gets a placeholder so that the indexes still match
  // spinItemList.
  initPositions.clear();
  initRotations_.clear();
  for (auto& slot : spinItemList) {
    initPositions.push_back(slot ? slot->transform()->localPosition() : Vector3{});
    initRotations_.push_back(slot ? slot->transform()->localRotation() : platform::Quaternion{});
  }
  InitItems();

  TimerManager* timer = TimerManager::instance.get();
  // Without a timer the spin counts as free. The video button is pressable from the start only
  // during a cool-down.
  isLockedByTimer = timer && timer->isLuckyDrawLocked();
  SetPressable(replayBtn, isLockedByTimer);
  if (timer) {
    timer->OnFinishCooldown.Add(this, &LuckyDrawManager::FinishCooldown);
    cooldownSubscribed_ = true;
  }
}

void LuckyDrawManager::OnDestroy() {
  RemoveAdHandlers();
  if (cooldownSubscribed_) {
    if (TimerManager* timer = TimerManager::instance.get())
      timer->OnFinishCooldown.Remove(this, &LuckyDrawManager::FinishCooldown);
  }
  for (auto& [button, token] : buttonTokens_)
    if (button) button->onClick.Remove(token);
  for (Tween& tween : tweens_)
    if (tween.IsActive()) tween.Kill();
}

// With no LockItemManager the count is 0, which callers treat as too few items for a wheel.
size_t LuckyDrawManager::LockedCount() {
  LockItemManager* locks = LockItemManager::instance.get();
  return locks ? locks->GetAllLockedItem_NoBackground().size() : 0;
}

void LuckyDrawManager::HidePanelAndWheelButton() {
  if (hideLuckyWheel) hideLuckyWheel();
  gameObject()->SetActive(false);
}

void LuckyDrawManager::ReturnSlotsToWheel() {
  for (size_t k = 0; k < spinItemList.size(); ++k) {
    platform::UIImage* slot = spinItemList[k].get();
    if (!slot) continue;
    platform::Transform* t = slot->transform();
    // A won slot may still be growing or moving; a live tween would overwrite the values set
    // below.
    Tween::Kill(t);
    // ShowWin moved the won slot under frontLayer. The parent has to be restored first, since the
    // recorded position and rotation are relative to the wheel.
    if (wheelTransform && t->parent() != wheelTransform.get())
      t->SetParent(wheelTransform.get(), false);
    if (k < initPositions.size()) t->SetLocalPosition(initPositions[k]);
    if (k < initRotations_.size()) t->SetLocalRotation(initRotations_[k]);
    t->SetLocalScale({1, 1, 1});
  }
}

void LuckyDrawManager::InitItems() {
  isShowingRewardItem = false;
  LockItemManager* locks = LockItemManager::instance.get();
  const std::vector<std::string> locked =
      locks ? locks->GetAllLockedItem_NoBackground() : std::vector<std::string>{};
  const size_t n = locked.size();
  Log::Info("lockItem count: " + std::to_string(n));
  slotItems_.assign(spinItemList.size(), "");
  if (n < static_cast<size_t>(kSlots)) {
    HidePanelAndWheelButton();
    return;
  }
  platform::RandomSource& random = platform::Runtime::Current()->random();
  // With n = 10 the first bound is 10 - 0 - 8 + 1 = 3. If it draws 2, both spare names are used
  // up, each later bound is 1 and the picks are 2 to 9. With n = 8 the picks are 0 to 7.
  const std::vector<size_t> picks =
      ChooseEight(n, [&](int bound) { return random.Range(0, bound); });
  for (size_t k = 0; k < picks.size(); ++k) {
    Log::Info("Item to unlock: " + locked[picks[k]]);
    if (k < slotItems_.size()) slotItems_[k] = locked[picks[k]];
  }
  ReturnSlotsToWheel();
  for (size_t k = 0; k < spinItemList.size(); ++k) {
    platform::UIImage* slot = spinItemList[k].get();
    if (!slot || slotItems_[k].empty()) continue;
    Log::Info("Item to unlock: " + slotItems_[k]);
    slot->sprite = CommonUtils::LoadMakeupItem(slotItems_[k]);
    slot->gameObject()->SetName(slotItems_[k]);
  }
}

void LuckyDrawManager::StartRotate() {
  // This test comes first because after a free win the timer lock is already on again. The press
  // only clears the win and refills the wheel; turning it takes another press.
  if (isShowingRewardItem) {
    if (winBkgr) winBkgr->SetActive(false);
    if (lockIcon) lockIcon->gameObject()->SetActive(false);
    InitItems();
    return;
  }
  // A press while isRotating is set falls through to the return, so neither the running spin nor
  // the win animation can be restarted.
  if (!isLockedByTimer || isUnlockedByViewingAds) {
    if (!isRotating) {
      isRotating = true;
      startRotate = true;
      currentSpeed = static_cast<float>(
          platform::Runtime::Current()->random().Range(kMinStartSpeed, kMaxStartSpeed));
    }
    return;
  }
  // A video is pointless when fewer than eight locked items are left to fill a wheel, so the panel
  // goes away instead of pointing to the video button.
  if (LockedCount() <= static_cast<size_t>(kSlots - 1)) {
    HidePanelAndWheelButton();
    return;
  }
  AttentionToVideo();
}

void LuckyDrawManager::AttentionToVideo() {
  if (!replayBtn) return;
  platform::Transform* t = replayBtn->transform();
  // Repeated presses would otherwise start a new punch from a half-finished scale and leave the
  // button at the wrong size.
  Tween::Kill(t);
  t->SetLocalScale({1, 1, t->localScale().z});
  tweens_.push_back(Tween::PunchScale(t, {0.1f, 0.1f, 0}, 2, 5, 1));
}

void LuckyDrawManager::Update() {
  if (!startRotate) return;
  Log::Debug("Rotating...");
  // A step above 1 would carry the speed past finalSpeed and could turn the wheel backwards; at
  // exactly 1 it lands on finalSpeed.
  const float dt = std::min(platform::Time::deltaTime(), 1.0f);
  // The gap to finalSpeed shrinks by the fraction dt: 1000 with dt 0.02 becomes 980.02. Start
  // speeds of 500 to 1499 take roughly 5.5 to 6.6 seconds to fall below kStopSpeed. finalSpeed has
  // to stay below kStopSpeed or the wheel would never stop.
  currentSpeed = currentSpeed + (finalSpeed - currentSpeed) * dt;
  if (wheelTransform) wheelTransform->Rotate({0, 0, currentSpeed * dt});
  if (currentSpeed < kStopSpeed) {
    // Cleared before Win starts, so that one spin gives one win.
    startRotate = false;
    if (SoundController* sound = SoundController::instance.get())
      if (sound->effectAudioSource) sound->effectAudioSource->Stop();
    StartRoutine(Win());
  }
}

int LuckyDrawManager::SlotFromAngle(float z) {
  float a = std::fmod(z, 360.0f);
  if (a < 0) a += 360.0f;
  if (a < 22.5f) a += 360.0f;
  const int k = 7 - static_cast<int>(std::floor((a - 22.5f) / kSlotDegrees));
  return std::max(k, 0);
}

platform::Routine LuckyDrawManager::Win() {
  SetPressable(replayBtn, false);
  const float z = wheelTransform ? wheelTransform->localEulerAngles().z : 0.0f;
  const int slot = SlotFromAngle(z);
  if (slot < static_cast<int>(slotItems_.size()) && !slotItems_[slot].empty())
    RemoveLock(slotItems_[slot]);
  else
    Log::Error("LuckyDrawManager: the wheel stopped on empty slot " + std::to_string(slot));
  // Counted after RemoveLock, so the item just won is no longer meant to be among the locked ones.
  if (LockedCount() <= static_cast<size_t>(kSlots - 1) && replayBtn)
    replayBtn->gameObject()->SetActive(false);
  ShowWin(slot);
  co_await platform::Wait{1.0f};
}

void LuckyDrawManager::RemoveLock(const std::string& name) {
  Log::Error("Unlock: " + name);
  if (LockItemManager* locks = LockItemManager::instance.get()) locks->UnlockedItem(name);
}

void LuckyDrawManager::ShowWin(int slot) {
  platform::UIImage* won =
      slot < static_cast<int>(spinItemList.size()) ? spinItemList[slot].get() : nullptr;
  // FinishWin must run even without a picture to show, or isRotating would stay set and the spin
  // button would stop responding.
  if (!won) {
    FinishWin();
    return;
  }
  platform::Transform* t = won->transform();
  if (frontLayer) t->SetParent(frontLayer.get(), true);
  t->SetAsLastSibling();
  const Vector3 target = chosenPosition ? chosenPosition->position() : t->position();
  platform::Ref<LuckyDrawManager> self(this);
  platform::Ref<platform::Transform> item(t);
  tweens_.push_back(Tween::Scale(t, 2.0f, 1));
  tweens_.push_back(Tween::Move(t, target, 1));
  // The three tweens last one second each, so the rotation's end stands for the arrival of all of
  // them. The callbacks hold Refs because the panel can be destroyed before they fire.
  tweens_.push_back(Tween::Rotate(t, {0, 0, 0}, 1).OnComplete([self, item] {
    if (!self || !item) return;
    if (self->winBkgr) {
      self->winBkgr->SetActive(true);
      // Each two-second loop adds 180 degrees, a full turn in four seconds. It has no end of its
      // own, so it is kept in tweens_ for OnDestroy to kill.
      self->tweens_.push_back(Tween::LocalRotate(self->winBkgr->transform(), {0, 0, 180}, 2,
                                                 platform::RotateMode::LocalAxisAdd)
                                  .SetEase(platform::Ease::Linear)
                                  .SetLoops(-1, platform::LoopType::Incremental));
    }
    if (self->lockIcon) {
      platform::GameObject* lock = self->lockIcon->gameObject();
      lock->SetActive(true);
      lock->transform()->SetAsLastSibling();
      platform::Ref<platform::UIImage> icon = self->lockIcon;
      platform::SpriteRef open = self->lockOpen;
      self->tweens_.push_back(Tween::DelayedCall(0.7f, [self, icon, open] {
        if (!self || !icon) return;
        if (open) icon->sprite = open;
        self->tweens_.push_back(Tween::PunchRotation(icon->transform(), {0, 0, 30}, 10, 3, 1));
      }));
    }
    // The punches run one after the other, and only then does FinishWin let the spin button work
    // again.
    auto punches = Tween::Sequence();
    punches.Append(Tween::PunchScale(item.get(), {0.2f, 0.2f, 0}, 1, 2, 1))
        .Append(Tween::PunchScale(item.get(), {0.2f, 0.2f, 0}, 1, 2, 1))
        .AppendCallback([self] {
          if (self) self->FinishWin();
        });
    self->tweens_.push_back(punches);
  }));
}

void LuckyDrawManager::FinishWin() {
  isRotating = false;
  // A spin paid for with a video leaves the cool-down as it is. If the cool-down ran out in the
  // meantime, the video is spent first and the free spin remains.
  if (isUnlockedByViewingAds) {
    isUnlockedByViewingAds = false;
  } else {
    isLockedByTimer = true;
    if (TimerManager* timer = TimerManager::instance.get()) timer->ResetTimer();
  }
  SetPressable(replayBtn, true);
  isShowingRewardItem = true;
}

void LuckyDrawManager::ViewAdsToUnlock() {
  SetPressable(replayBtn, false);
  SetPressable(closeBtn, false);
  AdsBridgeScript* bridge = AdsBridgeScript::instance.get();
  if (!bridge) {
    Log::Warning("LuckyDrawManager: no advertising bridge, video unavailable");
    OnViewAdsFail();
    return;
  }
  // Dropping handlers from an earlier request keeps one answer from being handled twice.
  RemoveAdHandlers();
  bridge->OnSuccessfulWatchAds.Add(this, &LuckyDrawManager::OnViewAdsSuccess);
  bridge->OnCanceledWatchAds.Add(this, &LuckyDrawManager::OnViewAdsFail);
  bridge->OnNoInternet.Add(this, &LuckyDrawManager::OnViewAdsFail);
  bridge->OnNoAdsAvaiable.Add(this, &LuckyDrawManager::OnViewAdsFail);
  adHandlersAdded_ = true;
  // Requested last, so that an answer raised during the call already finds its handlers.
  bridge->RequestAds();
}

void LuckyDrawManager::OnViewAdsSuccess() {
  if (replayBtn)
    tweens_.push_back(Tween::PunchScale(replayBtn->transform(), {0.1f, 0.1f, 0}, 2, 5, 1));
  // The video button stays off until FinishWin, so a second video cannot be watched before the
  // first one's spin is used.
  SetPressable(replayBtn, false);
  SetPressable(closeBtn, true);
  isUnlockedByViewingAds = true;
  RemoveAdHandlers();
}

void LuckyDrawManager::OnViewAdsFail() {
  SetPressable(replayBtn, true);
  SetPressable(closeBtn, true);
  RemoveAdHandlers();
}

void LuckyDrawManager::RemoveAdHandlers() {
  if (!adHandlersAdded_) return;
  adHandlersAdded_ = false;
  AdsBridgeScript* bridge = AdsBridgeScript::instance.get();
  if (!bridge) return;
  bridge->OnSuccessfulWatchAds.Remove(this, &LuckyDrawManager::OnViewAdsSuccess);
  bridge->OnCanceledWatchAds.Remove(this, &LuckyDrawManager::OnViewAdsFail);
  bridge->OnNoInternet.Remove(this, &LuckyDrawManager::OnViewAdsFail);
  bridge->OnNoAdsAvaiable.Remove(this, &LuckyDrawManager::OnViewAdsFail);
}

void LuckyDrawManager::Close() {
  platform::Transform* panel = spinPanel ? spinPanel->transform() : transform();
  const Vector3 to = openerButton ? openerButton->position() : panel->position();
  // The whole root is destroyed, dimmer included, although only the panel shrinks; without an
  // opener it shrinks in place.
  platform::Ref<platform::GameObject> root(gameObject());
  tweens_.push_back(Tween::Scale(panel, 0.15f, 0.5f));
  tweens_.push_back(Tween::Move(panel, to, 0.5f).OnComplete([root] {
    if (root) platform::Destroy(root.get());
  }));
}

}  // namespace salon
