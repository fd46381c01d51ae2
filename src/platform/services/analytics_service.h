// The two outside analytics parties, each kept as a local sink that appends one JSON line per
// call to a file in the data folder ("analytics/events.jsonl", "analytics/app_events.jsonl").
// The dependency check of the analytics service answers on a worker thread: available when the
// data folder is writable.
#pragma once

#include <functional>
#include <string>

namespace platform {

enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailablePermission,
  UnavailableUpdating,
  UnavailableUpdaterequired,
  UnavailableOther
};
const char* ToString(DependencyStatus status);

class AnalyticsService {
 public:
  // Runs the check on a worker thread and calls `done` there.
  static void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done);
  static void SetAnalyticsCollectionEnabled(bool enabled);
  static void SetUserProperty(const std::string& name, const std::string& value);
  static void SetUserId(const std::string& id);
  static void SetSessionTimeoutMinutes(int minutes);
  static void LogEvent(const std::string& name);
  static void SetCurrentScreen(const std::string& screenName, const std::string& className);
  // Joins the checker thread (tests, shutdown).
  static void Join();
};

class AppEventsService {
 public:
  static bool IsInitialized();
  // Completes at once on the desktop; `done` runs on the calling thread.
  static void Init(std::function<void()> done);
  static void ActivateApp();
  static void LogAppEvent(const std::string& name);
  static void ResetForTests();
};

}  // namespace platform
