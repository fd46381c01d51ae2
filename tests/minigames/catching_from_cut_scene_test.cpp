// The bug-catching game started from the real cut scene's unlock popup and played with the
// finger: a win unlocks the tool the popup was opened for, a loss (the clock running out) unlocks
// nothing, and either way the cut scene comes back with the character where it stood and every
// drawn strand in the shape it had.
#include <gtest/gtest.h>

#include <algorithm>

#include "catching_player.h"
#include "character/char_scripts.h"
#include "drawn_hair.h"
#include "minigames/catching/catching_scene.h"
#include "platform/skeleton/skeleton_animation.h"
#include "scenes/cut/cut_scene_fixture.h"
#include "unlock/unlock_popup_manager.h"

namespace cut_test {
namespace {

using catching_test::CatchingPlayer;

using minigame_hair::Drawn;
using minigame_hair::DrawnHair;

class CatchingFromCutSceneTest : public CutSceneFixture {
 protected:
  void SetUp() override {
    CutSceneFixture::SetUp();
    RegisterCatchingScene(rt.scenes());
    platform::Settings::SetInt("Catching", 1);
    platform::Settings::SetInt("playSpawn", 1);
  }
  platform::Button* GameButton() const {
    for (auto& b : UnlockPopupManager::instance->minigameBTN)
      if (b->gameObject()->name() == TavvoDataManager::MINIGAME_CATCHING) return b.get();
    return nullptr;
  }
  // Opens the cut scene with the straightener locked and starts the game from its popup.
  CatchingController* EnterFromThePopup() {
    CutSceneController* c = Open(true, R"(["Tool_Magic3","Tool_Straightener"])");
    EXPECT_NE(c, nullptr);
    // The character holds still (its idle breathing would move the roots with the head), so
    // whatever moved afterwards was moved by the game; then the hair settles.
    CharScripts::instance->skeletonAnimation->timeScale = 0;
    rt.RunSeconds(3.0f);
    character = GameObject::Find("CharScripts");
    standing = character->transform()->position();
    before = Drawn();
    OpenAndPick("Tool_Straightener");
    EXPECT_TRUE(UnlockPopupManager::instance->isOpen());
    platform::Button* button = GameButton();
    EXPECT_NE(button, nullptr);
    if (!button) return nullptr;
    EXPECT_TRUE(button->interactable) << "the game's scene is there to be loaded";
    Tap(button->gameObject());
    EXPECT_TRUE(rt.RunUntil([] { return CatchingPlayer::Game() != nullptr; }, 300));
    rt.RunFrames(2);
    EXPECT_FALSE(button->interactable) << "one game at a time";
    EXPECT_FALSE(CutSceneController::instance->gameObject()->activeInHierarchy())
        << "the salon is hidden";
    EXPECT_FLOAT_EQ(character->transform()->position().x,
                    standing.x + MiniGameController::kCharacterShift);
    return CatchingPlayer::Game();
  }
  void LeaveThroughDone(CatchingController* game) {
    rt.RunSeconds(0.6f);  // the popup slides in
    Tap(game->doneButton->gameObject());
    rt.RunFrames(3);
    EXPECT_EQ(CatchingPlayer::Game(), nullptr);
    EXPECT_EQ(rt.scenes().GetSceneByName(TavvoDataManager::MINIGAME_CATCHING), nullptr);
    EXPECT_TRUE(CutSceneController::instance->gameObject()->activeInHierarchy());
  }
  // The character where it stood and every drawn strand where it was, point by point.
  void ExpectHairAsBefore() {
    EXPECT_FLOAT_EQ(character->transform()->position().x, standing.x);
    EXPECT_FLOAT_EQ(character->transform()->position().y, standing.y);
    const minigame_hair::HairChange change = minigame_hair::Compare(before, Drawn());
    ASSERT_TRUE(change.sameStrands);
    ASSERT_GT(before.points(), 100u) << "the strands are drawn";
    EXPECT_LT(change.worstShape, 1e-4f);
    EXPECT_LT(change.worstRoot, 1e-4f);
    RecordProperty("worstShape", std::to_string(change.worstShape));
    RecordProperty("worstRoot", std::to_string(change.worstRoot));
  }

  CatchingPlayer finger{rt};
  GameObject* character = nullptr;
  Vector3 standing;
  DrawnHair before;
};

TEST_F(CatchingFromCutSceneTest, AWinUnlocksTheToolAndTheHairIsAsBefore) {
  CatchingController* game = EnterFromThePopup();
  ASSERT_NE(game, nullptr);
  const int goal = game->config.BugNumber;
  for (int n = 1; n <= goal; ++n) {
    SCOPED_TRACE(n);
    GameObject* bug = finger.WaitForBug();
    ASSERT_NE(bug, nullptr);
    finger.CatchAndBin(bug);
    ASSERT_EQ(finger.Score()->score, n);
  }
  ASSERT_TRUE(rt.RunUntil([game] { return game->win->activeSelf(); }, 60));
  EXPECT_TRUE(GlobalValue::itemUnlocked);
  EXPECT_FALSE(UnlockPopupManager::instance->isOpen()) << "the win closes the unlock popup";
  LeaveThroughDone(game);
  // The scene takes the win on its next frame: the tool leaves the stored list for good.
  ASSERT_TRUE(rt.RunUntil(
      [] {
        return platform::Settings::GetString("Tool_locked_item_list_key") == R"(["Tool_Magic3"])";
      },
      10));
  rt.RunSeconds(0.5f);
  ExpectHairAsBefore();
  EXPECT_TRUE(GameButton()->interactable);
}

TEST_F(CatchingFromCutSceneTest, ALossUnlocksNothingAndTheHairIsAsBefore) {
  CatchingController* game = EnterFromThePopup();
  ASSERT_NE(game, nullptr);
  // A few bugs binned, then the clock runs out.
  for (int n = 1; n <= 3; ++n) {
    GameObject* bug = finger.WaitForBug();
    ASSERT_NE(bug, nullptr);
    finger.CatchAndBin(bug);
  }
  EXPECT_EQ(finger.Score()->scoreText->text, "3  10");
  ASSERT_TRUE(rt.RunUntil([game] { return game->lose->activeSelf(); },
                          60 * (game->config.CatchingTime + 5)));
  EXPECT_FALSE(game->win->activeSelf());
  EXPECT_FALSE(GlobalValue::itemUnlocked);
  EXPECT_FALSE(TavvoDataManager::MiniGameWinLastTime_Catching());
  LeaveThroughDone(game);
  rt.RunFrames(5);
  EXPECT_EQ(platform::Settings::GetString("Tool_locked_item_list_key"),
            R"(["Tool_Magic3","Tool_Straightener"])");
  rt.RunSeconds(0.5f);
  ExpectHairAsBefore();
}

}  // namespace
}  // namespace cut_test
