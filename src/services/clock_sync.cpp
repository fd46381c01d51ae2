/*
 * Fetches the time from a server in the background and hands it to the trusted clock. Start
 * launches a single transfer, and Update polls it each frame without blocking. Once the transfer
 * is done its answer is handled a single time, because finished is set before the answer is
 * judged.
 */
#include "services/clock_sync.h"

#include <charconv>

#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/services/http_client.h"
#include "platform/services/trusted_clock.h"
#include "platform/storage/settings_store.h"

namespace salon {

using platform::Log;

void ClockSync::Start() {
  if (url.empty()) url = platform::Settings::GetString(kUrlSetting, "");
  if (url.empty()) {
    finished = true;
    return;
  }
  if (!clock) {
    // Without a current runtime the clock stays null and Update drops the answer.
    if (platform::Runtime* runtime = platform::Runtime::Current())
      clock = &platform::TrustedClock::For(*runtime);
  }
  platform::HttpRequest request;
  request.url = url;
  request.maxBytes = 64;
  transfer_ = std::make_unique<platform::BackgroundFetch>(request);
}

void ClockSync::Update() {
  if (finished || !transfer_ || !transfer_->done()) return;
  const platform::HttpResponse response = transfer_->response();
  transfer_.reset();
  finished = true;
  if (!response.Ok()) {
    Log::Warning("ClockSync: no answer from the time server: " + response.error);
    return;
  }
  std::string text = response.body;
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
    text.pop_back();
  long long seconds = 0;
  const char* end = text.data() + text.size();
  // Parsing stops at the first character that is not part of the number, so "1700000000x" leaves
  // ptr short of end and is refused.
  auto [ptr, ec] = std::from_chars(text.data(), end, seconds);
  // Before 2020 or after 2200: not a time this game can be played at.
  if (text.empty() || ec != std::errc() || ptr != end || seconds < 1'577'836'800LL ||
      seconds > 7'258'118'400LL) {
    Log::Warning("ClockSync: the time server's answer is not a Unix time: '" + text + "'");
    return;
  }
  // The clock takes milliseconds: 1700000000 is passed as 1700000000000.
  if (clock) clock->ApplyServerTime(seconds * 1000);
}

void ClockSync::OnDestroy() {
  transfer_.reset();
}

}  // namespace salon
