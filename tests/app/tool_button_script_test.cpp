/*
 * Tests the tool buttons of the salon scenes in both directions. A broadcast step from the flow
 * controller decides which buttons can be pressed and which one the hand points at, with the end
 * of the tutorial depending on the scene. A press records the picked tool in global state, may
 * raise the saved tutorial step and moves the hand from the button to the hair. Buttons subscribe
 * at Start, so tests that go through the broadcast or onClick run a frame first, while others call
 * the methods directly.
 */
#include "app/tool_button_script.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/tool_tutorial_fixture.h"
#include "platform/render/particle_system.h"

namespace salon::tool_tutorial_test {
namespace {

class ToolButtonScriptTest : public ToolTutorialTest {
 protected:
  // Builds a button with its own hand, separate from the flow controller's hair hand. Both start
  // in the state the caller asks for, so a test can begin opposite to what it expects.
  ToolButtonScript* MakeTool(FlowController* flow, ToolEnum tool, bool pressable = true,
                             bool handShown = false) {
    platform::Button* button = MakeButton(ToString(tool), pressable);
    auto* script = button->gameObject()->AddComponent<ToolButtonScript>();
    script->toolType = tool;
    script->toolButton = button;
    script->flowController = flow;
    script->hand = MakeHand(ToString(tool) + "Hand", handShown);
    return script;
  }
};

struct BroadcastCase {
  SceneType scene;
  ToolEnum tool;
  int step;
  // Opposite to expectPressable in every row, so a broadcast that changes nothing fails.
  bool pressableBefore;
  bool expectPressable;
  bool expectHand;
};

TEST_F(ToolButtonScriptTest, BroadcastInTutorialTable) {
  using enum ToolEnum;
  const SceneType clean = SceneType::CLEAN_SCENE, cut = SceneType::CUT_SCENE;
  const std::vector<BroadcastCase> cases = {
      // The current step's button is pressable and pointed at; the others are not.
      {clean, Tool_Soap, 1, false, true, true},
      {clean, Tool_Towel, 1, true, false, false},
      {clean, Tool_Wind, 4, false, true, true},
      {clean, Tool_Comb, 5, false, true, true},
      // Past step 5 the clean scene's tutorial is over: every tool, no hand.
      {clean, Tool_Soap, 6, false, true, false},
      {clean, Tool_Comb, 6, false, true, false},
      // The cut scene's runs to 18.
      {cut, Tool_Magic1, 18, false, true, true},
      {cut, Tool_Trimmer, 18, true, false, false},
      {cut, Tool_Trimmer, 19, false, true, false},
      // Beyond 100 every scene counts as done.
      {SceneType::MAKE_UP_SCENE, Tool_Comb, 101, false, true, false},
      {SceneType::MAKE_UP_SCENE, Tool_Comb, 6, true, false, false},
      {SceneType::MAKE_UP_SCENE, Tool_Comb, 5, false, true, true},
  };
  GlobalValue::isOnTutorialMode = true;
  FlowController* flow = MakeFlow();
  for (size_t i = 0; i < cases.size(); ++i) {
    const BroadcastCase& c = cases[i];
    SCOPED_TRACE("case " + std::to_string(i));
    // Set before the call because the same step means different things in different scenes: at
    // step 6 the comb is free in the clean scene but blocked in the make-up scene.
    GlobalValue::currentScene = c.scene;
    ToolButtonScript* tool = MakeTool(flow, c.tool, c.pressableBefore);
    tool->SetActiveButton(c.step);
    EXPECT_EQ(tool->toolButton->interactable, c.expectPressable);
    EXPECT_EQ(tool->hand->activeSelf(), c.expectHand);
    // Removes the button before the next row. The frame lets the removal happen.
    platform::Destroy(tool->gameObject());
    rt.RunFrames(1);
  }
}

TEST_F(ToolButtonScriptTest, OutsideTheTutorialABroadcastChangesNothing) {
  GlobalValue::currentScene = SceneType::CLEAN_SCENE;
  FlowController* flow = MakeFlow();
  // One button starts open and one closed, so that both enabling and disabling would be noticed.
  // Step 1 would do both during the tutorial.
  ToolButtonScript* open = MakeTool(flow, ToolEnum::Tool_Towel, true);
  ToolButtonScript* closed = MakeTool(flow, ToolEnum::Tool_Soap, false);
  rt.RunFrames(1);
  flow->SetActiveTools(1);
  EXPECT_TRUE(open->toolButton->interactable);
  EXPECT_FALSE(closed->toolButton->interactable);
  EXPECT_FALSE(closed->hand->activeSelf());
}

TEST_F(ToolButtonScriptTest, CleanSceneStepSixFreesEveryListeningButton) {
  GlobalValue::currentScene = SceneType::CLEAN_SCENE;
  GlobalValue::isOnTutorialMode = true;
  FlowController* flow = MakeFlow();
  std::vector<ToolButtonScript*> tools;
  for (ToolEnum t :
       {ToolEnum::Tool_Soap, ToolEnum::Tool_Towel, ToolEnum::Tool_Wind, ToolEnum::Tool_Comb})
    tools.push_back(MakeTool(flow, t, false));
  rt.RunFrames(1);  // buttons subscribe at Start
  // Step 3 belongs to the towel, so it alone is enabled among the four.
  flow->SetActiveTools(3);
  for (ToolButtonScript* t : tools)
    EXPECT_EQ(t->toolButton->interactable, t->toolType == ToolEnum::Tool_Towel)
        << ToString(t->toolType);
  flow->SetActiveTools(6);
  for (ToolButtonScript* t : tools)
    EXPECT_TRUE(t->toolButton->interactable) << ToString(t->toolType);
}

TEST_F(ToolButtonScriptTest, PressPicksTheToolAndSendsTheHandToTheHair) {
  GlobalValue::currentScene = SceneType::CLEAN_SCENE;
  FlowController* flow = MakeFlow();
  // MakeFlow shows the hair hand, so it is hidden here to prove that the press brings it back.
  flow->hand->SetActive(false);
  ToolButtonScript* soap = MakeTool(flow, ToolEnum::Tool_Soap, true, true);
  rt.RunFrames(1);
  rt.settings().SetInt(GlobalValue::CurrentToolStepTutorial, 1);
  // Saving clears the dirty mark, so the check after the press sees only what the press wrote.
  ASSERT_TRUE(rt.settings().Save());

  soap->toolButton->onClick.Raise();
  EXPECT_EQ(GlobalValue::CurrentPickedTool, ToolEnum::Tool_Soap);
  // The event is the prefix "Tool_" put before the enum name, which itself begins with "Tool_".
  EXPECT_EQ(sink->events, std::vector<std::string>{"Tool_Tool_Soap"});
  // The soap's step equals the saved one, so the number stays at 1 while the hands still move.
  EXPECT_EQ(SavedStep(), 1);
  EXPECT_TRUE(flow->hand->activeSelf());
  EXPECT_FALSE(soap->hand->activeSelf());
  // Written, but the store is left for the next save.
  EXPECT_TRUE(rt.settings().dirty());

  // The same tool again: no second log.
  soap->toolButton->onClick.Raise();
  EXPECT_EQ(sink->events.size(), 1u);
}

TEST_F(ToolButtonScriptTest, PressBelowTheSavedStepLeavesTheStepAndHands) {
  GlobalValue::currentScene = SceneType::CUT_SCENE;
  FlowController* flow = MakeFlow();
  flow->hand->SetActive(false);
  ToolButtonScript* comb = MakeTool(flow, ToolEnum::Tool_Comb, true, true);
  rt.settings().SetInt(GlobalValue::CurrentToolStepTutorial, 12);
  // The comb's step is 5, as in the table above, so it lies below the saved 12. The pick is still
  // recorded, but the step and both hands stay as they were.
  comb->OnClickButton();
  EXPECT_EQ(SavedStep(), 12);
  EXPECT_FALSE(flow->hand->activeSelf());
  EXPECT_TRUE(comb->hand->activeSelf());
  EXPECT_EQ(GlobalValue::CurrentPickedTool, ToolEnum::Tool_Comb);

  // A higher tool lifts the step.
  ToolButtonScript* spray = MakeTool(flow, ToolEnum::Tool_GrowHair, true, true);
  spray->OnClickButton();
  // This press leaves the step at 12; the wavy tool after it is the one that raises it to 13.
  EXPECT_EQ(SavedStep(), 12);
  ToolButtonScript* wavy = MakeTool(flow, ToolEnum::Tool_Wavy, true, true);
  wavy->OnClickButton();
  EXPECT_EQ(SavedStep(), 13);
}

TEST_F(ToolButtonScriptTest, OutsideTheSalonScenesOnlyThePickHappens) {
  GlobalValue::currentScene = SceneType::MAKE_UP_SCENE;
  FlowController* flow = MakeFlow();
  flow->hand->SetActive(false);
  ToolButtonScript* colors = MakeTool(flow, ToolEnum::Tool_Colors, true, true);
  auto* particle = colors->gameObject()->AddComponent<platform::ParticleSystem>();
  // Turned off before any frame runs, so the particle can only play because of the press.
  particle->playOnAwake = false;
  colors->chosenParticle = particle;
  colors->OnClickButton();
  EXPECT_EQ(GlobalValue::CurrentPickedTool, ToolEnum::Tool_Colors);
  // Picking the color tool also opens the color board, in this scene too.
  EXPECT_TRUE(GlobalValue::IsOpenColorBoard);
  // SavedStep falls back to -1, so this means that no step was written at all.
  EXPECT_EQ(SavedStep(), -1);
  EXPECT_FALSE(flow->hand->activeSelf());
  EXPECT_FALSE(particle->isPlaying());
}

TEST_F(ToolButtonScriptTest, ChosenParticlePlaysForThreeSeconds) {
  GlobalValue::currentScene = SceneType::CLEAN_SCENE;
  FlowController* flow = MakeFlow();
  ToolButtonScript* towel = MakeTool(flow, ToolEnum::Tool_Towel);
  auto* particle = towel->gameObject()->AddComponent<platform::ParticleSystem>();
  particle->playOnAwake = false;
  towel->chosenParticle = particle;
  rt.RunFrames(1);
  towel->OnClickButton();
  EXPECT_TRUE(particle->isPlaying());
  // Stops just before the three seconds are up. The second press comes at 2.9 s and the last check
  // at about 3.1 s; a restarted round would still be playing then, until about 5.9 s.
  rt.RunSeconds(2.9f);
  EXPECT_TRUE(particle->isPlaying());
  // A press while it plays does not start a second round that would outlast the first.
  towel->OnClickButton();
  rt.RunSeconds(0.2f);
  EXPECT_FALSE(particle->isPlaying());
}

TEST_F(ToolButtonScriptTest, DestroyedButtonLeavesTheBroadcast) {
  FlowController* flow = MakeFlow();
  ToolButtonScript* tool = MakeTool(flow, ToolEnum::Tool_Soap);
  rt.RunFrames(1);
  // The single listener is the button's own, added at Start.
  EXPECT_EQ(flow->SetActiveButton.Count(), 1);
  platform::Destroy(tool->gameObject());
  rt.RunFrames(1);
  EXPECT_EQ(flow->SetActiveButton.Count(), 0);
  // With tutorial mode off a listener would change nothing, so it is switched on to make a
  // leftover subscription touch the destroyed button.
  GlobalValue::isOnTutorialMode = true;
  flow->SetActiveTools(1);  // must not reach the destroyed button
}

}  // namespace
}  // namespace salon::tool_tutorial_test
