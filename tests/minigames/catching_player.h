// A finger playing the bug-catching game through the pointer, headless: it presses the tweezers
// where they rest, steers their tips (below the upright tweezers) onto a bug and into the bin,
// and lets go, all through the game's own camera. Used over the stand-in salon and over the real
// cut scene.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "minigames/catching/catch.h"
#include "minigames/catching/catching_controller.h"
#include "minigames/catching/catching_score.h"
#include "minigames/catching/count_down.h"
#include "minigames/catching/destroy_bug.h"
#include "minigames/catching/mini2_mouse_follow.h"
#include "minigames/catching/spawn_bug.h"
#include "minigames/catching/trash.h"
#include "platform/core/engine.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/camera.h"
#include "platform/skeleton/skeleton_animation.h"
#include "support/test_runtime.h"

namespace catching_test {

using namespace salon;
using platform::GameObject;
using platform::Vector2;
using platform::Vector3;

// The tips, below the finger while the tweezers stand upright.
inline constexpr float kTipsBelowFinger = 1.38f;

class CatchingPlayer {
 public:
  explicit CatchingPlayer(testing_support::TestRuntime& rt) : rt_(rt) {}

  // The live game (a copy being unloaded does not count).
  static CatchingController* Game() {
    for (auto* game : platform::FindObjectsOfType<CatchingController>(false))
      if (!game->IsDestroyRequested() && game->gameObject()->scene() &&
          game->gameObject()->scene()->isLoaded())
        return game;
    return nullptr;
  }
  platform::Camera* Camera() const { return Follow()->cam.get(); }
  Vector2 Screen(Vector3 world) const {
    const Vector3 s = Camera()->WorldToScreenPoint(world);
    return {s.x, s.y};
  }
  GameObject* Tweezers() const { return Game()->tweezers.get(); }
  Mini2MouseFollow* Follow() const { return Tweezers()->GetComponent<Mini2MouseFollow>(); }
  Catch* Point() const { return Follow()->CacthPoint->GetComponent<Catch>(); }
  GameObject* Bin() const { return Follow()->Garbage.get(); }
  Trash* BinTrash() const { return Bin()->GetComponent<Trash>(); }
  // The score of the live game (not of a copy being unloaded).
  CatchingScore* Score() const {
    for (auto* score : platform::FindObjectsOfType<CatchingScore>(false))
      if (Game() && score->gameObject()->scene() == Game()->gameObject()->scene()) return score;
    return nullptr;
  }
  CountDown* Clock() const { return Game()->Clock->GetComponent<CountDown>(); }
  // Where the finger goes for the tips to be at `tips`.
  static Vector3 FingerFor(Vector3 tips) { return {tips.x, tips.y + kTipsBelowFinger, 0}; }
  Vector3 BinOpening() const {
    const Vector3 at = Bin()->transform()->position();
    const Vector2 offset = Bin()->GetComponent<platform::BoxCollider2D>()->offset();
    return {at.x + offset.x, at.y + offset.y, 0};
  }

  // Live bugs of the game, optionally only those that can be picked up.
  std::vector<GameObject*> Bugs(bool pickable = true) const {
    std::vector<GameObject*> out;
    for (GameObject* go : GameObject::FindGameObjectsWithTag(CatchingController::kCatchTag))
      if (go->GetComponent<DestroyBug>() && !go->IsDestroyRequested() &&
          (!pickable || Catch::CanBePickedUp(*go)))
        out.push_back(go);
    return out;
  }
  // The nearest pickable bug that will stay a while, once there is one.
  GameObject* WaitForBug() {
    GameObject* found = nullptr;
    rt_.RunUntil(
        [&] {
          for (GameObject* bug : Bugs())
            if (bug->transform()->position().x > -3.6f && bug->transform()->position().x < 3.6f)
              return (found = bug) != nullptr;
          return false;
        },
        900);
    return found;
  }

  void Press() {
    rt_.PointerDown(Screen(Follow()->curPos->transform()->position()));
    rt_.RunFrames(1);
  }
  // Moves the held finger so the tips go to `target` (read again each step: bugs move).
  void SteerTipsTo(const std::function<Vector3()>& target, int steps = 6) {
    SteerFingerTo([&] { return FingerFor(target()); }, steps);
  }
  void SteerFingerTo(const std::function<Vector3()>& target, int steps = 6) {
    const Vector3 from = Tweezers()->transform()->position();
    for (int i = 1; i <= steps; ++i) {
      const float k = static_cast<float>(i) / static_cast<float>(steps);
      const Vector3 end = target();
      rt_.PointerMove(Screen(from + (end - from) * k));
      rt_.RunFrames(1);
    }
    rt_.RunFrames(3);  // a physics step or two with the tips there
  }
  void ReleaseAt(Vector3 world) {
    rt_.PointerUp(Screen(world));
    rt_.RunFrames(1);
  }
  // Picks the bug up and drops it in the bin: the whole stroke of a finger.
  void CatchAndBin(GameObject* bug) {
    platform::Ref<GameObject> target(bug);
    Vector3 last = bug->transform()->position();
    Press();
    SteerTipsTo([&] { return target ? (last = target->transform()->position()) : last; });
    SteerTipsTo([this] { return BinOpening(); });
    ReleaseAt(FingerFor(BinOpening()));
  }

  int IconCount() const { return BinTrash()->trashPos->childCount(); }

 private:
  testing_support::TestRuntime& rt_;
};

}  // namespace catching_test
