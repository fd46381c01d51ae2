// Shared pieces of the tool-tutorial tests: a recording event sink, a fresh game state per test,
// and small builders for controllers, buttons and hands.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/flow_controller.h"
#include "app/game_logger.h"
#include "app/global_value.h"
#include "platform/core/engine.h"
#include "platform/ui/button.h"
#include "support/test_runtime.h"

namespace salon::tool_tutorial_test {

// Lives in the ordinary scene, not the persistent one, so the sink pointer holds only while a test
// loads no other scene.
class RecordingSink : public GameEventSink {
 public:
  void LogEvent(const std::string& name) override { events.push_back(name); }
  std::vector<std::string> events;
};

class ToolTutorialTest : public ::testing::Test {
 protected:
  // The runtime member already exists when this body runs, so the sink can be created in it.
  // Global values are static and would otherwise carry over from the test before.
  ToolTutorialTest() {
    GlobalValue::ResetForTests();
    sink = platform::GameObject::Create("TavvoManager")->AddComponent<RecordingSink>();
  }
  // Resets again so that tests outside this fixture find default values. This runs before the
  // runtime member is destroyed.
  ~ToolTutorialTest() override { GlobalValue::ResetForTests(); }

  FlowController* MakeFlow() {
    auto* flow = platform::GameObject::Create("Flow")->AddComponent<FlowController>();
    // The hair hand starts shown; tests that expect a press to show it hide it first.
    flow->hand = MakeHand("HairHand", true);
    return flow;
  }
  static platform::GameObject* MakeHand(const std::string& name, bool shown) {
    platform::GameObject* hand = platform::GameObject::Create(name);
    hand->SetActive(shown);
    return hand;
  }
  // There is no canvas, so these buttons are pressed through onClick or the script, not by
  // pointer.
  static platform::Button* MakeButton(const std::string& name, bool pressable) {
    auto* button = platform::GameObject::Create(name)->AddComponent<platform::Button>();
    button->interactable = pressable;
    return button;
  }
  // With the default of -1 a test can tell a step that was never written from a saved one.
  int SavedStep(int absent = -1) {
    return rt.settings().GetInt(GlobalValue::CurrentToolStepTutorial, absent);
  }

  testing_support::TestRuntime rt;
  RecordingSink* sink = nullptr;
};

}  // namespace salon::tool_tutorial_test
