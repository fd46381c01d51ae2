// Steps every strand of a runtime once a frame, four side by side (hair/strand.h), at the moment
// the first of them would step. All strands of a head are built one after the other, so nothing
// runs between their steps that could tell the difference.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/runtime.h"

namespace salon {

class HairNode;
class Strand;

class StrandStepper : public platform::RuntimeSystem {
 public:
  StrandStepper();
  ~StrandStepper() override;
  StrandStepper(const StrandStepper&) = delete;
  StrandStepper& operator=(const StrandStepper&) = delete;

  // The stepper of `rt`, made on first use.
  static StrandStepper& Of(platform::Runtime& rt);

  // `owner` is the strand's node 0: the strand is due in a frame when the runtime would update
  // that component.
  void Add(Strand* strand, const HairNode* owner);
  void Remove(Strand* strand);
  int size() const { return static_cast<int>(entries_.size()); }

  // From a strand's node-0 update: steps every strand due this frame and not stepped yet (the
  // caller's among them); later calls in the same frame find their strand done.
  void StepFrame(Strand* caller, float dt);
  // Steps every strand whose node 0 is active, now.
  void StepAll(float dt);

 private:
  struct Entry {
    Strand* strand;
    const HairNode* owner;
  };
  void Step(float dt);
  std::vector<Entry> entries_;
  std::vector<Strand*> due_;
  // Strands hold it weakly, so that one outliving the stepper does not reach back into it.
  std::shared_ptr<StrandStepper*> token_;
};

}  // namespace salon
