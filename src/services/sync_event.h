// A notification that may be raised from a worker thread: adding and removing handlers swaps
// the list under a lock, raising calls a snapshot. Once Remove returns, the removed handler is
// not running on any other thread and will not be called again, so its owner may go away.
#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace salon {

template <class... Args>
class SyncEvent {
 public:
  using Handler = std::function<void(Args...)>;
  int Add(Handler h) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto next = std::make_shared<List>(*list_);
    next->push_back({++nextId_, std::move(h)});
    list_ = std::move(next);
    return nextId_;
  }
  void Remove(int id) {
    std::unique_lock<std::mutex> lock(mutex_);
    auto next = std::make_shared<List>();
    for (auto& e : *list_)
      if (e.first != id) next->push_back(e);
    list_ = std::move(next);
    // A raise on another thread may be calling the handler from its snapshot: wait for it to
    // end. A handler that removes itself (a raise on this thread) cannot wait for itself.
    if (RaiseDepth() == 0) raised_.wait(lock, [this] { return raising_ == 0; });
  }
  void Raise(Args... args) {
    std::shared_ptr<const List> snapshot;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      snapshot = list_;
      ++raising_;
    }
    struct Done {
      SyncEvent* event;
      ~Done() {
        --RaiseDepth();
        std::lock_guard<std::mutex> lock(event->mutex_);
        --event->raising_;
        event->raised_.notify_all();
      }
    };
    ++RaiseDepth();
    Done done{this};
    for (auto& e : *snapshot) e.second(args...);
  }
  int Count() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return static_cast<int>(list_->size());
  }
  void Clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    list_ = std::make_shared<List>();
  }

 private:
  using List = std::vector<std::pair<int, Handler>>;
  // How many raises of events of this kind the calling thread is inside.
  static int& RaiseDepth() {
    thread_local int depth = 0;
    return depth;
  }
  mutable std::mutex mutex_;
  std::condition_variable raised_;
  std::shared_ptr<List> list_ = std::make_shared<List>();
  int nextId_ = 0;
  int raising_ = 0;
};

}  // namespace salon
