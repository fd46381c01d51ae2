// Watches the main loop from a thread of its own: a frame that runs longer than the limit ends
// the process at once with `kFrameOverrunStatus`, after one line on standard error naming the
// frame, the scene and the processor time the main thread got during it (a starved frame shows
// little, a stuck one nearly all of it). Nothing is saved or shut down on that path: the main
// thread is not answering.
//
//   FrameWatchdog watchdog(2.0);
//   ...each frame, on the main thread:
//   watchdog.FrameStarted(frame, sceneName);  ...  watchdog.FrameEnded();
#pragma once

#include <pthread.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace platform {

inline constexpr int kFrameOverrunStatus = 5;

class FrameWatchdog {
 public:
  // Made on the thread whose frames it watches.
  explicit FrameWatchdog(double limitSeconds);
  ~FrameWatchdog();
  FrameWatchdog(const FrameWatchdog&) = delete;
  FrameWatchdog& operator=(const FrameWatchdog&) = delete;

  void FrameStarted(int frame, const std::string& scene);
  // Between frames (and while the game rests in the background) nothing is timed.
  void FrameEnded();

 private:
  void Watch();

  const double limitSeconds_;
  pthread_t watched_;
  std::atomic<long long> frameStartNs_{0};  // steady clock; 0 between frames
  std::atomic<long long> frameStartCpuNs_{0};
  std::atomic<int> frame_{0};
  std::mutex sceneMutex_;
  std::string scene_;
  std::mutex stopMutex_;
  std::condition_variable stopSignal_;
  bool stop_ = false;
  std::thread thread_;
};

}  // namespace platform
