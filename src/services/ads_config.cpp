/*
 * Reads the ad ids in two layers: first the content record, then the settings store, whose values
 * win where present. A missing or invalid record is logged and does not stop the program.
 */
#include "services/ads_config.h"

#include <nlohmann/json.hpp>

#include "content_paths.h"
#include "platform/core/log.h"
#include "platform/storage/resources.h"
#include "platform/storage/settings_store.h"

namespace salon {

AdsConfig AdsConfig::Load() {
  AdsConfig c;
  if (auto text = platform::Resources::LoadText(content::kAdsConfig)) {
    try {
      auto j = nlohmann::json::parse(*text);
      // An absent key gives an empty string, but a value of another type throws; ids read before
      // that keep their values and the rest stay empty.
      c.appId = j.value("appId", "");
      c.banner_and_ads_id = j.value("banner_and_ads_id", "");
      c.interstitial_and_ads_id = j.value("interstitial_and_ads_id", "");
      c.rewarded_video_and_ads_id = j.value("rewarded_video_and_ads_id", "");
      if (j.contains("testDevices") && j["testDevices"].is_array())
        for (auto& d : j["testDevices"])
          if (d.is_string()) c.testDevices.push_back(d.get<std::string>());
    } catch (const std::exception& e) {
      platform::Log::Error(std::string("Advertising settings 'Config/ads' are not valid: ") +
                           e.what());
    }
  } else {
    platform::Log::Warning("Advertising settings 'Config/ads' are missing; using empty ids");
  }
  // Each current value is passed as the fallback, so an id without an override stays as read.
  if (auto* s = platform::SettingsStore::Current()) {
    c.appId = s->GetString("ads.appId", c.appId);
    c.banner_and_ads_id = s->GetString("ads.banner", c.banner_and_ads_id);
    c.interstitial_and_ads_id = s->GetString("ads.interstitial", c.interstitial_and_ads_id);
    c.rewarded_video_and_ads_id = s->GetString("ads.rewardedVideo", c.rewarded_video_and_ads_id);
  }
  return c;
}

}  // namespace salon
