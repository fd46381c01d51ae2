/*
 * Creates each persistent manager that has a template but no live instance yet.
 */
#include "services/loader.h"

#include "services/ads_manager.h"
#include "services/analytics_manager.h"

namespace salon {

void Loader::Awake() {
  CreateMissing();
}

void Loader::Start() {
  CreateMissing();
}

void Loader::CreateMissing() {
  // The instance test makes the second call from Start harmless for managers that already exist.
  if (!AdsManager::instance && adsManager) platform::Instantiate(adsManager);
  if (!AnalyticsManager::instance && analyticsManager) platform::Instantiate(analyticsManager);
  if (!FacebookAnalytics::instance && fbAnalytics) platform::Instantiate(fbAnalytics);
}

}  // namespace salon
