// The picture puzzle over the stand-in salon: pieces dragged through the pointer onto their
// silhouettes turn by turn to a win, the clock running out to a loss, the drop distance, the
// clock's text and the first play's still clock.
#include <gtest/gtest.h>

#include <set>

#include "mini_game_fixture.h"
#include "minigames/puzzle/dragable_ui_object.h"
#include "minigames/puzzle/puzzle_controller.h"
#include "platform/ui/canvas.h"

namespace minigame_test {
namespace {

class PuzzleTest : public MiniGameFixture {
 protected:
  // Hides the fixture's Enter, which starts the matching game. Only the "Puzzle" key decides
  // whether this counts as a first play, as the salon is opened as a later play either way. A
  // failed start is recorded here and comes back as null, so each test asserts the result before
  // using it.
  PuzzleController* Enter(bool laterPlay) {
    if (laterPlay) platform::Settings::SetInt("Puzzle", 1);
    OpenSalon(true);
    UnlockPopupManager::instance->LoadMinigame(TavvoDataManager::MINIGAME_PUZZLE);
    EXPECT_TRUE(rt.RunUntil([this] { return Puzzle() != nullptr; }, 300));
    rt.RunFrames(2);
    return Puzzle();
  }
  // Skips a controller that is already marked for destruction, so null means that no puzzle is in
  // play even if the old object has not gone yet.
  PuzzleController* Puzzle() const {
    for (auto* game : platform::FindObjectsOfType<PuzzleController>(false))
      if (!game->IsDestroyRequested()) return game;
    return nullptr;
  }
  platform::Canvas* Board() const {
    return GameObject::FindWithTag(DragableUIObject::kCanvasTag)->GetComponent<platform::Canvas>();
  }
  // The slots are renamed each turn, so the silhouette has to be looked up after the turn's pieces
  // are dealt and before the next deal.
  GameObject* SilhouetteOf(GameObject* slot) const {
    return GameObject::Find("ImageShow_" + slot->name());
  }
  // A finger drag from the slot to a world point, in even steps.
  void Drag(GameObject* slot, Vector3 to) {
    // The pointer works in screen coordinates while slots and silhouettes have world positions, so
    // both ends go through the board's canvas.
    const Vector2 from = Board()->WorldToScreenPoint(slot->transform()->position());
    const Vector2 end = Board()->WorldToScreenPoint(to);
    rt.PointerDown(from);
    rt.RunFrames(1);
    // Eight moves cover 1/8 to 8/8 of the way with a frame after each, so the last one is already
    // at the end point where the pointer is released.
    for (int i = 1; i <= 8; ++i) {
      rt.PointerMove(from + (end - from) * (static_cast<float>(i) / 8.0f));
      rt.RunFrames(1);
    }
    rt.PointerUp(end);
    rt.RunFrames(1);
  }
  std::vector<GameObject*> Slots(PuzzleController* game) const {
    return {game->image1->gameObject(), game->image2->gameObject(), game->image3->gameObject()};
  }
};

TEST_F(PuzzleTest, TheBoardComesUpWithoutAMissingPicture) {
  platform::Settings::SetInt("Puzzle", 1);
  OpenSalon(true);
  rt.ClearLogs();
  UnlockPopupManager::instance->LoadMinigame(TavvoDataManager::MINIGAME_PUZZLE);
  ASSERT_TRUE(rt.RunUntil([this] { return Puzzle() != nullptr; }, 300));
  rt.RunFrames(2);
  // The cells and slots start empty and get their pictures turn by turn.
  EXPECT_EQ(rt.CountLogged("Texture not found"), 0);
}

// Follows a whole game through real drags: the deal, three turns, the win, and the way back to the
// salon.
TEST_F(PuzzleTest, PiecesDraggedOntoTheirSilhouettesTurnByTurnWin) {
  PuzzleController* game = Enter(true);
  ASSERT_NE(game, nullptr);
  ASSERT_EQ(game->listImage.size(), 9u);
  ASSERT_EQ(game->listImageRandomed.size(), 9u);
  // Nine different pictures out of the 23, each silhouette black and named after its picture.
  std::set<int> pictures(game->listImageRandomed.begin(), game->listImageRandomed.end());
  // The set drops repeats, so nine entries left from nine dealt means that no picture came up
  // twice.
  EXPECT_EQ(pictures.size(), 9u);
  for (int n : pictures) {
    EXPECT_GE(n, 1);
    EXPECT_LE(n, 23);
    GameObject* s = GameObject::Find("ImageShow_" + std::to_string(n));
    ASSERT_NE(s, nullptr) << n;
    EXPECT_EQ(s->GetComponent<platform::UIImage>()->color.r, 0);
    EXPECT_TRUE(s->GetComponent<platform::UIImage>()->sprite) << "picture " << n;
  }
  for (int turn = 0; turn < 3; ++turn) {
    SCOPED_TRACE(turn);
    rt.RunSeconds(1.6f);  // the pieces pop in
    std::vector<GameObject*> slots = Slots(game);
    // The dealt list is used up in threes: in turn 1, slot 2 must show entry 1 * 3 + 2 = 5.
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(slots[static_cast<size_t>(i)]->name(),
                std::to_string(game->listImageRandomed[static_cast<size_t>(turn * 3 + i)]));
    for (GameObject* slot : slots) {
      GameObject* silhouette = SilhouetteOf(slot);
      ASSERT_NE(silhouette, nullptr);
      Drag(slot, silhouette->transform()->position());
      EXPECT_EQ(silhouette->GetComponent<platform::UIImage>()->color.r, 1) << "coloured in";
    }
    // The ninth piece wins on the frame after it is placed, the others hand out the next turn.
    EXPECT_EQ(game->endgame, turn == 2);
    rt.RunFrames(1);
  }
  rt.RunFrames(1);
  EXPECT_TRUE(game->endgame);
  EXPECT_TRUE(game->win->activeSelf());
  EXPECT_TRUE(GlobalValue::itemUnlocked);
  EXPECT_EQ(TavvoDataManager::MiniGameWinLastTime_Puzzle(), true);
  // Leaving brings the salon and the character back.
  rt.RunSeconds(0.6f);  // the popup slides in
  // The button is tapped at its place on screen, so the popup must have stopped sliding before its
  // position is read.
  Tap(game->doneButton.get());
  rt.RunFrames(2);
  EXPECT_EQ(Puzzle(), nullptr);
  // The character holder survives scene loads, so its position shows whether leaving the game put
  // it back where the salon had it.
  EXPECT_FLOAT_EQ(Character()->transform()->position().x, kCharacterAt.x);
  EXPECT_TRUE(rt.FindAny("Room")->activeSelf());
  EXPECT_FALSE(GlobalValue::isNextTurn);
}

// Brackets the drop distance from both sides: 0.31 to the right misses and 0.29 upwards counts.
// DropAt is called directly because pointer steps through the screen would blur such a small
// difference.
TEST_F(PuzzleTest, ADropCountsOnlyCloserThanItsDistance) {
  PuzzleController* game = Enter(true);
  ASSERT_NE(game, nullptr);
  rt.RunSeconds(1.6f);
  GameObject* slot = Slots(game)[0];
  auto* drag = slot->GetComponent<DragableUIObject>();
  const Vector3 at = SilhouetteOf(slot)->transform()->position();
  drag->DropAt({at.x + 0.31f, at.y, at.z});
  // The counter of placed pieces stays at 0 and the silhouette stays black after a miss; the hit
  // below raises the counter to 1.
  EXPECT_EQ(GlobalValue::isCheckNext, 0);
  EXPECT_EQ(SilhouetteOf(slot)->GetComponent<platform::UIImage>()->color.r, 0);
  // The miss starts a flight back to beginPos, which needs these frames to finish before the
  // position is compared.
  rt.RunSeconds(0.4f);
  EXPECT_NEAR(slot->transform()->position().x, drag->beginPos.x, 1e-3f) << "it flies back";
  drag->DropAt({at.x, at.y + 0.29f, at.z});
  EXPECT_EQ(GlobalValue::isCheckNext, 1);
  EXPECT_EQ(SilhouetteOf(slot)->GetComponent<platform::UIImage>()->color.r, 1);
  EXPECT_EQ(slot->GetComponent<platform::UIImage>()->color.a, 0) << "placed pieces vanish";
}

TEST_F(PuzzleTest, TheClockRunsOutToALoss) {
  PuzzleController* game = Enter(true);
  ASSERT_NE(game, nullptr);
  const float seconds = game->timeLeft;
  // The few frames run while entering have already taken a little off the clock, hence the
  // tolerance.
  EXPECT_NEAR(seconds, 90.0f, 0.2f) << "the shipped PuzzleTime";
  // Half a second remains here. The label drops the fraction and already reads 00:00, yet the game
  // must not end until the time itself has run out.
  rt.RunSeconds(seconds - 0.5f);
  EXPECT_FALSE(game->endgame);
  EXPECT_EQ(game->clockLabel->text, "00:00");
  rt.RunSeconds(1.0f);
  EXPECT_TRUE(game->endgame);
  EXPECT_TRUE(game->lose->activeSelf());
  EXPECT_FALSE(GlobalValue::itemUnlocked);
  EXPECT_EQ(TavvoDataManager::MiniGameWinLastTime_Puzzle(), false);
  // A loss has to switch dragging off in every slot, or pieces could still be placed behind the
  // lose popup.
  for (GameObject* slot : Slots(game))
    EXPECT_FALSE(slot->GetComponent<DragableUIObject>()->enabled());
}

TEST_F(PuzzleTest, OnTheFirstPlayTheClockStandsStillUntilTheHandIsDismissed) {
  PuzzleController* game = Enter(false);
  ASSERT_NE(game, nullptr);
  // The help card shows how a piece goes onto its shape, not just the empty board.
  GameObject* card = rt.FindAny("HelpCard");
  GameObject* board = rt.FindAny("Board");
  ASSERT_TRUE(card && board);
  const auto& help = card->GetComponent<platform::UIImage>()->sprite;
  const auto& empty = board->GetComponent<platform::UIImage>()->sprite;
  ASSERT_TRUE(help && empty && help->texture() && empty->texture());
  EXPECT_NE(help->texture()->name(), empty->texture()->name());
  const float start = game->timeLeft;
  rt.RunSeconds(3.0f);
  EXPECT_FALSE(game->Clocks->activeSelf());
  EXPECT_EQ(game->timeLeft, start);
  EXPECT_EQ(platform::Settings::GetInt("Puzzle", 0), 1) << "stored at once";
  EXPECT_FALSE(game->Back->interactable);
  Tap(rt.FindAny("HelpOk"));
  EXPECT_TRUE(game->Clocks->activeSelf());
  rt.RunSeconds(1.0f);
  EXPECT_LT(game->timeLeft, start - 0.9f);
}

TEST(PuzzleClock, TextOfTheSecondsLeft) {
  struct Case {
    float left;
    const char* text;
  };
  for (const Case& c :
       {Case{12.5f, "00:12"}, Case{9.9f, "00:09"}, Case{10.0f, "00:10"}, Case{-0.01f, "00:00"},
        Case{0.5f, "00:00"}, Case{59.99f, "00:59"}, Case{60.0f, "01:00"}, Case{88.4f, "01:28"},
        Case{90.0f, "01:30"}, Case{999.0f, "16:39"}})
    EXPECT_EQ(PuzzleController::ClockText(c.left), c.text) << c.left;
}

}  // namespace
}  // namespace minigame_test
