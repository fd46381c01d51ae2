// The advertising SDK as the game sees it: an interstitial and a rewarded video that load,
// show and report what happened. Events may arrive on the network's own thread: handlers must
// only set flags. Our desktop implementation is a local ad network that shows house ads in a
// full-screen overlay (see ad_overlay.h); its fill rate, load time and reachability are
// settings, so every outcome can be produced.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace platform {

struct AdRequest {
  std::vector<std::string> testDevices;
  std::vector<std::string> keywords;
  bool tagForChildDirectedTreatment = false;
  std::map<std::string, std::string> extras;
};

struct AdReward {
  std::string type;
  double amount = 0;
};

// What a shown advertisement looks like; the game installs one (an overlay of its own UI).
// `done` / `closed` are called on the main thread.
class AdPresenter {
 public:
  virtual ~AdPresenter() = default;
  virtual void ShowInterstitial(const std::string& houseAd, std::function<void()> closed) = 0;
  // `rewarded` when watched to the end (before `closed`), `closed` in every case.
  virtual void ShowRewarded(const std::string& houseAd, float seconds,
                            std::function<void()> rewarded, std::function<void()> closed) = 0;
};

struct AdNetworkSettings {
  float fillRate = 1;         // "ads.fillRate": share of loads that get an ad
  float loadSeconds = 0.5f;   // "ads.loadSeconds": how long a load takes
  float rewardedSeconds = 5;  // "ads.rewardedSeconds": length of a rewarded video
  double rewardAmount = 1;    // "ads.rewardAmount"
  std::string rewardType = "coins";
  static AdNetworkSettings FromSettingsStore();
};

class AdNetwork;

class InterstitialAd {
 public:
  explicit InterstitialAd(std::string adUnitId);
  ~InterstitialAd();
  std::function<void()> OnAdLoaded;
  std::function<void(const std::string&)> OnAdFailedToLoad;
  std::function<void()> OnAdOpening;
  std::function<void()> OnAdClosed;
  std::function<void()> OnAdLeavingApplication;
  void LoadAd(const AdRequest& request);
  bool IsLoaded() const;
  void Show();
  void Destroy();
  const std::string& adUnitId() const { return adUnitId_; }

 private:
  friend class AdNetwork;
  struct State;
  std::shared_ptr<State> state_;
  std::string adUnitId_;
};

class RewardBasedVideoAd {
 public:
  static RewardBasedVideoAd& Instance();
  std::function<void()> OnAdLoaded;
  std::function<void(const std::string&)> OnAdFailedToLoad;
  std::function<void()> OnAdOpening;
  std::function<void()> OnAdStarted;
  std::function<void(const AdReward&)> OnAdRewarded;
  std::function<void()> OnAdClosed;
  std::function<void()> OnAdLeavingApplication;
  void LoadAd(const AdRequest& request, const std::string& adUnitId);
  bool IsLoaded() const;
  void Show();
  // Tests: forget handlers and state.
  void Reset();

 private:
  RewardBasedVideoAd();
  friend class AdNetwork;
  struct State;
  std::shared_ptr<State> state_;
};

// The network itself: its worker thread, settings and the overlay it shows ads in.
class AdNetwork {
 public:
  static void Initialize(const std::string& appId);
  static bool initialized();
  static void SetiOSAppPauseOnBackground(bool pause);
  static void SetPresenter(std::shared_ptr<AdPresenter> presenter);
  static void SetSettings(const AdNetworkSettings& settings);
  static AdNetworkSettings settings();
  // Waits for loads in flight (tests, shutdown).
  static void Flush();
  // Tests: a fixed seed for the fill decisions.
  static void SeedFill(unsigned seed);
  // Requests that reached the network (tests check the child-directed flag).
  static std::vector<AdRequest> requestLog();
  static void Shutdown();

 private:
  friend class InterstitialAd;
  friend class RewardBasedVideoAd;
  static void LoadAsync(std::function<void(bool filled)> done, const AdRequest& request);
};

}  // namespace platform
