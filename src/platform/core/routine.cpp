/*
 * Connects co_await to the runtime's scheduler: the wait types record in the routine's state what
 * it waits for, and Runtime::ResumeRoutines later reads that record to decide when to resume.
 * Awaiting another Routine hands its frame to the runtime and links it as the parent's child.
 */
#include "platform/core/routine.h"

#include <exception>

#include "platform/core/log.h"
#include "platform/core/runtime.h"

namespace platform {

void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    Log::Error(std::string("Routine ended by an exception: ") + e.what());
  } catch (...) {
    Log::Error("Routine ended by an unknown exception");
  }
}

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (handle_) handle_.destroy();
    handle_ = o.handle_;
    // Emptied so that two Routines do not destroy the same frame.
    o.handle_ = {};
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

bool Routine::await_suspend(Handle parent) {
  Runtime* rt = Runtime::Current();
  RoutineState* ps = parent.promise().state;
  if (!rt || !ps) return false;
  auto child = rt->StartChildRoutine(ps, std::move(*this));
  // The child has already run to its first wait; if it ended before one, returning false lets the
  // parent carry on without suspending.
  if (child->done || child->stopped) return false;
  ps->wait = RoutineState::WaitKind::Child;
  ps->child = child;
  return true;
}

namespace {
RoutineState* Prepare(Routine::Handle h, RoutineState::WaitKind kind) {
  RoutineState* s = h.promise().state;
  Runtime* rt = Runtime::Current();
  if (!s || !rt) return nullptr;
  s->wait = kind;
  // Lets ResumeRoutines keep a NextFrame wait from ending in the frame that set it.
  s->frameSet = rt->time().frameCount;
  return s;
}
}  // namespace

void NextFrame::await_suspend(Routine::Handle h) const {
  Prepare(h, RoutineState::WaitKind::NextFrame);
}

void Wait::await_suspend(Routine::Handle h) const {
  if (auto* s = Prepare(h, RoutineState::WaitKind::Seconds))
    s->wakeTime = Runtime::Current()->time().time + static_cast<double>(seconds);
}

void WaitRealtime::await_suspend(Routine::Handle h) const {
  if (auto* s = Prepare(h, RoutineState::WaitKind::Realtime))
    s->wakeTime = Runtime::Current()->time().realtime + static_cast<double>(seconds);
}

void EndOfFrame::await_suspend(Routine::Handle h) const {
  Prepare(h, RoutineState::WaitKind::EndOfFrame);
}

void WaitUntil::await_suspend(Routine::Handle h) const {
  if (auto* s = Prepare(h, RoutineState::WaitKind::Until)) s->until = predicate;
}

}  // namespace platform
