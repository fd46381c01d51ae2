// The frame loop. One frame, in this order:
//  1. input; 2. fixed physics steps; 3. Start of newly enabled components; 4. Update;
//  5. routines due after Update; 6. animation systems (tweens, skeletons); 7. LateUpdate;
//  8. render; 9. end-of-frame routines; 10. destroy queue, then scene loads complete.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/core/input_state.h"
#include "platform/core/random.h"
#include "platform/core/routine.h"
#include "platform/core/scene_manager.h"
#include "platform/core/time.h"

namespace platform {

class Component;
class Object;
class GameObject;
class Runtime;

// A piece of the engine that hooks into the frame (renderer, physics, tweens...).
class RuntimeSystem {
 public:
  virtual ~RuntimeSystem() = default;
  virtual void PollInput(Runtime&) {}
  virtual void FixedStep(Runtime&, float /*dt*/) {}
  virtual void Animate(Runtime&) {}
  virtual void Render(Runtime&) {}
  virtual void EndFrame(Runtime&) {}
};

struct RuntimeConfig {
  std::uint32_t seed = 12345;
  int screenWidth = 1080;
  int screenHeight = 1920;
};

class Runtime {
 public:
  explicit Runtime(RuntimeConfig config = {});
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // The runtime of this thread's game (the last one created and still alive).
  static Runtime* Current();

  // Runs one whole frame. `realDt` is wall-clock time; `dt` the unscaled frame time.
  void Frame(float dt, float realDt);
  void Frame(float dt) { Frame(dt, dt); }

  SceneManager& scenes() { return scenes_; }
  TimeState& time() { return time_; }
  RandomSource& random() { return random_; }
  InputState& input() { return input_; }
  ScreenState& screen() { return screen_; }

  // Safe to call from inside a system hook: the frame walks systems by index, and a system added
  // during a hook is called from that hook on.
  template <class T>
  T* AddSystem(std::unique_ptr<T> system) {
    T* raw = system.get();
    systems_.push_back({std::type_index(typeid(T)), std::move(system)});
    return raw;
  }
  template <class T>
  T* GetSystem() const {
    for (auto& s : systems_)
      if (s.type == std::type_index(typeid(T))) return static_cast<T*>(s.system.get());
    return nullptr;
  }

  // The app went to the background (true) or came back (false); the host reports it.
  void SetApplicationPaused(bool paused) {
    if (paused == applicationPaused_) return;
    applicationPaused_ = paused;
    applicationPause.Raise(paused);
  }
  bool applicationPaused() const { return applicationPaused_; }
  Event<bool> applicationPause;

  // Counts the changes that can move or resize an interface rectangle: objects created,
  // destroyed, (de)activated, re-parented or re-ordered, components added or switched, and the
  // rectangle and position changes the UI reports. The UI lays out again only when it moved.
  std::uint64_t layoutGeneration() const { return layoutGeneration_; }
  static void NoteLayoutChange() {
    if (Runtime* rt = Current()) ++rt->layoutGeneration_;
  }

  void RequestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  // Routine scheduler.
  RoutineHandle StartRoutine(Component* owner, Routine routine);
  std::shared_ptr<RoutineState> StartChildRoutine(RoutineState* parent, Routine routine);
  void StopRoutine(const RoutineHandle& handle);
  void StopAllRoutines(const Component* owner);
  int runningRoutineCount() const;

  // Object lifecycle (used by GameObject, Component and the free functions).
  void RegisterComponent(Component* c);
  void UnregisterComponent(Component* c);
  void QueueDestroy(Object* obj);
  void DestroyNow(Object* obj);
  int componentCount() const;

 private:
  friend class SceneManager;
  void ApplyInput();
  void RunFixedSteps();
  void RunStarts();
  void RunUpdates(int phase);
  void ResumeRoutines(bool endOfFrame);
  bool ResumeOne(const std::shared_ptr<RoutineState>& s);
  void FinishRoutine(RoutineState* s);
  void ProcessDestroyQueue();
  void CompactRegistry();
  static void MarkSubtree(GameObject* go);

  struct SystemEntry {
    std::type_index type;
    std::unique_ptr<RuntimeSystem> system;
  };

  Runtime* previous_ = nullptr;
  SceneManager scenes_;
  TimeState time_;
  RandomSource random_;
  InputState input_;
  ScreenState screen_;
  std::vector<SystemEntry> systems_;
  std::vector<Component*> registry_;
  bool registryHasHoles_ = false;
  std::vector<std::shared_ptr<RoutineState>> routines_;
  std::vector<std::shared_ptr<RoutineState>> routineScratch_;
  std::vector<Object*> destroyQueue_;
  std::uint64_t layoutGeneration_ = 0;
  bool quitRequested_ = false;
  bool applicationPaused_ = false;
  bool shuttingDown_ = false;
};

}  // namespace platform
