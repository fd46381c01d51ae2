// The local ad network's presenter on the desktop: shows each ad as an AdOverlayView over every
// scene, using the house ads in turn. Install it once where the network is set up:
//
//   AdNetwork::SetPresenter(std::make_shared<AdOverlay>(AdOverlayArt{{"UI/Ads/HouseAd1"}, ...}));
//
// Ads are shown on the main thread, in the running runtime's active scene, and kept across scene
// loads until closed. Without a running runtime an ad closes at once, so nothing waits for it.
#pragma once

#include <string>
#include <vector>

#include "platform/services/ad_network.h"

namespace platform {

class AdOverlayView;

struct AdOverlayArt {
  // Full-screen pictures (resource paths) shown in turn, one per ad.
  std::vector<std::string> houseAds;
  std::string closeButton;
};

class AdOverlay : public AdPresenter {
 public:
  static constexpr int kSortingOrder = 1000;
  // Reference pixels.
  static constexpr float kCloseSize = 150;
  // From the top-right corner to the button's edges; clear of a notch at the top.
  static constexpr float kCloseRight = 24;
  static constexpr float kCloseTop = 100;
  static constexpr float kBarHeight = 36;
  static constexpr float kBarMargin = 90;
  static constexpr float kBarBottom = 60;  // below the house ads' own buttons

  explicit AdOverlay(AdOverlayArt art);

  void ShowInterstitial(const std::string& format, std::function<void()> closed) override;
  void ShowRewarded(const std::string& format, float seconds, std::function<void()> rewarded,
                    std::function<void()> closed) override;

  // The ad on screen (null when none); tests and the host read it.
  static AdOverlayView* Current();

 private:
  AdOverlayView* Open(float seconds, std::function<void()> rewarded, std::function<void()> closed);
  AdOverlayArt art_;
  size_t next_ = 0;
};

}  // namespace platform
