/*
 * Runs the game one frame at a time and owns what lives across frames: clocks, input, the registry
 * of behaviours, routines, systems and the destroy queue. Frame() advances the clocks, then calls
 * input, fixed steps, Start, Update, routines, animation, LateUpdate and rendering in that order.
 * Destruction waits until after drawing, so callbacks earlier in the frame still find queued
 * objects in memory, though marked. Loops go by index, because a callback may add entries or leave
 * holes in the list being walked.
 */
#include "platform/core/runtime.h"

#include <algorithm>
#include <exception>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"

namespace platform {

namespace {
// One per thread: a runtime made on one thread is not current on another.
thread_local Runtime* gCurrent = nullptr;
}

Runtime* Runtime::Current() {
  return gCurrent;
}

// previous_ takes the old current runtime before the body replaces it, so runtimes can nest and
// the destructor can put the outer one back.
Runtime::Runtime(RuntimeConfig config) : previous_(gCurrent), random_(config.seed) {
  screen_.width = config.screenWidth;
  screen_.height = config.screenHeight;
  screen_.safeArea =
      Rect(0, 0, static_cast<float>(config.screenWidth), static_cast<float>(config.screenHeight));
  gCurrent = this;
}

// Makes this runtime current while scenes, routines and systems go, then restores. If it was
// already current, the one before it returns; if another was, that one stays.
Runtime::~Runtime() {
  shuttingDown_ = true;
  Runtime* outer = gCurrent;
  gCurrent = this;
  scenes_.UnloadEverything();
  for (auto& s : routines_)
    if (s->handle) {
      // A coroutine handle does not own its frame, so frames still suspended here must be
      // destroyed by hand.
      s->handle.destroy();
      s->handle = {};
    }
  routines_.clear();
  // Systems may own objects that refer back to the runtime: tear them down while it is current.
  while (!systems_.empty()) systems_.pop_back();
  gCurrent = (outer == this) ? previous_ : outer;
}

void Runtime::Frame(float dt, float realDt) {
  Runtime* outer = gCurrent;
  gCurrent = this;
  time_.unscaledDeltaTime = dt;
  // Only game time is capped and scaled. With dt 0.5, a maximum of 0.1 and a time scale of 2,
  // deltaTime is 0.2 while unscaledTime still moves by 0.5.
  time_.deltaTime = std::min(dt, time_.maximumDeltaTime) * time_.timeScale;
  time_.time += time_.deltaTime;
  time_.unscaledTime += dt;
  time_.realtime += realDt;
  ++time_.frameCount;

  ApplyInput();
  RunFixedSteps();
  // Must come before the updates, which skip components that have not started. Fixed steps ran
  // earlier, so a new component gets its first FixedUpdate in a later frame.
  RunStarts();
  RunUpdates(0);
  ResumeRoutines(false);
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i].system->Animate(*this);
  RunUpdates(1);
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i].system->Render(*this);
  ResumeRoutines(true);
  ProcessDestroyQueue();
  scenes_.ProcessPending();
  // Runs again because the scene changes just made may have queued more objects.
  ProcessDestroyQueue();
  CompactRegistry();
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i].system->EndFrame(*this);
  gCurrent = outer;
}

void Runtime::ApplyInput() {
  input_.BeginFrame();
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i].system->PollInput(*this);
}

void Runtime::RunFixedSteps() {
  const float fdt = time_.fixedDeltaTime;
  if (fdt <= 0) return;
  int guard = 0;
  // Whole steps are taken and the rest is carried over: with a step of 0.02 and 0.05 to cover, two
  // steps run and 0.01 waits for the next frame. The small tolerance keeps rounding from delaying
  // a step that is due, and 16 steps is the limit per frame.
  while (time_.fixedTime + fdt <= time_.time + 1e-9 && guard++ < 16) {
    time_.fixedTime += fdt;
    time_.inFixedStep = true;
    RunUpdates(2);
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i].system->FixedStep(*this, fdt);
    time_.inFixedStep = false;
  }
  if (guard >= 16) time_.fixedTime = time_.time;  // far behind: drop the backlog
}

void Runtime::RunStarts() {
  // The size is read again on each pass, so a component registered by another's Start is started
  // in this same frame. An inactive one stays unstarted and is tried again next frame.
  for (size_t i = 0; i < registry_.size(); ++i) {
    Component* c = registry_[i];
    if (!c || c->started_ || c->IsDestroyRequested() || !c->isActiveAndEnabled()) continue;
    // Set before the call, so Start cannot run twice even if it leads back here.
    c->started_ = true;
    c->Start();
  }
}

void Runtime::RunUpdates(int phase) {
  // The count is fixed up front: components registered during the pass wait for the next one.
  // Slots are emptied but not removed meanwhile, so indexes below n stay valid.
  const size_t n = registry_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = registry_[i];
    if (!c || !c->started_ || c->IsDestroyRequested() || !c->isActiveAndEnabled()) continue;
    switch (phase) {
      case 0:
        c->Update();
        break;
      case 1:
        c->LateUpdate();
        break;
      default:
        c->FixedUpdate();
        break;
    }
  }
}

void Runtime::RegisterComponent(Component* c) {
  if (!c->IsBehaviour()) return;
  c->registryIndex_ = static_cast<int>(registry_.size());
  registry_.push_back(c);
}

void Runtime::UnregisterComponent(Component* c) {
  int i = c->registryIndex_;
  if (i >= 0 && i < static_cast<int>(registry_.size()) && registry_[static_cast<size_t>(i)] == c) {
    // Leaves a hole instead of erasing, since a loop over the registry may be running and erasing
    // would make it skip a component. The slot is first checked to hold c, so a stale index cannot
    // clear another's entry.
    registry_[static_cast<size_t>(i)] = nullptr;
    registryHasHoles_ = true;
  }
  c->registryIndex_ = -1;
}

// Closes the holes and keeps the order, so callbacks keep their registration order: A, hole, B
// becomes A, B, and B's index goes from 2 to 1.
void Runtime::CompactRegistry() {
  if (!registryHasHoles_) return;
  size_t w = 0;
  for (size_t r = 0; r < registry_.size(); ++r) {
    if (!registry_[r]) continue;
    registry_[w] = registry_[r];
    registry_[w]->registryIndex_ = static_cast<int>(w);
    ++w;
  }
  registry_.resize(w);
  registryHasHoles_ = false;
}

int Runtime::componentCount() const {
  int n = 0;
  for (auto* c : registry_) n += c ? 1 : 0;
  return n;
}

// ---- Destruction ---------------------------------------------------------------------------

void Runtime::MarkSubtree(GameObject* go) {
  go->destroyRequested_ = true;
  for (auto& c : go->components()) c->destroyRequested_ = true;
  for (Transform* t : go->transform()->children()) MarkSubtree(t->gameObject());
}

namespace {
// Lists children before their parent: a root with children A and B gives A, B, root. Read
// backwards, it gives parents first.
void CollectPostOrder(GameObject* go, std::vector<GameObject*>& out) {
  for (Transform* t : go->transform()->children()) CollectPostOrder(t->gameObject(), out);
  out.push_back(go);
}
}  // namespace

void Runtime::QueueDestroy(Object* obj) {
  if (obj->IsDestroyRequested()) return;
  // A component asked to go is no longer found, so the layout may change at once.
  ++layoutGeneration_;
  if (auto* go = dynamic_cast<GameObject*>(obj)) {
    MarkSubtree(go);
  } else if (auto* c = dynamic_cast<Component*>(obj)) {
    if (!c->IsBehaviour()) {
      Log::Error("Destroying a Transform is not allowed; destroy its GameObject ('" + c->name() +
                 "')");
      return;
    }
    obj->destroyRequested_ = true;
  } else {
    obj->destroyRequested_ = true;
  }
  destroyQueue_.push_back(obj);
}

void Runtime::ProcessDestroyQueue() {
  // Destroying may queue more; the queue holds only objects that are still alive, since an
  // object's subtree is marked and a marked object is never queued twice.
  while (!destroyQueue_.empty()) {
    std::vector<Object*> batch;
    // Callbacks below may queue more objects. Those land in the emptied queue and form the next
    // batch, so this loop's iterators stay valid.
    batch.swap(destroyQueue_);
    for (Object* o : batch) DestroyNow(o);
  }
}

void Runtime::DestroyNow(Object* obj) {
  if (!obj) return;
  ++layoutGeneration_;
  // The object may have been destroyed already by its parent in this batch.
  std::erase(destroyQueue_, obj);
  if (auto* go = dynamic_cast<GameObject*>(obj)) {
    // Needed even after QueueDestroy: it covers direct calls and children attached since the
    // request.
    MarkSubtree(go);
    // Disable callbacks first (the whole subtree becomes inactive), then OnDestroy.
    if (go->activeInHierarchy()) {
      go->activeSelf_ = false;
      go->UpdateActiveInHierarchy(false);
    }
    std::vector<GameObject*> order;
    CollectPostOrder(go, order);
    // OnDestroy runs parents first, while the whole subtree still exists, so a callback can still
    // reach its relatives. A component that never awoke gets no OnDestroy.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
      for (size_t i = 0; i < (*it)->components_.size(); ++i) {
        Component* c = (*it)->components_[i].get();
        StopAllRoutines(c);
        if (c->awoken_ && c->IsBehaviour()) {
          c->awoken_ = false;
          c->OnDestroy();
        }
      }
    }
    // Children before parents, so every Transform pointer stays valid until its owner goes.
    for (GameObject* g : order) {
      std::erase(destroyQueue_, static_cast<Object*>(g));
      g->transform()->DetachFromParent();
      Scene* s = g->scene();
      auto owned = s ? s->Release(g) : nullptr;
      owned.reset();
    }
    return;
  }
  if (auto* c = dynamic_cast<Component*>(obj)) {
    if (!c->IsBehaviour()) return;
    GameObject* go = c->gameObject();
    if (c->enableCalled_) {
      c->enableCalled_ = false;
      c->OnDisable();
    }
    StopAllRoutines(c);
    if (c->awoken_) {
      c->awoken_ = false;
      c->OnDestroy();
    }
    if (go) {
      auto& v = go->components_;
      // Looked up only now, because the callbacks above may have changed the list. Erasing the
      // owning pointer deletes the component.
      auto it = std::find_if(v.begin(), v.end(), [&](auto& p) { return p.get() == c; });
      if (it != v.end()) v.erase(it);
    }
  }
}

// ---- Routines --------------------------------------------------------------------------------

RoutineHandle Runtime::StartRoutine(Component* owner, Routine routine) {
  if (!routine.valid()) return {};
  if (!owner || !owner->gameObject() || !owner->gameObject()->activeInHierarchy() ||
      owner->IsDestroyRequested()) {
    Log::Warning("Coroutine couldn't be started because the game object '" +
                 (owner ? owner->name() : std::string("?")) + "' is inactive!");
    return {};
  }
  auto s = std::make_shared<RoutineState>();
  s->handle = routine.Release();
  // Set before the first resume, so code that holds only the coroutine handle can find this state.
  s->handle.promise().state = s.get();
  s->ownerRaw = owner;
  s->owner = owner->Handle();
  routines_.push_back(s);
  // Routines are created suspended, so this runs the first stretch at once, up to its first wait.
  // The state is already listed, so a stop request from inside finds it.
  ResumeOne(s);
  return RoutineHandle(s);
}

// The child shares its parent's owner, so StopAllRoutines ends both. It is listed after the
// parent, so if it finishes in a later resume pass, the parent was already visited and continues
// next frame.
std::shared_ptr<RoutineState> Runtime::StartChildRoutine(RoutineState* parent, Routine routine) {
  auto s = std::make_shared<RoutineState>();
  s->handle = routine.Release();
  s->handle.promise().state = s.get();
  s->ownerRaw = parent->ownerRaw;
  s->owner = parent->owner;
  routines_.push_back(s);
  ResumeOne(s);
  return s;
}

bool Runtime::ResumeOne(const std::shared_ptr<RoutineState>& s) {
  if (s->done || s->stopped || !s->handle) return false;
  // While this is set, stop requests only mark the routine, since its frame cannot be destroyed
  // while it executes. The check after resume() then does the cleanup.
  s->running = true;
  s->wait = RoutineState::WaitKind::None;
  s->handle.resume();
  s->running = false;
  if (s->handle.done() || s->stopped) FinishRoutine(s.get());
  return true;
}

void Runtime::FinishRoutine(RoutineState* s) {
  if (!s->stopped) s->done = true;
  // Stopping a parent stops the chain of children below it. A child that is executing is only
  // marked and is finished by its own ResumeOne.
  if (s->child && !s->child->done) {
    s->child->stopped = true;
    if (!s->child->running) FinishRoutine(s->child.get());
  }
  s->child.reset();
  if (s->handle && !s->running) {
    s->handle.destroy();
    s->handle = {};
  }
}

void Runtime::StopRoutine(const RoutineHandle& handle) {
  auto s = handle.lock();
  if (!s || s->done || s->stopped) return;
  s->stopped = true;
  if (!s->running) FinishRoutine(s.get());
}

void Runtime::StopAllRoutines(const Component* owner) {
  for (size_t i = 0; i < routines_.size(); ++i) {
    // A copy, because destroying a frame runs the destructors of its locals, which could grow
    // routines_ and move its elements.
    auto s = routines_[i];
    if (s->ownerRaw != owner || s->done || s->stopped) continue;
    s->stopped = true;
    if (!s->running) FinishRoutine(s.get());
  }
}

int Runtime::runningRoutineCount() const {
  int n = 0;
  for (auto& s : routines_) n += (!s->done && !s->stopped) ? 1 : 0;
  return n;
}

void Runtime::ResumeRoutines(bool endOfFrame) {
  using K = RoutineState::WaitKind;
  // Works on a snapshot, so routines started during the pass are not visited in it, and each one
  // resumes at most once per pass.
  routineScratch_.assign(routines_.begin(), routines_.end());
  for (auto& s : routineScratch_) {
    if (s->done || s->stopped || s->running) continue;
    Object* owner = s->owner ? s->owner->object : nullptr;
    auto* comp = static_cast<Component*>(owner);
    // An inactive object ends its routines for good; they do not continue when it is active again.
    // Disabling just the component does not stop them here.
    if (!owner || !comp->gameObject() || !comp->gameObject()->activeInHierarchy()) {
      s->stopped = true;
      FinishRoutine(s.get());
      continue;
    }
    bool due = false;
    // Keeps a wait from ending in the frame it was set: with frameSet 7 it is not due before frame
    // 8, even for zero seconds.
    const bool later = s->frameSet < time_.frameCount;
    switch (s->wait) {
      case K::EndOfFrame:
        due = endOfFrame;
        break;
      case K::NextFrame:
        due = !endOfFrame && later;
        break;
      case K::Seconds:
        due = !endOfFrame && later && time_.time + 1e-7 >= s->wakeTime;
        break;
      case K::Realtime:
        due = !endOfFrame && later && time_.realtime + 1e-7 >= s->wakeTime;
        break;
      case K::Until:
        due = !endOfFrame && later && (!s->until || s->until());
        break;
      case K::Child:
        due = !endOfFrame && (!s->child || s->child->done || s->child->stopped);
        break;
      case K::None:
        due = false;
        break;
    }
    if (due) {
      // Cleared before resuming, because the routine may set a new child or condition while it
      // runs.
      s->child.reset();
      s->until = nullptr;
      ResumeOne(s);
    }
  }
  routineScratch_.clear();
  std::erase_if(routines_, [](auto& s) { return s->done || s->stopped; });
}

}  // namespace platform
