// The room-cleaning game started from the real cut scene's unlock popup and played with the
// finger: a win unlocks the tool the popup was opened for, a loss (the clock running out)
// unlocks nothing, and either way the cut scene comes back with the character where it stood and
// every drawn strand in the shape it had.
#include <gtest/gtest.h>

#include "cleaning_player.h"
#include "drawn_hair.h"
#include "minigames/cleaning/cleanning_scene.h"
#include "scenes/cut/cut_scene_fixture.h"
#include "unlock/unlock_popup_manager.h"

namespace cut_test {
namespace {

using cleaning_test::CleaningPlayer;

using minigame_hair::Drawn;
using minigame_hair::DrawnHair;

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
    const minigame_hair::HairChange change = minigame_hair::Compare(before, Drawn());
    ASSERT_TRUE(change.sameStrands);
    ASSERT_GT(before.points(), 100u) << "the strands are drawn";
    EXPECT_LT(change.worstShape, 1e-4f);
    EXPECT_LT(change.worstRoot, 0.02f);
    RecordProperty("worstShape", std::to_string(change.worstShape));
    RecordProperty("worstRoot", std::to_string(change.worstRoot));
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
