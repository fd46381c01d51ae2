/*
 * Starts two analytics services, each behind its own persistent component. AnalyticsManager waits
 * for a dependency check and then configures collection; until that is done, its log methods drop
 * what they are given. FacebookAnalytics activates the app when it wakes and again when the app
 * returns from a pause.
 */
#include "services/analytics_manager.h"

#include "app/persistent_singleton.h"

namespace salon {

using platform::Log;

platform::Ref<AnalyticsManager> AnalyticsManager::instance;
platform::Ref<FacebookAnalytics> FacebookAnalytics::instance;

void AnalyticsManager::Awake() {
  isPrimary_ = ClaimPersistentInstance(instance, this);
}

// Duplicates stop here, so only the primary instance runs the check.
void AnalyticsManager::Start() {
  if (!isPrimary_) return;
  // The answer comes on the service's thread; it only sets fields and logs.
  platform::AnalyticsService::CheckAndFixDependenciesAsync(
      [this](platform::DependencyStatus status) {
        dependencyStatus = status;
        if (status == platform::DependencyStatus::Available) {
          InitializeFirebase();
        } else {
          Log::Error(std::string("Could not resolve all analytics dependencies: ") +
                     platform::ToString(status));
        }
      });
}

void AnalyticsManager::OnDestroy() {
  // The dependency answer refers to this object: wait for it before going.
  platform::AnalyticsService::Join();
  if (isPrimary_ && instance.get() == this) instance.reset();
}

void AnalyticsManager::InitializeFirebase() {
  Log::Info("Enabling data collection.");
  platform::AnalyticsService::SetAnalyticsCollectionEnabled(true);
  Log::Info("Set user properties.");
  platform::AnalyticsService::SetUserProperty("sign_up_method", "Google");
  platform::AnalyticsService::SetUserId("uber_user_510");
  platform::AnalyticsService::SetSessionTimeoutMinutes(30);
  // Set last, so that events are let through only after the collection, user and session settings
  // are made. Events logged earlier are lost, not queued.
  firebaseInitialized = true;
}

void AnalyticsManager::AnalyticsLogEvent(const std::string& name) {
  if (!firebaseInitialized) return;
  // One line per event: debug level, so the log stays readable.
  Log::Debug("Logging a login event." + name);
  platform::AnalyticsService::LogEvent(name);
}

void AnalyticsManager::AnalyticsLogCurrentScreen(const std::string& screenName,
                                                 const std::string& className) {
  if (!firebaseInitialized) return;
  Log::Debug("AnalyticsLogCurrentScreen: " + screenName);
  platform::AnalyticsService::SetCurrentScreen(screenName, className);
}

void FacebookAnalytics::Awake() {
  isPrimary_ = ClaimPersistentInstance(instance, this);
  if (!isPrimary_) return;
  Activate();
  // The callback captures this object, so its token is kept for OnDestroy to remove; otherwise a
  // later resume would call into a destroyed object.
  if (auto* rt = platform::Runtime::Current())
    pauseToken_ = rt->applicationPause.Add([this](bool paused) {
      if (!paused) Activate();
    });
}

void FacebookAnalytics::OnDestroy() {
  // A duplicate added no callback and has no token to remove.
  if (!isPrimary_) return;
  if (auto* rt = platform::Runtime::Current()) rt->applicationPause.Remove(pauseToken_);
  if (instance.get() == this) instance.reset();
}

// Activation needs an initialized service, so an early call goes through Init and activates in its
// completion callback; once initialized, calls activate directly.
void FacebookAnalytics::Activate() {
  if (platform::AppEventsService::IsInitialized()) {
    platform::AppEventsService::ActivateApp();
  } else {
    platform::AppEventsService::Init([] { platform::AppEventsService::ActivateApp(); });
  }
}

void FacebookAnalytics::LogEvent(const std::string& event_name) {
  platform::AppEventsService::LogAppEvent(event_name);
}

}  // namespace salon
