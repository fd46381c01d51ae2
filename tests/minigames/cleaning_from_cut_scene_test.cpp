// The room-cleaning game started from the real cut scene's unlock popup and played with the
// finger: a win unlocks the tool the popup was opened for, a loss (the clock running out)
// unlocks nothing, and either way the cut scene comes back with the character where it stood and
// every drawn strand in the shape it had.
#include <gtest/gtest.h>

#include "cleaning_player.h"
#include "drawn_hair.h"
#include "minigames/cleaning/cleanning_scene.h"
#include "popup_game_visit.h"
#include "scenes/cut/cut_scene_fixture.h"
#include "unlock/unlock_popup_manager.h"

namespace cut_test {
namespace {

using cleaning_test::CleaningPlayer;

using minigame_hair::Drawn;
using minigame_hair::DrawnHair;

class CleaningFromCutSceneTest : public PopupGameVisit {
 protected:
  void SetUp() override {
    PopupGameVisit::SetUp();
    RegisterCleanningScene(rt.scenes());
    platform::Settings::SetInt("Cleaning", 1);
  }
  CleanRoomController* EnterFromThePopup() {
    platform::Button* button = Enter({TavvoDataManager::MINIGAME_CLEANING,
                                      [] { return CleaningPlayer::Game() != nullptr; }, false});
    if (!button) return nullptr;
    return CleaningPlayer::Game();
  }
  void LeaveThroughDone(CleanRoomController* game) {
    PopupGameVisit::LeaveThroughDone(game->doneButton.get(), TavvoDataManager::MINIGAME_CLEANING,
                                     [] { return CleaningPlayer::Game() != nullptr; });
  }
  platform::Button* GameButton() const {
    return PopupGameVisit::GameButton(TavvoDataManager::MINIGAME_CLEANING);
  }
  void ExpectHairAsBefore() { PopupGameVisit::ExpectHairAsBefore(0.02f); }

  CleaningPlayer finger{rt};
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
