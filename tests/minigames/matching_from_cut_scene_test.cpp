// The memory match started from the cut scene's unlock popup: a win unlocks the tool the popup was
// opened for in the stored list, and leaving shows the cut scene with the character where it was.
#include <gtest/gtest.h>

#include "minigames/memory/flip_card.h"
#include "minigames/memory/matching_game_scene.h"
#include "minigames/memory/memory_match_manager.h"
#include "scenes/cut/cut_scene_fixture.h"
#include "unlock/unlock_popup_manager.h"

namespace cut_test {
namespace {

// Adds finders for the running game, its cards and its popup button to the cut scene fixture. They
// look things up on every call, since the game exists only between opening and leaving it.
class MatchingFromCutSceneTest : public CutSceneFixture {
 protected:
  // A manager already asked to be destroyed can still be found for a while, so it is skipped. Null
  // therefore means that no game is open or that the last one is on its way out.
  MemoryMatchManager* Game() const {
    for (auto* game : platform::FindObjectsOfType<MemoryMatchManager>(false))
      if (!game->IsDestroyRequested()) return game;
    return nullptr;
  }
  void TapCard(GameObject* card) {
    // The card's position is turned into screen pixels by the game's own camera. Press and release
    // each get a frame so that both are seen. A game must be open, as Game() is used without a
    // null check.
    const Vector3 s = Game()->memoryCamera->WorldToScreenPoint(card->transform()->position());
    rt.PointerDown({s.x, s.y});
    rt.RunFrames(1);
    rt.PointerUp({s.x, s.y});
    rt.RunFrames(1);
  }
  platform::Button* GameButton() const {
    // The button is known by its object's name, which equals the game's scene name; null if the
    // popup has no such button.
    for (auto& b : UnlockPopupManager::instance->minigameBTN)
      if (b->gameObject()->name() == TavvoDataManager::MINIGAME_MATCHING) return b.get();
    return nullptr;
  }
};

TEST_F(MatchingFromCutSceneTest, AWinUnlocksTheToolInTheStoredList) {
  // Must come before the popup opens: its button is pressable only when the game's scene can be
  // loaded.
  RegisterMatchingGameScene(rt.scenes());
  // Marks the help hand as already dismissed, so the cards turn face down without waiting for it.
  platform::Settings::SetInt("Matching", 1);
  CutSceneController* c = Open(true, R"(["Tool_Magic3","Tool_Straightener"])");
  ASSERT_NE(c, nullptr);
  GameObject* character = GameObject::Find("CharScripts");
  ASSERT_NE(character, nullptr);
  // Position, strand count and node count are taken before the game opens, to show at the end that
  // the trip left the character and its hair unchanged.
  const Vector3 standing = character->transform()->position();
  const size_t strands = CharScripts::instance->ListMyRope.size();
  const int nodes = TotalHairNodes();

  OpenAndPick("Tool_Straightener");
  ASSERT_TRUE(UnlockPopupManager::instance->isOpen());
  platform::Button* button = GameButton();
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(button->interactable) << "the game's scene is there to be loaded";
  Tap(button->gameObject());
  ASSERT_TRUE(rt.RunUntil([this] { return Game() != nullptr; }, 300));
  rt.RunFrames(2);
  MemoryMatchManager* game = Game();
  EXPECT_FALSE(button->interactable) << "one game at a time";
  EXPECT_FALSE(CutSceneController::instance->gameObject()->activeInHierarchy())
      << "the salon is hidden";
  EXPECT_FLOAT_EQ(character->transform()->position().x,
                  standing.x + MiniGameController::kCharacterShift);

  // The board is dealt face up. Taps made before all cards lie face down and still would be
  // ignored, so the play waits for both conditions.
  ASSERT_TRUE(rt.RunUntil(
      [game] {
        if (game->isProcessing) return false;
        for (auto& card : game->cards)
          if (card->GetComponent<FlipCard>()->isFaceUp ||
              card->GetComponent<FlipCard>()->isAnimating())
            return false;
        return true;
      },
      600));
  std::map<std::string, std::vector<GameObject*>> pairs;
  // The two cards of a pair share a name, so grouping by name gives the pairs to tap without
  // looking at pictures.
  for (auto& card : game->cards) pairs[card->name()].push_back(card.get());
  for (auto& [name, two] : pairs) {
    TapCard(two[0]);
    TapCard(two[1]);
    rt.RunFrames(2);
  }
  ASSERT_TRUE(rt.RunUntil([game] { return game->win->activeSelf(); }, 60));
  EXPECT_FALSE(UnlockPopupManager::instance->isOpen()) << "the win closes the unlock popup";

  rt.RunSeconds(0.6f);  // the popup slides in
  // Read only after the slide, since the button moves with the popup. Its position serves directly
  // as screen pixels, unlike a card's, which goes through the memory camera.
  const Vector3 done = game->doneButton->transform()->position();
  rt.PointerDown({done.x, done.y});
  rt.RunFrames(1);
  rt.PointerUp({done.x, done.y});
  rt.RunFrames(3);
  EXPECT_EQ(Game(), nullptr);
  EXPECT_TRUE(CutSceneController::instance->gameObject()->activeInHierarchy());
  // The scene consumes the win on its next frame: the tool leaves the stored list for good.
  ASSERT_TRUE(rt.RunUntil(
      [] {
        return platform::Settings::GetString("Tool_locked_item_list_key") == R"(["Tool_Magic3"])";
      },
      10));
  // A second store opened on the same file shows that the shorter list was written to disk and not
  // just changed in memory.
  platform::SettingsStore onDisk(rt.settings().file());
  EXPECT_EQ(onDisk.GetString("Tool_locked_item_list_key"), R"(["Tool_Magic3"])");
  EXPECT_FLOAT_EQ(character->transform()->position().x, standing.x);
  EXPECT_FLOAT_EQ(character->transform()->position().y, standing.y);
  EXPECT_EQ(CharScripts::instance->ListMyRope.size(), strands);
  EXPECT_EQ(TotalHairNodes(), nodes);
  EXPECT_TRUE(button->interactable);
}

}  // namespace
}  // namespace cut_test
