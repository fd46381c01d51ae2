// The room-cleaning game started from the real cut scene's unlock popup and played with the
// finger: a win unlocks the tool the popup was opened for, a loss (the clock running out)
// unlocks nothing, and either way the cut scene comes back with the character where it stood and
// every drawn strand in the shape it had.
#include <gtest/gtest.h>

#include "cleaning_player.h"
#include "minigames/cleaning/cleanning_scene.h"
#include "scenes/cut/cut_scene_fixture.h"
#include "unlock/unlock_popup_manager.h"

namespace cut_test {
namespace {

using cleaning_test::CleaningPlayer;

// Every strand's drawn line: its root, and every other point relative to that root.
struct DrawnHair {
  std::vector<Vector3> roots;
  std::vector<std::vector<Vector3>> shapes;
};

DrawnHair Drawn() {
  DrawnHair d;
  for (auto& strand : CharScripts::instance->ListMyRope) {
    const platform::LineRenderer* line = strand->lineRenderer.get();
    const Vector3 root = line->GetPosition(0);
    d.roots.push_back(root);
    std::vector<Vector3> shape;
    for (int i = 1; i < line->positionCount(); ++i) shape.push_back(line->GetPosition(i) - root);
    d.shapes.push_back(shape);
  }
  return d;
}

class CleaningFromCutSceneTest : public CutSceneFixture {
 protected:
  void SetUp() override {
    CutSceneFixture::SetUp();
    RegisterCleanningScene(rt.scenes());
    platform::Settings::SetInt("Cleaning", 1);
  }
  platform::Button* GameButton() const {
    for (auto& b : UnlockPopupManager::instance->minigameBTN)
      if (b->gameObject()->name() == TavvoDataManager::MINIGAME_CLEANING) return b.get();
    return nullptr;
  }
  // Opens the cut scene with the straightener locked and starts the game from its popup.
  CleanRoomController* EnterFromThePopup() {
    CutSceneController* c = Open(true, R"(["Tool_Magic3","Tool_Straightener"])");
    EXPECT_NE(c, nullptr);
    rt.RunSeconds(3.0f);  // the hair settles
    character = GameObject::Find("CharScripts");
    standing = character->transform()->position();
    before = Drawn();
    OpenAndPick("Tool_Straightener");
    EXPECT_TRUE(UnlockPopupManager::instance->isOpen());
    platform::Button* button = GameButton();
    EXPECT_NE(button, nullptr);
    if (!button) return nullptr;
    EXPECT_TRUE(button->interactable);
    Tap(button->gameObject());
    EXPECT_TRUE(rt.RunUntil([] { return CleaningPlayer::Game() != nullptr; }, 300));
    rt.RunFrames(2);
    EXPECT_FALSE(CutSceneController::instance->gameObject()->activeInHierarchy())
        << "the salon is hidden";
    EXPECT_FLOAT_EQ(character->transform()->position().x,
                    standing.x + MiniGameController::kCharacterShift);
    return CleaningPlayer::Game();
  }
  void LeaveThroughDone(CleanRoomController* game) {
    rt.RunSeconds(0.6f);  // the popup slides in
    Tap(game->doneButton->gameObject());
    rt.RunFrames(3);
    EXPECT_EQ(CleaningPlayer::Game(), nullptr);
    EXPECT_EQ(rt.scenes().GetSceneByName(TavvoDataManager::MINIGAME_CLEANING), nullptr);
    EXPECT_TRUE(CutSceneController::instance->gameObject()->activeInHierarchy());
  }
  // The character where it stood and every drawn strand in its shape. The character breathes
  // while it idles, so its roots move a little with the head; the shapes do not.
  void ExpectHairAsBefore() {
    EXPECT_FLOAT_EQ(character->transform()->position().x, standing.x);
    EXPECT_FLOAT_EQ(character->transform()->position().y, standing.y);
    const DrawnHair after = Drawn();
    ASSERT_EQ(after.shapes.size(), before.shapes.size());
    size_t points = 0;
    for (const auto& shape : before.shapes) points += shape.size();
    ASSERT_GT(points, 100u) << "the strands are drawn";
    float worstShape = 0, worstRoot = 0;
    for (size_t s = 0; s < before.shapes.size(); ++s) {
      ASSERT_EQ(after.shapes[s].size(), before.shapes[s].size()) << "strand " << s;
      worstRoot = std::max(worstRoot, (after.roots[s] - before.roots[s]).magnitude());
      for (size_t i = 0; i < before.shapes[s].size(); ++i)
        worstShape = std::max(worstShape, (after.shapes[s][i] - before.shapes[s][i]).magnitude());
    }
    EXPECT_LT(worstShape, 1e-4f);
    EXPECT_LT(worstRoot, 0.02f);
    RecordProperty("worstShape", std::to_string(worstShape));
    RecordProperty("worstRoot", std::to_string(worstRoot));
  }

  CleaningPlayer finger{rt};
  GameObject* character = nullptr;
  Vector3 standing;
  DrawnHair before;
};

TEST_F(CleaningFromCutSceneTest, AWinUnlocksTheToolAndTheHairIsAsBefore) {
  CleanRoomController* game = EnterFromThePopup();
  ASSERT_NE(game, nullptr);
  finger.CleanEverything([] { return CleaningPlayer::Game()->isOver(); });
  ASSERT_TRUE(rt.RunUntil([game] { return game->win->activeSelf(); }, 60));
  EXPECT_FALSE(UnlockPopupManager::instance->isOpen()) << "the win closes the unlock popup";
  LeaveThroughDone(game);
  ASSERT_TRUE(rt.RunUntil(
      [] {
        return platform::Settings::GetString("Tool_locked_item_list_key") == R"(["Tool_Magic3"])";
      },
      10));
  rt.RunSeconds(0.5f);
  ExpectHairAsBefore();
  EXPECT_TRUE(GameButton()->interactable);
}

TEST_F(CleaningFromCutSceneTest, ALossUnlocksNothingAndTheHairIsAsBefore) {
  CleanRoomController* game = EnterFromThePopup();
  ASSERT_NE(game, nullptr);
  // Some cleaning, then the clock runs out.
  finger.Spray(CleaningPlayer::Spots(false)[0]);
  finger.Wipe(CleaningPlayer::Spots(true)[0], 0.5f);
  ASSERT_TRUE(rt.RunUntil([game] { return game->lose->activeSelf(); }, 60 * 100));
  EXPECT_FALSE(game->win->activeSelf());
  EXPECT_FALSE(GlobalValue::itemUnlocked);
  LeaveThroughDone(game);
  rt.RunFrames(5);
  EXPECT_EQ(platform::Settings::GetString("Tool_locked_item_list_key"),
            R"(["Tool_Magic3","Tool_Straightener"])");
  rt.RunSeconds(0.5f);
  ExpectHairAsBefore();
}

}  // namespace
}  // namespace cut_test
