// The mini games' tuning from remote configuration. Persistent singleton over the platform's
// remote-configuration client: the server address is the setting "remoteConfig.url" (none: no
// network is touched and every look-up answers its default), values activated in an earlier
// run are kept in the data folder. A fetch runs on the client's worker thread; its outcome is
// collected here on the main thread, once per frame, where it is logged and activated.
//
//   std::string text = Tavvo_FirebaseRemoteConfig::GetStringConfig("MiniGame_PuzzleConfig",
//   shipped);
#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <string>

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/services/remote_config_client.h"

namespace salon {

class Tavvo_FirebaseRemoteConfig : public platform::Component {
 public:
  static constexpr const char* kUrlSetting = "remoteConfig.url";
  static constexpr const char* kStoreFile = "remote_config.json";
  // Values fetched less than this long ago are not fetched again.
  static constexpr std::chrono::hours kCacheExpiration{6};
  static constexpr std::size_t kMaxAnswerBytes = 64 * 1024;
  static constexpr std::chrono::milliseconds kFetchTimeout{10000};

  static inline platform::Ref<Tavvo_FirebaseRemoteConfig> instance;
  static inline bool isInit = false;
  static inline bool InitSuccess = false;

  // Present for the service's own defaults; the games pass theirs to each look-up instead.
  std::map<std::string, std::string> remoteConfigDefaults;
  // Raised after newly fetched values were activated.
  platform::Event<> ReloadConfigSuccess;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  static std::string GetStringConfig(const std::string& key, const std::string& defaultValue);
  static bool GetBoolConfig(const std::string& key, bool defaultValue);
  static float GetFloatConfig(const std::string& key, float defaultValue);
  static int GetIntConfig(const std::string& key, int defaultValue);
  static void RemoteConfigFirebaseInit();
  void FetchData();

  // The client behind the look-ups; null on a copy that removed itself.
  platform::RemoteConfigClient* client() { return client_.get(); }

 private:
  static const Tavvo_FirebaseRemoteConfig* Ready();
  void OnFetchComplete(platform::RemoteFetchTaskState state);

  bool isPrimary_ = false;
  std::unique_ptr<platform::RemoteConfigClient> client_;
};

}  // namespace salon
