/*
 * Plays the clean room's shower through pointer input and checks the saved tutorial step, the
 * picked tool, the rain and where the head hangs. Tests first call Arrive, which places a
 * character, loads the room and waits; a step that should apply from the start has to be in the
 * settings before that. The table test then skips the pointer and calls SetActiveShower directly,
 * with the tutorial mode set by hand in GlobalValue.
 */
#include "scenes/clean/shower_script.h"

#include <gtest/gtest.h>

#include <string>

#include "character/character_reference_data.h"
#include "platform/physics/collider_2d.h"
#include "scenes/clean/clean_room_fixture.h"

namespace salon::clean_test {
namespace {

class ShowerScriptTest : public CleanRoomTest {
 protected:
  // A built stand-in character on the girl's mark, so the room opens at once.
  void Arrive() {
    platform::GameObject* holder = platform::GameObject::Create("CharScripts");
    auto* chars = holder->AddComponent<CharScripts>();
    platform::GameObject* body = platform::GameObject::Create("MyChar", holder->transform());
    body->transform()->SetPosition(kCleanGirlMark);
    chars->myChar = body->AddComponent<CharacterReferenceData>();
    LoadRoom("char1");
    ASSERT_TRUE(WaitForArrival(5));
  }
  // The middle of the shower head's pressable box, in scene units.
  platform::Vector2 HeadCentre() {
    // Adds the collider's offset to the head's present position, so the result goes stale once the
    // head moves and must be asked for again.
    ShowerScript* shower = Shower();
    const platform::Vector3 p = shower->transform()->position();
    const platform::Vector2 o = shower->boxCollider->offset();
    return {p.x + o.x, p.y + o.y};
  }
};

TEST_F(ShowerScriptTest, ReleaseInTheTutorialMovesOnToTheTowelAndNeverBack) {
  rt.settings().SetInt(GlobalValue::CurrentToolStepTutorial, 2);
  Arrive();
  ShowerScript* shower = Shower();
  ASSERT_TRUE(shower->boxCollider->enabled());
  const platform::Vector3 rest = shower->posBeginHoaSen->position();

  // Taken once before the press: the head leaves this point when held, and the moves below are
  // measured from it.
  const platform::Vector2 head = HeadCentre();
  rt.PointerDownWorld(head);
  rt.RunFrames(2);
  EXPECT_EQ(GlobalValue::CurrentPickedTool, ToolEnum::Tool_Shower);
  EXPECT_TRUE(shower->parRain->isPlaying());
  EXPECT_FALSE(Find("Hand_Shower")->activeSelf());
  // Held, the head hangs from the top edge right above the finger.
  rt.PointerMoveWorld({head.x - 1.5f, head.y - 0.5f});
  rt.RunFrames(2);
  EXPECT_NEAR(shower->transform()->position().x, head.x - 1.5f, 0.02f);
  EXPECT_NEAR(shower->transform()->position().y, ShowerScript::kHoldHeight, 1e-4f);
  EXPECT_NEAR(shower->newHairColor.r, 0.7f, 1e-6f);
  // Holding alone saves nothing; the release below takes the step from 2 to 3.
  EXPECT_EQ(SavedStep(), 2);

  rt.PointerUpWorld({head.x - 1.5f, head.y - 0.5f});
  rt.RunFrames(2);
  EXPECT_EQ(SavedStep(), 3);
  EXPECT_FALSE(shower->parRain->isPlaying());
  EXPECT_NEAR(shower->transform()->position().x, rest.x, 1e-4f);
  EXPECT_TRUE(Pressable("Tool_Towel"));
  EXPECT_FALSE(Pressable("Tool_Soap"));
  // Still pressable from the towel step on: a second shower does not lower the step.
  EXPECT_TRUE(shower->boxCollider->enabled());
  rt.DragWorld(HeadCentre(), HeadCentre() + platform::Vector2{0.8f, 0}, 10);
  rt.RunFrames(2);
  EXPECT_EQ(SavedStep(), 3);
}

TEST_F(ShowerScriptTest, LockedWhileTheTutorialIsAtTheSoap) {
  Arrive();
  ShowerScript* shower = Shower();
  EXPECT_FALSE(shower->boxCollider->enabled());
  rt.DragWorld(HeadCentre(), HeadCentre() + platform::Vector2{0.8f, 0}, 10);
  EXPECT_FALSE(shower->parRain->isPlaying());
  EXPECT_NE(GlobalValue::CurrentPickedTool, ToolEnum::Tool_Shower);
  EXPECT_EQ(SavedStep(), 1);
}

// In the first four rows the collider starts opposite to what is expected, so the call has to flip
// it; in the last two both agree, so the call has to leave it alone. Step 2 alone shows the hand.
struct ShowerStepCase {
  int step;
  bool tutorial;
  bool enabledBefore;
  bool expectEnabled;
  bool expectHand;
};

TEST_F(ShowerScriptTest, BroadcastTable) {
  Arrive();
  ShowerScript* shower = Shower();
  // The room's shower opens from the towel step on.
  ASSERT_EQ(shower->unlockTutorialToolType, ToolEnum::Tool_Towel);
  const ShowerStepCase cases[] = {
      {1, true, true, false, false},    {2, true, false, true, true},
      {3, true, false, true, false},    {6, true, false, true, false},
      {101, true, false, false, false}, {1, false, true, true, false},
  };
  for (const ShowerStepCase& c : cases) {
    SCOPED_TRACE("step " + std::to_string(c.step));
    GlobalValue::isOnTutorialMode = c.tutorial;
    shower->boxCollider->SetEnabled(c.enabledBefore);
    // The rows share one shower, so the hand that step 2 shows must be hidden again or step 3
    // would start with it on.
    shower->hand->gameObject()->SetActive(false);
    shower->SetActiveShower(c.step);
    EXPECT_EQ(shower->boxCollider->enabled(), c.expectEnabled);
    EXPECT_EQ(shower->hand->gameObject()->activeSelf(), c.expectHand);
  }
}

}  // namespace
}  // namespace salon::clean_test
