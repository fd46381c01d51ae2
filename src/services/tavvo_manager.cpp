/*
 * Carries advertising events from the thread that raises them to the callback of the latest
 * request. The Show methods store the callback and either start a loaded ad or answer at once that
 * there is none. The event handlers only raise atomic flags, and Update clears those flags on the
 * main thread, requests replacement ads and calls the callback. Subscriptions follow the
 * component's enabled state once Start has run on the primary copy.
 */
#include "services/tavvo_manager.h"

#include "app/persistent_singleton.h"
#include "platform/services/network.h"
#include "services/ads_manager.h"

namespace salon {

using platform::Log;

platform::Ref<TavvoManager> TavvoManager::instance;

void TavvoManager::Awake() {
  isPrimary_ = ClaimPersistentInstance(instance, this);
}

void TavvoManager::Start() {
  if (!isPrimary_) return;
  BaseScene::Start();
  started_ = true;
  Subscribe();
  if (ads) ads->RequestInterstitial();
}

void TavvoManager::OnEnable() {
  // Before Start, and on a copy that is not primary, started_ is false and nothing is subscribed;
  // Start makes the first subscription itself.
  if (started_) Subscribe();
}

void TavvoManager::OnDisable() {
  Unsubscribe();
}

void TavvoManager::OnDestroy() {
  Unsubscribe();
  if (isPrimary_ && instance.get() == this) instance.reset();
}

// Token 0 means not subscribed, so a repeated call never registers a handler twice and an event is
// not counted double.
void TavvoManager::Subscribe() {
  if (interstitialToken_ == 0)
    interstitialToken_ =
        AdsManager::interstitialEvent.Add([this](int s) { onInterstitialEvent(s); });
  if (rewardedToken_ == 0)
    rewardedToken_ =
        AdsManager::rewardedVideoEvent.Add([this](int s, double a) { onRewardedVideoEvent(s, a); });
}

// The handlers capture this and must be gone before the component is. Zeroing the tokens lets
// OnDestroy follow OnDisable without removing anything twice, and lets a later OnEnable subscribe
// again.
void TavvoManager::Unsubscribe() {
  if (interstitialToken_) AdsManager::interstitialEvent.Remove(interstitialToken_);
  if (rewardedToken_) AdsManager::rewardedVideoEvent.Remove(rewardedToken_);
  interstitialToken_ = rewardedToken_ = 0;
}

// With an ad loaded the answer comes later, through the event flags and Update. Otherwise the
// callback runs before this method returns, and when the network is reachable an ad is requested
// for the next try.
void TavvoManager::ShowRewardAds(std::function<void(Constants::AdsStatus)> cb) {
  RewardAdsCallback = std::move(cb);
  if (ads && ads->IsLoadedRewardedVideo()) {
    ads->ShowRewardBasedVideo();
  } else if (platform::Network::IsReachable()) {
    if (ads) ads->RequestRewardBasedVideo();
    if (RewardAdsCallback) RewardAdsCallback(Constants::AdsStatus::NotAvaible);
  } else {
    if (RewardAdsCallback) RewardAdsCallback(Constants::AdsStatus::NotInternet);
  }
}

void TavvoManager::ShowInterstitialAds(std::function<void(Constants::AdsStatus)> cb) {
  // Both kinds of ad share this one slot, so a new request of either kind replaces the callback of
  // the one before.
  RewardAdsCallback = std::move(cb);
  if (ads && ads->IsLoadedInterstitial()) {
    Log::Info("ShowInterstitial");
    ads->ShowInterstitial();
  } else {
    if (ads) ads->RequestInterstitial();
    Log::Info("ShowInterstitial ads null");
    if (RewardAdsCallback) RewardAdsCallback(Constants::AdsStatus::NotAvaible);
  }
}

// Both handlers may run on the network's thread: they only set flags.
void TavvoManager::onInterstitialEvent(int) {
  Log::Info("ads onInterstitialEvent parrent");
  // The status is ignored: every interstitial event leads to a reload check and to Completed.
  requestInterstitialPending_ = true;
  isCloseInterstitial = true;
}

void TavvoManager::onRewardedVideoEvent(int status, double amount) {
  BaseScene::onRewardedVideoEvent(status, amount);
  // Only status 1 earns the reward; any other value is handed on as Cancel and asks for another
  // video.
  if (status == 1) {
    Log::Info("unlock item ok");
    isRewardedComplete = true;
  } else {
    Log::Info("unlock item false");
    requestVideoPending_ = true;
    isRewardedCancel = true;
  }
}

void TavvoManager::Update() {
  // exchange reads and clears in one step, so an event arriving meanwhile is kept for the next
  // frame instead of being overwritten.
  if (requestInterstitialPending_.exchange(false) && ads && !ads->IsLoadedInterstitial())
    ads->RequestInterstitial();
  if (requestVideoPending_.exchange(false) && ads) ads->RequestRewardBasedVideo();
  // The callback may start a new request, which replaces RewardAdsCallback: call a copy.
  auto call = [this](Constants::AdsStatus s) {
    auto cb = RewardAdsCallback;
    if (cb) cb(s);
  };
  if (isCloseInterstitial.exchange(false)) call(Constants::AdsStatus::Completed);
  if (isRewardedComplete.exchange(false)) call(Constants::AdsStatus::Completed);
  if (isRewardedCancel.exchange(false)) call(Constants::AdsStatus::Cancel);
}

}  // namespace salon
