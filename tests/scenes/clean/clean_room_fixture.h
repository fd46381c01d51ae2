// The washing room loaded headless: a fresh store and game state per test, the scene registered,
// helpers to find its pieces, to press its buttons with the scripted pointer and to wait for the
// character to walk in.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/global_value.h"
#include "app/tool_button_script.h"
#include "app/ui_button_tavvo.h"
#include "character/char_scripts.h"
#include "character/character_reference_data.h"
#include "platform/core/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "scenes/clean/clean_mode_scripts.h"
#include "scenes/clean/clean_scene.h"
#include "scenes/clean/shower_script.h"
#include "support/test_runtime.h"

namespace salon::clean_test {

class CleanRoomTest : public ::testing::Test {
 protected:
  CleanRoomTest() {
    GlobalValue::ResetForTests();
    RegisterCleanScene(rt.scenes());
    // Next and home lead to scenes of their own; stand-ins record that they were loaded.
    for (const char* name : {"CutScene", "ChooseCharScene"})
      rt.scenes().RegisterScene(name, [](platform::Scene&) {});
  }
  ~CleanRoomTest() override { GlobalValue::ResetForTests(); }

  void LoadRoom(const std::string& character) {
    GlobalValue::sttCHAR = character;
    rt.LoadScene(kCleanSceneName);
    rt.RunFrames(1);  // the room's Start: the character is sent on its walk
  }
  // Runs until the character has walked in; false when it never did.
  bool WaitForArrival(int maxFrames = 900) {
    return rt.RunUntil([] { return GlobalValue::hasReachStablePosition; }, maxFrames);
  }

  CleanModeScripts* Controller() const { return CleanModeScripts::instance.get(); }
  platform::GameObject* Find(const std::string& name) const { return rt.FindAny(name); }
  platform::Button* ButtonOf(const std::string& name) const {
    platform::GameObject* go = Find(name);
    return go ? go->GetComponent<platform::Button>() : nullptr;
  }
  bool Pressable(const std::string& name) const {
    platform::Button* b = ButtonOf(name);
    return b && b->interactable;
  }
  ShowerScript* Shower() const {
    platform::GameObject* go = Find("Shower");
    return go ? go->GetComponent<ShowerScript>() : nullptr;
  }
  int SavedStep() { return rt.settings().GetInt(GlobalValue::CurrentToolStepTutorial, -1); }

  // The screen point (pixels from the bottom-left) at the centre of a UI object.
  platform::Vector2 ScreenPointOf(const std::string& name) const {
    platform::GameObject* go = Find(name);
    if (!go) return {-1, -1};
    const platform::Vector3 p = go->transform()->position();
    return {p.x, p.y};
  }
  // A tap on a UI object: press, hold a frame, release.
  void Tap(const std::string& name) {
    const platform::Vector2 at = ScreenPointOf(name);
    rt.PointerDown(at);
    rt.RunFrames(2);
    rt.PointerUp(at);
    rt.RunFrames(2);
  }
  // A stroke in scene units, pressed at `from`, moved over `frames` frames, released.
  void Stroke(platform::Vector2 from, platform::Vector2 to, int frames = 30) {
    rt.DragWorld(from, to, frames);
    rt.RunFrames(2);
  }

  testing_support::TestRuntime rt;
};

}  // namespace salon::clean_test
