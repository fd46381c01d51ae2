// Turns the advertising events into a Constants::AdsStatus handed to the callback of the latest
// request, always on the main thread in the next frame. Persistent singleton; also the event
// sink of the game's event logger.
#pragma once

#include <atomic>
#include <functional>

#include "app/global_value.h"
#include "services/base_scene.h"

namespace salon {

class TavvoManager : public BaseScene {
 public:
  static platform::Ref<TavvoManager> instance;

  std::atomic<bool> isCloseInterstitial{false};
  std::atomic<bool> isRewardedComplete{false};
  std::atomic<bool> isRewardedCancel{false};
  std::function<void(Constants::AdsStatus)> RewardAdsCallback;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

  void ShowRewardAds(std::function<void(Constants::AdsStatus)> cb);
  void ShowInterstitialAds(std::function<void(Constants::AdsStatus)> cb);
  void onInterstitialEvent(int status) override;
  void onRewardedVideoEvent(int status, double amount) override;

 private:
  void Subscribe();
  void Unsubscribe();
  bool isPrimary_ = false;
  bool started_ = false;
  int interstitialToken_ = 0;
  int rewardedToken_ = 0;
  // Requests asked for by the network's thread, made on the main thread.
  std::atomic<bool> requestInterstitialPending_{false};
  std::atomic<bool> requestVideoPending_{false};
};

}  // namespace salon
