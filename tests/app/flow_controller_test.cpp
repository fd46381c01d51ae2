#include "app/flow_controller.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/tool_tutorial_fixture.h"
#include "platform/storage/settings_store.h"

namespace salon::tool_tutorial_test {
namespace {

using FlowControllerTest = ToolTutorialTest;

struct StepCase {
  std::optional<int> saved;  // nothing: the key is absent
  int reported;
  bool tutorial;
  std::string character;
  int expectedStep;  // broadcast, and what the store holds afterwards
  bool written;      // whether SetActiveTools wrote (and saved) the store
  std::vector<std::string> events;
};

TEST_F(FlowControllerTest, SetActiveToolsTable) {
  const std::vector<StepCase> cases = {
      // First report of a fresh tutorial.
      {std::nullopt, 1, true, "char1", 1, true, {"tutorial_Tool_Soap"}},
      // The saved step wins over a lower report, and nothing is written.
      {12, 8, true, "char1", 12, false, {}},
      {3, 2, true, "char1", 3, false, {}},
      // A report equal to the saved step is written again but is no new step.
      {5, 5, true, "char1", 5, true, {}},
      // The thinning scissors' report leads to the braid.
      {6, 7, true, "char1", 16, true, {"tutorial_Tool_Braid"}},
      // Step 9: the razor for boys, the brush for girls; the log names the razor either way.
      {8, 9, true, "char2", 10, true, {"tutorial_Tool_Razor"}},
      {8, 9, true, "char7", 9, true, {"tutorial_Tool_Razor"}},
      {8, 9, true, "", 10, true, {"tutorial_Tool_Razor"}},
      // The first magic tool leads past the second.
      {12, 19, true, "char3", 20, true, {"tutorial_Tool_Glass"}},
      // A step with no tool of its own is logged by its number.
      {20, 999, true, "char3", 999, true, {"tutorial_999"}},
      // Outside the tutorial the step still rises, without a log.
      {3, 5, false, "char1", 5, true, {}},
      {std::nullopt, 6, false, "char5", 6, true, {}},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    const StepCase& c = cases[i];
    SCOPED_TRACE("case " + std::to_string(i));
    rt.settings().DeleteAll();
    if (c.saved) rt.settings().SetInt(GlobalValue::CurrentToolStepTutorial, *c.saved);
    ASSERT_TRUE(rt.settings().Save());
    GlobalValue::isOnTutorialMode = c.tutorial;
    GlobalValue::sttCHAR = c.character;
    sink->events.clear();

    FlowController* flow = MakeFlow();
    std::vector<int> heard;
    flow->SetActiveButton.Add([&](int step) { heard.push_back(step); });
    flow->SetActiveTools(c.reported);

    EXPECT_EQ(heard, std::vector<int>{c.expectedStep});
    EXPECT_EQ(SavedStep(), c.expectedStep);
    EXPECT_EQ(sink->events, c.events);
    EXPECT_FALSE(flow->hand->activeSelf());
    EXPECT_FALSE(rt.settings().dirty());
    // What was written reached the file.
    platform::SettingsStore reread(rt.settings().file());
    EXPECT_EQ(reread.GetInt(GlobalValue::CurrentToolStepTutorial, -1), c.expectedStep);
    EXPECT_EQ(reread.HasKey(GlobalValue::CurrentToolStepTutorial), c.saved || c.written);
  }
}

TEST_F(FlowControllerTest, BroadcastReachesSubscribersInOrderAndSkipsRemovedOnes) {
  FlowController* flow = MakeFlow();
  std::vector<std::string> order;
  flow->SetActiveButton.Add([&](int s) { order.push_back("a" + std::to_string(s)); });
  const auto b =
      flow->SetActiveButton.Add([&](int s) { order.push_back("b" + std::to_string(s)); });
  flow->SetActiveButton.Add([&](int s) { order.push_back("c" + std::to_string(s)); });
  flow->SetActiveTools(2);
  flow->SetActiveButton.Remove(b);
  flow->SetActiveTools(3);
  EXPECT_EQ(order, (std::vector<std::string>{"a2", "b2", "c2", "a3", "c3"}));
}

TEST_F(FlowControllerTest, HairHandShowsOnRequestAndAMissingHandIsFine) {
  FlowController* flow = MakeFlow();
  flow->hand->SetActive(false);
  flow->SetHandOnHair();
  EXPECT_TRUE(flow->hand->activeSelf());

  platform::Destroy(flow->hand.get());
  rt.RunFrames(1);
  ASSERT_FALSE(flow->hand);
  flow->SetHandOnHair();
  flow->SetActiveTools(4);
  EXPECT_EQ(SavedStep(), 4);
}

}  // namespace
}  // namespace salon::tool_tutorial_test
