/*
 * Appends analytics calls as JSON lines to two files in one folder, and checks on a worker thread
 * whether a file can be made there. The logging methods of both classes end in Append, which
 * stamps the time and lets one writer in at a time. The collection switch holds back the lines of
 * AnalyticsService but not those of AppEventsService. The check's thread lives in gChecker, and
 * Join has to run before the process ends, because destroying a std::thread that is still joinable
 * terminates the program.
 */
#include "platform/services/analytics_service.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "platform/core/log.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/line_file.h"

namespace platform {

namespace {

// One lock for both files, also held while the folder is created.
std::mutex gFileMutex;
// Guards the gChecker handle, not the work its thread does.
std::mutex gThreadMutex;
std::thread gChecker;
std::atomic<bool> gCollection{true};
std::atomic<bool> gAppEventsReady{false};

std::filesystem::path Folder() {
  return DataFolder::Path() / "analytics";
}

// Takes the line by value, so the time stamp "t" (wall-clock milliseconds) goes into its own copy.
void Append(const char* file, nlohmann::json line) {
  line["t"] = std::chrono::duration_cast<std::chrono::milliseconds>(
                  std::chrono::system_clock::now().time_since_epoch())
                  .count();
  std::lock_guard<std::mutex> lock(gFileMutex);
  if (DataFolder::Path().empty()) return;  // no data folder: nothing is kept
  std::error_code ec;
  // The error is not looked at here: if the folder cannot be made, the append below fails and logs
  // why.
  std::filesystem::create_directories(Folder(), ec);
  // Each line lands whole; a file that reaches the cap starts afresh beside the older one.
  constexpr size_t kMaxFileBytes = 4u << 20;
  // The cap is 4 * 1024 * 1024 = 4194304 bytes. The dump has no indentation, so an entry stays on
  // one line, and invalid UTF-8 is replaced instead of throwing.
  std::string why;
  if (!AppendWholeLine(Folder() / file,
                       line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace),
                       kMaxFileBytes, &why))
    Log::Warning(std::string("Analytics file '") + file + "' could not be written (" + why + ")");
}

}  // namespace

const char* ToString(DependencyStatus s) {
  switch (s) {
    case DependencyStatus::Available:
      return "Available";
    case DependencyStatus::UnavailableDisabled:
      return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid:
      return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing:
      return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission:
      return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdating:
      return "UnavailableUpdating";
    case DependencyStatus::UnavailableUpdaterequired:
      return "UnavailableUpdaterequired";
    case DependencyStatus::UnavailableOther:
      return "UnavailableOther";
  }
  // Reached just for a value that is none of the enumerators, such as a bad cast.
  return "UnavailableOther";
}

// Waits for an earlier check first, since assigning over a joinable std::thread terminates the
// program. `done` must be callable, and must not call this method or Join, as the worker would
// then wait for itself.
void AnalyticsService::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
  Join();
  // Resolve the folder here: the data folder is set up by the main thread.
  std::filesystem::path folder = Folder();
  std::lock_guard<std::mutex> lock(gThreadMutex);
  gChecker = std::thread([done = std::move(done), folder] {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    auto probe = folder / ".write-check";
    bool ok = false;
    {
      // A stream that failed to open makes the test below false. The inner block closes the file
      // before it is removed.
      std::ofstream f(probe);
      ok = static_cast<bool>(f << "ok");
    }
    std::filesystem::remove(probe, ec);
    done(ok ? DependencyStatus::Available : DependencyStatus::UnavailablePermission);
  });
}

void AnalyticsService::Join() {
  // The lock is held until the worker has ended. A second call finds nothing joinable and returns.
  std::lock_guard<std::mutex> lock(gThreadMutex);
  if (gChecker.joinable()) gChecker.join();
}

void AnalyticsService::SetAnalyticsCollectionEnabled(bool enabled) {
  // Affects later calls; lines already in the file stay.
  gCollection = enabled;
}

void AnalyticsService::SetUserProperty(const std::string& name, const std::string& value) {
  // The list of pairs becomes one JSON object, for example
  // {"t":1000,"userProperty":"level","value":"3"}.
  if (gCollection) Append("events.jsonl", {{"userProperty", name}, {"value", value}});
}

void AnalyticsService::SetUserId(const std::string& id) {
  if (gCollection) Append("events.jsonl", {{"userId", id}});
}

void AnalyticsService::SetSessionTimeoutMinutes(int minutes) {
  if (gCollection) Append("events.jsonl", {{"sessionTimeoutMinutes", minutes}});
}

void AnalyticsService::LogEvent(const std::string& name) {
  if (gCollection) Append("events.jsonl", {{"event", name}});
}

void AnalyticsService::SetCurrentScreen(const std::string& screenName,
                                        const std::string& className) {
  if (gCollection) Append("events.jsonl", {{"screen", screenName}, {"class", className}});
}

bool AppEventsService::IsInitialized() {
  return gAppEventsReady;
}

void AppEventsService::Init(std::function<void()> done) {
  // Set before the callback, so `done` already sees IsInitialized() as true.
  gAppEventsReady = true;
  if (done) done();
}

void AppEventsService::ActivateApp() {
  Append("app_events.jsonl", {{"activateApp", true}});
}

void AppEventsService::LogAppEvent(const std::string& name) {
  Append("app_events.jsonl", {{"event", name}});
}

void AppEventsService::ResetForTests() {
  gAppEventsReady = false;
}

}  // namespace platform
