// The hair-cutting game over the stand-in salon: the scissors held and moved through the pointer,
// locks and tools dropped by the game's own spawners and placed where a test wants them to meet
// the scissors.
#pragma once

#include <string>
#include <vector>

#include "mini_game_fixture.h"
#include "minigames/cutting/cutting_game_controller.h"
#include "minigames/cutting/cutting_game_scene.h"
#include "minigames/cutting/cutting_game_score_manager.h"
#include "minigames/cutting/d_el.h"
#include "minigames/cutting/game_manager.h"
#include "minigames/cutting/hair_script.h"
#include "minigames/cutting/hair_spawner.h"
#include "minigames/cutting/health_lost.h"
#include "minigames/cutting/hearts.h"
#include "minigames/cutting/mini1_mouse_follow.h"
#include "platform/physics/collider_2d.h"

namespace minigame_test {

class CuttingGameFixture : public MiniGameFixture {
 protected:
  void SetUp() override {
    MiniGameFixture::SetUp();
    RegisterCuttingGameScene(rt.scenes());
  }
  // Opens the salon and the game from its popup; `laterPlay` as if played before (no hand).
  CuttingGameController* EnterCutting(bool laterPlay) {
    if (laterPlay) platform::Settings::SetInt("Cutting", 1);
    OpenSalon(true);
    UnlockPopupManager::instance->LoadMinigame(TavvoDataManager::MINIGAME_CUTTING);
    EXPECT_TRUE(rt.RunUntil([this] { return Cutting() != nullptr; }, 300));
    rt.RunFrames(2);
    return Cutting();
  }
  CuttingGameController* Cutting() const {
    for (auto* game : platform::FindObjectsOfType<CuttingGameController>(false))
      if (!game->IsDestroyRequested()) return game;
    return nullptr;
  }
  Mini1MouseFollow* Scissors() const {
    GameObject* go = rt.FindAny(CuttingGameController::kScissorName);
    return go ? go->GetComponent<Mini1MouseFollow>() : nullptr;
  }
  HealthLost* Lives() const {
    return Scissors()->transform()->Find("Body")->gameObject()->GetComponent<HealthLost>();
  }
  HairSpawner* Spawner(bool tools) const {
    GameManager* m = Cutting()->gameManager.get();
    return tools ? m->toolSpawner.get() : m->hairSpawner.get();
  }
  Vector2 At(const platform::Transform* t) const {
    const Vector3 p = t->position();
    return {p.x, p.y};
  }
  // The finger on the scissors where they rest, held.
  void Grab() {
    rt.PointerDownWorld(At(Scissors()->transform()));
    rt.RunFrames(1);
  }
  // The held finger to a world point in `steps` frames.
  void MoveTo(Vector2 to, int steps = 1) {
    const Vector3 from3 = Scissors()->transform()->position();
    const Vector2 from{from3.x, from3.y};
    for (int i = 1; i <= steps; ++i) {
      rt.PointerMoveWorld(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
      rt.RunFrames(1);
    }
  }
  void Lift() {
    const Vector3 p = Scissors()->transform()->position();
    rt.PointerUpWorld({p.x, p.y});
    rt.RunFrames(1);
  }
  // One tap on the scissors: the drops start.
  void TapScissors() {
    Grab();
    Lift();
  }
  // A drop of the game's own spawner, put where `target` is.
  GameObject* DropOnto(bool tool, const platform::Transform* target) {
    GameObject* item = Spawner(tool)->Drop(0);
    item->transform()->SetPosition({target->position().x, target->position().y, 0});
    return item;
  }
  platform::Transform* Edge() const { return Scissors()->edge()->transform(); }
  platform::Transform* Body() const { return Lives()->transform(); }
  int Score() const { return Cutting()->scoreManager->score; }
  // Which hearts show as full.
  std::vector<bool> HeartsFull() const {
    std::vector<bool> full;
    GameObject* go = rt.FindAny("Hearts");
    for (auto& h : go->GetComponent<Hearts>()->heartList)
      full.push_back(h->sprite == go->GetComponent<Hearts>()->heartOnSprite);
    return full;
  }
};

}  // namespace minigame_test
