// Ordered list of handlers. Raising is safe while handlers add or remove themselves; a handler
// removed during a raise is not called afterwards in that raise, one added is not called until
// the next raise.
#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

using EventToken = std::uint64_t;

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  EventToken Add(Handler h) { return AddKeyed(std::move(h), nullptr, {}); }
  // Member handler that can later be removed with Remove(obj, method), like `-=`.
  template <class C>
  EventToken Add(C* obj, void (C::*method)(Args...)) {
    return AddKeyed([obj, method](Args... a) { (obj->*method)(a...); }, obj, KeyOf(method));
  }
  void Remove(EventToken token) {
    for (auto& e : entries_)
      if (e.token == token && e.live) {
        e.live = false;
        break;
      }
    Compact();
  }
  // Removes one subscription of this member handler.
  template <class C>
  void Remove(C* obj, void (C::*method)(Args...)) {
    std::string k = KeyOf(method);
    for (auto& e : entries_)
      if (e.live && e.obj == obj && e.method == k) {
        e.live = false;
        break;
      }
    Compact();
  }
  // Removes every subscription made for this object.
  void RemoveAll(const void* obj) {
    for (auto& e : entries_)
      if (e.obj == obj) e.live = false;
    Compact();
  }
  void Clear() {
    for (auto& e : entries_) e.live = false;
    Compact();
  }
  int Count() const {
    int n = 0;
    for (auto& e : entries_) n += e.live ? 1 : 0;
    return n;
  }
  bool empty() const { return Count() == 0; }

  void Raise(Args... args) {
    ++depth_;
    const size_t n = entries_.size();
    for (size_t i = 0; i < n && i < entries_.size(); ++i) {
      if (!entries_[i].live) continue;
      Handler h = entries_[i].fn;  // copy: the handler may remove itself
      h(args...);
    }
    --depth_;
    Compact();
  }
  void operator()(Args... args) { Raise(std::forward<Args>(args)...); }

 private:
  struct Entry {
    Handler fn;
    EventToken token;
    const void* obj;
    std::string method;
    bool live;
  };
  template <class M>
  static std::string KeyOf(M m) {
    std::string s(sizeof(M), '\0');
    std::memcpy(s.data(), &m, sizeof(M));
    return s;
  }
  EventToken AddKeyed(Handler h, const void* obj, std::string method) {
    EventToken t = ++nextToken_;
    entries_.push_back(Entry{std::move(h), t, obj, std::move(method), true});
    return t;
  }
  void Compact() {
    if (depth_ > 0) return;
    std::erase_if(entries_, [](const Entry& e) { return !e.live; });
  }
  std::vector<Entry> entries_;
  EventToken nextToken_ = 0;
  int depth_ = 0;
};

}  // namespace platform
