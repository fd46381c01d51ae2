// Owns the advertising objects, keeps one interstitial and one rewarded video loaded, and turns
// the network's events into two app-wide events with an integer status. Persistent singleton.
#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/services/ad_network.h"
#include "services/sync_event.h"

namespace salon {

class AdsManager : public platform::Component {
 public:
  static platform::Ref<AdsManager> instance;

  std::unique_ptr<platform::InterstitialAd> interstitial;
  platform::RewardBasedVideoAd* rewardBasedVideo = nullptr;
  std::string banner_and_ads_id, interstitial_and_ads_id, rewarded_video_and_ads_id;
  std::string banner_ios_ads_id, interstitial_ios_ads_id, rewarded_video_ios_ads_id;
  std::vector<std::string> testDevices;
  static std::atomic<bool> _is_loaded_inter;
  bool is_using_rewarded_video = true;

  // status 0: closed or could not be shown.
  static SyncEvent<int> interstitialEvent;
  // (1, amount): reward earned; (0, 0): closed or could not be shown.
  static SyncEvent<int, double> rewardedVideoEvent;

  void Awake() override;
  void OnDestroy() override;

  platform::AdRequest CreateAdRequest() const;
  void RequestInterstitial();
  void RequestRewardBasedVideo();
  bool IsLoadedInterstitial() const;
  bool IsLoadedRewardedVideo() const;
  void ShowInterstitial();
  void ShowRewardBasedVideo();
  void destroyInterstitial();

 private:
  void AttachRewardedHandlers();
  bool isPrimary_ = false;
};

}  // namespace salon
