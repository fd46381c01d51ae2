#include "minigames/catching/spawn_bug.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "minigames/catching/destroy_bug.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/skeleton/skeleton_animation.h"

namespace salon {

using platform::Vector3;

namespace {

// A rhythm of no length would drop groups without end in one frame.
constexpr float kShortestRepeat = 0.1f;
// Draws of a place before the clearest one found is taken.
constexpr int kPlaceTries = 12;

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

Vector3 SpawnBug::Draw() const {
  // Drawn in this order whichever is used, so a seed gives the same garden.
  const float rL = platform::Random::Range(-kBandOuter, -kBandInner);
  const float rR = platform::Random::Range(kBandInner, kBandOuter);
  const float rM = platform::Random::Range(-maxX, maxX);
  const Vector3 at = transform()->position();
  if (left) return {at.x, rM, 0};
  if (down) {
    const int c = platform::Random::Range(0, 2);
    return {c == 1 ? rL : rR, at.y, 0};
  }
  return {rM, at.y, 0};
}

bool SpawnBug::Inside(Vector3 place) const {
  if (area.width <= 0 || area.height <= 0) return true;
  return place.x >= area.xMin() && place.x <= area.xMax() && place.y >= area.yMin() &&
         place.y <= area.yMax();
}

float SpawnBug::Clearance(Vector3 place) const {
  float nearest = std::numeric_limits<float>::max();
  if (!holder) return nearest;
  for (int i = 0; i < holder->childCount(); ++i) {
    const platform::GameObject* bug = holder->GetChild(i)->gameObject();
    // One shrinking away is soon gone: the new bug may take its place.
    const auto* skeleton = bug->GetComponent<platform::SkeletonAnimation>();
    if (bug->IsDestroyRequested() ||
        (skeleton && skeleton->sortingOrder == DestroyBug::kVanishingOrder))
      continue;
    const Vector3 d = bug->transform()->position() - place;
    nearest = std::min(nearest, std::sqrt(d.x * d.x + d.y * d.y));
  }
  return nearest;
}

platform::Routine SpawnBug::Group() {
  for (int i = 0; i < num; ++i) {
    // A place inside the area and well clear of the other bugs (twice the spacing, so a row
    // keeps room for the group's next bug); failing that, the clearest inside.
    Vector3 place = Draw();
    bool placeInside = Inside(place);
    float placeClear = Clearance(place);
    for (int t = 1; t < kPlaceTries && (!placeInside || placeClear < 2 * spacing); ++t) {
      const Vector3 next = Draw();
      const bool nextInside = Inside(next);
      const float nextClear = Clearance(next);
      if ((nextInside && !placeInside) || (nextInside == placeInside && nextClear > placeClear)) {
        place = next, placeInside = nextInside, placeClear = nextClear;
      }
    }
    if (!placeInside) {
      place.x = std::clamp(place.x, area.xMin(), area.xMax());
      place.y = std::clamp(place.y, area.yMin(), area.yMax());
    }
    if (!hair) {
      platform::Log::Error("Catching: spawner '" + gameObject()->name() + "' has no bug to make");
      co_return;
    }
    platform::GameObject* bug =
        platform::Instantiate(hair, place, platform::Quaternion::Euler({0, 0, zz}), holder.get());
    if (auto* life = bug->GetComponent<DestroyBug>()) life->controller = controller;
    if (left) {
      if (auto* body = bug->GetComponent<platform::Rigidbody2D>())
        body->AddForce({kSidePush, 0}, platform::ForceMode2D::Impulse);
      walkers_.emplace_back(bug);
    }
    co_await platform::Wait{timeToFall};
  }
}

void SpawnBug::FixedUpdate() {
  // A pushed bug walks until the edge of the area and stays there, whole on the screen.
  std::erase_if(walkers_, [](const platform::Ref<platform::GameObject>& bug) { return !bug; });
  if (area.width <= 0 || area.height <= 0) return;
  for (const auto& bug : walkers_) {
    auto* body = bug->GetComponent<platform::Rigidbody2D>();
    const Vector3 at = bug->transform()->position();
    if (!body || Inside(at)) continue;
    body->SetVelocity({0, 0});
    bug->transform()->SetPosition({std::clamp(at.x, area.xMin(), area.xMax()),
                                   std::clamp(at.y, area.yMin(), area.yMax()), at.z});
  }
}

}  // namespace salon
