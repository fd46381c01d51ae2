// The bug-catching game over the stand-in salon, played by a CatchingPlayer.
#pragma once

#include <functional>

#include "catching_player.h"
#include "mini_game_fixture.h"
#include "minigames/catching/catching_scene.h"

namespace minigame_test {

using catching_test::kTipsBelowFinger;

class CatchingFixture : public MiniGameFixture, public catching_test::CatchingPlayer {
 protected:
  CatchingFixture() : CatchingPlayer(rt) {}
  using CatchingPlayer::Game;

  void SetUp() override {
    MiniGameFixture::SetUp();
    RegisterCatchingScene(rt.scenes());
  }

  // Enters from the popup; `laterPlay` as if played before (no hand). `tune` sees the game
  // after its settings were read and before its first frame.
  CatchingController* Enter(bool laterPlay,
                            const std::function<void(CatchingController&)>& tune = nullptr) {
    if (laterPlay) {
      platform::Settings::SetInt("Catching", 1);
      platform::Settings::SetInt("playSpawn", 1);
    }
    OpenSalon(true);
    UnlockPopupManager::instance->LoadMinigame(TavvoDataManager::MINIGAME_CATCHING);
    EXPECT_TRUE(rt.RunUntil([] { return Game() != nullptr; }, 300));
    if (tune && Game()) tune(*Game());
    rt.RunFrames(2);
    return Game();
  }
};

}  // namespace minigame_test
