#include "minigames/catching/spawn_bug.h"

#include <algorithm>

#include "minigames/catching/destroy_bug.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/physics/rigidbody_2d.h"

namespace salon {

using platform::Vector3;

namespace {

// A rhythm of no length would drop groups without end in one frame.
constexpr float kShortestRepeat = 0.1f;

}  // namespace

void SpawnBug::StartSpawning() {
  StopSpawning();
  rhythm_ = StartRoutine(Rhythm());
}

void SpawnBug::StopSpawning() {
  // The rhythm, its groups and a delayed start are all routines of this spawner.
  StopAllRoutines();
}

void SpawnBug::InvokeHair() {
  StartRoutine(Delayed());
}

platform::Routine SpawnBug::Delayed() {
  co_await platform::Wait{1.0f};
  StartSpawning();
}

platform::Routine SpawnBug::Rhythm() {
  co_await platform::Wait{0.5f};
  for (;;) {
    SpawnHairGroups();
    co_await platform::Wait{std::max(repeat, kShortestRepeat)};
  }
}

void SpawnBug::SpawnHairGroups() {
  StartRoutine(Group());
}

platform::Routine SpawnBug::Group() {
  for (int i = 0; i < num; ++i) {
    // Drawn in this order whichever is used, so a seed gives the same garden.
    const float rL = platform::Random::Range(-kBandOuter, -kBandInner);
    const float rR = platform::Random::Range(kBandInner, kBandOuter);
    const float rM = platform::Random::Range(-maxX, maxX);
    const Vector3 at = transform()->position();
    Vector3 place{rM, at.y, 0};
    if (left) {
      place = {at.x, rM, 0};
    } else if (down) {
      const int c = platform::Random::Range(0, 2);
      place = {c == 1 ? rL : rR, at.y, 0};
    }
    if (!hair) {
      platform::Log::Error("Catching: spawner '" + gameObject()->name() + "' has no bug to make");
      co_return;
    }
    platform::GameObject* bug =
        platform::Instantiate(hair, place, platform::Quaternion::Euler({0, 0, zz}), holder.get());
    if (auto* life = bug->GetComponent<DestroyBug>()) life->controller = controller;
    if (left)
      if (auto* body = bug->GetComponent<platform::Rigidbody2D>())
        body->AddForce({kSidePush, 0}, platform::ForceMode2D::Impulse);
    co_await platform::Wait{timeToFall};
  }
}

}  // namespace salon
