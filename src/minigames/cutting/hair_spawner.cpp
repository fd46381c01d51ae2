/*
 * Drops items through a chain of routines: a delayed start launches an endless loop, and the loop
 * starts a separate routine for each group. With the default delays the first item falls 1.5 s
 * after InvokeHair and the next group begins at 4.5 s. Each stage keeps its handle, so
 * StopSpawning can cancel the chain wherever it stands.
 */
#include "minigames/cutting/hair_spawner.h"

#include <algorithm>

#include "minigames/cutting/cutting_game_controller.h"
#include "minigames/cutting/hair_script.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/transform.h"
#include "platform/physics/rigidbody_2d.h"

namespace salon {

using platform::GameObject;

void HairSpawner::InvokeHair() {
  if (invoke_.running()) StopRoutine(invoke_);
  invoke_ = StartRoutine(InvokeAfter());
}

platform::Routine HairSpawner::InvokeAfter() {
  co_await platform::Wait{kStartDelay};
  StartSpawning();
}

void HairSpawner::StartSpawning() {
  // A second start replaces the running loop, so groups never come at double rate.
  if (repeat_.running()) StopRoutine(repeat_);
  repeat_ = StartRoutine(RepeatGroups());
}

platform::Routine HairSpawner::RepeatGroups() {
  co_await platform::Wait{kFirstGroupDelay};
  for (;;) {
    SpawnHairGroups();
    co_await platform::Wait{kGroupEvery};
  }
}

void HairSpawner::SpawnHairGroups() {
  // Finished groups are dropped here to keep the list short. Several can be live at once: three
  // tools at 1.5 s apart take 4.5 s, longer than the 3 s between groups.
  std::erase_if(groups_, [](const platform::RoutineHandle& h) { return !h.running(); });
  groups_.push_back(StartRoutine(SpawnHair()));
}

platform::Routine HairSpawner::SpawnHair() {
  num = isTool ? kToolsPerGroup : kLocksPerGroup;
  for (int i = 0; i < num; ++i) {
    Drop(platform::Random::Range(-maxX, maxX));
    co_await platform::Wait{timeToFall};
  }
}

GameObject* HairSpawner::Drop(float x) {
  if (dropItems.empty()) {
    platform::Log::Warning(name() + ": nothing to drop");
    return nullptr;
  }
  const int pick = platform::Random::Range(0, static_cast<int>(dropItems.size()));
  GameObject* item =
      platform::Instantiate(dropItems[static_cast<size_t>(pick)], {x, transform()->position().y, 0},
                            platform::Quaternion::identity());
  if (auto* body = item->GetComponent<platform::Rigidbody2D>(); body && controller)
    body->SetGravityScale(controller->config.GravityScale);
  // A cut reaches the score through this reference; without it the lock would split but not count.
  if (auto* script = item->GetComponent<HairScript>()) script->controller = controller;
  return item;
}

// Only pending drops are cancelled; items already falling stay in the scene.
void HairSpawner::StopSpawning() {
  if (invoke_.running()) StopRoutine(invoke_);
  if (repeat_.running()) StopRoutine(repeat_);
  for (auto& group : groups_)
    if (group.running()) StopRoutine(group);
  groups_.clear();
}

bool HairSpawner::isSpawning() const {
  return invoke_.running() || repeat_.running() ||
         std::any_of(groups_.begin(), groups_.end(),
                     [](const platform::RoutineHandle& h) { return h.running(); });
}

}  // namespace salon
