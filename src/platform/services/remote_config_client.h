// Remote configuration: named text values fetched as one JSON object from a web address,
// activated when the game asks for it, and kept in a file so that a restart without network
// still answers with the last activated values.
//
//   platform::RemoteConfigClient config({.url = settingsUrl, .storeFile = data /
//   "remote_config.json"}); config.FetchAsync(std::chrono::hours(6));        // returns at once; a
//   worker thread fetches
//   ...every frame:
//   if (auto done = config.PollFetch()) {            // the finished fetch, on the calling thread
//     if (config.info().lastFetchStatus == platform::RemoteFetchStatus::Success)
//     config.ActivateFetched();
//   }
//   std::optional<std::string> v = config.GetValue("MiniGame_PuzzleConfig");
//
// The server answers a JSON object; each member is one value (a string member is taken as it
// is, any other member as its JSON text). An answer that is not such an object, larger than
// `maxBytes`, slower than `timeout` or with a status outside 200-299 is a failed fetch and changes
// nothing. Without a url nothing is ever fetched, no network is touched and no values are held.
//
// Threads: the worker only does the transfer and then stores the outcome under the lock; all
// other calls are meant for one (the main) thread. The destructor cancels a running fetch and
// waits for its thread.
#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace platform {

// Whether the client can work as configured; 0 means it can.
enum class RemoteConfigDependencyStatus {
  Available = 0,
  // The address is not a web address.
  UnavailableInvalid = 2,
};

enum class RemoteFetchTaskState { Completed, Faulted, Cancelled };
enum class RemoteFetchStatus { Success = 0, Failure = 1, Pending = 2, NotFetched = 3 };
enum class RemoteFetchFailureReason { Invalid = 0, Throttled = 1, Error = 2 };

struct RemoteConfigInfo {
  RemoteFetchStatus lastFetchStatus = RemoteFetchStatus::NotFetched;
  RemoteFetchFailureReason lastFetchFailureReason = RemoteFetchFailureReason::Invalid;
  // Until when a new fetch is refused (set by a throttled fetch).
  std::chrono::system_clock::time_point throttledEndTime{};
  // When values were last fetched successfully (kept across restarts once activated).
  std::chrono::system_clock::time_point fetchTime{};
  // Why the last fetch failed, in words fit for a log line; empty after a success.
  std::string lastError;
};

class RemoteConfigClient {
 public:
  using Clock = std::chrono::system_clock;
  struct Options {
    // Empty: nothing is fetched.
    std::string url;
    // Where activated values are kept; empty: nothing is kept.
    std::filesystem::path storeFile;
    std::size_t maxBytes = 64 * 1024;
    std::chrono::milliseconds timeout{10000};
    // The wall clock (tests pass their own).
    std::function<Clock::time_point()> now;
  };

  explicit RemoteConfigClient(Options options);
  ~RemoteConfigClient();
  RemoteConfigClient(const RemoteConfigClient&) = delete;
  RemoteConfigClient& operator=(const RemoteConfigClient&) = delete;

  bool hasUrl() const { return !options_.url.empty(); }
  RemoteConfigDependencyStatus CheckDependencies() const;

  // Starts a fetch unless one is running (false then, or without a url). A fetch less than
  // `minimumInterval` after the last successful one touches no network and ends throttled.
  bool FetchAsync(std::chrono::seconds minimumInterval);
  bool fetching() const;
  // The task state of a fetch that finished since the last call; nothing while none did.
  std::optional<RemoteFetchTaskState> PollFetch();

  RemoteConfigInfo info() const;
  // Makes the last fetched values the active ones and keeps them in the store file. False when
  // there is nothing newly fetched to activate.
  bool ActivateFetched();

  std::vector<std::string> Keys() const;
  std::optional<std::string> GetValue(const std::string& key) const;

 private:
  void LoadStore();
  void SaveStore() const;
  void RunFetch();
  Clock::time_point Now() const;

  Options options_;
  mutable std::mutex mutex_;
  std::map<std::string, std::string> active_;
  std::optional<std::map<std::string, std::string>> fetched_;
  RemoteConfigInfo info_;
  std::optional<RemoteFetchTaskState> finished_;
  std::atomic<bool> cancel_{false};
  std::thread worker_;
};

// The server's answer as values: each member of a JSON object, a string member as it is and any
// other as its JSON text. Nothing (with `error` saying why) for any other text, or one nested
// deeper than a configuration value is.
std::optional<std::map<std::string, std::string>> ParseRemoteConfigAnswer(const std::string& body,
                                                                          std::string& error);

// Reading value texts the way the game's look-ups do; nothing when the text does not parse.
std::optional<bool> ParseConfigBool(const std::string& text);
std::optional<int> ParseConfigInt(const std::string& text);
std::optional<float> ParseConfigFloat(const std::string& text);

}  // namespace platform
