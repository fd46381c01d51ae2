// The cut scene as the game loads it, headless: the local ad network with instant loads, a
// stand-in clean scene to go back to, taps through the pointer at a button's place on screen,
// and strokes over the character's hair in scene units.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/global_value.h"
#include "app/ui_button_tavvo.h"
#include "character/char_scripts.h"
#include "hair/hair_controller.h"
#include "hair/hair_node.h"
#include "platform/core/engine.h"
#include "platform/services/ad_network.h"
#include "platform/services/network.h"
#include "platform/storage/settings_store.h"
#include "platform/ui/button.h"
#include "scenes/cut/cut_scene_builder.h"
#include "scenes/cut/cut_scene_controller.h"
#include "scenes/cut/tool_tab_group.h"
#include "scenes/make_up/make_up_controller.h"
#include "scenes/make_up/make_up_scene_builder.h"
#include "support/test_runtime.h"

namespace cut_test {

using namespace salon;
using platform::GameObject;
using platform::Vector2;
using platform::Vector3;

class CutSceneFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    GlobalValue::ResetForTests();
    GlobalValue::sttCHAR = "char2";
    platform::AdNetworkSettings s;
    s.loadSeconds = 0;
    s.fillRate = 1;
    platform::AdNetwork::SetSettings(s);
    platform::Network::SetReachableOverride(1);
    RegisterCutScene(rt.scenes());
    RegisterMakeUpScene(rt.scenes());
    rt.scenes().RegisterScene("CleanScene",
                              [](platform::Scene&) { GameObject::Create("CleanRoom"); });
  }
  void TearDown() override {
    platform::AdNetwork::Flush();
    platform::Network::SetReachableOverride(-1);
    platform::AdNetwork::Shutdown();
    GlobalValue::ResetForTests();
  }

  // Loads the scene; `laterVisit` as if the scene had been reached before, `lockedTools` as the
  // stored list of locked tools. Runs until the character's hair has grown in.
  CutSceneController* Open(bool laterVisit, const std::string& lockedToolsJson = "") {
    if (laterVisit) platform::Settings::SetInt(GlobalValue::HasReachCutScene, 1);
    if (!lockedToolsJson.empty())
      platform::Settings::SetString("Tool_locked_item_list_key", lockedToolsJson);
    rt.LoadScene(kCutSceneName);
    platform::AdNetwork::Flush();
    EXPECT_TRUE(rt.RunUntil(
        [] { return CharScripts::instance && CharScripts::instance->hasInitedHair; }, 300));
    rt.RunFrames(2);
    return CutSceneController::instance.get();
  }

  GameObject* Tool(const std::string& name) const {
    for (auto& t : CutSceneController::instance->ListTool)
      if (t && t->name() == name) return t.get();
    return nullptr;
  }
  platform::Button* ToolButton(const std::string& name) const {
    GameObject* t = Tool(name);
    return t ? t->GetComponent<platform::Button>() : nullptr;
  }
  // Opens the tab that holds the tool, the way the player does.
  void OpenTabOf(const std::string& name) {
    const auto& tabs = CutToolTabs();
    for (size_t t = 0; t < tabs.size(); ++t)
      for (const auto& e : tabs[t].tools)
        if (name == e.objectName) {
          Tap(CutSceneController::instance->btnGroup[t]->gameObject());
          return;
        }
  }
  // A press and release through the pointer at the object's place on screen.
  void Tap(GameObject* go) {
    const Vector3 p = go->transform()->position();
    rt.PointerDown({p.x, p.y});
    rt.RunFrames(1);
    rt.PointerUp({p.x, p.y});
    rt.RunFrames(1);
    rt.RunSeconds(0.55f);  // past the buttons' double-press guard
  }
  void OpenAndPick(const std::string& tool) {
    OpenTabOf(tool);
    Tap(Tool(tool));
  }
  // The world position of a node half way down the first long strand.
  static Vector2 MidHair() {
    for (auto& hc : CharScripts::instance->ListMyRope) {
      if (!hc || hc->currentHairNodeQty < 6) continue;
      const Vector3 p = hc->hairNodeList[static_cast<size_t>(hc->currentHairNodeQty / 2)]
                            ->transform()
                            ->position();
      return {p.x, p.y};
    }
    return {0, 0};
  }
  // Soap left on the hair from the washing room: a bubble on every other node of the long
  // strands, up to `atMost` bubbles.
  static std::vector<platform::Ref<GameObject>> SoapTheHair(size_t atMost) {
    std::vector<platform::Ref<GameObject>> bubbles;
    for (auto& hc : CharScripts::instance->ListMyRope) {
      if (!hc || hc->currentHairNodeQty < 6 || hc->bubbleList.empty()) continue;
      for (int i = 2; i < hc->currentHairNodeQty && bubbles.size() < atMost; i += 2) {
        HairNode* node = hc->hairNodeList[static_cast<size_t>(i)].get();
        node->SpawnBubble(hc->bubbleList[0]);
        bubbles.emplace_back(node->currentBubble.get());
      }
      hc->hasBubbleInHair = true;
    }
    return bubbles;
  }
  // Holds the picked dryer below and beside the hair for `frames` frames, wiggling a little so
  // every frame is a move; the finger stays down.
  void BlowFromBelow(int frames) {
    const Vector2 mid = MidHair();
    const Vector2 at{mid.x + 1.5f, mid.y - 1.0f};
    rt.PointerDownWorld(at);
    rt.RunFrames(1);
    for (int f = 0; f < frames; ++f) {
      rt.PointerMoveWorld({at.x, at.y + 0.01f * static_cast<float>(f % 2)});
      rt.RunFrames(1);
    }
  }
  int TotalHairNodes() const {
    int n = 0;
    for (auto& hc : CharScripts::instance->ListMyRope)
      if (hc) n += hc->currentHairNodeQty;
    return n;
  }

  testing_support::TestRuntime rt;
};

}  // namespace cut_test
