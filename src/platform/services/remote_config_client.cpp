/*
 * Fetches named text values over HTTP on a worker thread and serves the last activated set.
 * FetchAsync starts RunFetch, which parks parsed values in fetched_; PollFetch hands the outcome
 * over once, and ActivateFetched then moves the values into active_, which the look-ups read, and
 * writes the store file. The constructor reloads that file, so look-ups can answer before a fetch.
 * The mutex guards the state shared with the worker, and a worker must be joined before the next
 * one starts or the client goes away.
 */
#include "platform/services/remote_config_client.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <system_error>
#include <utility>

#include "platform/core/log.h"
#include "platform/services/http_client.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/json_bounds.h"

namespace platform {

namespace {

using Json = nlohmann::json;
using Values = std::map<std::string, std::string>;

bool IsWebAddress(const std::string& url) {
  std::string head = url.substr(0, 8);
  for (char& c : head) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return head.rfind("http://", 0) == 0 || head.rfind("https://", 0) == 0;
}

// Deeper than any configuration value we serve.
constexpr int kMaxValueDepth = 32;

// The latest fetch time a kept file may hold: the clock counts nanoseconds in 64 bits, which end
// in April 2262, so the range ends at the start of 2248 with room for the throttle's interval.
constexpr std::int64_t kLatestFetchMs = 8'772'796'800'000;  // 2248-01-01 00:00 UTC

std::int64_t ToMs(RemoteConfigClient::Clock::time_point t) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count();
}

RemoteConfigClient::Clock::time_point FromMs(std::int64_t ms) {
  return RemoteConfigClient::Clock::time_point(
      std::chrono::duration_cast<RemoteConfigClient::Clock::duration>(
          std::chrono::milliseconds(ms)));
}

// The cast to unsigned char matters: std::isspace is undefined for negative values, which bytes of
// non-ASCII text can be. Blank text gives an empty string.
std::string Trimmed(const std::string& text) {
  std::size_t b = 0, e = text.size();
  while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
  return text.substr(b, e - b);
}

}  // namespace

std::optional<std::map<std::string, std::string>> ParseRemoteConfigAnswer(const std::string& body,
                                                                          std::string& error) {
  // Each value's text is printed by a walk of its tree, so the nesting is bounded first.
  if (!CheckJsonBounds(body, {body.size(), kMaxValueDepth}, &error)) return std::nullopt;
  // With exceptions off, bad text yields a discarded value. A parse exception leaving the worker
  // thread would end the program.
  Json doc = Json::parse(body, nullptr, false);
  if (doc.is_discarded()) {
    error = "the answer is not valid JSON";
    return std::nullopt;
  }
  if (!doc.is_object()) {
    error = "the answer is not a JSON object";
    return std::nullopt;
  }
  // An empty object is a valid answer: it returns an empty map, not nothing, so activating it
  // leaves no values.
  std::map<std::string, std::string> values;
  for (auto it = doc.begin(); it != doc.end(); ++it)
    values[it.key()] = it->is_string() ? it->get<std::string>() : it->dump();
  return values;
}

RemoteConfigClient::RemoteConfigClient(Options options) : options_(std::move(options)) {
  LoadStore();
}

// The flag is raised before the join so that a running transfer can stop early. A worker that has
// finished is still joinable, and destroying a joinable std::thread ends the program.
RemoteConfigClient::~RemoteConfigClient() {
  cancel_ = true;
  if (worker_.joinable()) worker_.join();
}

// Runs on the caller's thread in FetchAsync and on the worker in RunFetch, so a supplied clock
// must be callable from both.
RemoteConfigClient::Clock::time_point RemoteConfigClient::Now() const {
  return options_.now ? options_.now() : Clock::now();
}

RemoteConfigDependencyStatus RemoteConfigClient::CheckDependencies() const {
  if (hasUrl() && !IsWebAddress(options_.url))
    return RemoteConfigDependencyStatus::UnavailableInvalid;
  return RemoteConfigDependencyStatus::Available;
}

void RemoteConfigClient::LoadStore() {
  // Without a url the store file is not read either, even if an earlier run left one.
  if (options_.storeFile.empty() || !hasUrl()) return;
  std::error_code ec;
  if (!std::filesystem::exists(options_.storeFile, ec)) return;
  std::string text;
  if (!ReadFile(options_.storeFile, text)) {
    Log::Error("Remote configuration: '" + options_.storeFile.string() + "' could not be read");
    return;
  }
  // {"activated":{"key":"text"},"fetchTime":ms}; a time outside 1970 to 2248 is not one we wrote.
  Json doc = CheckJsonBounds(text, {text.size(), 2}) ? Json::parse(text, nullptr, false) : Json();
  // The time is compared as a double because a huge unsigned number would wrap as a 64-bit signed
  // one: 18446744073709551615 would become -1, while as a double it fails the upper bound.
  const bool ok = doc.is_object() && doc.contains("activated") && doc["activated"].is_object() &&
                  (!doc.contains("fetchTime") ||
                   (doc["fetchTime"].is_number_integer() && doc["fetchTime"].get<double>() >= 0 &&
                    doc["fetchTime"].get<double>() < static_cast<double>(kLatestFetchMs)));
  bool allText = ok;
  if (ok)
    for (const auto& v : doc["activated"]) allText = allText && v.is_string();
  if (!allText) {
    // Kept aside under a name of its own rather than lost (a later damaged file does not replace
    // it); the next activation writes a fresh file.
    std::filesystem::path aside;
    if (KeepAsideUnderUniqueName(options_.storeFile, "unreadable", aside))
      Log::Error("Remote configuration: '" + options_.storeFile.string() +
                 "' is damaged; kept as '" + aside.string() +
                 "', the shipped defaults are used until the next fetch");
    else
      Log::Error("Remote configuration: '" + options_.storeFile.string() +
                 "' is damaged and could not be moved aside (" + std::strerror(errno) +
                 "); the shipped defaults are used until the next fetch");
    return;
  }
  for (auto it = doc["activated"].begin(); it != doc["activated"].end(); ++it)
    active_[it.key()] = it->get<std::string>();
  // A file without a time leaves fetchTime at the epoch, which FetchAsync takes as never fetched.
  if (doc.contains("fetchTime")) info_.fetchTime = FromMs(doc["fetchTime"].get<std::int64_t>());
}

// Takes no lock itself: ActivateFetched calls it with the mutex held, and locking again would
// deadlock.
void RemoteConfigClient::SaveStore() const {
  if (options_.storeFile.empty()) return;
  // The explicit empty object keeps "activated" an object even with no values; LoadStore treats
  // anything else there as damage.
  Json doc = {{"activated", Json::object()}, {"fetchTime", ToMs(info_.fetchTime)}};
  for (const auto& [key, value] : active_) doc["activated"][key] = value;
  if (!WriteFileAtomic(options_.storeFile, doc.dump(2)))
    Log::Error("Remote configuration: the activated values could not be kept in '" +
               options_.storeFile.string() + "'");
}

// True means an outcome will come through PollFetch, not that a transfer began: a throttled call
// also returns true.
bool RemoteConfigClient::FetchAsync(std::chrono::seconds minimumInterval) {
  if (!hasUrl()) return false;
  std::lock_guard<std::mutex> lock(mutex_);
  if (info_.lastFetchStatus == RemoteFetchStatus::Pending) return false;
  const Clock::time_point now = Now();
  const bool fetchedBefore = info_.fetchTime != Clock::time_point{};
  // With a six-hour interval and a success at 12:00, a call at 15:00 is throttled until 18:00, and
  // one at exactly 18:00 goes through. Failed fetches don't move fetchTime, so they can be retried
  // at once.
  if (fetchedBefore && now < info_.fetchTime + minimumInterval) {
    info_.lastFetchStatus = RemoteFetchStatus::Failure;
    info_.lastFetchFailureReason = RemoteFetchFailureReason::Throttled;
    info_.throttledEndTime = info_.fetchTime + minimumInterval;
    info_.lastError = "fetched less than the minimum interval ago";
    finished_ = RemoteFetchTaskState::Faulted;
    return true;
  }
  // Joining under the lock cannot deadlock: the worker changes the status as part of its last
  // locked section, so once it is seen here the worker needs the mutex no more. Assigning over a
  // joinable thread would end the program.
  if (worker_.joinable()) worker_.join();  // the last fetch has finished: it is no longer pending
  info_.lastFetchStatus = RemoteFetchStatus::Pending;
  // Drops an outcome nobody polled, so it can't be mistaken for the new fetch's.
  finished_.reset();
  worker_ = std::thread([this] { RunFetch(); });
  return true;
}

// Transfer and parsing run without the lock, so look-ups don't wait on the network. options_ can
// be read freely because it doesn't change after construction.
void RemoteConfigClient::RunFetch() {
  HttpRequest request;
  request.url = options_.url;
  request.maxBytes = options_.maxBytes;
  request.timeout = options_.timeout;
  request.connectTimeout = std::min(request.connectTimeout, options_.timeout);
  request.cancel = &cancel_;
  HttpResponse response = HttpClient::Get(request);

  std::string error = response.error;
  std::optional<Values> values;
  if (response.Ok()) values = ParseRemoteConfigAnswer(response.body, error);
  const Clock::time_point now = Now();

  std::lock_guard<std::mutex> lock(mutex_);
  if (values) {
    // Replaces an earlier fetch that was never activated. The old failure reason stays in info_,
    // so it has meaning only while the status is Failure.
    fetched_ = std::move(values);
    info_.lastFetchStatus = RemoteFetchStatus::Success;
    info_.fetchTime = now;
    info_.lastError.clear();
    finished_ = RemoteFetchTaskState::Completed;
    return;
  }
  // fetched_ is left alone, so values from an earlier success can still be activated.
  info_.lastFetchStatus = RemoteFetchStatus::Failure;
  info_.lastFetchFailureReason = RemoteFetchFailureReason::Error;
  info_.lastError = error;
  finished_ = response.failure == HttpResponse::Failure::Cancelled ? RemoteFetchTaskState::Cancelled
                                                                   : RemoteFetchTaskState::Faulted;
}

bool RemoteConfigClient::fetching() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return info_.lastFetchStatus == RemoteFetchStatus::Pending;
}

std::optional<RemoteFetchTaskState> RemoteConfigClient::PollFetch() {
  std::lock_guard<std::mutex> lock(mutex_);
  return std::exchange(finished_, std::nullopt);
}

RemoteConfigInfo RemoteConfigClient::info() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return info_;
}

bool RemoteConfigClient::ActivateFetched() {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!fetched_) return false;
  active_ = std::move(*fetched_);
  // A moved-from optional still holds a value; without the reset a second call would activate the
  // emptied map.
  fetched_.reset();
  SaveStore();
  return true;
}

std::vector<std::string> RemoteConfigClient::Keys() const {
  std::lock_guard<std::mutex> lock(mutex_);
  std::vector<std::string> keys;
  for (const auto& entry : active_) keys.push_back(entry.first);
  return keys;
}

std::optional<std::string> RemoteConfigClient::GetValue(const std::string& key) const {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = active_.find(key);
  if (it == active_.end()) return std::nullopt;
  return it->second;
}

// Blank text counts as false, " YES " as true, and "2" as neither.
std::optional<bool> ParseConfigBool(const std::string& text) {
  std::string t = Trimmed(text);
  for (char& c : t) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (t == "true" || t == "1" || t == "yes" || t == "on") return true;
  if (t == "false" || t == "0" || t == "no" || t == "off" || t.empty()) return false;
  return std::nullopt;
}

std::optional<int> ParseConfigInt(const std::string& text) {
  const std::string t = Trimmed(text);
  const char* begin = t.data();
  // std::from_chars refuses a leading plus, so it is skipped: "+7" gives 7. "+-7" keeps its plus
  // and is refused.
  if (t.size() > 1 && t[0] == '+' && t[1] != '-') ++begin;
  int value = 0;
  auto [end, ec] = std::from_chars(begin, t.data() + t.size(), value);
  // The whole text must be used up, so "12px" fails, as does 2147483648 where int has 32 bits.
  if (ec != std::errc() || end != t.data() + t.size() || begin == t.data() + t.size())
    return std::nullopt;
  return value;
}

std::optional<float> ParseConfigFloat(const std::string& text) {
  const std::string t = Trimmed(text);
  const char* begin = t.data();
  if (t.size() > 1 && t[0] == '+' && t[1] != '-') ++begin;
  float value = 0;
  // The general format takes both "1.5" and "1e3", whatever the locale; "1,5" stops at the comma
  // and is refused. "inf" and "nan" also parse, so callers may receive non-finite values.
  auto [end, ec] = std::from_chars(begin, t.data() + t.size(), value, std::chars_format::general);
  if (ec != std::errc() || end != t.data() + t.size() || begin == t.data() + t.size())
    return std::nullopt;
  return value;
}

}  // namespace platform
