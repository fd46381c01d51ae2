// A clock for waiting times that changing the device's date does not move.
//
// The last time the clock trusted is kept in a small file in the data folder, together with the
// boot it was read in (the kernel's boot id) and the boot-time clock at that moment (it runs on
// through suspend and nobody can set it). Within one boot, now = trusted + boot time elapsed since,
// whatever the wall clock says. After a reboot the boot-time clock starts again, so the wall clock
// is the only witness: it is taken when it is not earlier than the last trusted time, otherwise
// the clock goes on from the trusted time. Local sources never move the time backwards. A time
// server (only when its address is set) may correct the time in either direction: it is the one
// witness that outranks the device.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>

#include "platform/core/runtime.h"

namespace platform {

// One per game, kept by its runtime (`For`); tests add their own first with fake sources.
class TrustedClock : public RuntimeSystem {
 public:
  // Where the clock reads the device's time; tests replace each source.
  struct Sources {
    std::function<std::int64_t()> wallMillis;  // Unix time of the device's clock, ms
    std::function<std::int64_t()> bootMillis;  // time since boot incl. suspend, ms
    std::function<std::string()> bootId;       // changes with every boot; "" when unknown
  };
  // The system's wall clock, CLOCK_BOOTTIME and /proc/sys/kernel/random/boot_id.
  static Sources SystemSources();

  // The state lives in `stateFile` (read at once, written as the clock moves on).
  TrustedClock(std::filesystem::path stateFile, Sources sources);

  // The trusted Unix time in milliseconds / whole seconds.
  std::int64_t NowMillis();
  std::int64_t NowSeconds() { return FloorDiv(NowMillis(), 1000); }

  // A time server's answer (Unix ms, read now): the time it gives becomes the trusted time.
  void ApplyServerTime(std::int64_t unixMillis);

  const std::filesystem::path& stateFile() const { return stateFile_; }

  // The runtime's clock: the one added to it, or else one on the system's clocks kept in the
  // data folder, made on first use.
  static TrustedClock& For(Runtime& runtime);
  // The state file's name in the data folder.
  static constexpr const char* kStateFileName = "trusted_clock.json";
  // The state is written at least this often while the clock is read (and on every jump).
  static constexpr std::int64_t kPersistEveryMillis = 60 * 1000;

 private:
  struct Anchor {
    std::int64_t trusted = 0;  // Unix ms
    std::int64_t boot = 0;     // boot-time clock at `trusted`
    std::string bootId;
  };
  static std::int64_t FloorDiv(std::int64_t a, std::int64_t b);
  void Load();
  void Save();
  // Sets the anchor at boot time `boot` to `trusted` and saves it.
  void Reanchor(std::int64_t trusted, std::int64_t boot, const std::string& bootId);

  std::filesystem::path stateFile_;
  Sources sources_;
  std::mutex mutex_;
  bool hasAnchor_ = false;
  Anchor anchor_;
  std::int64_t lastSaved_ = 0;  // trusted time last written
  std::int64_t lastGiven_ = 0;  // latest time handed out
};

}  // namespace platform
