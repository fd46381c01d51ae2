/*
 * Looks up the advertising and analytics components when a scene starts, requests an interstitial
 * and a rewarded ad straight away, and passes events on to whichever analytics parties were found.
 */
#include "services/base_scene.h"

#include "services/ads_manager.h"
#include "services/analytics_manager.h"

namespace salon {

using platform::Log;

// A component that is not found leaves its reference empty, and the logging methods below skip it.
void BaseScene::Start() {
  ads = platform::FindObjectOfType<AdsManager>();
  if (ads) {
    Log::Info("found advertising manager");
    ads->RequestInterstitial();
    ads->RequestRewardBasedVideo();
  }
  analytics = platform::FindObjectOfType<AnalyticsManager>();
  if (analytics) Log::Info("find analytics");
  fbAnalytics = platform::FindObjectOfType<FacebookAnalytics>();
  if (fbAnalytics) Log::Info("find app events logger");
}

void BaseScene::LogEvent(const std::string& name) {
  if (analytics) analytics->AnalyticsLogEvent(name);
  if (fbAnalytics) fbAnalytics->LogEvent(name);
}

void BaseScene::LogCurrentScene(const std::string& screenName, const std::string& className) {
  if (analytics) analytics->AnalyticsLogCurrentScreen(screenName, className);
  // This logger takes one string, so the screen "Home" becomes the event "currentScene:Home" and
  // className is dropped.
  if (fbAnalytics) fbAnalytics->LogEvent("currentScene:" + screenName);
}

void BaseScene::onInterstitialEvent(int) {
  Log::Info("onInterstitialEvent parrent");
}

void BaseScene::onRewardedVideoEvent(int, double) {
  Log::Info("onRewardedVideoEvent parent");
}

}  // namespace salon
