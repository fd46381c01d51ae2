// The bug-catching game over the stand-in salon: finger drags through the game's own camera
// (the tweezers are pressed where they rest, their tips steered onto a bug and into the bin),
// and a record of every bug seen, so tests can tell what the spawners made.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "mini_game_fixture.h"
#include "minigames/catching/catch.h"
#include "minigames/catching/catching_controller.h"
#include "minigames/catching/catching_scene.h"
#include "minigames/catching/catching_score.h"
#include "minigames/catching/count_down.h"
#include "minigames/catching/destroy_bug.h"
#include "minigames/catching/mini2_mouse_follow.h"
#include "minigames/catching/spawn_bug.h"
#include "minigames/catching/trash.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/camera.h"
#include "platform/skeleton/skeleton_animation.h"

namespace minigame_test {

// The tips, below the finger while the tweezers stand upright.
inline constexpr float kTipsBelowFinger = 1.38f;

class CatchingFixture : public MiniGameFixture {
 protected:
  void SetUp() override {
    MiniGameFixture::SetUp();
    RegisterCatchingScene(rt.scenes());
  }

  // Enters from the popup; `laterPlay` as if played before (no hand). `tune` sees the game
  // after its settings were read and before its first frame.
  CatchingController* Enter(bool laterPlay,
                            const std::function<void(CatchingController&)>& tune = nullptr) {
    if (laterPlay) {
      platform::Settings::SetInt("Catching", 1);
      platform::Settings::SetInt("playSpawn", 1);
    }
    OpenSalon(true);
    UnlockPopupManager::instance->LoadMinigame(TavvoDataManager::MINIGAME_CATCHING);
    EXPECT_TRUE(rt.RunUntil([this] { return Game() != nullptr; }, 300));
    if (tune && Game()) tune(*Game());
    rt.RunFrames(2);
    return Game();
  }
  CatchingController* Game() const {
    for (auto* game : platform::FindObjectsOfType<CatchingController>(false))
      if (!game->IsDestroyRequested()) return game;
    return nullptr;
  }
  platform::Camera* Camera() const {
    return rt.FindAny("CatchingCamera")->GetComponent<platform::Camera>();
  }
  Vector2 Screen(Vector3 world) const {
    const Vector3 s = Camera()->WorldToScreenPoint(world);
    return {s.x, s.y};
  }
  GameObject* Tweezers() const { return Game()->tweezers.get(); }
  Mini2MouseFollow* Follow() const { return Tweezers()->GetComponent<Mini2MouseFollow>(); }
  Catch* Point() const { return Follow()->CacthPoint->GetComponent<Catch>(); }
  GameObject* Bin() const { return Follow()->Garbage.get(); }
  Trash* BinTrash() const { return Bin()->GetComponent<Trash>(); }
  CatchingScore* Score() const { return platform::FindObjectOfType<CatchingScore>(); }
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
    rt.RunUntil(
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
    rt.PointerDown(Screen(Follow()->curPos->transform()->position()));
    rt.RunFrames(1);
  }
  // Moves the held finger so the tips go to `target` (read again each step: bugs move).
  void SteerTipsTo(const std::function<Vector3()>& target, int steps = 6) {
    const Vector3 from = Tweezers()->transform()->position();
    for (int i = 1; i <= steps; ++i) {
      const float k = static_cast<float>(i) / static_cast<float>(steps);
      const Vector3 end = FingerFor(target());
      rt.PointerMove(Screen(from + (end - from) * k));
      rt.RunFrames(1);
    }
    rt.RunFrames(3);  // a physics step or two with the tips there
  }
  void ReleaseAt(Vector3 world) {
    rt.PointerUp(Screen(world));
    rt.RunFrames(1);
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
};

}  // namespace minigame_test
