/*
 * Wraps the ad network: the primary instance reads the ids, starts the network and hooks up its
 * callbacks; after that, callers request an ad, check that it is loaded and show it. An
 * interstitial gets a new object for each load, while the rewarded video is one shared object used
 * again. Results leave through two static events, and a show call with nothing loaded raises the
 * closed status at once, so listeners are not left waiting.
 */
#include "services/ads_manager.h"

#include "app/persistent_singleton.h"
#include "services/ads_config.h"

namespace salon {

using platform::Log;

platform::Ref<AdsManager> AdsManager::instance;
// Static and atomic, because the load callbacks capture no object and may set it from another
// thread.
std::atomic<bool> AdsManager::_is_loaded_inter{false};
SyncEvent<int> AdsManager::interstitialEvent;
SyncEvent<int, double> AdsManager::rewardedVideoEvent;

void AdsManager::Awake() {
  isPrimary_ = ClaimPersistentInstance(instance, this);
  if (!isPrimary_) return;
  AdsConfig config = AdsConfig::Load();
  platform::AdNetwork::SetiOSAppPauseOnBackground(true);
  platform::AdNetwork::Initialize(config.appId);
  banner_and_ads_id = config.banner_and_ads_id;
  interstitial_and_ads_id = config.interstitial_and_ads_id;
  rewarded_video_and_ads_id = config.rewarded_video_and_ads_id;
  testDevices = config.testDevices;
  is_using_rewarded_video = true;
  Log::Info("initRewardedVideo");
  rewardBasedVideo = &platform::RewardBasedVideoAd::Instance();
  AttachRewardedHandlers();
}

// A duplicate has started nothing, so it leaves without touching the ads. The rewarded video
// belongs to the network and is therefore reset, not deleted.
void AdsManager::OnDestroy() {
  if (!isPrimary_) return;
  destroyInterstitial();
  if (rewardBasedVideo) rewardBasedVideo->Reset();
  if (instance.get() == this) instance.reset();
}

// A reward and the closing of the ad are separate events: a reward of 10 raises (1, 10) and the
// close raises (0, 0). Listeners must remember the reward themselves, as the close looks the same
// with or without one.
void AdsManager::AttachRewardedHandlers() {
  auto& v = *rewardBasedVideo;
  v.OnAdLoaded = [] { Log::Info("HandleRewardBasedVideo Loaded event received"); };
  v.OnAdFailedToLoad = [](const std::string& message) {
    Log::Info("HandleRewardBasedVideo FailedToLoad event received with message: " + message);
  };
  v.OnAdOpening = [] { Log::Info("HandleRewardBasedVideo Opened event received"); };
  v.OnAdStarted = [] { Log::Info("HandleRewardBasedVideo Started event received"); };
  v.OnAdRewarded = [](const platform::AdReward& r) {
    Log::Info("HandleRewardBasedVideo Rewarded event received for " + platform::ToText(r.amount) +
              " " + r.type);
    rewardedVideoEvent.Raise(1, r.amount);
  };
  v.OnAdClosed = [] {
    Log::Info("HandleRewardBasedVideo Closed event received");
    rewardedVideoEvent.Raise(0, 0);
  };
  v.OnAdLeavingApplication = [] {
    Log::Info("HandleRewardBasedVideo LeftApplication event received");
  };
}

platform::AdRequest AdsManager::CreateAdRequest() const {
  platform::AdRequest r;
  r.testDevices = testDevices;
  r.keywords = {"game"};
  r.tagForChildDirectedTreatment = true;
  r.extras["color_bg"] = "9B30FF";
  return r;
}

// Does nothing when an ad is ready. A load still under way does not count as loaded, so calling
// again drops it and starts afresh.
void AdsManager::RequestInterstitial() {
  if (IsLoadedInterstitial()) return;
  if (interstitial) {
    // Destroy first: once destroyed the network no longer reads the handlers.
    interstitial->Destroy();
    interstitial->OnAdLoaded = nullptr;
    interstitial->OnAdFailedToLoad = nullptr;
    interstitial->OnAdOpening = nullptr;
    interstitial->OnAdClosed = nullptr;
    interstitial->OnAdLeavingApplication = nullptr;
  }
  interstitial = std::make_unique<platform::InterstitialAd>(interstitial_and_ads_id);
  // Cleared before LoadAd, so that the answer for the new ad is not overwritten.
  _is_loaded_inter = false;
  interstitial->OnAdLoaded = [] {
    _is_loaded_inter = true;
    Log::Info("HandleInterstitialLoaded event received");
  };
  interstitial->OnAdFailedToLoad = [](const std::string& message) {
    _is_loaded_inter = false;
    Log::Info("HandleInterstitialFailedToLoad event received with message: " + message);
  };
  interstitial->OnAdOpening = [] { Log::Info("HandleInterstitialOpened event received"); };
  interstitial->OnAdClosed = [] {
    Log::Info("HandleInterstitialClosed event received");
    interstitialEvent.Raise(0);
  };
  interstitial->OnAdLeavingApplication = [] {};
  interstitial->LoadAd(CreateAdRequest());
}

void AdsManager::RequestRewardBasedVideo() {
  if (!rewardBasedVideo || rewardBasedVideo->IsLoaded()) return;
  rewardBasedVideo->LoadAd(CreateAdRequest(), rewarded_video_and_ads_id);
}

bool AdsManager::IsLoadedInterstitial() const {
  // The flag alone can be stale: a load answer of a replaced interstitial may land after the
  // replacement. Asking the ad too means a caller never waits for an ad that cannot show.
  return interstitial && _is_loaded_inter && interstitial->IsLoaded();
}

bool AdsManager::IsLoadedRewardedVideo() const {
  return rewardBasedVideo && rewardBasedVideo->IsLoaded();
}

void AdsManager::ShowInterstitial() {
  if (IsLoadedInterstitial()) {
    Log::Info("***** show ads *****");
    // Showing uses the interstitial up; with the flag down, the next RequestInterstitial builds a
    // new one.
    _is_loaded_inter = false;
    interstitial->Show();
  } else {
    Log::Info("Interstitial is not ready yet");
    interstitialEvent.Raise(0);
  }
}

void AdsManager::ShowRewardBasedVideo() {
  if (IsLoadedRewardedVideo()) {
    rewardBasedVideo->Show();
  } else {
    Log::Info("Reward based video ad is not ready yet");
    rewardedVideoEvent.Raise(0, 0);
  }
  // Logged once: repeating it while the flag holds would never return.
  if (is_using_rewarded_video) Log::Info("AdsManager -> Don't int video ads");
}

// Also works when there is no interstitial. The flag is static and outlives the object, so it has
// to be lowered here.
void AdsManager::destroyInterstitial() {
  if (interstitial) interstitial->Destroy();
  interstitial.reset();
  _is_loaded_inter = false;
}

}  // namespace salon
