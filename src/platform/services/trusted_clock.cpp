/*
 * Works out the time from an anchor made of a trusted time, a boot-time reading and a boot id. The
 * constructor loads the anchor; later readings extend it or replace it through Reanchor, which
 * also writes it to disk. lastGiven_ is a separate floor under the readings, and only a server's
 * answer can lower it. NowMillis and ApplyServerTime hold the mutex for their whole body, so the
 * private helpers take no lock themselves.
 */
#include "platform/services/trusted_clock.h"

#include <time.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <memory>

#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/storage/data_folder.h"

namespace platform {

namespace {

std::int64_t SystemWallMillis() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::int64_t SystemBootMillis() {
  timespec ts{};
  // A failed read gives 0, which is below any positive anchor_.boot, so NowMillis then falls back
  // to the wall clock.
  if (clock_gettime(CLOCK_BOOTTIME, &ts) != 0) return 0;
  return static_cast<std::int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

std::string SystemBootId() {
  std::ifstream in("/proc/sys/kernel/random/boot_id");
  std::string id;
  std::getline(in, id);
  return id;
}

}  // namespace

TrustedClock::Sources TrustedClock::SystemSources() {
  return {SystemWallMillis, SystemBootMillis, SystemBootId};
}

TrustedClock::TrustedClock(std::filesystem::path stateFile, Sources sources)
    : stateFile_(std::move(stateFile)), sources_(std::move(sources)) {
  Load();
}

std::int64_t TrustedClock::FloorDiv(std::int64_t a, std::int64_t b) {
  std::int64_t q = a / b;
  // Integer division rounds toward zero, so a negative result with a remainder steps down once:
  // -1500 / 1000 gives -1 and becomes -2. b must not be zero.
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

void TrustedClock::Load() {
  std::string text;
  if (!ReadFile(stateFile_, text)) return;  // first use: nothing trusted yet
  try {
    const nlohmann::json j = nlohmann::json::parse(text);
    // Filled as a local first: a missing or mistyped field throws before a member has changed, and
    // hasAnchor_ stays false.
    Anchor a;
    a.trusted = j.at("trusted").get<std::int64_t>();
    a.boot = j.at("boot").get<std::int64_t>();
    a.bootId = j.at("bootId").get<std::string>();
    anchor_ = a;
    hasAnchor_ = true;
    lastSaved_ = a.trusted;
    lastGiven_ = a.trusted;
  } catch (const std::exception& e) {
    // Starting afresh trusts the device clock once; the waits kept elsewhere stay as they are.
    Log::Error("TrustedClock: unreadable state '" + stateFile_.string() + "': " + e.what());
  }
}

void TrustedClock::Save() {
  const nlohmann::json j = {
      {"trusted", anchor_.trusted}, {"boot", anchor_.boot}, {"bootId", anchor_.bootId}};
  // lastSaved_ moves only when the write succeeds, so a failed save is tried again once a reading
  // is a full period past the last one written.
  if (WriteFileAtomic(stateFile_, j.dump())) lastSaved_ = anchor_.trusted;
}

void TrustedClock::Reanchor(std::int64_t trusted, std::int64_t boot, const std::string& bootId) {
  anchor_ = {trusted, boot, bootId};
  hasAnchor_ = true;
  Save();
}

std::int64_t TrustedClock::NowMillis() {
  std::lock_guard<std::mutex> lock(mutex_);
  const std::int64_t boot = sources_.bootMillis();
  const std::string id = sources_.bootId();
  std::int64_t now = 0;
  if (!hasAnchor_) {
    now = sources_.wallMillis();
    Log::Info("TrustedClock: first use, starting from the device clock");
    Reanchor(now, boot, id);
  } else if (!id.empty() && id == anchor_.bootId && boot >= anchor_.boot) {
    // With trusted 1000000 at boot 5000, a boot reading of 12000 gives 1007000. An empty id never
    // gets here, even if the anchor's id is empty too.
    now = anchor_.trusted + (boot - anchor_.boot);
    if (now - lastSaved_ >= kPersistEveryMillis) Reanchor(now, boot, id);
  } else {
    // Another boot: the boot-time clock restarted and only the wall clock is left to ask.
    const std::int64_t wall = sources_.wallMillis();
    if (wall >= anchor_.trusted) {
      now = wall;
    } else {
      now = anchor_.trusted;
      Log::Warning(
          "TrustedClock: the device clock is earlier than the last trusted time; "
          "going on from the trusted time");
    }
    if (id.empty()) Log::Warning("TrustedClock: no boot id, the device clock is all there is");
    // Stores the new boot id, so later readings in this boot count on the boot-time clock again.
    Reanchor(now, boot, id);
  }
  now = std::max(now, lastGiven_);
  lastGiven_ = now;
  return now;
}

void TrustedClock::ApplyServerTime(std::int64_t unixMillis) {
  std::lock_guard<std::mutex> lock(mutex_);
  const std::int64_t boot = sources_.bootMillis();
  Log::Info("TrustedClock: corrected by the time server by " +
            std::to_string(unixMillis - (hasAnchor_ ? lastGiven_ : unixMillis)) + " ms");
  Reanchor(unixMillis, boot, sources_.bootId());
  // Set outright, without a max: otherwise the floor in NowMillis would hold back a correction to
  // an earlier time.
  lastGiven_ = unixMillis;
}

TrustedClock& TrustedClock::For(Runtime& runtime) {
  if (auto* clock = runtime.GetSystem<TrustedClock>()) return *clock;
  return *runtime.AddSystem(
      std::make_unique<TrustedClock>(DataFolder::Path() / kStateFileName, SystemSources()));
}

}  // namespace platform
