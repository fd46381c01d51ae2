/*
 * Passes ad requests from scenes to TavvoManager and turns the status that comes back into events.
 * The first instance to start looks up the manager and keeps it in BBManager; both request methods
 * still raise an event when that reference is empty, so a waiting scene gets an answer.
 */
#include "services/ads_bridge_script.h"

#include "app/global_value.h"
#include "app/persistent_singleton.h"
#include "services/error_popup.h"
#include "services/tavvo_manager.h"

namespace salon {

platform::Ref<AdsBridgeScript> AdsBridgeScript::instance;

void AdsBridgeScript::Start() {
  isPrimary_ = ClaimPersistentInstance(instance, this);
  if (!isPrimary_) return;
  BBManager = platform::FindObjectOfType<TavvoManager>();
}

// A duplicate that goes away must not clear the reference to the instance still in use.
void AdsBridgeScript::OnDestroy() {
  if (isPrimary_ && instance.get() == this) instance.reset();
}

void AdsBridgeScript::ShowError(const std::string& text, int state) {
  if (!errorPopup) {
    platform::Log::Warning("No error popup template: '" + text + "' not shown");
    return;
  }
  // At the root of the current scene, so it goes with the scene.
  platform::GameObject* go = platform::Instantiate(errorPopup);
  if (!go) return;
  popup = go->GetComponent<ErrorPopup>();
  if (popup) popup->SetupErrorPopup(text, static_cast<ErrorAdsState>(state));
}

void AdsBridgeScript::RequestAds() {
  if (!BBManager) {
    // Without a manager no reward can be earned, so this ends as a cancel; ShowInterstitialAds
    // reports success instead and lets the game go on.
    OnCanceledWatchAds.Raise();
    return;
  }
  // The answer may come after this object is gone; the reference is empty then and the answer is
  // dropped.
  platform::Ref<AdsBridgeScript> self = this;
  BBManager->ShowRewardAds([self](Constants::AdsStatus status) {
    if (!self) return;
    switch (status) {
      case Constants::AdsStatus::NotAvaible:
        self->ShowError("No ads available", static_cast<int>(ErrorAdsState::NoAdsAvailable));
        self->OnNoAdsAvaiable.Raise();
        break;
      case Constants::AdsStatus::NotInternet:
        self->ShowError("No internet, please check your internet connection",
                        static_cast<int>(ErrorAdsState::NoInternet));
        self->OnNoInternet.Raise();
        break;
      case Constants::AdsStatus::Cancel:
        self->OnCanceledWatchAds.Raise();
        break;
      case Constants::AdsStatus::Completed:
        self->OnSuccessfulWatchAds.Raise();
        break;
    }
  });
}

void AdsBridgeScript::ShowInterstitialAds(const std::string& requestString) {
  if (!BBManager) {
    OnSuccessfulWatchAds.Raise();
    return;
  }
  BBManager->LogEvent("ads_" + requestString);
  platform::Ref<AdsBridgeScript> self = this;
  // No ad available counts as success here, since an interstitial carries no reward to withhold.
  BBManager->ShowInterstitialAds([self](Constants::AdsStatus status) {
    if (!self) return;
    if (status == Constants::AdsStatus::Completed || status == Constants::AdsStatus::NotAvaible)
      self->OnSuccessfulWatchAds.Raise();
  });
}

}  // namespace salon
