// The scene's service base: finds the advertising and analytics managers at start and forwards
// named events to both analytics parties.
#pragma once

#include <string>

#include "app/game_logger.h"
#include "platform/core/engine.h"

namespace salon {

class AdsManager;
class AnalyticsManager;
class FacebookAnalytics;

class BaseScene : public GameEventSink {
 public:
  platform::Ref<AdsManager> ads;
  platform::Ref<AnalyticsManager> analytics;
  platform::Ref<FacebookAnalytics> fbAnalytics;

  void Start() override;
  void LogEvent(const std::string& name) override;
  void LogCurrentScene(const std::string& screenName, const std::string& className);
  virtual void onInterstitialEvent(int status);
  virtual void onRewardedVideoEvent(int status, double amount);
};

}  // namespace salon
