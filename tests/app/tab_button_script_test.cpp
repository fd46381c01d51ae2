/*
 * Tests how a tool tab reacts to tutorial steps and to being pressed. The flow controller's
 * broadcast hands each tab a step number, from which it decides whether its button can be pressed
 * and whether its hand points at it. A press goes the other way: it saves the tab's step, logs it
 * and causes a new broadcast that reaches the same tab. Game state is global, so each test sets
 * the scene and tutorial mode it needs after the fixture's reset.
 */
#include "app/tab_button_script.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/tool_tutorial_fixture.h"

namespace salon::tool_tutorial_test {
namespace {

class TabButtonScriptTest : public ToolTutorialTest {
 protected:
  // The tab subscribes to its button only at Start, so a test that raises onClick must run a frame
  // first. Direct calls to SetActiveButton need none.
  TabButtonScript* MakeTab(FlowController* flow, ToolEnum tool, bool pressable) {
    platform::Button* button = MakeButton("Tab_" + ToString(tool), pressable);
    auto* tab = button->gameObject()->AddComponent<TabButtonScript>();
    tab->toolType = tool;
    tab->toolButton = button;
    tab->flowController = flow;
    tab->hand = MakeHand("TabHand", false);
    return tab;
  }
};

struct TabCase {
  SceneType scene;
  ToolEnum tool;
  int step;
  // Copied to isActivatedInTutorial before the broadcast; it takes away the hand but not the
  // pressable state.
  bool activatedBefore;
  bool expectPressable;
  bool expectHand;
};

TEST_F(TabButtonScriptTest, BroadcastInTutorialTable) {
  using enum ToolEnum;
  const SceneType clean = SceneType::CLEAN_SCENE, cut = SceneType::CUT_SCENE;
  const std::vector<TabCase> cases = {
      {cut, Tool_Brush, 10, false, true, true},
      // A tab that was pressed once is pressable at its step but no longer pointed at.
      {cut, Tool_Brush, 10, true, true, false},
      {cut, Tool_Brush, 11, false, false, false},
      {cut, Tool_Brush, 19, false, true, false},
      {clean, Tool_Comb, 6, false, true, false},
      // No "past 100" rule for tabs: outside the two scenes only the tab's own step frees it.
      {SceneType::MAKE_UP_SCENE, Tool_Brush, 999, false, false, false},
      {SceneType::MAKE_UP_SCENE, Tool_Brush, 10, false, true, true},
  };
  GlobalValue::isOnTutorialMode = true;
  FlowController* flow = MakeFlow();
  for (size_t i = 0; i < cases.size(); ++i) {
    const TabCase& c = cases[i];
    SCOPED_TRACE("case " + std::to_string(i));
    GlobalValue::currentScene = c.scene;
    // The button starts in the opposite state to the expected one, so a broadcast that does
    // nothing fails the row.
    TabButtonScript* tab = MakeTab(flow, c.tool, !c.expectPressable);
    tab->isActivatedInTutorial = c.activatedBefore;
    tab->SetActiveButton(c.step);
    EXPECT_EQ(tab->toolButton->interactable, c.expectPressable);
    EXPECT_EQ(tab->hand->activeSelf(), c.expectHand);
  }
}

// Relies on the fixture's reset leaving tutorial mode off. Step 10 would otherwise enable the
// brush tab and show its hand.
TEST_F(TabButtonScriptTest, OutsideTheTutorialABroadcastChangesNothing) {
  GlobalValue::currentScene = SceneType::CUT_SCENE;
  FlowController* flow = MakeFlow();
  TabButtonScript* tab = MakeTab(flow, ToolEnum::Tool_Brush, false);
  tab->SetActiveButton(10);
  EXPECT_FALSE(tab->toolButton->interactable);
  EXPECT_FALSE(tab->hand->activeSelf());
}

TEST_F(TabButtonScriptTest, PressMovesTheTutorialToTheTabsStep) {
  GlobalValue::currentScene = SceneType::CUT_SCENE;
  GlobalValue::isOnTutorialMode = true;
  // One below the brush tab's step, so the press has to raise the saved value from 9 to 10.
  rt.settings().SetInt(GlobalValue::CurrentToolStepTutorial, 9);
  FlowController* flow = MakeFlow();
  TabButtonScript* tab = MakeTab(flow, ToolEnum::Tool_Brush, false);
  rt.RunFrames(1);  // subscribes at Start
  tab->SetActiveButton(10);
  ASSERT_TRUE(tab->hand->activeSelf());

  tab->toolButton->onClick.Raise();
  EXPECT_FALSE(tab->hand->activeSelf());
  EXPECT_TRUE(tab->isActivatedInTutorial);
  EXPECT_EQ(SavedStep(), 10);
  EXPECT_EQ(sink->events, std::vector<std::string>{"tutorial_Tool_Brush"});
  // Its own broadcast kept it pressable without bringing the hand back.
  EXPECT_TRUE(tab->toolButton->interactable);
  EXPECT_FALSE(tab->hand->activeSelf());
}

}  // namespace
}  // namespace salon::tool_tutorial_test
