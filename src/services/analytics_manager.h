// Reports named events to the analytics service once its dependency check has answered that it
// can run. Persistent singleton.
#pragma once

#include <atomic>
#include <string>

#include "platform/core/engine.h"
#include "platform/services/analytics_service.h"

namespace salon {

class AnalyticsManager : public platform::Component {
 public:
  static platform::Ref<AnalyticsManager> instance;
  std::atomic<platform::DependencyStatus> dependencyStatus{
      platform::DependencyStatus::UnavailableOther};
  std::atomic<bool> firebaseInitialized{false};

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void AnalyticsLogEvent(const std::string& name);
  void AnalyticsLogCurrentScreen(const std::string& screenName, const std::string& className);

 private:
  void InitializeFirebase();
  bool isPrimary_ = false;
};

// The social app-events logger. Persistent singleton.
class FacebookAnalytics : public platform::Component {
 public:
  static platform::Ref<FacebookAnalytics> instance;
  void Awake() override;
  void OnDestroy() override;
  void LogEvent(const std::string& event_name);

 private:
  void Activate();
  bool isPrimary_ = false;
  platform::EventToken pauseToken_ = 0;
};

}  // namespace salon
