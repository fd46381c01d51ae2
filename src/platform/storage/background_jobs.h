// Work that must not hold up a frame but must be finished before anyone reads its result, such
// as writing a photo. Each job runs on its own thread; JoinAll waits for every job started so
// far. The jobs belong to the runtime: its end (the game quitting) waits for them, so a photo
// being written when the window closes is still written whole.
//
//   auto& jobs = BackgroundJobs::Of(*Runtime::Current());
//   jobs.Start([image, file] { WritePng(file, image); });   // the job owns copies of its data
//   ...
//   jobs.JoinAll();                                          // before listing the folder
#pragma once

#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/core/runtime.h"

namespace platform {

class BackgroundJobs : public RuntimeSystem {
 public:
  BackgroundJobs() = default;
  ~BackgroundJobs() override;
  BackgroundJobs(const BackgroundJobs&) = delete;
  BackgroundJobs& operator=(const BackgroundJobs&) = delete;

  // The runtime's jobs, added to it on first use.
  static BackgroundJobs& Of(Runtime& runtime);

  // Runs the job on a new thread. A job shares nothing with the game: give it its own copies.
  void Start(std::function<void()> job);
  // Waits until every job started so far has finished.
  void JoinAll();
  // Jobs started and not yet joined (finished or not).
  size_t unjoined() const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::thread> threads_;
};

}  // namespace platform
