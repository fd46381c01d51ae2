// A mini game over a small stand-in salon scene, headless: the persistent sound and scene
// objects, the scene services (advertising bridge, remote configuration), a character holder
// "CharScripts", a tool canvas tagged "CanvasTool" and the unlock popup. Presses go through the
// pointer at a button's place on screen, cards are tapped through the game's own camera.
#pragma once

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/global_value.h"
#include "app/persistent_objects.h"
#include "app/ui_kit.h"
#include "minigames/memory/flip_card.h"
#include "minigames/memory/matching_game_scene.h"
#include "minigames/memory/memory_match_manager.h"
#include "minigames/mini_game_controller.h"
#include "minigames/puzzle/puzzle_scene.h"
#include "platform/core/engine.h"
#include "platform/core/random.h"
#include "platform/services/ad_network.h"
#include "platform/services/network.h"
#include "platform/storage/settings_store.h"
#include "platform/ui/button.h"
#include "scenes/scene_services.h"
#include "services/ads_bridge_script.h"
#include "support/test_runtime.h"
#include "unlock/unlock_popup_layout.h"
#include "unlock/unlock_popup_manager.h"

namespace minigame_test {

using namespace salon;
using platform::GameObject;
using platform::Vector2;
using platform::Vector3;

inline constexpr Vector3 kCharacterAt{0.3f, -0.2f, 0};

// An advertisement that stays on screen until the test closes it.
class HeldAdPresenter : public platform::AdPresenter {
 public:
  void ShowInterstitial(const std::string&, std::function<void()> closed) override {
    pending.push_back(std::move(closed));
  }
  void ShowRewarded(const std::string&, float, std::function<void()>,
                    std::function<void()> closed) override {
    pending.push_back(std::move(closed));
  }
  std::vector<std::function<void()>> pending;
};

class MiniGameFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    GlobalValue::ResetForTests();
    platform::AdNetworkSettings s;
    s.loadSeconds = 0;
    s.fillRate = 1;
    platform::AdNetwork::SetSettings(s);
    platform::Network::SetReachableOverride(1);
    rt.scenes().RegisterScene("CutScene", [](platform::Scene&) {
      GlobalValue::currentScene = SceneType::CUT_SCENE;
      AddPersistentObjects();
      AddSceneServices();
      GameObject* chars = GameObject::Create("CharScripts");
      chars->transform()->SetPosition(kCharacterAt);
      platform::DontDestroyOnLoad(chars);
      GameObject::Create("ToolCanvas")->SetTag("CanvasTool");
      GameObject::Create("Room");
      auto* popups = ui::MakeCanvas("PopupCanvas", 10);
      BuildUnlockPopup(popups->transform());
    });
    RegisterMatchingGameScene(rt.scenes());
    RegisterPuzzleScene(rt.scenes());
  }
  void TearDown() override {
    platform::AdNetwork::Flush();
    platform::Network::SetReachableOverride(-1);
    platform::AdNetwork::Shutdown();
    GlobalValue::ResetForTests();
  }

  // Opens the salon; `laterPlay` as if the game had been played before (no help hand, and not
  // the very first board).
  void OpenSalon(bool laterPlay) {
    if (laterPlay) {
      platform::Settings::SetInt("Matching", 1);
      platform::Settings::SetInt("Matching2", 1);
    }
    rt.LoadScene("CutScene");
    platform::AdNetwork::Flush();
    rt.RunFrames(2);
  }
  // Starts the game the way the popup's button does and runs until it has started.
  MemoryMatchManager* Enter() {
    UnlockPopupManager::instance->LoadMinigame(TavvoDataManager::MINIGAME_MATCHING);
    EXPECT_TRUE(rt.RunUntil([this] { return Game() != nullptr; }, 300));
    rt.RunFrames(2);
    return Game();
  }
  MemoryMatchManager* Game() const {
    for (auto* game : platform::FindObjectsOfType<MemoryMatchManager>(false))
      if (game->isActiveAndEnabled() && !game->IsDestroyRequested()) return game;
    return nullptr;
  }
  // A press and release through the pointer at a screen-space object's place.
  void Tap(GameObject* go) {
    const Vector3 p = go->transform()->position();
    rt.PointerDown({p.x, p.y});
    rt.RunFrames(1);
    rt.PointerUp({p.x, p.y});
    rt.RunFrames(1);
  }
  void Tap(platform::Button* button) { Tap(button->gameObject()); }
  // Two steps the random-play soaks of the games share, each counting what it did. Once the game
  // is decided: counts a win, waits a moment and tries again (true when it acted).
  bool SoakReplayIfDecided(MiniGameController& game, platform::RandomSource& random, int& frames,
                           int& replays, int& wins) {
    if (!game.isOver()) return false;
    wins += game.win->activeSelf() ? 1 : 0;
    rt.RunFrames(random.Range(1, 30));
    game.ReplayMinigame();
    platform::AdNetwork::Flush();
    ++replays;
    frames += 10;
    rt.RunFrames(10);
    return true;
  }
  // The help, opened and dismissed a little later, through its button or in code.
  void SoakHelp(MiniGameController& game, platform::RandomSource& random, int& frames, int& helps) {
    game.OnIntro();
    rt.RunFrames(random.Range(1, 20));
    if (random.Range(0, 2) == 0)
      Tap(rt.FindAny("HelpOk"));
    else
      game.OffIntro();
    frames += 22;
    ++helps;
  }
  // A tap on a card as the game's camera shows it.
  void TapCard(GameObject* card) {
    const Vector3 s = Game()->memoryCamera->WorldToScreenPoint(card->transform()->position());
    rt.PointerDown({s.x, s.y});
    rt.RunFrames(1);
    rt.PointerUp({s.x, s.y});
    rt.RunFrames(1);
  }
  // The cards of the board by picture, two of each.
  std::map<std::string, std::vector<GameObject*>> Pairs() const {
    std::map<std::string, std::vector<GameObject*>> pairs;
    for (auto& card : Game()->cards)
      if (card) pairs[card->name()].push_back(card.get());
    return pairs;
  }
  // Runs until the laid-out cards have turned face down and taps are taken.
  void WaitForFaceDown() {
    ASSERT_TRUE(rt.RunUntil(
        [this] {
          MemoryMatchManager* g = Game();
          if (!g || g->isProcessing || g->cards.empty()) return false;
          for (auto& c : g->cards)
            if (c->GetComponent<FlipCard>()->isFaceUp || c->GetComponent<FlipCard>()->isAnimating())
              return false;
          return true;
        },
        600));
  }
  void WaitUntilSettled(GameObject* card) {
    rt.RunUntil([card] { return !card->GetComponent<FlipCard>()->isAnimating(); }, 300);
  }
  // Finds every pair, one card after the other.
  void PlayToWin() {
    WaitForFaceDown();
    for (auto& [name, two] : Pairs()) {
      ASSERT_EQ(two.size(), 2u) << name;
      TapCard(two[0]);
      TapCard(two[1]);
      rt.RunFrames(2);
    }
  }
  GameObject* Character() const { return GameObject::Find("CharScripts"); }

  testing_support::TestRuntime rt;
};

}  // namespace minigame_test
