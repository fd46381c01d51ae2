/*
 * Drives one hair strand at a time through its drawing, tool, colour, texture and touch code and
 * checks numbers worked out by hand. Tests either call a handler directly after setting the
 * strand's and the finger's fields, or send pointer events through the runtime and let frames
 * deliver them to the touch controller and on to the strand. The tools report through the lesson
 * callbacks of the tool context, and tests record those steps to see what was handled and how
 * often. For the strand to hear releases, the controller has to exist before the strand's first
 * frame or before a later additive scene load. Global values and the object pool are shared by the
 * whole process, so the base fixture clears them around each test.
 */
#include "hair/hair_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hair/hair_node.h"
#include "hair/simple_pool.h"
#include "hair/texture_manager.h"
#include "hair/touch_controller.h"
#include "hair_test_strand.h"
#include "platform/core/engine.h"
#include "support/test_runtime.h"

namespace salon {
namespace {

using platform::Color;
using platform::GameObject;
using platform::Vector3;
using salon::testing::MakeTestStrand;
using salon::testing::TestStrand;
using testing_support::TestRuntime;

// A frame of 0.125 s is a power of two, so adding or subtracting it many times leaves no rounding
// error. Tests can therefore name the exact frame on which a timer runs out: 3 s is 24 frames.
TestRuntime::Options ExactFrames() {
  TestRuntime::Options o;
  o.frameTime = 0.125f;
  return o;
}

// The runtime is a member of the base fixture, so it exists before SetUp and outlives the members
// of the derived fixtures, which hold pointers into its scene.
class HairControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Both are static state that would carry over from an earlier test in the same process. The
    // picked tool, picked colour and alpha therefore start from their reset values here, and a
    // derived fixture must run this before it builds anything.
    GlobalValue::ResetForTests();
    SimplePool::ClearPool();
  }
  void TearDown() override {
    GlobalValue::ResetForTests();
    SimplePool::ClearPool();
  }
  TouchController* AddTouch() {
    return GameObject::Create("TouchController")->AddComponent<TouchController>();
  }
  // Presses, holds for the given number of frames and lets go, then runs one more frame so that
  // the release is delivered. The point lies two units to the side of a strand hanging from the
  // origin, and the finger does not move while it is down.
  void Tap(int heldFrames) {
    rt.PointerDownWorld({2, -4});
    rt.RunFrames(heldFrames);
    rt.PointerUpWorld({2, -4});
    rt.RunFrames(1);
  }
  TestRuntime rt{ExactFrames()};
};

// Compares x and y only; z is left out, so a test that cares about depth has to check it itself.
void ExpectNear(Vector3 a, Vector3 b, const std::string& what) {
  EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
  EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
}

TEST_F(HairControllerTest, NoActiveNodesDrawsNothing) {
  TestStrand s = MakeTestStrand(4);
  s.hc->currentHairNodeQty = 0;
  // The caller sets the line's point count to match the active nodes before drawing, as most
  // drawing tests here do by hand.
  s.line->SetPositionCount(HairController::PointCountFor(0));
  s.hc->UpdateHair_LineRenderer();
  EXPECT_EQ(s.line->positionCount(), 0);
}

TEST_F(HairControllerTest, OneActiveNodeDrawsRootAndFirstMidpoint) {
  TestStrand s = MakeTestStrand(4, 1.0f, {1, 2, 0});
  s.hc->currentHairNodeQty = 1;
  s.line->SetPositionCount(HairController::PointCountFor(1));
  s.hc->UpdateHair_LineRenderer();
  ASSERT_EQ(s.line->positionCount(), 2);
  ExpectNear(s.line->GetPosition(0), {1, 2, 0}, "root");
  // Node 0 sits on the root, node 1 one segment below it.
  ExpectNear(s.line->GetPosition(1), {1, 1.5f, 0}, "midpoint of nodes 0 and 1");
}

// From one node on the count is 10q - 8: the root and the first midpoint, then ten points for each
// further node, so 20 nodes give 192. Zero nodes need their own case, because the formula would
// give -8.
TEST_F(HairControllerTest, PointCountFollowsActiveNodes) {
  struct Case {
    int q, points;
  };
  for (Case c : {Case{0, 0}, Case{1, 2}, Case{2, 12}, Case{3, 22}, Case{20, 192}})
    EXPECT_EQ(HairController::PointCountFor(c.q), c.points) << "q = " << c.q;
}

TEST_F(HairControllerTest, BentStrandFollowsQuadraticCurvesThroughTheNodes) {
  // Three nodes straight down from the origin, then node 1 turned a quarter turn: node 2 sits at
  // (1, -1) and the tip at (2, -1).
  TestStrand s = MakeTestStrand(3);
  // With node 1 at a quarter turn, the middle curve runs from (0, -0.5) over the control point (0,
  // -1) to (0.5, -1). Points 2 to 11 belong to it and points 12 to 21 to the last curve, with t =
  // ((index - 2) mod 10) / 10. At index 7, t is 0.5, so x = 0.25 * 0.5 = 0.125 and y = -0.125 -
  // 0.5 - 0.25 = -0.875.
  s.pieces.hairNodeList[1]->SetLocalAngle(90);
  s.hc->UpdateHair_LineRenderer();
  ASSERT_EQ(s.line->positionCount(), 22);
  ExpectNear(s.hc->NodePosition(2), {1, -1, 0}, "node 2");
  struct Case {
    int index;
    Vector3 expected;
  };
  const Case cases[] = {
      {0, {0, 0, 0}},              // the root
      {1, {0, -0.5f, 0}},          // mid(node 0, node 1)
      {2, {0, -0.5f, 0}},          // t = 0 of the middle curve
      {7, {0.125f, -0.875f, 0}},   // t = 0.5: 0.25 p0 + 0.5 p1 + 0.25 p2
      {11, {0.405f, -0.995f, 0}},  // t = 0.9
      {12, {0.5f, -1, 0}},         // the last curve starts at mid(node 1, node 2)
      {17, {1, -1, 0}},            // t = 0.5 on the straight last curve
      {21, {1.4f, -1, 0}},         // t = 0.9, one step short of mid(node 2, tip)
  };
  for (const Case& c : cases)
    ExpectNear(s.line->GetPosition(c.index), c.expected, "point " + std::to_string(c.index));
}

// The strand remembers what it last drew from, so the first draw is needed to set that state
// before any mark means something. Point 7 is used because it exists both with 4 nodes (32 points)
// and with 3 (22 points).
TEST_F(HairControllerTest, LineIsRedrawnOnlyWhenItsStrandMovedOrChanged) {
  TestStrand s = MakeTestStrand(4);
  s.hc->UpdateHair_LineRenderer();
  const Vector3 drawn = s.line->GetPosition(7);
  // A mark the drawing would overwrite shows whether the line was drawn again.
  auto mark = [&] { s.line->SetPosition(7, {9, 9, 9}); };
  auto redrawn = [&] { return s.line->GetPosition(7).x != 9.0f; };
  mark();
  s.hc->UpdateHair_LineRenderer();
  EXPECT_FALSE(redrawn()) << "nothing changed";
  // Writing the same angle back must not count as a change, otherwise a strand at rest would be
  // redrawn whenever something sets its angles again.
  s.pieces.hairNodeList[2]->SetLocalAngle(s.pieces.hairNodeList[2]->LocalAngle());
  s.hc->UpdateHair_LineRenderer();
  EXPECT_FALSE(redrawn()) << "an angle set to what it was";
  s.pieces.hairNodeList[1]->SetLocalAngle(30);
  s.hc->UpdateHair_LineRenderer();
  EXPECT_TRUE(redrawn()) << "a node turned";
  mark();
  s.hc->transform()->SetPosition({0.5f, 0, 0});
  s.hc->UpdateHair_LineRenderer();
  EXPECT_TRUE(redrawn()) << "the strand moved";
  mark();
  s.hc->currentHairNodeQty = 3;
  s.line->SetPositionCount(HairController::PointCountFor(3));
  s.hc->UpdateHair_LineRenderer();
  EXPECT_TRUE(redrawn()) << "the strand got shorter";
  // The new point has to come from the turned and moved strand, not from the straight one drawn
  // first, whose points all had x = 0.
  EXPECT_NE(s.line->GetPosition(7).x, drawn.x);
}

// While a strand grows, its newest node's curve is only partly there. 10q - 18 is the full count
// for q - 1 nodes, so with q = 3 there are 12 finished points plus the 4 grown so far, 16 in place
// of the full 22.
TEST_F(HairControllerTest, GrowingVariantDrawsOnlyThePointsGrownSoFar) {
  TestStrand s = MakeTestStrand(3);
  s.hc->isGrowing = true;
  s.hc->currentGrowPoint = 4;
  // The growth step sets the count to i + 10q - 18 while it runs.
  s.line->SetPositionCount(4 + 30 - 18);
  // Filling the line with a value no drawn point can have shows that each of the 16 points is
  // written, not just the last one.
  for (int i = 0; i < s.line->positionCount(); ++i) s.line->SetPosition(i, {9, 9, 9});
  s.hc->UpdateHair_LineRenderer();
  ASSERT_EQ(s.line->positionCount(), 16);
  for (int i = 0; i < 16; ++i) EXPECT_NE(s.line->GetPosition(i).x, 9.0f) << "point " << i;
  // Index 15 is the fourth point of the curve that starts at index 12, so t = 0.3. That curve runs
  // straight down from the midpoint at y = -1.5 to y = -2.5, which gives -1.8.
  ExpectNear(s.line->GetPosition(15), {0, -1.5f - 0.3f, 0}, "fourth point of the new curve");
}

// The dryer and the spray share one handler, and a null handler means that the tool does nothing
// to a strand through this table. A caller has to test for null before calling through the
// pointer.
TEST_F(HairControllerTest, DispatchTablePicksTheHandlerOfEachTool) {
  using H = HairController;
  struct Case {
    ToolEnum tool;
    H::Handler handler;
  };
  const Case cases[] = {
      {ToolEnum::Tool_Soap, &H::UpdateHair_Soap},
      {ToolEnum::Tool_Towel, &H::UpdateHair_Towel},
      {ToolEnum::Tool_Wind, &H::UpdateHair_OnWind},
      {ToolEnum::Tool_Spray, &H::UpdateHair_OnWind},
      {ToolEnum::Tool_Comb, &H::UpdateHair_Comb},
      {ToolEnum::Tool_Brush, &H::UpdateHair_Brush},
      {ToolEnum::Tool_Scissors_Thining, &H::UpdateHair_CutThinningHair},
      {ToolEnum::Tool_Scissors_Straight, &H::UpdateHair_CutStraightHair},
      {ToolEnum::Tool_Trimmer, &H::UpdateHair_TrimmingHair},
      {ToolEnum::Tool_Razor, &H::UpdateHair_ShavingHair},
      {ToolEnum::Tool_GrowHair, &H::UpdateHair_GrowingHair},
      {ToolEnum::Tool_Wavy, &H::UpdateHair_WavyHair},
      {ToolEnum::Tool_Straightener, &H::UpdateHair_StraightenHair},
      {ToolEnum::Tool_Curl, &H::UpdateHair_CurlHair},
      {ToolEnum::Tool_Braid, &H::UpdateHair_BraidHair},
      {ToolEnum::Tool_Colors, &H::UpdateHair_ColorHair},
      {ToolEnum::Tool_Magic1, &H::UpdateHair_Magic_1},
      {ToolEnum::Tool_Magic2, &H::UpdateHair_Magic_2},
      {ToolEnum::Tool_Shower, nullptr},
      {ToolEnum::None, nullptr},
      {ToolEnum::Click, nullptr},
      {ToolEnum::Tool_Glass, nullptr},
  };
  // The pointers are compared inside EXPECT_TRUE, and the tool's name is added because a failed
  // comparison of member pointers would not say which row was wrong.
  for (const Case& c : cases) EXPECT_TRUE(H::HandlerFor(c.tool) == c.handler) << ToString(c.tool);
}

// The window lasts 3 s and its timer runs down only in frames without a touch. Ten frames leave
// 1.75 s, the 20 held frames take nothing, and the release frame takes it to 1.625 s.
TEST_F(HairControllerTest, GravityWindowCountsOnlyTouchFreeFrames) {
  AddTouch();
  TestStrand s = MakeTestStrand(5);
  s.hc->EnablePhysicOnHair();
  EXPECT_FALSE(s.hc->isDisablePhysic);
  EXPECT_FALSE(s.pieces.hairNodeList[0]->isEnablePhysic) << "nothing turns the root";
  for (int i = 1; i < 5; ++i) EXPECT_TRUE(s.pieces.hairNodeList[i]->isEnablePhysic);

  rt.RunFrames(10);  // 1.25 s of the 3 s used
  EXPECT_FLOAT_EQ(s.hc->physicTimer, 1.75f);
  rt.PointerDownWorld({2, -4});
  rt.RunFrames(20);
  EXPECT_FLOAT_EQ(s.hc->physicTimer, 1.75f) << "held frames do not count";
  EXPECT_FALSE(s.hc->isDisablePhysic);
  rt.PointerUpWorld({2, -4});
  rt.RunFrames(1);
  EXPECT_FLOAT_EQ(s.hc->physicTimer, 1.625f) << "the release frame is touch-free";
  // Twelve frames use 1.5 s of the 1.625 s left, so 0.125 s remain and the window is still open.
  // The next frame brings the timer to zero and closes it, which switches the motion of nodes 1 to
  // 4 off.
  rt.RunFrames(12);
  EXPECT_FALSE(s.hc->isDisablePhysic);
  rt.RunFrames(1);
  EXPECT_TRUE(s.hc->isDisablePhysic);
  for (int i = 1; i < 5; ++i) EXPECT_FALSE(s.pieces.hairNodeList[i]->isEnablePhysic);
}

// What a release does depends on the tool picked at that moment. Both tools let go of the strand,
// but only the dryer opens a new gravity window, since a comb's result would otherwise sag again.
TEST_F(HairControllerTest, DryerReleaseReopensTheWindowCombReleaseDoesNot) {
  AddTouch();
  TestStrand s = MakeTestStrand(5);
  int cleanStep = 0;
  TouchController::instance->toolContext.washLesson = [&](int step) { cleanStep = step; };
  // The first frame runs the strand's Start, which subscribes it to the controller's touch events.
  // Without it the taps below would reach no one.
  rt.RunFrames(1);

  GlobalValue::CurrentPickedTool = ToolEnum::Tool_Comb;
  s.hc->isBeingPulled = true;
  Tap(3);
  EXPECT_TRUE(s.hc->isDisablePhysic) << "the combed shape stays";
  EXPECT_FALSE(s.hc->isBeingPulled);
  EXPECT_EQ(cleanStep, 0);

  GlobalValue::CurrentPickedTool = ToolEnum::Tool_Wind;
  s.pieces.hairNodeList[2]->isOnUpdateHair = true;
  Tap(3);
  EXPECT_FALSE(s.hc->isDisablePhysic);
  // The release sets the timer to the full 3 s and the same touch-free frame already takes its
  // 0.125 s off.
  EXPECT_FLOAT_EQ(s.hc->physicTimer, 3.0f - 0.125f);
  EXPECT_FALSE(s.pieces.hairNodeList[2]->isOnUpdateHair) << "held angles are let go";
  EXPECT_EQ(cleanStep, 5);
}

// Like the comb, the spray leaves the gravity window closed on release. It still lets go of the
// held angles, here seen on the root, and reports step 12 to the cut lesson exactly once.
TEST_F(HairControllerTest, SprayReleaseKeepsTheShapeAndMovesTheCutTutorial) {
  AddTouch();
  TestStrand s = MakeTestStrand(5);
  std::vector<int> steps;
  TouchController::instance->toolContext.cutLesson = [&](int step) { steps.push_back(step); };
  rt.RunFrames(1);
  GlobalValue::CurrentPickedTool = ToolEnum::Tool_Spray;
  s.pieces.hairRoot->isOnUpdateHair = true;
  Tap(2);
  EXPECT_TRUE(s.hc->isDisablePhysic);
  EXPECT_FALSE(s.pieces.hairRoot->isOnUpdateHair);
  EXPECT_EQ(steps, std::vector<int>{12});
}

// Subscriptions are counted, not merged: each additive load adds one if a controller exists at
// that time. The test walks the count through 0, 1, 2, 1 and 0, and the number of reported steps
// per release follows it.
TEST_F(HairControllerTest, EveryAdditiveLoadSubscribesTheReleaseAgain) {
  rt.scenes().RegisterScene("MiniGameStub", [](platform::Scene&) {});
  rt.scenes().RegisterScene("MiniGameStub2", [](platform::Scene&) {});
  TestStrand s = MakeTestStrand(3);
  rt.RunFrames(1);  // Start: no controller yet, so nothing is subscribed
  rt.LoadScene("MiniGameStub", platform::LoadSceneMode::Additive);
  TouchController* tc = AddTouch();
  rt.RunFrames(1);
  EXPECT_EQ(tc->StopTouching.Count(), 0) << "no controller at the load, no subscription";

  // This load finds the controller, so the strand is now on both touch lists once, although its
  // Start came too early for that.
  rt.LoadScene("MiniGameStub2", platform::LoadSceneMode::Additive);
  EXPECT_EQ(tc->StopTouching.Count(), 1);
  EXPECT_EQ(tc->StartTouching.Count(), 1);

  std::vector<int> steps;
  TouchController::instance->toolContext.cutLesson = [&](int step) { steps.push_back(step); };
  GlobalValue::CurrentPickedTool = ToolEnum::Tool_Spray;
  Tap(2);
  EXPECT_EQ(steps, std::vector<int>{12});

  // Loading the first scene again adds a second subscription, so one tap now reports step 12
  // twice.
  rt.scenes().UnloadSceneImmediate("MiniGameStub");
  rt.LoadScene("MiniGameStub", platform::LoadSceneMode::Additive);
  steps.clear();
  Tap(2);
  EXPECT_EQ(steps, (std::vector<int>{12, 12})) << "handled once per subscription";

  s.go->SetActive(false);
  EXPECT_EQ(tc->StopTouching.Count(), 1) << "disabling removes one subscription";
  // Destroying the strand has to remove whatever subscriptions are left, or the controller would
  // call into a destroyed object at the next release.
  platform::DestroyImmediate(s.go);
  EXPECT_EQ(tc->StopTouching.Count(), 0) << "a destroyed strand is on no list";
}

// Start runs only once in a strand's life, so being switched on again must subscribe the strand
// itself. The scene load listener has to come back as well, which the later additive load proves.
TEST_F(HairControllerTest, StrandSwitchedOffAndOnHearsReleasesAndSceneLoadsAgain) {
  rt.scenes().RegisterScene("MiniGameStub", [](platform::Scene&) {});
  TouchController* tc = AddTouch();
  TestStrand s = MakeTestStrand(3);
  rt.RunFrames(1);
  std::vector<int> steps;
  TouchController::instance->toolContext.cutLesson = [&](int step) { steps.push_back(step); };
  GlobalValue::CurrentPickedTool = ToolEnum::Tool_Spray;

  s.go->SetActive(false);
  Tap(2);
  EXPECT_TRUE(steps.empty()) << "a switched-off strand hears nothing";
  s.go->SetActive(true);
  rt.RunFrames(1);
  Tap(2);
  EXPECT_EQ(steps, std::vector<int>{12}) << "switched on again, it hears the release once";

  steps.clear();
  rt.LoadScene("MiniGameStub", platform::LoadSceneMode::Additive);
  Tap(2);
  EXPECT_EQ(steps, (std::vector<int>{12, 12})) << "and the scene load subscribes it again";

  s.go->SetActive(false);
  s.go->SetActive(true);
  // Two subscriptions are in place before the switch: off takes one away and on adds one, so 2 - 1
  // + 1 leaves 2.
  EXPECT_EQ(tc->StopTouching.Count(), 2) << "one removed when off, one added when on";
}

TEST_F(HairControllerTest, StrandFollowsItsAnchor) {
  AddTouch();
  TestStrand s = MakeTestStrand(3);
  GameObject* anchor = GameObject::Create("Anchor");
  anchor->transform()->SetPosition({1.5f, 2.0f, 0});
  // The strand's own position is not set here. One frame has to copy the anchor's position to the
  // strand and then redraw the line; drawing first would leave the line a frame behind the anchor.
  s.hc->SetTransformParent(anchor->transform());
  rt.RunFrames(1);
  ExpectNear(s.go->transform()->position(), {1.5f, 2.0f, 0}, "strand");
  ExpectNear(s.line->GetPosition(0), {1.5f, 2.0f, 0}, "line redrawn at the anchor");
}

TEST_F(HairControllerTest, CharacterSetUpCalls) {
  TestStrand s = MakeTestStrand(3);
  // Angle 0 hangs straight down and 90 points toward +x, so with an unturned root 270 lays a left
  // strand out toward -x and 90 lays the other kind toward +x.
  s.hc->SetLeftHair(true);
  EXPECT_NEAR(s.pieces.hairNodeList[0]->transform()->LocalZAngle(), 270.0f, 1e-3f);
  s.hc->SetLeftHair(false);
  EXPECT_NEAR(s.pieces.hairNodeList[0]->transform()->LocalZAngle(), 90.0f, 1e-3f);
  GameObject* face = GameObject::Create("Face");
  // Of the two radii, the last one is what the strand keeps as circleRadius; the search for a
  // grabbed node uses it to keep back hair under the face out of reach.
  s.hc->SetFaceCircleCollider(face->transform(), 0.8f, 1.2f);
  EXPECT_EQ(s.hc->circlePos.get(), face->transform());
  EXPECT_FLOAT_EQ(s.hc->circleRadius, 1.2f);
  s.hc->SetBackHair(true);
  EXPECT_TRUE(s.hc->isBackHair);
}

// ---- Colours. ---------------------------------------------------------------------------------

class HairColourTest : public HairControllerTest {
 protected:
  // Which gradient slots the colour tool changes on a strand of `nodes` nodes.
  std::vector<int> RecolouredSlots(int nodes, int nodeIndex,
                                   HairTextureState state = HairTextureState::Straight_Normal) {
    // Each call builds a fresh strand whose eight slots are transparent black, so any slot that
    // differs afterwards was painted. This works because a painted colour has alpha 1.
    TestStrand s = MakeTestStrand(nodes);
    s.hc->currentTextureState = state;
    s.hc->SetColorForHair(nodeIndex);
    std::vector<int> slots;
    for (int i = 0; i < 8; ++i)
      if (!(s.hc->gradientColorArray[static_cast<size_t>(i)] == Color{0, 0, 0, 0}))
        slots.push_back(i);
    // The strand goes at once rather than at the end of the frame, so the cases in a loop do not
    // pile up in the scene.
    platform::DestroyImmediate(s.go);
    return slots;
  }
};

TEST_F(HairColourTest, ColouringWindowAroundTheNode) {
  struct Case {
    int nodes, node;
    std::vector<int> slots;
  };
  // Eight slots are shared out over the active nodes. With 3 nodes a window is three slots wide:
  // node 1 is centred on slot 3 and node 2 on slot 6, while node 0 has nothing above it and takes
  // 0 to 2. Slot 2 thus belongs to two nodes, and no slot is left without one.
  const Case cases[] = {
      {8, 0, {0}},
      {8, 3, {3}},
      {8, 7, {7}},  // one slot per node
      {3, 0, {0, 1, 2}},
      {3, 1, {2, 3, 4}},
      {3, 2, {5, 6, 7}},  // n = 3, h = 1
      {1, 0, {0, 1, 2, 3, 4, 5, 6, 7}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(RecolouredSlots(c.nodes, c.node), c.slots) << c.nodes << " nodes, node " << c.node;
}

// A magic finish covers the whole strand, so the node touched does not matter. The value 0 lies
// outside the states 1 to 12 and must leave the colours alone.
TEST_F(HairColourTest, MagicFinishRecoloursEverySlotAndOtherStatesNone) {
  EXPECT_EQ(RecolouredSlots(8, 2, HairTextureState::Wavy_Magic_Sun).size(), 8u);
  EXPECT_TRUE(RecolouredSlots(8, 2, static_cast<HairTextureState>(0)).empty());
}

TEST_F(HairColourTest, RecolourRebuildsTheLineGradientWithTheGlobalAlpha) {
  TestStrand s = MakeTestStrand(8);
  // The alpha keys of the line come from this global value, not from the painted colours, which
  // keep alpha 1. Node 0 of an 8-node strand paints slot 0 alone, and there the tint changes
  // nothing.
  GlobalValue::alpha = 0.5f;
  s.hc->SetColorForHair(0);
  const auto& keys = s.line->colorGradient.colorKeys();
  ASSERT_EQ(keys.size(), 8u);
  EXPECT_EQ(keys[0].color, (Color{1, 0, 0, 1})) << "slot 0 keeps the picked colour";
  EXPECT_FLOAT_EQ(keys[3].time, 0.45f);
  for (const auto& a : s.line->colorGradient.alphaKeys()) EXPECT_FLOAT_EQ(a.alpha, 0.5f);
}

// Filling the slots and building the line's gradient are two steps. Whoever sets the array must
// call SetGradient afterwards or the hair keeps its old look.
TEST_F(HairColourTest, SetGradientColorArrayAloneLeavesTheLineAsItIs) {
  TestStrand s = MakeTestStrand(3);
  const auto before = s.line->colorGradient.colorKeys();
  const Color c{0.2f, 0.4f, 0.6f, 1};
  s.hc->SetGradientColorArray(c, c, c, c, c, c, c, c);
  EXPECT_EQ(s.line->colorGradient.colorKeys().size(), before.size());
  EXPECT_EQ(s.line->colorGradient.colorKeys()[0].color, before[0].color);
  s.hc->SetGradient();
  EXPECT_EQ(s.line->colorGradient.colorKeys()[7].color, c);
}

TEST_F(HairColourTest, TintGetsLighterAndPalerTowardTheTip) {
  TestStrand s = MakeTestStrand(3);
  // The shift grows with the index: at 4 it is 0.1 for saturation and value and 0.01 for hue. Red
  // becomes hue 0.01, saturation 0.9, value 1 (capped), so blue = 1 - 0.9 = 0.1 and green = 1 -
  // 0.9 * (1 - 0.06) = 0.154.
  const Color tint = s.hc->GetRandomColorFromColor({1, 0, 0, 1}, 4);
  // Hue 0 drifts to 0.01, saturation 1 - 0.1, value stays 1.
  EXPECT_NEAR(tint.r, 1.0f, 1e-5f);
  EXPECT_NEAR(tint.g, 0.154f, 1e-4f);
  EXPECT_NEAR(tint.b, 0.1f, 1e-4f);
  EXPECT_EQ(tint.a, 1.0f);
  // At index 8 the shift is 0.2, so the value goes from 0.5 to 0.7. Grey has no saturation to
  // lose, which keeps it grey, and the result is opaque whatever alpha came in.
  const Color grey = s.hc->GetRandomColorFromColor({0.5f, 0.5f, 0.5f, 0.3f}, 8);
  EXPECT_NEAR(grey.r, 0.7f, 1e-5f);
  EXPECT_NEAR(grey.b, 0.7f, 1e-5f);
  EXPECT_EQ(grey.a, 1.0f);
}

// The anchors are 1/6, 1/2 and 5/6, and a hue moves by b toward the nearest one. A step that would
// pass the anchor stops on it: 0.10 + 0.1 gives 1/6, not 0.20. Hues outside 0 to 1 are only
// brought back to the nearer end.
TEST_F(HairColourTest, HueMovesTowardItsAnchorWithoutCrossingIt) {
  TestStrand s = MakeTestStrand(3);
  struct Case {
    float h, b, expected;
  };
  const Case cases[] = {
      {-0.1f, 0.1f, 0.0f},   {1.2f, 0.1f, 1.0f},      {0.10f, 0.1f, 1.0f / 6},
      {0.05f, 0.01f, 0.06f}, {0.20f, 0.1f, 1.0f / 6}, {0.30f, 0.01f, 0.29f},
      {0.40f, 0.05f, 0.45f}, {0.60f, 0.05f, 0.55f},   {0.70f, 0.2f, 5.0f / 6},
      {0.90f, 0.05f, 0.85f}, {0.90f, 0.5f, 5.0f / 6},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(s.hc->GetHueOfBrighterColor(c.h, c.b), c.expected, 1e-6f) << c.h << " by " << c.b;
  // Both results stay within 0 to 1: 0.05 - 0.1 stops at 0 and 0.95 + 0.1 stops at 1.
  EXPECT_FLOAT_EQ(HairController::GetSaturationOfBrighterColor(0.05f, 0.1f), 0.0f);
  EXPECT_FLOAT_EQ(HairController::GetValueOfBrighterColor(0.95f, 0.1f), 1.0f);
}

// ---- Textures. --------------------------------------------------------------------------------

TEST_F(HairControllerTest, LengthIndexFromActiveNodes) {
  struct Case {
    int q, m, index;
  };
  // The index is the quarter of full length the strand falls in, 0 for the longest and 3 for the
  // shortest. A strand exactly on a boundary counts as the shorter one: 5 of 20 gives 3, 6 gives
  // 2. The quarters are not rounded to whole nodes: for 7 they end at 1.75, 3.5 and 5.25, so 2
  // gives 2 and 5 gives 1.
  const Case cases[] = {{5, 20, 3},  {6, 20, 2}, {10, 20, 2}, {11, 20, 1}, {15, 20, 1},
                        {16, 20, 0}, {0, 20, 3}, {20, 20, 0}, {5, 7, 1},   {2, 7, 2}};
  for (const Case& c : cases) EXPECT_EQ(LengthIndex(c.q, c.m), c.index) << c.q << " of " << c.m;
}

TEST_F(HairControllerTest, WavyStrandStepsThroughItsFramesAndHoldsTheLast) {
  auto* tm = GameObject::Create("TextureManager")->AddComponent<TextureManager>();
  // Routines the manager has started are stopped so that the set holds just the named textures
  // added here.
  tm->StopAllRoutines();
  for (int i = 0; i < TextureManager::kWavyFrames; ++i)
    tm->texture_WavyThiningIce.push_back(
        platform::Texture::Solid(1, 1, 0xffffffffu, "wavy" + std::to_string(i)));
  TestStrand s = MakeTestStrand(6);
  s.hc->currentTextureState = HairTextureState::Wavy_Magic_Ice;
  std::vector<std::string> shown;
  // Each call shows the next frame, and the calls after the last one must repeat it rather than
  // read past the end of the set.
  for (int call = 0; call < 25; ++call) {
    s.hc->UpdateTextureForHair();
    auto tex = s.line->material()->GetTexture("_MainTex");
    ASSERT_TRUE(tex);
    EXPECT_EQ(s.line->material()->GetTexture("_MainTex_2"), tex);
    shown.push_back(tex->name());
  }
  EXPECT_EQ(shown[0], "wavy0");
  EXPECT_EQ(shown[1], "wavy1");
  EXPECT_EQ(shown[21], "wavy21");
  EXPECT_EQ(shown[24], "wavy21");
}

// Each texture's name is its set plus its length index, so one string shows both choices. Sets
// that no case expects stay empty.
TEST_F(HairControllerTest, TextureSetFollowsStyleFinishTipAndLength) {
  auto* tm = GameObject::Create("TextureManager")->AddComponent<TextureManager>();
  tm->StopAllRoutines();
  auto fill = [](TextureManager::TextureSet& set, const std::string& name) {
    for (int i = 0; i < 4; ++i)
      set.push_back(platform::Texture::Solid(1, 1, 0xffffffffu, name + std::to_string(i)));
  };
  fill(tm->texture_ThiningNormal, "thin");
  fill(tm->texture_StraightSun, "blunt-sun");
  fill(tm->texture_CurlIce, "curl-ice");
  fill(tm->texture_BraidNormal, "braid");
  struct Case {
    HairTextureState state;
    bool thinning;
    int q;
    const char* expected;
  };
  // The strand has 20 nodes, so the active counts 20, 10, 12 and 3 fall in length classes 0, 2, 1
  // and 3, which are the digits expected at the end of the names.
  const Case cases[] = {
      {HairTextureState::Straight_Normal, true, 20, "thin0"},
      {HairTextureState::Straight_Magic_Sun, false, 10, "blunt-sun2"},
      {HairTextureState::Curl_Magic_Ice, true, 12, "curl-ice1"},
      {HairTextureState::Braid_Normal, false, 3, "braid3"},
  };
  TestStrand s = MakeTestStrand(20);
  for (const Case& c : cases) {
    s.hc->currentTextureState = c.state;
    s.hc->isThinningHair = c.thinning;
    s.hc->currentHairNodeQty = c.q;
    s.hc->UpdateTextureForHair();
    auto tex = s.line->material()->GetTexture("_MainTex");
    ASSERT_TRUE(tex) << c.expected;
    EXPECT_EQ(tex->name(), c.expected);
  }
}

// ---- Dragging tools. --------------------------------------------------------------------------

class HairDragTest : public HairControllerTest {
 protected:
  // Five nodes one unit apart straight down from the origin: node i at (0, -i).
  void SetUp() override {
    // The base set-up comes first because it clears the globals, and the controller comes before
    // the strand so that the strand's Start can find it.
    HairControllerTest::SetUp();
    tc = AddTouch();
    s = MakeTestStrand(5);
  }
  // Writes the controller's fields as if the finger had moved by delta in the current frame, so a
  // handler can be called without running one. The three positions must agree, which is why the
  // current one is computed here.
  void Finger(platform::Vector2 previous, platform::Vector2 delta) {
    tc->isTouching = true;
    tc->intialTouchPos = previous;
    tc->deltaVector = delta;
    tc->currentPosX = previous.x + delta.x;
    tc->currentPosY = previous.y + delta.y;
  }
  std::vector<float> Angles() const {
    std::vector<float> a;
    for (HairNode* n : s.pieces.hairNodeList) a.push_back(n->transform()->LocalZAngle());
    return a;
  }
  TouchController* tc = nullptr;
  TestStrand s;
};

// The finger is 0.1 from node 2, well placed for a grab, so it is the tiny step that stops the
// tools. Both parts of the step are below 0.01, although its length is about 0.0103.
TEST_F(HairDragTest, StillFingerMovesNothing) {
  const auto before = Angles();
  Finger({0.1f, -2}, {0.005f, -0.009f});
  s.hc->UpdateHair_Comb();
  s.hc->UpdateHair_Towel();
  s.hc->UpdateHair_Brush();
  EXPECT_FALSE(s.hc->isBeingPulled);
  EXPECT_EQ(s.hc->touchNodeIndex, -1);
  EXPECT_EQ(Angles(), before);
}

TEST_F(HairDragTest, SearchTakesTheNearestEligibleNode) {
  GameObject* face = GameObject::Create("FaceCentre");
  face->transform()->SetPosition({0, -2, 0});
  struct Case {
    const char* what;
    platform::Vector2 previous, delta;
    float radius;
    bool brush, back;
    int expected;
  };
  // Several cases follow one that grabbed a node, so each search must also clear the index and the
  // pulled flag of the search before. In the tie, nodes 2 and 3 are equally far from y = -2.5. In
  // the face cases the circle has radius 0.7 around (0, -2): node 2 is inside it and node 4 is 2
  // units away.
  const Case cases[] = {
      {"nearest node", {0.1f, -2}, {0.1f, 0}, 0.5f, false, false, 2},
      {"node 0 hands over to node 1", {0, 0.1f}, {0.1f, 0}, 0.5f, false, false, 1},
      {"only nodes in reach", {0, -2.45f}, {0.1f, 0}, 0.5f, false, false, 2},
      {"a tie keeps the earlier node", {0, -2.5f}, {0.1f, 0}, 0.6f, false, false, 2},
      {"nothing in reach", {2, -2}, {0.1f, 0}, 0.5f, false, false, -1},
      {"back strand under the face", {0, -2}, {0.1f, 0}, 0.5f, false, true, -1},
      {"back strand away from the face", {0, -3.9f}, {0.1f, 0}, 0.5f, false, true, 4},
      {"brush moving away from the node", {0, -2.1f}, {0, -0.1f}, 0.25f, true, false, -1},
      {"brush moving toward the node", {0, -2.1f}, {0, 0.1f}, 0.25f, true, false, 2},
  };
  for (const Case& c : cases) {
    s.hc->isBackHair = c.back;
    s.hc->SetFaceCircleCollider(face->transform(), 0.5f, 0.7f);
    Finger(c.previous, c.delta);
    if (c.brush)
      s.hc->CalculateDistanceToTouch_Brush(c.radius);
    else
      s.hc->CalculateDistanceToTouch(c.radius);
    EXPECT_EQ(s.hc->touchNodeIndex, c.expected) << c.what;
    EXPECT_EQ(s.hc->isBeingPulled, c.expected >= 0) << c.what;
  }
}

// Wiping has to come before the test that rules out back hair under the face. Node 2 sits right at
// the face's centre, so it cannot be grabbed, yet its bubble must go.
TEST_F(HairDragTest, SearchWipesBubblesEvenWhereItCannotGrab) {
  platform::PrefabRef bubble = platform::MakePrefab("Bubble", [](GameObject&) {});
  HairNode* node = s.pieces.hairNodeList[2];
  node->SpawnBubble(bubble);
  ASSERT_TRUE(node->hasBubble);
  GameObject* face = GameObject::Create("FaceCentre");
  face->transform()->SetPosition({0, -2, 0});
  s.hc->SetFaceCircleCollider(face->transform(), 0.5f, 0.7f);
  s.hc->isBackHair = true;
  Finger({0, -2}, {0.1f, 0});
  s.hc->CalculateDistanceToTouch(0.5f);
  EXPECT_FALSE(s.hc->isBeingPulled);
  EXPECT_FALSE(node->hasBubble);
}

// Takes the whole path from pointer events to the bent strand. Gravity is switched on first, so
// the test can tell that the comb closes the window itself and does not merely find it closed.
TEST_F(HairDragTest, CombStrokeBendsTheStrandAndTheShapeStays) {
  std::vector<int> steps;
  std::vector<HairReaction> reactions;
  TouchController::instance->toolContext.washLesson = [&](int step) { steps.push_back(step); };
  TouchController::instance->toolContext.characterReaction = [&](HairReaction r) {
    reactions.push_back(r);
  };
  GlobalValue::CurrentPickedTool = ToolEnum::Tool_Comb;
  s.hc->EnablePhysicOnHair();
  rt.RunFrames(1);
  // Index 5 is one past the last of the five nodes and gives the strand's tip.
  const float tipBefore = s.hc->NodePosition(5).x;
  rt.PointerDownWorld({0, -3});
  for (int f = 1; f <= 8; ++f) {
    rt.PointerMoveWorld({0.1f * static_cast<float>(f), -3});
    rt.RunFrames(1);
  }
  rt.PointerUpWorld({0.8f, -3});
  rt.RunFrames(1);
  const float tipAfter = s.hc->NodePosition(5).x;
  EXPECT_GT(tipAfter, tipBefore + 0.3f) << "the comb pulled the strand sideways";
  EXPECT_TRUE(s.hc->isDisablePhysic) << "the comb switched the gravity motion off";
  ASSERT_FALSE(steps.empty());
  EXPECT_EQ(steps.front(), 6);
  ASSERT_FALSE(reactions.empty());
  EXPECT_EQ(reactions.front(), HairReaction::Comb);
  // These 3 s are as long as a full gravity window, so a window left open would have time to pull
  // the tip back.
  rt.RunSeconds(3.0f);
  EXPECT_NEAR(s.hc->NodePosition(5).x, tipAfter, 1e-4f) << "the combed shape stays";
}

// The grey tint stands for wet hair, and the towel must set it to white in the stroke that grabs
// the strand. The two tools report to different lessons: the towel to washing with step 4, the
// brush to cutting with step 11.
TEST_F(HairDragTest, TowelDriesTheHairAndBrushMovesTheCutTutorial) {
  std::vector<int> cutSteps, cleanSteps;
  TouchController::instance->toolContext.cutLesson = [&](int step) { cutSteps.push_back(step); };
  TouchController::instance->toolContext.washLesson = [&](int step) { cleanSteps.push_back(step); };
  s.line->material()->SetColor("_Color", Color{0.7f, 0.7f, 0.7f, 1});
  Finger({0.1f, -2}, {0.2f, 0});
  s.hc->UpdateHair_Towel();
  EXPECT_TRUE(s.hc->isBeingPulled);
  EXPECT_EQ(s.line->material()->GetColor("_Color"), Color::white());
  EXPECT_EQ(cleanSteps, std::vector<int>{4});
  // The brush grabs only when it moves toward a node, so this stroke goes up from just below node
  // 2.
  Finger({0, -2.1f}, {0, 0.2f});
  s.hc->UpdateHair_Brush();
  EXPECT_TRUE(s.hc->isBeingPulled);
  EXPECT_EQ(cutSteps, std::vector<int>{11});
}

// ---- Styles, colour and magic. ----------------------------------------------------------------

class HairStyleTest : public HairControllerTest {
 protected:
  void SetUp() override {
    HairControllerTest::SetUp();
    tc = AddTouch();
    TouchController::instance->toolContext.cutLesson = [this](int step) { steps.push_back(step); };
  }
  // The finger rests on node 0 of a strand built at the origin.
  void FingerAt(platform::Vector2 at) {
    // Only the position is set, with no movement: the style, colour and magic tools work under a
    // finger that rests.
    tc->isTouching = true;
    tc->currentPosX = at.x;
    tc->currentPosY = at.y;
  }
  TouchController* tc = nullptr;
  std::vector<int> steps;
};

TEST_F(HairStyleTest, EveryToolMovesTheTextureStateAsItsTableSays) {
  using H = HairController;
  struct Tool {
    const char* name;
    void (H::*handler)();
    // The states are three finishes of four styles: 1 to 4 normal, 5 to 8 ice, 9 to 12 sun, each
    // in the order straight, curl, wavy, braid. A style tool keeps the finish, so curl takes 7 to
    // 6; a magic tool keeps the style, so ice takes 11 to 7; colour keeps the style and drops the
    // finish.
    int to[12];  // new state from states 1 to 12
  };
  const Tool tools[] = {
      {"wavy", &H::UpdateHair_WavyHair, {3, 3, 3, 3, 7, 7, 7, 7, 11, 11, 11, 11}},
      {"straightener", &H::UpdateHair_StraightenHair, {1, 1, 1, 1, 5, 5, 5, 5, 9, 9, 9, 9}},
      {"curl", &H::UpdateHair_CurlHair, {2, 2, 2, 2, 6, 6, 6, 6, 10, 10, 10, 10}},
      {"braid", &H::UpdateHair_BraidHair, {4, 4, 4, 4, 8, 8, 8, 8, 12, 12, 12, 12}},
      {"colour", &H::UpdateHair_ColorHair, {1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4}},
      {"ice", &H::UpdateHair_Magic_1, {5, 6, 7, 8, 5, 6, 7, 8, 5, 6, 7, 8}},
      {"sun", &H::UpdateHair_Magic_2, {9, 10, 11, 12, 9, 10, 11, 12, 9, 10, 11, 12}},
  };
  // Without a picked colour the colour tool does nothing, and its row of the table would fail.
  GlobalValue::HasPickedColor = true;
  TestStrand s = MakeTestStrand(4);
  FingerAt({0.05f, 0.05f});
  for (const Tool& tool : tools)
    for (int from = 1; from <= 12; ++from) {
      s.hc->currentTextureState = static_cast<HairTextureState>(from);
      // Any start value other than 0 will do: it makes a restart of the waving sequence visible.
      s.hc->currentWavyIndex = 7;
      (s.hc->*tool.handler)();
      EXPECT_EQ(static_cast<int>(s.hc->currentTextureState), tool.to[from - 1])
          << tool.name << " from " << from;
      // Only waving a strand that is not wavy yet starts the sequence over.
      const bool restartsWaving = tool.handler == &H::UpdateHair_WavyHair && (from - 1) % 4 != 2;
      if (restartsWaving) {
        EXPECT_EQ(s.hc->currentWavyIndex, 0) << "wavy from " << from;
      } else if (tool.handler == &H::UpdateHair_WavyHair) {
        EXPECT_NE(s.hc->currentWavyIndex, 0) << "wavy from " << from;
      }
    }
}

// Nodes 0 and 1 are both in reach and the finger is right on node 1, but the scan runs from the
// root and stops at the first node in reach. That is why node 0 smokes and the lesson hears of the
// curl once.
TEST_F(HairStyleTest, StyleToolsActOnlyWithinReachAndOnTheFirstNode) {
  TestStrand s = MakeTestStrand(6, 0.1f);  // nodes 0.1 apart
  FingerAt({0, -0.1f});
  s.hc->UpdateHair_CurlHair();
  EXPECT_EQ(s.hc->currentTextureState, HairTextureState::Curl_Normal);
  EXPECT_FALSE(s.pieces.hairNodeList[0]->canSpawnParticle) << "the first node in reach smokes";
  EXPECT_TRUE(s.pieces.hairNodeList[1]->canSpawnParticle);
  EXPECT_EQ(steps, std::vector<int>{16});

  FingerAt({1, -1});  // out of reach
  s.hc->UpdateHair_BraidHair();
  EXPECT_EQ(s.hc->currentTextureState, HairTextureState::Curl_Normal);
}

// The first call turns the strand wavy and already shows frame 0; each later call shows the next
// one. The 24 calls go two past the last frame, which must stay in place and not start over.
TEST_F(HairStyleTest, HoldingTheWavyToolPlaysTheWavingFramesOnce) {
  auto* tm = GameObject::Create("TextureManager")->AddComponent<TextureManager>();
  tm->StopAllRoutines();
  for (int i = 0; i < TextureManager::kWavyFrames; ++i)
    tm->texture_WavyThiningNormal.push_back(
        platform::Texture::Solid(1, 1, 0xffffffffu, std::to_string(i)));
  TestStrand s = MakeTestStrand(4);
  FingerAt({0, 0});
  std::vector<std::string> frames;
  for (int f = 0; f < 24; ++f) {
    s.hc->UpdateHair_WavyHair();
    frames.push_back(s.line->material()->GetTexture("_MainTex")->name());
  }
  EXPECT_EQ(s.hc->currentTextureState, HairTextureState::Wavy_Normal);
  EXPECT_EQ(frames[0], "0");
  EXPECT_EQ(frames[21], "21");
  EXPECT_EQ(frames[23], "21");
}

TEST_F(HairStyleTest, ColourToolWaitsForAPickedColourThenPaintsEveryNodeInReach) {
  TestStrand s = MakeTestStrand(8, 0.1f);
  FingerAt({0, -0.1f});
  s.hc->UpdateHair_ColorHair();
  EXPECT_TRUE(steps.empty());
  EXPECT_EQ(s.hc->gradientColorArray[0], (Color{0, 0, 0, 0}));

  GlobalValue::HasPickedColor = true;
  s.hc->UpdateHair_ColorHair();
  // Nodes 0 to 3 lie within 0.25 of the finger: one slot each on an 8-node strand.
  EXPECT_EQ(steps, (std::vector<int>{18, 18, 18, 18}));
  for (int i = 0; i < 8; ++i)
    EXPECT_EQ(!(s.hc->gradientColorArray[static_cast<size_t>(i)] == Color{0, 0, 0, 0}), i < 4)
        << "slot " << i;
}

// The nodes are one unit apart, so only node 0 is touched, yet all eight slots change. The
// recolouring must therefore happen while the state is still a magic one; once the strand counts
// as normal, node 0 paints slot 0 alone.
TEST_F(HairStyleTest, ColouringAMagicStrandRecoloursItAllAndEndsTheFinish) {
  GlobalValue::HasPickedColor = true;
  TestStrand s = MakeTestStrand(8);
  s.hc->currentTextureState = HairTextureState::Braid_Magic_Sun;
  FingerAt({0, 0});
  s.hc->UpdateHair_ColorHair();
  EXPECT_EQ(s.hc->currentTextureState, HairTextureState::Braid_Normal);
  for (const Color& c : s.hc->gradientColorArray) EXPECT_NE(c, (Color{0, 0, 0, 0}));
}

TEST_F(HairStyleTest, IceOnAnIceStrandWhitensAndShowsOneSnowPerSecond) {
  TestStrand s = MakeTestStrand(4);
  int snows = 0;
  // Counts how often the snow is built, to show that holding the tool does not add more.
  s.hc->snowParticle = platform::MakePrefab("Snow", [&snows](GameObject&) { ++snows; });
  s.hc->currentTextureState = HairTextureState::Curl_Magic_Ice;
  FingerAt({0, 0});
  s.hc->UpdateHair_Magic_1();
  EXPECT_EQ(s.hc->currentTextureState, HairTextureState::Curl_Magic_Ice);
  for (const Color& c : s.hc->gradientColorArray) EXPECT_EQ(c, Color::white());
  EXPECT_EQ(s.line->colorGradient.colorKeys()[4].color, Color::white());
  EXPECT_FALSE(s.hc->canSpawnParticle);
  ASSERT_TRUE(s.hc->currentSmoke);
  EXPECT_NEAR(s.hc->currentSmoke->transform()->position().z, -1.0f, 1e-5f);
  EXPECT_EQ(steps, std::vector<int>{19});
  // Seven frames make 0.875 s, just under the one second for which a strand may not show another
  // snow, although the tool is applied in each of them.
  for (int f = 0; f < 7; ++f) {
    s.hc->UpdateHair_Magic_1();
    rt.RunFrames(1);  // 0.875 s
  }
  EXPECT_EQ(snows, 1);
  // At 1.125 s the second is over: the old snow is gone and the strand may show one again.
  rt.RunFrames(2);
  EXPECT_TRUE(s.hc->canSpawnParticle);
  EXPECT_FALSE(s.hc->currentSmoke);
  // Going from ice to sun changes the finish and keeps the curl.
  s.hc->UpdateHair_Magic_2();
  EXPECT_EQ(s.hc->currentTextureState, HairTextureState::Curl_Magic_Sun);
  EXPECT_EQ(steps.back(), 999);
}

}  // namespace
}  // namespace salon
