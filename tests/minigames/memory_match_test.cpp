// The memory match played through its real cards over a stand-in salon, and the shared protocol's
// edge cases: the help hand on the first play, where the character stands after replays, the tool
// canvas, the stored result, try-again pressed once, and what leaving leaves behind.
#include <gtest/gtest.h>

#include "app/sound_controller.h"
#include "mini_game_fixture.h"
#include "minigames/memory/memory_board_layout.h"
#include "minigames/tavvo_data_manager.h"
#include "platform/physics/box_collider.h"
#include "platform/tween/tween.h"

namespace minigame_test {
namespace {

using MemoryMatchTest = MiniGameFixture;

bool FaceUp(GameObject* card) {
  // The card must carry a FlipCard, as the lookup is not checked. A card that is turning is
  // recognised by isAnimating, not by this.
  return card->GetComponent<FlipCard>()->isFaceUp;
}

// While the hand is shown, the buttons are off, the cards stay open and taps on them do nothing.
// Dismissing it turns the buttons on and lets the cards close and the clock begin.
TEST_F(MemoryMatchTest, TheVeryFirstPlayShowsTheHandUntilItIsDismissed) {
  OpenSalon(false);
  MemoryMatchManager* game = Enter();
  ASSERT_NE(game, nullptr);
  rt.RunSeconds(0.5f);
  EXPECT_NEAR(game->hand->transform()->localPosition().x, MiniGameController::kHandShownX, 0.5f);
  EXPECT_FALSE(game->Back->interactable);
  EXPECT_FALSE(game->Help->interactable);
  EXPECT_TRUE(game->isClickBTN);
  // The very first board has two pairs and stays face up while the hand is shown.
  ASSERT_EQ(game->cards.size(), 4u);
  // Long enough to show that the cards are held open by the hand and not just by the usual look at
  // the start.
  rt.RunSeconds(3.0f);
  GameObject* card = game->cards[0].get();
  EXPECT_TRUE(FaceUp(card));
  TapCard(card);
  rt.RunSeconds(0.5f);
  EXPECT_TRUE(FaceUp(card));
  EXPECT_FALSE(card->GetComponent<FlipCard>()->isAnimating());
  EXPECT_EQ(platform::Settings::GetInt("Matching", 0), 0) << "stored when the hand is dismissed";
  // The two keys are written at different moments: Matching2 is already 1 once the game is
  // entered, while Matching waits for the hand to be dismissed.
  EXPECT_EQ(platform::Settings::GetInt("Matching2", 0), 1);

  Tap(rt.FindAny("HelpOk"));
  EXPECT_EQ(platform::Settings::GetInt("Matching", 0), 1);
  EXPECT_TRUE(game->Back->interactable);
  EXPECT_TRUE(game->Help->interactable);
  EXPECT_FALSE(game->isClickBTN);
  rt.RunSeconds(0.5f);
  EXPECT_NEAR(game->hand->transform()->localPosition().x, MiniGameController::kHandHiddenX, 0.5f);
  WaitForFaceDown();
  EXPECT_EQ(game->currCountdownValue, game->timeout) << "the clock started with the cards";
}

// With the first play behind it, the game skips the hand: the buttons work from the start and the
// cards turn face down without any tap.
TEST_F(MemoryMatchTest, ALaterPlayStartsAtOnce) {
  OpenSalon(true);
  MemoryMatchManager* game = Enter();
  ASSERT_NE(game, nullptr);
  EXPECT_TRUE(game->Back->interactable);
  EXPECT_TRUE(game->Help->interactable);
  EXPECT_FALSE(game->isClickBTN);
  rt.RunSeconds(0.5f);
  EXPECT_NEAR(game->hand->transform()->localPosition().x, MiniGameController::kHandHiddenX, 0.5f);
  // A level of the shipped list: 2 to 6 pairs, its cards and its time.
  EXPECT_GE(game->count, 2);
  EXPECT_LE(game->count, 6);
  EXPECT_EQ(game->cards.size(), static_cast<size_t>(2 * game->count));
  EXPECT_GT(game->timeout, 0);
  WaitForFaceDown();
}

// The parameter is the number of replays before the single leave; 0 covers leaving the first copy
// directly.
class ReplaysTest : public MiniGameFixture, public ::testing::WithParamInterface<int> {};

// Entering shifts the character once. Each replay loads a new copy of the game, which must neither
// add a second shift nor lose the first, so x stays at startX + kCharacterShift until the one
// leave takes it back to startX.
TEST_P(ReplaysTest, TheCharacterStandsWhereItStoodAfterReplaysAndOneLeave) {
  const int replays = GetParam();
  OpenSalon(true);
  GameObject* character = Character();
  ASSERT_NE(character, nullptr);
  const float startX = character->transform()->position().x;
  MemoryMatchManager* game = Enter();
  ASSERT_NE(game, nullptr);
  EXPECT_FLOAT_EQ(character->transform()->position().x,
                  startX + MiniGameController::kCharacterShift);
  EXPECT_FALSE(rt.FindAny("ToolCanvas")->activeSelf());
  EXPECT_FALSE(rt.FindAny("Room")->activeSelf()) << "the salon is hidden";
  for (int i = 0; i < replays; ++i) {
    game->GameOver("LOSE");
    rt.RunSeconds(0.5f);
    Tap(game->playAgainButton.get());
    // The replay waits for the advertisement's answer, so the queued answers have to be delivered
    // before a reload can happen.
    platform::AdNetwork::Flush();
    // A replay shows as a different manager object. Game() can be null between the two copies,
    // hence both conditions; from here on the old pointer must not be used.
    ASSERT_TRUE(rt.RunUntil([&] { return Game() && Game() != game; }, 120));
    game = Game();
    rt.RunFrames(2);
    EXPECT_FLOAT_EQ(character->transform()->position().x,
                    startX + MiniGameController::kCharacterShift);
    // The canvas was already hidden: the new copy never finds it.
    EXPECT_FALSE(game->canvasTool);
    EXPECT_FALSE(rt.FindAny("ToolCanvas")->activeSelf());
    EXPECT_FALSE(game->fireWork->gameObject()->activeSelf());
  }
  Tap(game->Back.get());
  rt.RunFrames(2);
  EXPECT_EQ(Game(), nullptr);
  EXPECT_EQ(rt.scenes().GetSceneByName(TavvoDataManager::MINIGAME_MATCHING), nullptr);
  EXPECT_FLOAT_EQ(character->transform()->position().x, startX);
  EXPECT_TRUE(character->activeSelf());
  // The canvas comes back with the salon's root objects.
  EXPECT_TRUE(rt.FindAny("ToolCanvas")->activeSelf());
  EXPECT_TRUE(rt.FindAny("Room")->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(MemoryMatch, ReplaysTest, ::testing::Values(0, 1, 3));

// The text handed to GameOver, and the number then read under the result key with 1 as the
// default.
struct ResultCase {
  const char* result;
  int stored;
};

class ResultTest : public MiniGameFixture, public ::testing::WithParamInterface<ResultCase> {};

// A win writes nothing, so reading with default 1 gives 1; a loss stores 0. The match is exact:
// "win" in small letters counts as a loss.
TEST_P(ResultTest, ALossWritesZeroUnderTheResultKeyAndAWinLeavesIt) {
  const ResultCase c = GetParam();
  OpenSalon(true);
  int unlocks = 0;
  UnlockPopupManager::instance->OnUnlockItem.Add([&unlocks] { ++unlocks; });
  // The popup has to be open before the game starts, otherwise the check that a win closes it and
  // a loss does not would prove nothing.
  UnlockPopupManager::instance->EnablePopupCheck();
  MemoryMatchManager* game = Enter();
  ASSERT_NE(game, nullptr);
  game->GameOver(c.result);
  // For a win, a second report that got through would raise OnUnlockItem again and make unlocks 2
  // instead of 1.
  game->GameOver(c.result);  // a late second report changes nothing
  rt.RunSeconds(0.5f);
  EXPECT_EQ(platform::Settings::GetInt(TavvoDataManager::kResultMatching, 1), c.stored);
  EXPECT_EQ(TavvoDataManager::MiniGameWinLastTime_Matching(), c.stored == 1);
  const bool won = c.stored == 1;
  EXPECT_EQ(game->win->activeSelf(), won);
  EXPECT_EQ(game->lose->activeSelf(), !won);
  EXPECT_EQ(GlobalValue::itemUnlocked, won);
  EXPECT_EQ(unlocks, won ? 1 : 0);
  EXPECT_EQ(UnlockPopupManager::instance->isOpen(), !won) << "a win closes the unlock popup";
  EXPECT_FALSE(game->Back->interactable);
  EXPECT_FALSE(game->Help->interactable);
  EXPECT_NEAR(game->popUpParrent->localPosition().y, 0, 0.5f) << "the popup slid in";
}

INSTANTIATE_TEST_SUITE_P(MemoryMatch, ResultTest,
                         ::testing::Values(ResultCase{"WIN", 1}, ResultCase{"LOSE", 0},
                                           ResultCase{"win", 0}),
                         [](const ::testing::TestParamInfo<ResultCase>& p) {
                           // Gives the names WINKept, LOSEZero and winZero. gtest needs them
                           // unique and free of punctuation.
                           return std::string(p.param.result) + (p.param.stored ? "Kept" : "Zero");
                         });

// The presenter here keeps the advertisement's answer instead of giving it, which holds the game
// between the press and the reload. That gap is where a second press, or leaving, could do harm.
TEST_F(MemoryMatchTest, TryAgainIsPressableOnceAndLeavingDropsTheAdvertisementHandlers) {
  auto ad = std::make_shared<HeldAdPresenter>();
  platform::AdNetwork::SetPresenter(ad);
  OpenSalon(true);
  AdsBridgeScript* bridge = AdsBridgeScript::instance.get();
  ASSERT_NE(bridge, nullptr);
  // Other objects may have handlers on the bridge, so the counts below are compared with this
  // start value and not with zero.
  const int handlersBefore = bridge->OnSuccessfulWatchAds.Count();
  MemoryMatchManager* game = Enter();
  ASSERT_NE(game, nullptr);
  platform::AdNetwork::Flush();
  rt.RunFrames(2);
  game->GameOver("LOSE");
  rt.RunSeconds(0.5f);

  Tap(game->playAgainButton.get());
  platform::AdNetwork::Flush();
  rt.RunFrames(2);
  ASSERT_EQ(ad->pending.size(), 1u) << "the interstitial is on screen and never answers";
  EXPECT_FALSE(game->playAgainButton->interactable);
  EXPECT_FALSE(game->doneButton->interactable);
  EXPECT_TRUE(game->backButton->interactable);
  EXPECT_EQ(bridge->OnSuccessfulWatchAds.Count(), handlersBefore + 1);
  // Raising the event directly goes past the button's interactable flag, so what is tested is the
  // handler's own protection against a second run.
  game->playAgainButton->onClick.Raise();  // even a press that gets through changes nothing
  EXPECT_EQ(bridge->OnSuccessfulWatchAds.Count(), handlersBefore + 1);
  EXPECT_EQ(Game(), game) << "no reload while the advertisement shows";

  // The popup's back button still leaves; the game's handlers go with it.
  game->backButton->onClick.Raise();
  rt.RunFrames(2);
  EXPECT_EQ(Game(), nullptr);
  // All four outcomes of an advertisement must be back at their start count. A handler left on any
  // of them would later call into a game that is gone.
  for (auto* e : {&bridge->OnSuccessfulWatchAds, &bridge->OnCanceledWatchAds, &bridge->OnNoInternet,
                  &bridge->OnNoAdsAvaiable})
    EXPECT_EQ(e->Count(), handlersBefore);
  // The advertisement closing later reaches no game.
  ad->pending.front()();
  platform::AdNetwork::Flush();
  rt.RunFrames(5);
  EXPECT_EQ(rt.scenes().GetSceneByName(TavvoDataManager::MINIGAME_MATCHING), nullptr);
  EXPECT_FLOAT_EQ(Character()->transform()->position().x, kCharacterAt.x);
}

TEST_F(MemoryMatchTest, PlayedThroughItsCardsToAWin) {
  OpenSalon(true);
  // Has to be set before Enter, which chooses the board; the check on count confirms that the
  // two-pair board came up.
  platform::Settings::SetInt("Matching2", 0);  // the first board: two pairs
  MemoryMatchManager* game = Enter();
  ASSERT_NE(game, nullptr);
  ASSERT_EQ(game->count, 2);
  PlayToWin();
  rt.RunSeconds(0.6f);
  EXPECT_TRUE(game->gameOver);
  EXPECT_TRUE(game->win->activeSelf());
  EXPECT_FALSE(game->lose->activeSelf());
  EXPECT_TRUE(game->fireWork->gameObject()->activeSelf());
  EXPECT_TRUE(game->openedCards.empty()) << "the result panel clears the list";
  EXPECT_TRUE(GlobalValue::itemUnlocked);
  EXPECT_EQ(TavvoDataManager::MiniGameWinLastTime_Matching(), true);
  // No card can be turned on the popup.
  for (auto& card : game->cards)
    EXPECT_FALSE(card->GetComponent<platform::BoxCollider>()->enabled());
  // Leaving with done: the salon is back and the popup's game buttons can be pressed again.
  Tap(game->doneButton.get());
  rt.RunFrames(2);
  EXPECT_EQ(Game(), nullptr);
  EXPECT_TRUE(rt.FindAny("Room")->activeSelf());
  // One pressable button is enough here, since a button can also be off for its own reasons, such
  // as a scene that cannot be loaded.
  bool anyPressable = false;
  for (auto& b : UnlockPopupManager::instance->minigameBTN)
    anyPressable = anyPressable || b->interactable;
  EXPECT_TRUE(anyPressable);
}

// For a start value of 30 the display reads 30 until second 3 and 29 until second 4. It reaches 0
// at second 32, and the loss comes at second 33.
TEST_F(MemoryMatchTest, TheClockRunsOutToALoss) {
  OpenSalon(true);
  platform::Settings::SetInt("Matching2", 0);
  MemoryMatchManager* game = Enter();
  ASSERT_NE(game, nullptr);
  const int seconds = game->timeout;
  ASSERT_GT(seconds, 1);
  // Reads the clock back by comparing each digit's sprite with the ten number sprites: 3 and 0
  // give 30. A digit that matches no sprite stays -1, so the result cannot pass for the expected
  // value.
  auto shown = [game] {
    int tens = -1, units = -1;
    for (int d = 0; d < 10; ++d) {
      if (game->firstNum->sprite == game->numbs[static_cast<size_t>(d)]) tens = d;
      if (game->secondNum->sprite == game->numbs[static_cast<size_t>(d)]) units = d;
    }
    return tens * 10 + units;
  };
  // The start value stays three seconds, then each value one second, the loss one second after 0.
  rt.RunSeconds(2.9f);
  EXPECT_EQ(shown(), seconds);
  rt.RunSeconds(0.2f);
  EXPECT_EQ(shown(), seconds - 1);
  // The checks so far end at 3.1 s, so this lands at seconds + 2.9, a tenth before the loss. The
  // 0.4 s that follow carry the clock past it.
  rt.RunSeconds(static_cast<float>(seconds) - 0.2f);
  EXPECT_EQ(shown(), 0);
  EXPECT_FALSE(game->gameOver);
  rt.RunSeconds(0.4f);
  EXPECT_TRUE(game->gameOver);
  EXPECT_TRUE(game->lose->activeSelf());
  EXPECT_FALSE(game->win->activeSelf());
  EXPECT_FALSE(GlobalValue::itemUnlocked);
  EXPECT_EQ(platform::Settings::GetInt(TavvoDataManager::kResultMatching, 1), 0);
}

// One board is played through the taps that must be ignored: on the open card, during a wrong
// pair's wait, on a turning card and on a found one. The order matters, as each step starts from
// the state the one before leaves.
TEST_F(MemoryMatchTest, TapsThatMustDoNothing) {
  OpenSalon(true);
  platform::Settings::SetInt("Matching2", 0);
  MemoryMatchManager* game = Enter();
  ASSERT_NE(game, nullptr);
  WaitForFaceDown();
  // The pairs are keyed by card name. With exactly two of them, the first and last entries are the
  // two different pairs.
  auto pairs = Pairs();
  ASSERT_EQ(pairs.size(), 2u);
  GameObject* a1 = pairs.begin()->second[0];
  GameObject* a2 = pairs.begin()->second[1];
  GameObject* b1 = pairs.rbegin()->second[0];
  GameObject* b2 = pairs.rbegin()->second[1];

  // The same card twice: the second tap is no try.
  TapCard(a1);
  // Waiting until the card lies still makes the next tap one on an open card; the tap on a card
  // that is still turning is tried separately further down.
  WaitUntilSettled(a1);
  TapCard(a1);
  EXPECT_TRUE(FaceUp(a1));
  // firstOpen still being a1 shows that the second tap was not taken as the other half of a pair,
  // which would have matched the card with itself.
  EXPECT_EQ(game->firstOpen.get(), a1);
  EXPECT_FALSE(a1->GetComponent<FlipCard>()->isAnimating());

  // A wrong pair: both turn back one second after the second tap; taps in that second are ignored.
  TapCard(b1);
  // isProcessing is what blocks the board: a2 would complete a1's pair, yet its tap is dropped
  // while the wrong pair is still showing.
  EXPECT_TRUE(game->isProcessing);
  WaitUntilSettled(b1);
  TapCard(a2);
  EXPECT_FALSE(FaceUp(a2));
  EXPECT_FALSE(a2->GetComponent<FlipCard>()->isAnimating());
  // Runs past the one-second wait so that the turn back has begun. Only then does waiting for the
  // cards to settle mean that they are face down again.
  rt.RunSeconds(1.1f);
  WaitUntilSettled(a1);
  WaitUntilSettled(b1);
  EXPECT_FALSE(FaceUp(a1));
  EXPECT_FALSE(FaceUp(b1));
  EXPECT_FALSE(game->firstOpen);
  EXPECT_FALSE(game->isProcessing);

  // A card that is turning, and then a card of a found pair.
  TapCard(a1);
  // No wait in between, so this tap hits a1 while it is still turning; it must neither turn it
  // back nor clear firstOpen.
  TapCard(a1);
  EXPECT_EQ(game->firstOpen.get(), a1);
  TapCard(a2);
  rt.RunFrames(2);
  ASSERT_EQ(game->openedCards.size(), 2u);
  WaitUntilSettled(a2);
  // A found card must not become firstOpen, or the next card tapped would be compared with one
  // that is already matched.
  TapCard(a2);
  EXPECT_TRUE(FaceUp(a2));
  EXPECT_FALSE(game->firstOpen);
  EXPECT_EQ(game->openedCards.size(), 2u);
  // The last pair wins.
  TapCard(b1);
  TapCard(b2);
  rt.RunFrames(2);
  EXPECT_TRUE(game->gameOver);
  EXPECT_TRUE(game->win->activeSelf());
}

// The salon's music and the game's music have separate sources, and the game swaps which one is
// muted. Leaving must swap them back.
TEST_F(MemoryMatchTest, TheMiniGameMusicPlaysWhileTheGameIsOpen) {
  OpenSalon(true);
  SoundController* sound = SoundController::instance.get();
  ASSERT_NE(sound, nullptr);
  MemoryMatchManager* game = Enter();
  ASSERT_NE(game, nullptr);
  EXPECT_TRUE(sound->musicAudioSource->mute);
  EXPECT_FALSE(sound->minigameBGAudioSource->mute);
  EXPECT_EQ(sound->minigameBGAudioSource->clip, game->bgMusicMiniGame);
  // Needed beside the comparison above, which would also hold if both clips were null.
  ASSERT_TRUE(game->bgMusicMiniGame);
  Tap(game->Back.get());
  rt.RunFrames(2);
  EXPECT_FALSE(sound->musicAudioSource->mute);
  EXPECT_TRUE(sound->minigameBGAudioSource->mute);
}

// The weights 1, 0 and 3 add up to 4, so the rolls 0 to 3 cover the whole range once: one roll
// picks the 2-pair level, none the 3-pair level and three the 4-pair level. A roll of 4 is past
// the end and gives null.
TEST(MemoryBoard, LevelsArePickedByWeight) {
  const std::vector<MiniGame_MatchingConfig> levels = {{2, 30, 1}, {3, 40, 0}, {4, 50, 3}};
  std::map<int, int> picks;
  for (int r = 0; r < 4; ++r) {
    const MiniGame_MatchingConfig* level = PickMatchingLevel(levels, r);
    ASSERT_NE(level, nullptr) << r;
    ++picks[level->MatchNumber];
  }
  EXPECT_EQ(picks[2], 1);
  EXPECT_EQ(picks[3], 0);
  EXPECT_EQ(picks[4], 3);
  EXPECT_EQ(PickMatchingLevel(levels, 4), nullptr);
}

// Cells left empty make the grid fit the cards: 5 pairs need 10 cards, so a 3 by 4 grid skips 2 of
// its 12 cells. Six pairs fill that grid and have no skip list at all, which is not the same as an
// empty list.
TEST(MemoryBoard, LayoutsPerNumberOfPairs) {
  struct Case {
    int pairs, rows, columns;
    std::optional<std::vector<int>> empty;
  };
  const std::vector<Case> cases = {
      {2, 2, 2, std::vector<int>{}},  {3, 3, 2, std::vector<int>{}},
      {4, 3, 3, std::vector<int>{4}}, {5, 3, 4, std::vector<int>{4, 7}},
      {6, 3, 4, std::nullopt},        {9, 3, 4, std::nullopt}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pairs);
    const MemoryBoardLayout l = MemoryLayoutFor(c.pairs);
    EXPECT_EQ(l.rows, c.rows);
    EXPECT_EQ(l.columns, c.columns);
    EXPECT_EQ(l.skipIndexs, c.empty);
    // Nine pairs get the same 3 by 4 grid as six, whose 12 cells cannot hold 18 cards, so the rule
    // of one card per cell is checked only up to 6.
    if (c.pairs <= 6) {
      const int cells =
          l.rows * l.columns - static_cast<int>(l.skipIndexs ? l.skipIndexs->size() : 0);
      EXPECT_EQ(cells, 2 * c.pairs) << "one card per cell";
    }
  }
}

}  // namespace
}  // namespace minigame_test
