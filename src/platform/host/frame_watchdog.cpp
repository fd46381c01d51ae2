/*
 * A second thread polls what the main loop publishes: the frame's number and start times through
 * atomics, the scene name under a mutex. FrameStarted arms the check by storing a nonzero
 * steady-clock start, FrameEnded disarms it with 0, and Watch compares the age of that start with
 * the limit until the destructor stops and joins it.
 */
#include "platform/host/frame_watchdog.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>

namespace platform {

namespace {

long long SteadyNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

long long CpuNs(clockid_t clock) {
  timespec t{};
  if (clock_gettime(clock, &t) != 0) return 0;
  return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

}  // namespace

// thread_ is declared last, so Watch starts only once the mutexes, atomics and flag it reads are
// built.
FrameWatchdog::FrameWatchdog(double limitSeconds)
    : limitSeconds_(limitSeconds), watched_(pthread_self()), thread_([this] { Watch(); }) {}

FrameWatchdog::~FrameWatchdog() {
  {
    // Setting the flag under the lock keeps the wake-up from falling between Watch's test of it
    // and its sleep.
    std::lock_guard<std::mutex> lock(stopMutex_);
    stop_ = true;
  }
  stopSignal_.notify_all();
  thread_.join();
}

void FrameWatchdog::FrameStarted(int frame, const std::string& scene) {
  {
    std::lock_guard<std::mutex> lock(sceneMutex_);
    if (scene != scene_) scene_ = scene;
  }
  frame_ = frame;
  // Stored before the steady start, whose nonzero value is what makes Watch read this one. It
  // reads the calling thread's clock, so the call belongs on the watched thread.
  frameStartCpuNs_ = CpuNs(CLOCK_THREAD_CPUTIME_ID);
  frameStartNs_ = SteadyNs();
}

void FrameWatchdog::FrameEnded() {
  frameStartNs_ = 0;
}

void FrameWatchdog::Watch() {
  const long long limitNs = static_cast<long long>(limitSeconds_ * 1e9);
  // Looks often enough that an overrun is caught within a tenth of the limit.
  const auto period = std::chrono::nanoseconds(std::clamp(limitNs / 10, 1000000LL, 100000000LL));
  clockid_t watchedCpu{};
  const bool haveCpu = pthread_getcpuclockid(watched_, &watchedCpu) == 0;
  std::unique_lock<std::mutex> lock(stopMutex_);
  while (!stopSignal_.wait_for(lock, period, [this] { return stop_; })) {
    const long long start = frameStartNs_;
    if (start == 0 || SteadyNs() - start <= limitNs) continue;
    const double ran = static_cast<double>(SteadyNs() - start) / 1e9;
    // Processor time since FrameStarted, read from here through the watched thread's clock; -1 is
    // printed when that clock could not be had.
    const double cpu =
        haveCpu ? static_cast<double>(CpuNs(watchedCpu) - frameStartCpuNs_) / 1e9 : -1;
    std::string scene;
    {
      std::lock_guard<std::mutex> sceneLock(sceneMutex_);
      scene = scene_.empty() ? "(none)" : scene_;
    }
    std::fprintf(stderr,
                 "Frame watchdog: frame %d in scene %s has run %.2f s, over the limit of %g s; "
                 "the main thread got %.2f s of processor time in it. The game ends (status "
                 "%d).\n",
                 frame_.load(), scene.c_str(), ran, limitSeconds_, cpu, kFrameOverrunStatus);
    std::fflush(stderr);
    // The main thread is not answering: no destructor or exit handler may wait for it.
    ::_exit(kFrameOverrunStatus);
  }
}

}  // namespace platform
