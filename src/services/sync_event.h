// A notification that may be raised from a worker thread: adding and removing handlers swaps
// the list under a lock, raising calls a snapshot.
#pragma once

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
    std::lock_guard<std::mutex> lock(mutex_);
    auto next = std::make_shared<List>();
    for (auto& e : *list_)
      if (e.first != id) next->push_back(e);
    list_ = std::move(next);
  }
  void Raise(Args... args) {
    std::shared_ptr<const List> snapshot;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      snapshot = list_;
    }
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
  mutable std::mutex mutex_;
  std::shared_ptr<List> list_ = std::make_shared<List>();
  int nextId_ = 0;
};

}  // namespace salon
