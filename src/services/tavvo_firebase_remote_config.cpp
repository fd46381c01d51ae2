/*
 * Fetches settings from a server and answers look-ups from them, falling back to the caller's
 * default. Awake creates the client in the one primary instance; FetchData starts a fetch, Update
 * polls for its end, and OnFetchComplete activates the values and raises ReloadConfigSuccess. The
 * look-ups go through Ready, so they return defaults until RemoteConfigFirebaseInit has run.
 */
#include "services/tavvo_firebase_remote_config.h"

#include <ctime>

#include "app/persistent_singleton.h"
#include "platform/core/log.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/settings_store.h"

namespace salon {

namespace {

using platform::RemoteFetchFailureReason;
using platform::RemoteFetchStatus;
using platform::RemoteFetchTaskState;

// Gives whole seconds in UTC for the log; the epoch itself reads "1970-01-01 00:00:00 UTC".
// gmtime_r fills a local tm, so no static buffer is shared between threads.
std::string DateTimeText(std::chrono::system_clock::time_point t) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(t);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S UTC", &utc);
  return text;
}

}  // namespace

void Tavvo_FirebaseRemoteConfig::Awake() {
  isPrimary_ = ClaimPersistentInstance(instance, this);
  // A duplicate stops here without a client, which is why Update and FetchData test client_ first.
  if (!isPrimary_) return;
  platform::RemoteConfigClient::Options options;
  if (auto* settings = platform::SettingsStore::Current())
    options.url = settings->GetString(kUrlSetting, "");
  options.storeFile = platform::DataFolder::Path() / kStoreFile;
  options.maxBytes = kMaxAnswerBytes;
  options.timeout = kFetchTimeout;
  client_ = std::make_unique<platform::RemoteConfigClient>(std::move(options));
}

void Tavvo_FirebaseRemoteConfig::OnDestroy() {
  // A duplicate going away must not reset the shared flags or the instance that the primary still
  // uses.
  if (!isPrimary_ || instance.get() != this) return;
  instance.reset();
  // The look-ups answer defaults again until a new instance is initialised.
  isInit = false;
  InitSuccess = false;
  client_.reset();  // cancels a running fetch and waits for its thread
}

void Tavvo_FirebaseRemoteConfig::Update() {
  if (!client_) return;
  // The fetch has its own thread; polling here means its result is handled, and
  // ReloadConfigSuccess raised, on the thread that runs Update.
  if (auto state = client_->PollFetch()) OnFetchComplete(*state);
}

// Only sets the flags that open the look-ups; the client already exists from Awake, and a repeated
// call changes nothing.
void Tavvo_FirebaseRemoteConfig::RemoteConfigFirebaseInit() {
  if (isInit) return;
  isInit = true;
  InitSuccess = true;
}

void Tavvo_FirebaseRemoteConfig::FetchData() {
  if (!client_) return;
  if (!client_->hasUrl()) {
    platform::Log::Info("Remote configuration has no server address (setting '" +
                        std::string(kUrlSetting) + "'); the shipped settings are used");
    return;
  }
  platform::Log::Info("Fetching data...");
  // A false result means an earlier fetch is still running; its outcome arrives through Update as
  // usual.
  if (!client_->FetchAsync(kCacheExpiration))
    platform::Log::Info("Latest Fetch call still pending.");
}

void Tavvo_FirebaseRemoteConfig::OnFetchComplete(RemoteFetchTaskState state) {
  switch (state) {
    case RemoteFetchTaskState::Cancelled:
      platform::Log::Info("Fetch canceled.");
      break;
    case RemoteFetchTaskState::Faulted:
      platform::Log::Info("Fetch encountered an error.");
      break;
    case RemoteFetchTaskState::Completed:
      platform::Log::Info("Fetch completed successfully!");
      break;
  }
  // The task state above is only logged. What happens next depends on the status the client
  // recorded, and only Success changes the values in use.
  const platform::RemoteConfigInfo info = client_->info();
  switch (info.lastFetchStatus) {
    case RemoteFetchStatus::Pending:
      platform::Log::Info("Latest Fetch call still pending.");
      return;
    case RemoteFetchStatus::Failure:
      if (info.lastFetchFailureReason == RemoteFetchFailureReason::Throttled) {
        platform::Log::Info("Fetch throttled until " + DateTimeText(info.throttledEndTime));
      } else if (info.lastFetchFailureReason == RemoteFetchFailureReason::Error) {
        platform::Log::Warning("Fetch failed for unknown reason");
        platform::Log::Info("Remote configuration: " + info.lastError);
      }
      return;
    case RemoteFetchStatus::Success:
      // Activated before the event is raised, so handlers that call the look-ups already read the
      // new values.
      client_->ActivateFetched();
      ReloadConfigSuccess.Raise();
      platform::Log::Info("Remote data loaded and ready (last fetch time " +
                          DateTimeText(info.fetchTime) + ").");
      return;
    case RemoteFetchStatus::NotFetched:
      return;
  }
}

// Returns null unless initialisation has run and a living instance has its client, so the look-ups
// can be called at any point of start-up or shutdown.
const Tavvo_FirebaseRemoteConfig* Tavvo_FirebaseRemoteConfig::Ready() {
  if (!InitSuccess || !instance || !instance->client_) return nullptr;
  return instance.get();
}

std::string Tavvo_FirebaseRemoteConfig::GetStringConfig(const std::string& key,
                                                        const std::string& defaultValue) {
  const Tavvo_FirebaseRemoteConfig* self = Ready();
  if (!self) return defaultValue;
  return self->client_->GetValue(key).value_or(defaultValue);
}

bool Tavvo_FirebaseRemoteConfig::GetBoolConfig(const std::string& key, bool defaultValue) {
  const Tavvo_FirebaseRemoteConfig* self = Ready();
  if (!self) return defaultValue;
  auto text = self->client_->GetValue(key);
  if (!text) return defaultValue;
  // The default covers two cases, a key without a value and a text that does not parse as a bool;
  // the float and int look-ups work the same way.
  return platform::ParseConfigBool(*text).value_or(defaultValue);
}

float Tavvo_FirebaseRemoteConfig::GetFloatConfig(const std::string& key, float defaultValue) {
  const Tavvo_FirebaseRemoteConfig* self = Ready();
  if (!self) return defaultValue;
  auto text = self->client_->GetValue(key);
  if (!text) return defaultValue;
  return platform::ParseConfigFloat(*text).value_or(defaultValue);
}

int Tavvo_FirebaseRemoteConfig::GetIntConfig(const std::string& key, int defaultValue) {
  const Tavvo_FirebaseRemoteConfig* self = Ready();
  if (!self) return defaultValue;
  auto text = self->client_->GetValue(key);
  if (!text) return defaultValue;
  return platform::ParseConfigInt(*text).value_or(defaultValue);
}

}  // namespace salon
