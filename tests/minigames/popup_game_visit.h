// A mini game reached the way a child reaches it: the real cut scene with the straightener locked,
// its unlock popup, the game's button in it; and back through the game's done button. Records the
// character's place and its drawn hair on the way in, to compare on the way out.
#pragma once

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "character/char_scripts.h"
#include "drawn_hair.h"
#include "minigames/mini_game_controller.h"
#include "platform/skeleton/skeleton_animation.h"
#include "scenes/cut/cut_scene_fixture.h"
#include "unlock/unlock_popup_manager.h"

namespace cut_test {

class PopupGameVisit : public CutSceneFixture {
 protected:
  struct Entry {
    std::string scene;             // the game's scene, as the popup's button is named
    std::function<bool()> gameUp;  // the game is there and running
    bool holdStill = false;        // stop the idle breathing, so roots move only by the game
  };

  platform::Button* GameButton(const std::string& scene) const {
    for (auto& b : UnlockPopupManager::instance->minigameBTN)
      if (b->gameObject()->name() == scene) return b.get();
    return nullptr;
  }
  // Opens the cut scene with the straightener locked, lets the hair settle, notes the character
  // and its hair, and starts the game from the popup. Returns the popup's game button, or null.
  platform::Button* Enter(const Entry& e) {
    CutSceneController* c = Open(true, R"(["Tool_Magic3","Tool_Straightener"])");
    EXPECT_NE(c, nullptr);
    if (e.holdStill) CharScripts::instance->skeletonAnimation->timeScale = 0;
    rt.RunSeconds(3.0f);  // the hair settles
    character = GameObject::Find("CharScripts");
    standing = character->transform()->position();
    before = minigame_hair::Drawn();
    OpenAndPick("Tool_Straightener");
    EXPECT_TRUE(UnlockPopupManager::instance->isOpen());
    platform::Button* button = GameButton(e.scene);
    EXPECT_NE(button, nullptr);
    if (!button) return nullptr;
    EXPECT_TRUE(button->interactable) << "the game's scene is there to be loaded";
    Tap(button->gameObject());
    EXPECT_TRUE(rt.RunUntil(e.gameUp, 300));
    rt.RunFrames(2);
    EXPECT_FALSE(CutSceneController::instance->gameObject()->activeInHierarchy())
        << "the salon is hidden";
    EXPECT_FLOAT_EQ(character->transform()->position().x,
                    standing.x + MiniGameController::kCharacterShift);
    return button;
  }
  // Presses the game's done button once the win or loss popup has slid in; the game's scene goes
  // and the salon comes back.
  void LeaveThroughDone(platform::Button* done, const std::string& scene,
                        const std::function<bool()>& gameUp) {
    rt.RunSeconds(0.6f);  // the popup slides in
    Tap(done->gameObject());
    rt.RunFrames(3);
    EXPECT_FALSE(gameUp());
    EXPECT_EQ(rt.scenes().GetSceneByName(scene), nullptr);
    EXPECT_TRUE(CutSceneController::instance->gameObject()->activeInHierarchy());
  }
  // The character where it stood and every drawn strand in its shape; roots within
  // `rootTolerance` (the idle breathing moves them with the head unless it was held still).
  void ExpectHairAsBefore(float rootTolerance) {
    EXPECT_FLOAT_EQ(character->transform()->position().x, standing.x);
    EXPECT_FLOAT_EQ(character->transform()->position().y, standing.y);
    const minigame_hair::HairChange change = minigame_hair::Compare(before, minigame_hair::Drawn());
    ASSERT_TRUE(change.sameStrands);
    ASSERT_GT(before.points(), 100u) << "the strands are drawn";
    EXPECT_LT(change.worstShape, 1e-4f);
    EXPECT_LT(change.worstRoot, rootTolerance);
    RecordProperty("worstShape", std::to_string(change.worstShape));
    RecordProperty("worstRoot", std::to_string(change.worstRoot));
  }

  GameObject* character = nullptr;
  Vector3 standing;
  minigame_hair::DrawnHair before;
};

}  // namespace cut_test
