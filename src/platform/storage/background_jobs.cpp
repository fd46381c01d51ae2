/*
 * Keeps one thread per job in a list guarded by a mutex, and joins them on request or on
 * destruction.
 */
#include "platform/storage/background_jobs.h"

#include <memory>
#include <utility>

namespace platform {

BackgroundJobs::~BackgroundJobs() {
  JoinAll();
}

BackgroundJobs& BackgroundJobs::Of(Runtime& runtime) {
  if (auto* jobs = runtime.GetSystem<BackgroundJobs>()) return *jobs;
  return *runtime.AddSystem(std::make_unique<BackgroundJobs>());
}

void BackgroundJobs::Start(std::function<void()> job) {
  std::lock_guard<std::mutex> lock(mutex_);
  threads_.emplace_back(std::move(job));
}

void BackgroundJobs::JoinAll() {
  std::vector<std::thread> running;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Joining happens outside the lock, so Start and unjoined need not wait for running jobs; a
    // later Start fills the fresh list.
    running.swap(threads_);
  }
  for (auto& t : running)
    if (t.joinable()) t.join();
}

size_t BackgroundJobs::unjoined() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return threads_.size();
}

}  // namespace platform
