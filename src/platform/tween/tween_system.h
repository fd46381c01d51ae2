// Drives every live tween once per frame in the runtime's animation step. Made on first use in
// each runtime; tweens die with their runtime.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/runtime.h"

namespace platform {

class TweenCore;

class TweenSystem : public RuntimeSystem {
 public:
  // The system of this runtime, added when missing.
  static TweenSystem& Of(Runtime& runtime);
  // The current runtime's system, or null without a runtime.
  static TweenSystem* Current();

  void Add(std::shared_ptr<TweenCore> tween);
  void Animate(Runtime& runtime) override;
  int KillTarget(const void* targetKey, bool complete);
  void KillAll();
  int activeCount() const;

 private:
  std::vector<std::shared_ptr<TweenCore>> active_;
  std::vector<std::shared_ptr<TweenCore>> added_;
  bool animating_ = false;
};

}  // namespace platform
