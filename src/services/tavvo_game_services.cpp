/*
 * Gates the start of remote configuration behind a dependency check. Awake settles which copy is
 * the primary one, and on that copy Start asks the remote-configuration component's client for its
 * status and runs Initialise only when it is 0. A failed first check is followed by one more, and
 * the last result stays in dependencyStatus, which also chooses the text of the error line.
 */
#include "services/tavvo_game_services.h"

#include <exception>
#include <string>

#include "app/persistent_singleton.h"
#include "platform/core/log.h"
#include "services/tavvo_firebase_remote_config.h"

namespace salon {

namespace {

std::string StatusName(int status) {
  switch (status) {
    case static_cast<int>(platform::RemoteConfigDependencyStatus::Available):
      return "Available";
    case static_cast<int>(platform::RemoteConfigDependencyStatus::UnavailableInvalid):
      return "UnavailableInvalid";
    case Tavvo_GameServices::kUnavailableOther:
      return "UnavailableOther";
    default:
      // A status with no case of its own keeps its number in the text, so the log still tells
      // which it was.
      return "Unavailable (" + std::to_string(status) + ")";
  }
}

}  // namespace

void Tavvo_GameServices::Awake() {
  isPrimary_ = ClaimPersistentInstance(instance, this);
}

void Tavvo_GameServices::OnDestroy() {
  // A copy that lost the claim must not clear the reference held by the primary one.
  if (isPrimary_ && instance.get() == this) instance.reset();
}

int Tavvo_GameServices::CheckDependencies() const {
  Tavvo_FirebaseRemoteConfig* config = Tavvo_FirebaseRemoteConfig::instance.get();
  // A missing component or client becomes an ordinary failed status, so Start reports it like the
  // others.
  if (!config || !config->client()) return kUnavailableOther;
  return static_cast<int>(config->client()->CheckDependencies());
}

void Tavvo_GameServices::Start() {
  if (!isPrimary_) return;
  try {
    dependencyStatus = CheckDependencies();
    if (dependencyStatus == 0) {
      Initialise();
      return;
    }
    // Nothing on the desktop can repair the client's set-up; the check is made once more.
    dependencyStatus = CheckDependencies();
    if (dependencyStatus == 0)
      Initialise();
    else
      platform::Log::Error("Could not resolve all Firebase dependencies: " +
                           StatusName(dependencyStatus));
  } catch (const std::exception& e) {
    platform::Log::Error(std::string("Check Firebase dependencies: ") + e.what());
  }
}

void Tavvo_GameServices::Initialise() {
  firebaseInitialized = true;
  Tavvo_FirebaseRemoteConfig::RemoteConfigFirebaseInit();
  // The static call above needs no instance but FetchData does, hence the test.
  if (Tavvo_FirebaseRemoteConfig::instance) Tavvo_FirebaseRemoteConfig::instance->FetchData();
}

}  // namespace salon
