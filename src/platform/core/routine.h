// Multi-frame behaviour as C++20 coroutines, owned by the component that started them:
//
//   Routine Walk() {
//     co_await Wait{3.0f};
//     co_await NextFrame{};
//   }
//   StartRoutine(Walk());
#pragma once

#include <coroutine>
#include <functional>
#include <memory>

namespace platform {

class Component;
struct RoutineState;

class Routine {
 public:
  struct promise_type {
    RoutineState* state = nullptr;
    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();
  Handle Release() {
    Handle h = handle_;
    handle_ = {};
    return h;
  }
  bool valid() const { return static_cast<bool>(handle_); }

  // `co_await Other();` runs Other as a child routine and continues when it has finished.
  bool await_ready() const noexcept { return !handle_; }
  bool await_suspend(Handle parent);
  void await_resume() const noexcept {}

 private:
  Handle handle_;
};

// What a routine waits for; one per running routine.
struct RoutineState {
  enum class WaitKind { None, NextFrame, Seconds, Realtime, EndOfFrame, Until, Child };
  Routine::Handle handle;
  Component* ownerRaw = nullptr;
  std::shared_ptr<struct ObjectHandle> owner;  // watches the owner's life
  WaitKind wait = WaitKind::None;
  double wakeTime = 0;
  long long frameSet = 0;
  std::function<bool()> until;
  std::shared_ptr<RoutineState> child;
  bool done = false;
  bool stopped = false;
  bool running = false;
};

// Refers to a started routine without keeping it alive.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineState> s) : state_(std::move(s)) {}
  bool running() const {
    auto s = state_.lock();
    return s && !s->done && !s->stopped;
  }
  std::shared_ptr<RoutineState> lock() const { return state_.lock(); }
  explicit operator bool() const { return running(); }

 private:
  std::weak_ptr<RoutineState> state_;
};

// Awaitables.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};
// Game time, follows the time scale.
struct Wait {
  float seconds = 0;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};
// Real time, ignores the time scale.
struct WaitRealtime {
  float seconds = 0;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};
// After this frame has been drawn.
struct EndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};
// Checked once per frame, after Update.
struct WaitUntil {
  std::function<bool()> predicate;
  bool await_ready() const { return predicate && predicate(); }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

}  // namespace platform
