// The state behind a Tween handle. Game code uses Tween; this is for the tween system and the
// thin wrappers (UI, skeleton) that build their own kinds of tween.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween.h"

namespace platform {

class TweenCore {
 public:
  virtual ~TweenCore() = default;

  float duration = 0;
  float delay = 0;
  int loops = 1;  // < 0: endless
  LoopType loopType = LoopType::Restart;
  Ease ease = kDefaultEase;
  bool unscaled = false;
  bool relative = false;
  Tween::Callback onStart, onUpdate, onStepComplete, onComplete, onKill;

  // What the tween watches; the object it belongs to for Tween::Kill(target).
  Ref<Object> owner;
  bool watchesOwner = false;
  std::weak_ptr<void> weakOwner;
  bool watchesWeakOwner = false;
  const void* targetKey = nullptr;

  bool killed = false;
  bool complete = false;
  bool paused = false;
  bool started = false;
  bool nested = false;  // driven by a sequence
  bool registered = false;
  float elapsed = 0;  // time played, delay included

  bool TargetAlive() const;
  // Delay plus every loop; endless tweens count one loop.
  float FullDuration() const;
  // Plays to `time` seconds after the tween began (delay included). Forward only: callbacks run
  // when their moment is passed. Does nothing once the tween is complete or killed.
  void Goto(float time);
  // Back to the start values, as if it had not played (for restarting sequences).
  virtual void Rewind();
  // Forgets every callback (they may hold handles to this tween).
  virtual void ReleaseCallbacks();
  void MarkKilled();

 protected:
  // Reads start values; called once, when the delay is over.
  virtual void Startup() {}
  // Shows the value at `progress` (0..1 through one loop, already shaped by the ease and the
  // yoyo direction) in loop number `loop`.
  virtual void Apply(float progress, int loop) = 0;
  // Raw progress (0..1 through one loop) for sequences, which run their children on time.
  virtual void ApplyRaw(float rawProgress, int loop, bool backwards);
  int lastLoop_ = 0;
};

}  // namespace platform
