// The hair-cutting game opened from the real cut scene's unlock popup and played with scripted
// fingers: a careful one that cuts locks and keeps clear of tools wins and unlocks the tool, one
// that chases the tools loses and unlocks nothing. Either way the cut scene comes back with the
// character where it stood and every strand drawn as before. Also a long seeded random play
// under the sanitizers, after which nothing of the game is left.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "minigames/cutting/cutting_game_controller.h"
#include "minigames/cutting/cutting_game_scene.h"
#include "minigames/cutting/cutting_game_score_manager.h"
#include "minigames/cutting/d_el.h"
#include "minigames/cutting/hair_script.h"
#include "minigames/cutting/hair_spawner.h"
#include "minigames/cutting/health_lost.h"
#include "minigames/cutting/mini1_mouse_follow.h"
#include "platform/core/random.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/render/line_renderer.h"
#include "scenes/cut/cut_scene_fixture.h"
#include "unlock/unlock_popup_manager.h"

namespace cut_test {
namespace {

using Strands = std::vector<std::vector<Vector3>>;

// Half the cutting edge's reach from the scissors' pivot along a lean of 45 degrees: where the
// finger goes for the edge's middle (or the body's) to meet a point.
constexpr float kEdgeReach = 0.5f * 0.70710678f;
constexpr float kBodyReach = 0.42f * 0.70710678f;

class CuttingFromCutSceneTest : public CutSceneFixture {
 protected:
  void SetUp() override {
    CutSceneFixture::SetUp();
    RegisterCuttingGameScene(rt.scenes());
  }
  CuttingGameController* Game() const {
    for (auto* game : platform::FindObjectsOfType<CuttingGameController>(false))
      if (!game->IsDestroyRequested()) return game;
    return nullptr;
  }
  platform::Button* GameButton() const {
    for (auto& b : UnlockPopupManager::instance->minigameBTN)
      if (b->gameObject()->name() == TavvoDataManager::MINIGAME_CUTTING) return b.get();
    return nullptr;
  }
  // The cut scene with two locked tools, settled, the popup opened for one and its game button
  // pressed; `before` holds the strands as drawn just before.
  CuttingGameController* OpenFromPopup(Strands& before, Vector3& standing) {
    platform::Settings::SetInt("Cutting", 1);
    EXPECT_NE(Open(true, R"(["Tool_Magic3","Tool_Straightener"])"), nullptr);
    rt.RunSeconds(4.0f);  // walked in, hair settled
    standing = GameObject::Find("CharScripts")->transform()->position();
    before = Drawn();
    OpenAndPick("Tool_Straightener");
    EXPECT_TRUE(UnlockPopupManager::instance->isOpen());
    platform::Button* button = GameButton();
    if (!button) return nullptr;
    EXPECT_TRUE(button->interactable);
    Tap(button->gameObject());
    EXPECT_TRUE(rt.RunUntil([this] { return Game() != nullptr; }, 300));
    rt.RunFrames(2);
    EXPECT_FALSE(CutSceneController::instance->gameObject()->activeInHierarchy());
    return Game();
  }
  // Every strand's drawn points, in the frame of the hair anchor it hangs from: the character
  // breathes all the time and carries its strands along, so the world points differ from frame
  // to frame while the hair itself stays as it is.
  static Strands Drawn() {
    Strands s;
    for (auto& hc : CharScripts::instance->ListMyRope) {
      if (!hc || !hc->lineRenderer) continue;
      std::vector<Vector3> local;
      for (const Vector3& p : hc->lineRenderer->positions())
        local.push_back(hc->transform()->InverseTransformPoint(p));
      s.push_back(std::move(local));
    }
    return s;
  }
  static void ExpectSameStrands(const Strands& before, const Strands& after) {
    ASSERT_EQ(before.size(), after.size());
    float worst = 0;
    for (size_t i = 0; i < before.size(); ++i) {
      ASSERT_EQ(before[i].size(), after[i].size()) << "strand " << i;
      for (size_t k = 0; k < before[i].size(); ++k)
        worst = std::max(worst, (before[i][k] - after[i][k]).magnitude());
    }
    EXPECT_LT(worst, 0.002f) << "the farthest a drawn hair point moved";
  }
  // Presses the popup's done button once it has slid in, and runs until the game is gone.
  void Done(CuttingGameController* game) {
    rt.RunSeconds(0.6f);
    const Vector3 done = game->doneButton->transform()->position();
    rt.PointerDown({done.x, done.y});
    rt.RunFrames(1);
    rt.PointerUp({done.x, done.y});
    ASSERT_TRUE(rt.RunUntil([this] { return Game() == nullptr; }, 30));
    rt.RunFrames(2);
  }
  void ExpectSalonAsBefore(const Strands& before, Vector3 standing) {
    EXPECT_TRUE(CutSceneController::instance->gameObject()->activeInHierarchy());
    const Vector3 now = GameObject::Find("CharScripts")->transform()->position();
    EXPECT_FLOAT_EQ(now.x, standing.x);
    EXPECT_FLOAT_EQ(now.y, standing.y);
    ExpectSameStrands(before, Drawn());
    EXPECT_EQ(platform::Time::timeScale(), 1);
  }

  // ---- The scripted finger. ----
  Mini1MouseFollow* Scissors() const {
    GameObject* go = GameObject::Find(CuttingGameController::kScissorName);
    return go ? go->GetComponent<Mini1MouseFollow>() : nullptr;
  }
  void Press(Vector2 at) {
    rt.PointerDownWorld(at);
    finger_ = at;
  }
  void MoveFinger(Vector2 to) {
    rt.PointerMoveWorld(to);
    finger_ = to;
  }
  void Lift() {
    if (finger_) rt.PointerUpWorld(*finger_);
    finger_.reset();
  }
  static std::vector<GameObject*> OnScreen(const char* tag) {
    std::vector<GameObject*> out;
    for (GameObject* go : GameObject::FindGameObjectsWithTag(tag)) {
      const Vector3 p = go->transform()->position();
      if (p.y < 4.3f && p.y > -2.4f) out.push_back(go);
    }
    return out;
  }
  // One frame of a careful player: go for the lowest lock with the edge, at a finger's speed,
  // and lift the finger whenever the scissors would come near a tool.
  void CarefulFrame() {
    Mini1MouseFollow* s = Scissors();
    std::vector<GameObject*> locks = OnScreen(CuttingGameController::kHairTag);
    if (!s || !s->gameObject()->activeInHierarchy() || locks.empty()) {
      Lift();
      rt.RunFrames(1);
      return;
    }
    GameObject* lowest = *std::min_element(locks.begin(), locks.end(), [](auto* a, auto* b) {
      return a->transform()->position().y < b->transform()->position().y;
    });
    const Vector3 l = lowest->transform()->position();
    Vector2 target{l.x + kEdgeReach, l.y - 0.15f - kEdgeReach};
    if (target.x <= 0) target = {l.x - kEdgeReach, l.y - 0.15f - kEdgeReach};
    if (!finger_) {
      const Vector3 rest = s->transform()->position();
      Press({rest.x, rest.y});
      rt.RunFrames(1);
      return;
    }
    Vector2 step = target - *finger_;
    if (step.magnitude() > 0.3f) step = step * (0.3f / step.magnitude());
    const Vector2 next = *finger_ + step;
    for (GameObject* tool : GameObject::FindGameObjectsWithTag(CuttingGameController::kToolTag)) {
      const Vector3 t = tool->transform()->position();
      if ((Vector2{t.x, t.y} - next).magnitude() < 1.7f) {
        Lift();
        rt.RunFrames(1);
        return;
      }
    }
    MoveFinger(next);
    rt.RunFrames(1);
  }
  // One frame of a player who chases the tools: the scissors' body jumps onto the lowest one.
  void ChasingFrame() {
    Mini1MouseFollow* s = Scissors();
    std::vector<GameObject*> tools = OnScreen(CuttingGameController::kToolTag);
    if (!s || !s->gameObject()->activeInHierarchy() || tools.empty()) {
      rt.RunFrames(1);
      return;
    }
    if (!finger_) {
      const Vector3 rest = s->transform()->position();
      Press({rest.x, rest.y});
      rt.RunFrames(1);
      return;
    }
    const Vector3 t = tools.front()->transform()->position();
    Vector2 to{t.x - kBodyReach, t.y + kBodyReach};
    if (to.x <= 0) to = {t.x + kBodyReach, t.y + kBodyReach};
    MoveFinger(to);
    rt.RunFrames(1);
  }

  // The first press on the scissors starts the drops.
  void PressScissorsOnce() {
    const Vector3 rest = Scissors()->transform()->position();
    Press({rest.x, rest.y});
    rt.RunFrames(1);
    Lift();
    rt.RunFrames(1);
  }

  std::optional<Vector2> finger_;
};

TEST_F(CuttingFromCutSceneTest, ACarefulFingerCutsEnoughLocksToWinAndUnlocksTheTool) {
  Strands before;
  Vector3 standing;
  CuttingGameController* game = OpenFromPopup(before, standing);
  ASSERT_NE(game, nullptr);
  ASSERT_EQ(game->config.HairNumber, 15) << "the shipped settings";
  const platform::Ref<CuttingGameController> watched(game);
  PressScissorsOnce();
  int frames = 0;
  while (watched && !game->isOver() && frames < 9000) {
    CarefulFrame();
    ++frames;
  }
  Lift();
  rt.RunFrames(1);
  ASSERT_TRUE(watched && game->isOver()) << "still playing after " << frames << " frames";
  EXPECT_TRUE(game->win->activeSelf());
  EXPECT_EQ(game->scoreManager->score, 15);
  EXPECT_EQ(game->scoreManager->digitText(), "15/15");
  EXPECT_TRUE(GlobalValue::itemUnlocked);
  RecordProperty("frames", frames);
  RecordProperty("heartsLeft", rt.FindAny("Body")->GetComponent<HealthLost>()->curhealth);
  Done(game);
  ASSERT_TRUE(rt.RunUntil(
      [] {
        return platform::Settings::GetString("Tool_locked_item_list_key") == R"(["Tool_Magic3"])";
      },
      10))
      << "the straightener left the locked list";
  ExpectSalonAsBefore(before, standing);
}

TEST_F(CuttingFromCutSceneTest, AFingerChasingToolsLosesItsHeartsAndUnlocksNothing) {
  Strands before;
  Vector3 standing;
  CuttingGameController* game = OpenFromPopup(before, standing);
  ASSERT_NE(game, nullptr);
  const platform::Ref<CuttingGameController> watched(game);
  PressScissorsOnce();
  int frames = 0;
  while (watched && !game->isOver() && frames < 3000) {
    ChasingFrame();
    ++frames;
  }
  Lift();
  rt.RunFrames(1);
  ASSERT_TRUE(watched && game->isOver()) << "still playing after " << frames << " frames";
  EXPECT_TRUE(game->lose->activeSelf());
  EXPECT_FALSE(game->win->activeSelf());
  EXPECT_FALSE(GlobalValue::itemUnlocked);
  EXPECT_EQ(TavvoDataManager::MiniGameWinLastTime_Cutting(), false);
  RecordProperty("frames", frames);
  RecordProperty("locksCut", game->scoreManager->score);
  Done(game);
  rt.RunFrames(5);
  EXPECT_EQ(platform::Settings::GetString("Tool_locked_item_list_key"),
            R"(["Tool_Magic3","Tool_Straightener"])");
  ExpectSalonAsBefore(before, standing);
}

TEST_F(CuttingFromCutSceneTest, TwoThousandFramesOfRandomTouchesThenLeavingLeaveNothingBehind) {
  Strands before;
  Vector3 standing;
  CuttingGameController* game = OpenFromPopup(before, standing);
  ASSERT_NE(game, nullptr);
  rt.ClearLogs();
  // Everything the game's scene ever held, watched until the end.
  std::vector<platform::Ref<GameObject>> seen;
  auto collect = [&] {
    if (platform::Scene* scene = rt.scenes().GetSceneByName(TavvoDataManager::MINIGAME_CUTTING))
      for (auto& go : scene->objects()) seen.emplace_back(go.get());
  };
  platform::RandomSource random(20270104);
  int frames = 0;
  int replays = 0, endings = 0;
  auto run = [&](int n) {
    rt.RunFrames(n);
    frames += n;
  };
  while (frames < 2000) {
    collect();
    CuttingGameController* now = Game();
    const bool wasOver = now && now->isOver();
    const platform::Ref<CuttingGameController> watched(now);
    if (!now) {
      run(1);
      continue;
    }
    Mini1MouseFollow* s = Scissors();
    const int kind = random.Range(0, 10);
    if (kind < 7 && s && s->gameObject()->activeInHierarchy()) {
      // A drag of the scissors to random places.
      const Vector3 rest = s->transform()->position();
      Press({rest.x, rest.y});
      run(1);
      const int moves = random.Range(1, 60);
      for (int i = 0; i < moves; ++i) {
        MoveFinger({random.Range(-2.7f, 2.7f), random.Range(-4.8f, 4.8f)});
        run(random.Range(1, 4));
      }
      if (random.Range(0, 4) > 0) Lift();  // now and then the finger stays down
      run(1);
    } else {
      // A tap anywhere but the way out (the back buttons and done leave; try-again may replay).
      Vector2 at{random.Range(-2.8f, 2.8f), random.Range(-5.0f, 5.0f)};
      // Once a game is decided, try again half of the time.
      if (now->isOver() && random.Range(0, 2) == 0) {
        const Vector3 p = now->playAgainButton->transform()->position();
        at = rt.PixelsToWorld({p.x, p.y});
      }
      bool leaves = false;
      for (auto* b : {now->Back.get(), now->doneButton.get(), now->backButton.get()}) {
        const Vector3 p = b->transform()->position();
        const Vector2 w = rt.PixelsToWorld({p.x, p.y});
        leaves |= (w - at).magnitude() < 0.8f;
      }
      if (!leaves) {
        if (finger_) Lift();
        run(1);
        rt.PointerDownWorld(at);
        run(1);
        rt.PointerUpWorld(at);
        run(random.Range(1, 30));
        platform::AdNetwork::Flush();
      }
    }
    if (Game() != now) ++replays;
    if (watched && watched->isOver() && !wasOver) ++endings;
  }
  Lift();
  rt.RunFrames(1);
  collect();
  ASSERT_NE(Game(), nullptr);
  Game()->isBackHome();
  rt.RunFrames(5);
  EXPECT_EQ(Game(), nullptr);
  EXPECT_EQ(rt.scenes().GetSceneByName(TavvoDataManager::MINIGAME_CUTTING), nullptr);
  int alive = 0;
  for (auto& go : seen) alive += go ? 1 : 0;
  EXPECT_EQ(alive, 0) << "objects of the game's scene still alive, of " << seen.size();
  EXPECT_TRUE(platform::FindObjectsOfType<HairScript>(true).empty());
  EXPECT_TRUE(platform::FindObjectsOfType<DEl>(true).empty());
  EXPECT_TRUE(platform::FindObjectsOfType<HairSpawner>(true).empty());
  EXPECT_EQ(platform::Time::timeScale(), 1);
  EXPECT_TRUE(CutSceneController::instance->gameObject()->activeInHierarchy());
  const Vector3 now = GameObject::Find("CharScripts")->transform()->position();
  EXPECT_FLOAT_EQ(now.x, standing.x);
  for (const auto& line : rt.logs()) EXPECT_NE(line.level, platform::LogLevel::Error) << line.text;
  EXPECT_GE(frames, 2000);
  EXPECT_GT(endings, 0) << "the random play decided a game";
  RecordProperty("replays", replays);
  RecordProperty("endings", endings);
}

}  // namespace
}  // namespace cut_test
