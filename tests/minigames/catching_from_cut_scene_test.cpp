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
#include "popup_game_visit.h"
#include "scenes/cut/cut_scene_fixture.h"
#include "unlock/unlock_popup_manager.h"

namespace cut_test {
namespace {

using catching_test::CatchingPlayer;

using minigame_hair::Drawn;
using minigame_hair::DrawnHair;

class CatchingFromCutSceneTest : public PopupGameVisit {
 protected:
  void SetUp() override {
    PopupGameVisit::SetUp();
    RegisterCatchingScene(rt.scenes());
    platform::Settings::SetInt("Catching", 1);
    platform::Settings::SetInt("playSpawn", 1);
  }
  CatchingController* EnterFromThePopup() {
    platform::Button* button = Enter({TavvoDataManager::MINIGAME_CATCHING,
                                      [] { return CatchingPlayer::Game() != nullptr; }, true});
    if (!button) return nullptr;
    EXPECT_FALSE(button->interactable) << "one game at a time";
    return CatchingPlayer::Game();
  }
  void LeaveThroughDone(CatchingController* game) {
    PopupGameVisit::LeaveThroughDone(game->doneButton.get(), TavvoDataManager::MINIGAME_CATCHING,
                                     [] { return CatchingPlayer::Game() != nullptr; });
  }
  platform::Button* GameButton() const {
    return PopupGameVisit::GameButton(TavvoDataManager::MINIGAME_CATCHING);
  }
  void ExpectHairAsBefore() { PopupGameVisit::ExpectHairAsBefore(1e-4f); }

  CatchingPlayer finger{rt};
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
