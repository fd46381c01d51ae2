// Advertising ids. None is built into the code: they come from the content record "Config/ads"
// and can be overridden per install in the settings store ("ads.appId", ...).
#pragma once

#include <string>
#include <vector>

namespace salon {

struct AdsConfig {
  std::string appId;
  std::string banner_and_ads_id;
  std::string interstitial_and_ads_id;
  std::string rewarded_video_and_ads_id;
  std::vector<std::string> testDevices;
  static AdsConfig Load();
};

}  // namespace salon
