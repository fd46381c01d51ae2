// A bug's life: it stays BugAppearTime seconds, then shrinks for 0.8 s (drawn lower, so it can no
// longer be picked up) and is gone a second later. A bug drawn at order 9 stays for good.
#pragma once

#include "platform/core/component.h"
#include "platform/core/routine.h"

namespace salon {

class CatchingController;

class DestroyBug : public platform::Component {
 public:
  // Drawing orders: a bug that can be picked up, one that is vanishing, one that stays.
  static constexpr int kLiveOrder = 7, kVanishingOrder = 5, kStayingOrder = 9;

  platform::Ref<CatchingController> controller;

  void Start() override;
  // Ends the vanishing and sets the bug a little smaller.
  void Stop();

 private:
  platform::Routine Life();
  platform::RoutineHandle life_;
  bool stopped_ = false;
};

}  // namespace salon
