// The scene-facing entry to advertising: RequestAds() for a rewarded video,
// ShowInterstitialAds(placement) for an interstitial; outcomes arrive through four
// notifications. A failed rewarded request also shows an ErrorPopup. Persistent singleton.
#pragma once

#include <string>

#include "platform/core/engine.h"

namespace salon {

class TavvoManager;
class ErrorPopup;

class AdsBridgeScript : public platform::Component {
 public:
  static platform::Ref<AdsBridgeScript> instance;

  platform::Event<> OnSuccessfulWatchAds;
  platform::Event<> OnCanceledWatchAds;
  platform::Event<> OnNoAdsAvaiable;
  platform::Event<> OnNoInternet;
  platform::PrefabRef errorPopup;
  platform::Ref<TavvoManager> BBManager;
  platform::Ref<ErrorPopup> popup;

  void Start() override;
  void OnDestroy() override;
  void RequestAds();
  void ShowInterstitialAds(const std::string& requestString);

 private:
  void ShowError(const std::string& text, int state);
  bool isPrimary_ = false;
};

}  // namespace salon
