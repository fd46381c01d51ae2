#include "scenes/clean/clean_mode_scripts.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/animation_state.h"
#include "app/scene_load_cover.h"
#include "character/character_reference_data.h"
#include "hair/touch_controller.h"
#include "platform/physics/collider_2d.h"
#include "platform/storage/settings_store.h"
#include "scenes/clean/clean_room_fixture.h"

namespace salon::clean_test {
namespace {

// The shower is missing here on purpose: it has no button on the bar, so the tests check it
// through hoaSen and Hand_Shower.
const std::vector<std::string> kBarTools = {"Tool_Soap", "Tool_Towel", "Tool_Wind", "Tool_Comb"};

// A stand-in character that is already built: the room then builds nothing and the test puts
// the character wherever the case needs it.
class StandInCharacterTest : public CleanRoomTest {
 protected:
  // Must run before LoadRoom. The body is a child of the holder, so destroying the holder removes
  // both.
  void PlaceStandIn(platform::Vector3 at) {
    platform::GameObject* holder = platform::GameObject::Create("CharScripts");
    auto* chars = holder->AddComponent<CharScripts>();
    platform::GameObject* body = platform::GameObject::Create("MyChar", holder->transform());
    body->transform()->SetPosition(at);
    chars->myChar = body->AddComponent<CharacterReferenceData>();
  }
  void ArriveAtGirlMark(const std::string& character = "char1") {
    PlaceStandIn(kGirlMarkAt);
    LoadRoom(character);
    ASSERT_TRUE(WaitForArrival(5));
  }
  const platform::Vector3 kGirlMarkAt = kCleanGirlMark;
  const platform::Vector3 boyMarkAt = kCleanBoyMark;
};

struct ArrivalCase {
  const char* what;
  bool fromBoyMark;
  platform::Vector3 offset;
  bool arrives;
};

// The limit applies to the squared distance: 0.2 gives 0.04 and arrives, 0.23 gives 0.0529 and
// does not. Every case loads char1, so the boy's mark counts for a girl too.
TEST_F(StandInCharacterTest, ArrivalIsWithinTheSquaredDistanceOfEitherMarker) {
  const std::vector<ArrivalCase> cases = {
      {"on the girl's mark", false, {0, 0, 0}, true},
      {"0.2 from the girl's mark", false, {0.2f, 0, 0}, true},
      {"0.23 from the girl's mark", false, {0.23f, 0, 0}, false},
      {"0.2 below the boy's mark", true, {0, -0.2f, 0}, true},
      {"0.25 beside the boy's mark", true, {-0.25f, 0, 0}, false},
      {"far away", false, {2.0f, 0, 0}, false},
  };
  ASSERT_GT((kGirlMarkAt - boyMarkAt).magnitude(), 0.3f) << "markers must be told apart";
  for (const ArrivalCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The arrival flag is global, so a true from one case could otherwise leak into the next.
    GlobalValue::ResetForTests();
    PlaceStandIn((c.fromBoyMark ? boyMarkAt : kGirlMarkAt) + c.offset);
    LoadRoom("char1");
    // A fixed short run instead of WaitForArrival, since half of the cases expect the flag to stay
    // false.
    rt.RunFrames(3);
    EXPECT_EQ(GlobalValue::hasReachStablePosition, c.arrives);
    // The holder outlives a scene load, so it is removed at once, before the next case places its
    // own.
    platform::DestroyImmediate(CharScripts::instance->gameObject());
  }
}

TEST_F(StandInCharacterTest, FirstVisitWithNoSavedStepStartsAtTheSoap) {
  ArriveAtGirlMark();
  EXPECT_TRUE(GlobalValue::isOnTutorialMode);
  EXPECT_EQ(SavedStep(), 1);
  EXPECT_FALSE(rt.settings().dirty());
  // A second store opened on the same file shows what was really written, not just what the first
  // one holds in memory.
  platform::SettingsStore reread(rt.settings().file());
  EXPECT_EQ(reread.GetInt(GlobalValue::HasReachCleanScene, 0), 1);
  for (const std::string& tool : kBarTools) EXPECT_EQ(Pressable(tool), tool == "Tool_Soap") << tool;
  EXPECT_TRUE(Find("Hand_Tool_Soap")->activeSelf());
  EXPECT_FALSE(Find("Hand_Tool_Towel")->activeSelf());
  EXPECT_FALSE(Controller()->hoaSen->enabled());
  EXPECT_FALSE(Find("Hand_Shower")->activeSelf());
}

TEST_F(StandInCharacterTest, FirstVisitContinuesAtTheSavedStep) {
  rt.settings().SetInt(GlobalValue::CurrentToolStepTutorial, 2);
  ArriveAtGirlMark();
  EXPECT_EQ(SavedStep(), 2);
  // Step 2 belongs to the shower, so all four bar tools stay locked.
  for (const std::string& tool : kBarTools) EXPECT_FALSE(Pressable(tool)) << tool;
  EXPECT_TRUE(Controller()->hoaSen->enabled());
  EXPECT_TRUE(Find("Hand_Shower")->activeSelf());
}

TEST_F(StandInCharacterTest, LaterVisitWithStepFourFreesEveryToolAndLiftsTheStepToSix) {
  rt.settings().SetInt(GlobalValue::HasReachCleanScene, 1);
  rt.settings().SetInt(GlobalValue::CurrentToolStepTutorial, 4);
  ArriveAtGirlMark("char5");  // a boy on the girl's mark still counts as arrived
  EXPECT_FALSE(GlobalValue::isOnTutorialMode);
  // The step is lifted to 6, the end of the washing lesson, but never lowered: 4 becomes 6, while
  // 12 in the next test stays 12.
  EXPECT_EQ(SavedStep(), 6);
  for (const std::string& tool : kBarTools) EXPECT_TRUE(Pressable(tool)) << tool;
  EXPECT_TRUE(Pressable("BtnHome"));
  EXPECT_TRUE(Pressable("BtnNext"));
  EXPECT_TRUE(Controller()->hoaSen->enabled());
  for (const std::string& tool : kBarTools) EXPECT_FALSE(Find("Hand_" + tool)->activeSelf());
}

TEST_F(StandInCharacterTest, LaterVisitKeepsAStepBeyondTheCleanRoom) {
  rt.settings().SetInt(GlobalValue::HasReachCleanScene, 1);
  rt.settings().SetInt(GlobalValue::CurrentToolStepTutorial, 12);
  ArriveAtGirlMark();
  EXPECT_EQ(SavedStep(), 12);
}

TEST_F(StandInCharacterTest, PressedToolIsPickedAndHighlightedAlone) {
  // A later visit frees every tool, so two different ones can be picked in turn.
  rt.settings().SetInt(GlobalValue::HasReachCleanScene, 1);
  ArriveAtGirlMark();
  auto highlighted = [&](const std::string& name) {
    return Find(name)->GetComponent<AnimationState>()->isAnimating;
  };
  Tap("Tool_Towel");
  EXPECT_EQ(GlobalValue::CurrentPickedTool, ToolEnum::Tool_Towel);
  EXPECT_TRUE(highlighted("Tool_Towel"));
  rt.RunSeconds(0.6f);  // past the double-press guard
  Tap("Tool_Comb");
  EXPECT_EQ(GlobalValue::CurrentPickedTool, ToolEnum::Tool_Comb);
  EXPECT_TRUE(highlighted("Tool_Comb"));
  EXPECT_FALSE(highlighted("Tool_Towel"));
  EXPECT_FALSE(highlighted("Tool_Soap"));
}

TEST_F(StandInCharacterTest, TutorialToolPressSendsTheHandToTheHair) {
  ArriveAtGirlMark();
  Tap("Tool_Soap");
  EXPECT_EQ(GlobalValue::CurrentPickedTool, ToolEnum::Tool_Soap);
  EXPECT_FALSE(Find("Hand_Tool_Soap")->activeSelf());
  EXPECT_TRUE(Find("Hand_Hair")->activeSelf());
  // The pointing hand over the hair gives up after a while.
  rt.RunSeconds(5.2f);
  EXPECT_FALSE(Find("Hand_Hair")->activeSelf());
  // A locked tool cannot be picked.
  rt.RunSeconds(0.6f);
  // The wait before this tap rules out the double-press guard, so only the lock can refuse the
  // comb. No stroke has touched the hair, so the step is still the soap's.
  Tap("Tool_Comb");
  EXPECT_EQ(GlobalValue::CurrentPickedTool, ToolEnum::Tool_Soap);
}

TEST_F(StandInCharacterTest, NextSavesAndLoadsTheCutScene) {
  rt.settings().SetInt(GlobalValue::HasReachCleanScene, 1);
  ArriveAtGirlMark();
  // Set directly, so that None after the tap proves that leaving clears the tool.
  GlobalValue::CurrentPickedTool = ToolEnum::Tool_Comb;
  platform::Button* home = ButtonOf("BtnHome");
  Tap("BtnNext");
  EXPECT_EQ(GlobalValue::CurrentPickedTool, ToolEnum::None);
  ASSERT_NE(rt.scenes().GetActiveScene(), nullptr);
  EXPECT_EQ(rt.scenes().GetActiveScene()->name(), "CutScene");
  EXPECT_FALSE(rt.settings().dirty());
  (void)home;
  EXPECT_FALSE(CleanModeScripts::instance);
  // The character holder and its character stay for the next scene.
  ASSERT_TRUE(CharScripts::instance);
  EXPECT_TRUE(CharScripts::instance->myChar);
}

TEST_F(StandInCharacterTest, HomeLeadsBackToTheCharacterChoice) {
  rt.settings().SetInt(GlobalValue::HasReachCleanScene, 1);
  ArriveAtGirlMark();
  GlobalValue::CurrentPickedTool = ToolEnum::Tool_Soap;
  Tap("BtnHome");
  EXPECT_EQ(GlobalValue::CurrentPickedTool, ToolEnum::None);
  EXPECT_EQ(rt.scenes().GetActiveScene()->name(), "ChooseCharScene");
}

class LeavingTheRoomTest : public StandInCharacterTest,
                           public ::testing::WithParamInterface<const char*> {};

TEST_P(LeavingTheRoomTest, TheSwitchIsCoveredByTheFadeLikeEveryOtherSceneChange) {
  rt.settings().SetInt(GlobalValue::HasReachCleanScene, 1);
  ArriveAtGirlMark();
  Tap(GetParam());
  // The parameter is a C string; wrapping it in std::string compares the text and not the
  // pointers.
  EXPECT_EQ(rt.scenes().GetActiveScene()->name(),
            std::string(GetParam()) == "BtnNext" ? "CutScene" : "ChooseCharScene");
  ASSERT_TRUE(SceneLoadCover::instance) << "no cover was put up";
  // The same object is read again after the fade, so the cover has to outlive its own fade.
  const SceneLoadCover* cover = SceneLoadCover::instance.get();
  EXPECT_TRUE(cover->isCovering());
  EXPECT_GT(cover->group->alpha, 0.5f) << "the cover has only begun to fade";
  rt.RunSeconds(SceneLoadCover::kFadeOutTime + 0.1f);
  EXPECT_FALSE(cover->isCovering()) << "and it goes once the new scene is up";
}

INSTANTIATE_TEST_SUITE_P(NextAndHome, LeavingTheRoomTest, ::testing::Values("BtnNext", "BtnHome"));

TEST_F(StandInCharacterTest, OnTheFirstVisitHomeIsPressableAndNextWaitsForTheLesson) {
  ArriveAtGirlMark();
  EXPECT_TRUE(Pressable("BtnHome"));
  EXPECT_FALSE(Pressable("BtnNext"));
  // Reporting a step directly stands in for the strokes: 5 is the comb's turn, 6 the end.
  TouchController::instance->toolContext.WashLesson(5);
  EXPECT_FALSE(Pressable("BtnNext")) << "the comb is still to come";
  TouchController::instance->toolContext.WashLesson(6);
  EXPECT_TRUE(Pressable("BtnNext")) << "the washing lesson is over";
}

TEST_F(StandInCharacterTest, HairToolReportsReachTheRoomOnlyWhileItIsLoaded) {
  ArriveAtGirlMark();
  // A copy of the callback, so it can still be called once the room is gone.
  const std::function<void(int)> lesson = TouchController::instance->toolContext.washLesson;
  ASSERT_TRUE(lesson);
  lesson(4);
  EXPECT_EQ(SavedStep(), 4);
  EXPECT_TRUE(Pressable("Tool_Wind"));
  rt.scenes().LoadScene("CutScene");
  rt.RunFrames(2);
  // Read after the switch, so the check compares the step only with itself. A room still listening
  // would have raised it from 4 to 6.
  const int inTheCutScene = SavedStep();
  lesson(6);
  EXPECT_EQ(SavedStep(), inTheCutScene) << "the room has gone: the step reached nobody";
}

}  // namespace
}  // namespace salon::clean_test
