/*
 * Runs the unlock popup: Start binds the buttons, a video attempt goes out through
 * AdsBridgeScript, and the answer comes back as GlobalValue::itemUnlocked plus the popup's own
 * events. ViewAdsToUnlock subscribes to four bridge events and ends in OnViewAdsSuccess or
 * OnViewAdsFail, which both drop the subscriptions again. The mini-game path only loads a scene on
 * top of the current one. Both paths switch the mini-game buttons off while they are under way,
 * and adHandlersAdded_ keeps subscribing and unsubscribing paired.
 */
#include "unlock/unlock_popup_manager.h"

#include "app/global_value.h"
#include "app/scene_controller.h"
#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/core/scene_manager.h"
#include "platform/core/transform.h"
#include "platform/tween/tween.h"
#include "services/ads_bridge_script.h"

namespace salon {

void UnlockPopupManager::Awake() {
  // A second popup gives way to the first. Its isPrimary_ stays false, so its Start binds nothing
  // even if it still runs.
  if (instance && instance.get() != this) {
    platform::Destroy(gameObject());
    return;
  }
  instance = this;
  isPrimary_ = true;
}

void UnlockPopupManager::Start() {
  if (!isPrimary_) return;
  SetMiniGameButtonsPressable(true);
  // The handlers hold a Ref and test it on each press, so a press that comes after the popup is
  // destroyed does nothing.
  platform::Ref<UnlockPopupManager> self(this);
  if (closeButton)
    closeToken_ = closeButton->onClick.Add([self] {
      if (self) self->DisablePopupCheck();
    });
  if (videoButton)
    videoToken_ = videoButton->onClick.Add([self] {
      if (self) self->ViewAdsToUnlock();
    });
  for (auto& button : minigameBTN) {
    if (!button) continue;
    // Copied when the button is bound, so renaming the object later does not change which scene
    // the press loads.
    const std::string sceneName = button->gameObject()->name();
    miniGameTokens_.push_back(button->onClick.Add([self, sceneName] {
      if (self) self->LoadMinigame(sceneName);
    }));
  }
}

void UnlockPopupManager::OnDestroy() {
  // The bridge's events are bound to this object, which must not be called once it is gone.
  RemoveAdHandlers();
  if (closeButton) closeButton->onClick.Remove(closeToken_);
  if (videoButton) videoButton->onClick.Remove(videoToken_);
  for (size_t i = 0; i < minigameBTN.size() && i < miniGameTokens_.size(); ++i)
    if (minigameBTN[i]) minigameBTN[i]->onClick.Remove(miniGameTokens_[i]);
}

void UnlockPopupManager::Slide(float x) {
  platform::Tween::LocalMoveX(transform(), x, kSlideSeconds);
}

void UnlockPopupManager::EnablePopupCheck() {
  if (GreyBG_PopupUnlockItem) GreyBG_PopupUnlockItem->SetActive(true);
  Slide(kOpenX);
  // Set at once, not when the 0.4 second slide has ended.
  isOpen_ = true;
}

void UnlockPopupManager::DisablePopupCheck() {
  // Raised before any state changes: a listener still finds an open popup's isOpen() true, and
  // whatever it writes to GlobalValue::move is overwritten below.
  OnCloseUnlockPopup.Raise();
  if (GreyBG_PopupUnlockItem) GreyBG_PopupUnlockItem->SetActive(false);
  Slide(kClosedX);
  isOpen_ = false;
  GlobalValue::move = false;
}

void UnlockPopupManager::ViewAdsToUnlock() {
  SetMiniGameButtonsPressable(false);
  AdsBridgeScript* bridge = AdsBridgeScript::instance.get();
  if (!bridge) {
    // Without the advertising bridge no video can be watched: the popup stays open and the
    // item stays locked, as for any other failed video.
    platform::Log::Warning("UnlockPopupManager: no advertising bridge, video unavailable");
    OnViewAdsFail();
    return;
  }
  // Drops what an unanswered earlier attempt left behind; otherwise one answer would run the same
  // handler twice.
  RemoveAdHandlers();
  bridge->OnSuccessfulWatchAds.Add(this, &UnlockPopupManager::OnViewAdsSuccess);
  bridge->OnCanceledWatchAds.Add(this, &UnlockPopupManager::OnViewAdsFail);
  bridge->OnNoInternet.Add(this, &UnlockPopupManager::OnViewAdsFail);
  bridge->OnNoAdsAvaiable.Add(this, &UnlockPopupManager::OnViewAdsFail);
  // Set before the request: if the bridge answers inside RequestAds, the handler's
  // RemoveAdHandlers must already see the flag or it would leave the subscriptions in place.
  adHandlersAdded_ = true;
  bridge->RequestAds();
}

void UnlockPopupManager::OnViewAdsSuccess() {
  // Comes before the events below, so their listeners already read true.
  GlobalValue::itemUnlocked = true;
  DisablePopupCheck();
  SetMiniGameButtonsPressable(true);
  RemoveAdHandlers();
  UnlockItem();
}

// Shared by a canceled video, no internet and no ad to show. The popup is left open, so the player
// can try again or pick a mini game.
void UnlockPopupManager::OnViewAdsFail() {
  SetMiniGameButtonsPressable(true);
  GlobalValue::itemUnlocked = false;
  RemoveAdHandlers();
}

void UnlockPopupManager::UnlockItem() {
  DisablePopupCheck();
  OnUnlockItem.Raise();
}

void UnlockPopupManager::LoadMinigame(const std::string& name) {
  // After a successful load the buttons stay off until UnloadMinigame; only a missing scene
  // switches them back on here.
  SetMiniGameButtonsPressable(false);
  if (!LoadAdditive(name)) {
    platform::Log::Warning("UnlockPopupManager: mini game " + name + " is not available");
    SetMiniGameButtonsPressable(true);
  }
}

void UnlockPopupManager::UnloadMinigame() {
  SetMiniGameButtonsPressable(true);
}

// Takes the scene from nextScene and, unlike LoadMinigame, leaves the buttons as they are. An
// empty name only logs the warning.
void UnlockPopupManager::OnShowInterstitialSuccess() {
  if (!LoadAdditive(nextScene))
    platform::Log::Warning("UnlockPopupManager: mini game " + nextScene + " is not available");
}

void UnlockPopupManager::DisableBTN(const std::string& /*name*/) {
  SetMiniGameButtonsPressable(false);
}

void UnlockPopupManager::SetMiniGameButtonsPressable(bool pressable) {
  platform::Runtime* runtime = platform::Runtime::Current();
  for (auto& button : minigameBTN) {
    if (!button) continue;
    // Looked up on every call, and without a runtime every button goes off even when pressable is
    // true.
    const bool available = runtime && runtime->scenes().HasScene(button->gameObject()->name());
    button->interactable = pressable && available;
  }
}

void UnlockPopupManager::RemoveAdHandlers() {
  if (!adHandlersAdded_) return;
  adHandlersAdded_ = false;
  AdsBridgeScript* bridge = AdsBridgeScript::instance.get();
  if (!bridge) return;
  bridge->OnSuccessfulWatchAds.Remove(this, &UnlockPopupManager::OnViewAdsSuccess);
  bridge->OnCanceledWatchAds.Remove(this, &UnlockPopupManager::OnViewAdsFail);
  bridge->OnNoInternet.Remove(this, &UnlockPopupManager::OnViewAdsFail);
  bridge->OnNoAdsAvaiable.Remove(this, &UnlockPopupManager::OnViewAdsFail);
}

bool UnlockPopupManager::LoadAdditive(const std::string& sceneName) {
  platform::Runtime* runtime = platform::Runtime::Current();
  // Checked up front because the result comes from this test, not from the loader.
  if (!runtime || sceneName.empty() || !runtime->scenes().HasScene(sceneName)) return false;
  if (SceneController* loader = SceneController::instance.get())
    loader->LoadScreenAdditive(sceneName);
  else
    runtime->scenes().LoadScene(sceneName, platform::LoadSceneMode::Additive);
  return true;
}

}  // namespace salon
