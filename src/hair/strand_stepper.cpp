/*
 * Gathers the strands due in a frame into one batch for Strand::StepSideBySide; the frame stamp on
 * each strand keeps StepFrame from batching it twice in the same frame.
 */
#include "hair/strand_stepper.h"

#include <algorithm>

#include "hair/hair_node.h"
#include "hair/strand.h"
#include "platform/core/time.h"

namespace salon {

StrandStepper::StrandStepper() : token_(std::make_shared<StrandStepper*>(this)) {}

StrandStepper::~StrandStepper() {
  // The entries are bare pointers, so a strand must be removed before it is destroyed, or this
  // loop would reach a dead object.
  for (const Entry& e : entries_) e.strand->LeaveStepper();
}

StrandStepper& StrandStepper::Of(platform::Runtime& rt) {
  if (StrandStepper* s = rt.GetSystem<StrandStepper>()) return *s;
  return *rt.AddSystem(std::make_unique<StrandStepper>());
}

void StrandStepper::Add(Strand* strand, const HairNode* owner) {
  strand->JoinStepper(token_);
  entries_.push_back({strand, owner});
}

void StrandStepper::Remove(Strand* strand) {
  std::erase_if(entries_, [strand](const Entry& e) { return e.strand == strand; });
}

void StrandStepper::StepFrame(Strand* caller, float dt) {
  const long long frame = platform::Time::frameCount();
  if (caller->steppedFrame() == frame) return;
  due_.clear();
  // Stamped before the loop, so that the loop skips the caller's own entry instead of adding it a
  // second time.
  caller->SetSteppedFrame(frame);
  due_.push_back(caller);
  for (const Entry& e : entries_) {
    if (e.strand->steppedFrame() == frame) continue;
    // The runtime's own test for updating a component.
    const HairNode* o = e.owner;
    if (!o->hasStarted() || o->IsDestroyRequested() || !o->isActiveAndEnabled()) continue;
    e.strand->SetSteppedFrame(frame);
    due_.push_back(e.strand);
  }
  Strand::StepSideBySide(due_.data(), static_cast<int>(due_.size()), dt);
}

// Neither reads nor sets the frame stamps: a strand StepFrame has already stepped moves on by
// another dt.
void StrandStepper::StepAll(float dt) {
  due_.clear();
  for (const Entry& e : entries_)
    if (e.owner->isActiveAndEnabled()) due_.push_back(e.strand);
  Strand::StepSideBySide(due_.data(), static_cast<int>(due_.size()), dt);
}

}  // namespace salon
