// Scissors, trimmer, razor and the grow tool on a strand, driven by scripted strokes in the
// headless runtime.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character/character_template.h"
#include "hair/hair_controller.h"
#include "hair/hair_node.h"
#include "hair/strand_prefab.h"
#include "hair_tool_stage.h"
#include "platform/core/engine.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/texture.h"
#include "support/test_runtime.h"

namespace salon {
namespace {

using platform::Color;
using platform::GameObject;
using platform::Vector2;
using salon::testing::HairToolStage;
using testing_support::TestRuntime;

// Holds one stage whose strand has twenty nodes. Some tests send pointer events and run frames, so
// the whole input path is exercised; others place the finger and call one UpdateHair_ handler, so
// nothing but that call can change the strand. Tests that loop over cases cannot use this fixture,
// because it keeps its own stage alive for the whole test.
class HairCutToolsTest : public ::testing::Test {
 protected:
  // The finger rests at `at` without running a frame, for calling a handler directly.
  void FingerAt(Vector2 at) {
    // The touch position is held twice, as separate coordinates and as a vector, so they are
    // written together to agree whichever one a handler reads. The touch stays down until
    // something else clears it.
    stage.tc->isTouching = true;
    stage.tc->currentPosX = at.x;
    stage.tc->currentPosY = at.y;
    stage.tc->currentTouchPos = at;
  }
  // Checks node quantity, line points and node visibility together, since a cut or growth has to
  // change them in step. The counts expected in these tests fit 10 * (q - 1) + 2 for q of at least
  // 1, and 0 for an empty strand: 1 node gives 2 points, 2 give 12, 11 give 102.
  void ExpectLength(int q) {
    EXPECT_EQ(hc->currentHairNodeQty, q);
    EXPECT_EQ(hc->lineRenderer->positionCount(), HairController::PointCountFor(q));
    // Visibility is asked of the hierarchy, not of the node's own flag, because a node below a
    // hidden one is hidden too while its own flag may still be on.
    for (int i = 0; i < stage.NodeCount(); ++i)
      EXPECT_EQ(stage.Node(i)->gameObject()->activeInHierarchy(), i < q) << "node " << i;
  }
  // Declaration order matters: the stage is built from the runtime, and hc is read from the stage.
  // Destruction runs in reverse, so the stage goes before the runtime.
  TestRuntime rt;
  HairToolStage stage{rt};
  HairController* hc = stage.strand;
};

// Each case builds its own stage: one touch controller at a time.
TEST(HairCutToolsTableTest, ScissorsCutWhereTheStrokeCrossesAndDropHairInTheStrandsFinish) {
  struct Case {
    ToolEnum tool;
    HairTextureState state;
    const char* picture;  // the falling hair's picture
    bool tipColour;       // tinted with the strand's tip colour
  };
  // Each scissors tool is paired with one Normal and one Magic finish, so neither the picture nor
  // the tint can depend on the tool alone.
  const Case cases[] = {
      {ToolEnum::Tool_Scissors_Thining, HairTextureState::Straight_Normal, "Scissors_Normal", true},
      {ToolEnum::Tool_Scissors_Straight, HairTextureState::Wavy_Normal, "Scissors_Normal", true},
      {ToolEnum::Tool_Scissors_Thining, HairTextureState::Curl_Magic_Ice, "Scissors_Ice", false},
      {ToolEnum::Tool_Scissors_Straight, HairTextureState::Braid_Magic_Sun, "Scissors_Sun", false},
  };
  for (const Case& c : cases) {
    TestRuntime local;
    HairToolStage s(local);
    const std::string what = std::string(ToString(c.tool)) + " " + c.picture;
    s.strand->currentTextureState = c.state;
    GlobalValue::CurrentPickedTool = c.tool;
    local.RunFrames(1);
    // Across the strand at node 10 (y = -0.5); node 10 comes within reach first.
    s.Stroke({-1, -0.5f}, {-0.4f, -0.5f}, 6);
    // A cut at node i keeps nodes 0 to i, so cutting at node 10 leaves 11.
    EXPECT_EQ(s.strand->currentHairNodeQty, 11) << what;
    EXPECT_EQ(s.strand->lineRenderer->positionCount(), 102) << what;
    // This reads each node's own flag: the cut switches off nodes 11 to 19 one by one, not just
    // the first of them.
    for (int i = 0; i < s.NodeCount(); ++i)
      EXPECT_EQ(s.Node(i)->gameObject()->activeSelf(), i <= 10) << what << " node " << i;
    EXPECT_EQ(s.strand->isThinningHair, c.tool == ToolEnum::Tool_Scissors_Thining) << what;
    const int step = c.tool == ToolEnum::Tool_Scissors_Thining ? 7 : 8;
    ASSERT_FALSE(s.cutSteps.empty()) << what;
    // The recorded number identifies the tool: 7 for thinning and 8 for straight scissors here,
    // and 9 for the trimmer, 10 for the razor and 13 for growing in the tests below.
    EXPECT_EQ(s.cutSteps.back(), step) << what;
    EXPECT_EQ(s.ChannelClip(), s.tc->scissorsSound.get()) << what;

    GameObject* drop = local.FindAny("HairDrop_Scissors(Clone)");
    ASSERT_TRUE(drop) << what;
    EXPECT_NEAR(drop->transform()->position().x, -0.4f, 0.02f) << "at the finger";
    EXPECT_NEAR(drop->transform()->position().y, -0.5f, 0.02f);
    auto* ps = drop->GetComponent<platform::ParticleSystem>();
    ASSERT_TRUE(ps && ps->material && ps->material->mainTexture()) << what;
    EXPECT_NE(ps->material->mainTexture()->name().find(c.picture), std::string::npos)
        << what << ": " << ps->material->mainTexture()->name();
    const Color tip = s.strand->lineRenderer->colorGradient.Evaluate(1.0f);
    // Works in both directions: a Normal finish must match the tip colour exactly, and a Magic one
    // must differ from it.
    EXPECT_EQ(ps->startColor == tip, c.tipColour) << what;
    local.RunFrames(2);
    EXPECT_GT(ps->particleCount(), 0) << what << ": the burst falls";

    // Going on along the stroke only meets the new tip, which has nothing below it to cut.
    for (int f = 1; f <= 6; ++f) {
      // Moves from x = -0.3 to x = 0.2 at the height of the cut, with the finger still down.
      local.PointerMoveWorld({-0.4f + 0.1f * static_cast<float>(f), -0.5f});
      local.RunFrames(1);
    }
    EXPECT_EQ(s.strand->currentHairNodeQty, 11) << what;
    s.Release();
    local.RunSeconds(1.0f);
    EXPECT_FALSE(local.FindAny("HairDrop_Scissors(Clone)")) << what << ": gone after a second";
  }
}

// A back strand's snips fall behind the character with its piece; a front strand's in front.
TEST(HairCutToolsTableTest, SnipsFallOnTheStrandsSideOfTheCharacter) {
  for (const bool back : {true, false}) {
    SCOPED_TRACE(back ? "back strand" : "front strand");
    TestRuntime local;
    HairToolStage s(local);
    s.strand->SetBackHair(back);
    s.strand->lineRenderer->sortingOrder = back ? kBackHairSortingOrder : kFrontHairSortingOrder;
    GlobalValue::CurrentPickedTool = ToolEnum::Tool_Scissors_Straight;
    local.RunFrames(1);
    s.Stroke({-1, -0.5f}, {-0.4f, -0.5f}, 6);
    GameObject* drop = local.FindAny("HairDrop_Scissors(Clone)");
    ASSERT_TRUE(drop);
    const int order = drop->GetComponent<platform::ParticleSystem>()->sortingOrder;
    // Together the two checks pin the layer. For a back strand the drop lies above the strand but
    // below the character; for a front strand it lies above the strand and not below the
    // character.
    EXPECT_EQ(order < kCharacterSortingOrder, back);
    EXPECT_GT(order, s.strand->lineRenderer->sortingOrder);
    s.Release();
  }
}

TEST_F(HairCutToolsTest, CuttingNearTheRootAndAtTheTip) {
  GlobalValue::CurrentPickedTool = ToolEnum::Tool_Scissors_Straight;
  // Cutting at node 19 would keep 20 nodes, which is the full strand, so no step may be recorded
  // either.
  FingerAt(stage.NodeAt(19));
  hc->UpdateHair_CutStraightHair();
  ExpectLength(20);
  EXPECT_TRUE(stage.cutSteps.empty()) << "the last node has nothing to cut";

  FingerAt(stage.NodeAt(0) + Vector2{0.05f, 0});
  hc->UpdateHair_CutStraightHair();
  ExpectLength(1);
  EXPECT_EQ(hc->lineRenderer->positionCount(), 2);
  // No frame has run since the cut, so the line is refreshed by hand before its points are read.
  // With one node left, the second point hangs half a segment below the root, which is at y = 1.
  hc->UpdateHair_LineRenderer();
  EXPECT_NEAR(hc->lineRenderer->GetPosition(1).y, 1.0f - 0.5f * HairToolStage::kSegment, 1e-4f);

  // Out of reach of every node: nothing happens.
  hc->CutHair(5);
  // Node 5 is already gone from a strand of one node, so a cut there must not lengthen it back to
  // six.
  ExpectLength(1);
  FingerAt({3, 3});
  GlobalValue::CurrentPickedTool = ToolEnum::Tool_Scissors_Thining;
  // Cleared first, so a true value afterwards could come from nothing but the call below.
  hc->isThinningHair = false;
  hc->UpdateHair_CutThinningHair();
  EXPECT_FALSE(hc->isThinningHair);
}

TEST(HairCutToolsTableTest, TrimmerAtNodeOneTrimsTheStrandAwayStubbleOnFrontStrandsOnly) {
  for (bool back : {false, true}) {
    TestRuntime local;
    HairToolStage s(local);
    s.strand->SetBackHair(back);
    GlobalValue::CurrentPickedTool = ToolEnum::Tool_Trimmer;
    local.RunFrames(1);
    local.PointerDownWorld(s.NodeAt(1));
    local.RunFrames(1);
    s.Release();
    HairController* strand = s.strand;
    EXPECT_EQ(strand->currentHairNodeQty, 0) << "back " << back;
    EXPECT_EQ(strand->lineRenderer->positionCount(), 0);
    EXPECT_FALSE(s.Node(0)->gameObject()->activeSelf());
    // First cut to two nodes, then trimmed away, in the same frame.
    EXPECT_TRUE(s.Node(1)->gameObject()->activeSelf());
    for (int i = 2; i < s.NodeCount(); ++i) EXPECT_FALSE(s.Node(i)->gameObject()->activeSelf());
    // One step comes from the cut at node 1 and one from the trim that follows it.
    EXPECT_EQ(s.cutSteps, (std::vector<int>{9, 9}));
    EXPECT_EQ(s.ChannelClip(), s.tc->trimmerSound.get());
    EXPECT_TRUE(local.FindAny("HairDrop_Trimmer(Clone)"));
    platform::SpriteRenderer* stubble = strand->rootSpriteRenderer.get();
    if (back) {
      // The stubble of a back strand still gets its sorting order, though it is not drawn.
      EXPECT_FALSE(stubble->enabled()) << "nobody sees stubble behind the head";
      EXPECT_EQ(stubble->sortingOrder, HairController::kBackStubbleOrder);
    } else {
      EXPECT_TRUE(stubble->enabled());
      EXPECT_EQ(stubble->sortingOrder, HairController::kFrontStubbleOrder);
      EXPECT_TRUE(stubble->sprite);
      EXPECT_EQ(stubble->sprite, strand->rootSprite);
      EXPECT_EQ(stubble->color, strand->lineRenderer->colorGradient.Evaluate(0.0f))
          << "the colour of the hair at the root";
    }
    // The saved node list is empty for both sides, so the root flag is what tells a strand with
    // stubble from one without.
    EXPECT_TRUE(strand->GetHairData().HairNodeDataList.empty());
    EXPECT_EQ(strand->GetHairData().IsHairRootOn, !back);
  }
}

TEST_F(HairCutToolsTest, TrimmerAwayFromTheRootOnlyCuts) {
  GlobalValue::CurrentPickedTool = ToolEnum::Tool_Trimmer;
  FingerAt(stage.NodeAt(8));
  hc->UpdateHair_TrimmingHair();
  ExpectLength(9);
  EXPECT_FALSE(hc->rootSpriteRenderer->enabled());
  // One step, against two at node 1: a cut that leaves nine nodes does not go on to trim the
  // strand away.
  EXPECT_EQ(stage.cutSteps, std::vector<int>{9});
  // Nothing in reach: nothing at all.
  FingerAt({3, 3});
  hc->UpdateHair_TrimmingHair();
  ExpectLength(9);
  EXPECT_EQ(stage.cutSteps.size(), 1u);
}

TEST_F(HairCutToolsTest, RazorShavesTheStubbleOfATrimmedStrandOnly) {
  GlobalValue::CurrentPickedTool = ToolEnum::Tool_Razor;
  rt.RunFrames(1);
  rt.PointerDownWorld(stage.NodeAt(0));
  // Held for several frames, so that a shave on any of them would show up.
  rt.RunFrames(3);
  stage.Release();
  EXPECT_TRUE(stage.cutSteps.empty()) << "a strand with hair is not shaved";
  EXPECT_EQ(stage.ChannelClip(), nullptr);
  ExpectLength(20);

  hc->TrimAllHair();
  ASSERT_TRUE(hc->rootSpriteRenderer->enabled());
  // About 0.28 away from the root, which must still count as touching the stubble.
  rt.PointerDownWorld(stage.NodeAt(0) + Vector2{0.2f, -0.2f});
  rt.RunFrames(1);
  EXPECT_FALSE(hc->rootSpriteRenderer->enabled());
  // The list was empty before TrimAllHair, so finding 10 at the front also shows that calling it
  // directly records no step.
  EXPECT_EQ(stage.cutSteps.front(), 10);
  EXPECT_EQ(stage.ChannelClip(), stage.tc->shaveSound.get());
  EXPECT_TRUE(rt.FindAny("HairDrop_Shave(Clone)"));
  stage.Release();
  rt.RunSeconds(1.1f);
  EXPECT_FALSE(rt.FindAny("HairDrop_Shave(Clone)"));
}

TEST_F(HairCutToolsTest, GrowingATrimmedStrandBringsNodesZeroAndOneAndSlidesThePieceOut) {
  hc->TrimAllHair();
  GlobalValue::CurrentPickedTool = ToolEnum::Tool_GrowHair;
  rt.RunFrames(1);
  rt.PointerDownWorld(stage.NodeAt(0));
  rt.RunFrames(1);
  rt.PointerUpWorld(stage.NodeAt(0));  // the growth step finishes on its own
  // Growth from nothing goes straight to two nodes, which gives the new piece a segment to slide
  // along.
  EXPECT_EQ(hc->currentHairNodeQty, 2);
  for (int i = 0; i < stage.NodeCount(); ++i)
    EXPECT_EQ(stage.Node(i)->gameObject()->activeInHierarchy(), i < 2) << "node " << i;
  EXPECT_TRUE(hc->isGrowing);
  EXPECT_FALSE(hc->rootSpriteRenderer->enabled()) << "the stubble goes when hair grows";
  EXPECT_EQ(stage.cutSteps, std::vector<int>{13});
  EXPECT_EQ(stage.reactions, std::vector<HairReaction>{HairReaction::GrowHair});
  EXPECT_EQ(stage.ChannelClip(), stage.tc->growHairSound.get());
  // Point by point: 2 + the grown points of the new segment.
  EXPECT_EQ(hc->lineRenderer->positionCount(), 3);
  std::vector<int> counts;
  // The limit of 60 frames keeps a growth that never ends from hanging the test; the assertion
  // after the loop then fails.
  while (hc->isGrowing && counts.size() < 60) {
    rt.RunFrames(1);
    counts.push_back(hc->lineRenderer->positionCount());
  }
  ASSERT_FALSE(hc->isGrowing);
  EXPECT_EQ(hc->currentGrowPoint, 0);
  EXPECT_EQ(counts.back(), 12);
  for (size_t i = 1; i < counts.size(); ++i) EXPECT_GE(counts[i], counts[i - 1]);
  // Ten steps of 0.03 s: a bit over 0.3 s at 60 frames a second.
  EXPECT_GE(counts.size(), 18u);
  EXPECT_LE(counts.size(), 22u);
  // Index 11 is the last of the 12 points. The line runs on past its last node, as it does for a
  // strand of one node.
  const platform::Vector3 last = hc->lineRenderer->GetPosition(11);
  EXPECT_LT(last.y, stage.NodeAt(1).y) << "the new piece reaches below node 1";
}

TEST_F(HairCutToolsTest, HoldingTheGrowToolGrowsANodePerStepUpToFullLength) {
  GlobalValue::CurrentPickedTool = ToolEnum::Tool_GrowHair;
  hc->CutHair(4);
  ExpectLength(5);
  rt.RunFrames(1);
  // Touching the strand anywhere grows it at the tip.
  rt.PointerDownWorld(stage.NodeAt(1));
  rt.RunSeconds(1.0f);
  // A node takes about a third of a second, so one second adds about three to the original five;
  // the range allows for where the steps fall.
  EXPECT_GE(hc->currentHairNodeQty, 7);
  EXPECT_LE(hc->currentHairNodeQty, 9);
  // The fifteen missing nodes need about 5 s at that pace, and the tool has been held for 6 s by
  // the end of this run.
  rt.RunSeconds(5.0f);
  ExpectLength(20);
  EXPECT_FALSE(hc->isGrowing);
  // The finger stays down, so the counts are noted to show that a full strand records no further
  // step or reaction.
  const size_t steps = stage.cutSteps.size(), reactions = stage.reactions.size();
  rt.RunSeconds(0.5f);
  EXPECT_EQ(stage.cutSteps.size(), steps) << "full length: the grow tool does nothing";
  EXPECT_EQ(stage.reactions.size(), reactions);
  EXPECT_FALSE(hc->isGrowing);
  stage.Release();
}

TEST_F(HairCutToolsTest, GrownHairHangsDownWhateverAngleItWasKeptWith) {
  hc->CutHair(4);
  // The hidden node was left turned sideways, the strand above it bent.
  stage.Node(2)->SetLocalAngle(30);
  // Node 5 is the next to appear after a cut that keeps nodes 0 to 4, so its stale angle is the
  // one growth has to replace.
  stage.Node(5)->SetLocalAngle(80);
  GlobalValue::CurrentPickedTool = ToolEnum::Tool_GrowHair;
  FingerAt(stage.NodeAt(2));
  hc->UpdateHair_GrowingHair();
  ASSERT_EQ(hc->currentHairNodeQty, 6);
  // Node 6 is still hidden, but its position follows node 5 and so shows which way the new piece
  // points. Setting node 5's local angle to 0 would not do: it would inherit the 30 degrees from
  // node 2 and hang askew.
  const Vector2 below = stage.NodeAt(6) - stage.NodeAt(5);
  EXPECT_NEAR(below.x, 0.0f, 1e-4f) << "the new piece hangs straight down";
  EXPECT_LT(below.y, 0.0f);
  // The remainder folds whole turns away, so -330 degrees counts as 30.
  EXPECT_NEAR(std::remainder(stage.Node(2)->LocalAngle() - 30.0f, 360.0f), 0.0f, 1e-4f)
      << "the hair above keeps its shape";
}

TEST_F(HairCutToolsTest, StrandLoadedShorterGrowsByOneNodeAtATime) {
  // A record of five nodes hides node 5 only; growing must still show one more node, not all.
  hc->CutHair(4);
  const HairDataJson record = hc->GetHairData();
  // A second strand, placed apart from the stage's own; the finger goes to its node 2 and the
  // handler is called on it alone.
  HairController* loaded = HairToolStage::NewStrand({1, 1, 0});
  ASSERT_TRUE(loaded->LoadHairData(record));
  GlobalValue::CurrentPickedTool = ToolEnum::Tool_GrowHair;
  FingerAt(loaded->NodePosition(2).xy());
  loaded->UpdateHair_GrowingHair();
  // Showing node 5 would bring back everything below it, because those nodes were hidden through
  // it and not by their own flags. Growth therefore has to hide node 6 as well, which the loop
  // checks down to node 19.
  EXPECT_EQ(loaded->currentHairNodeQty, 6);
  for (int i = 0; i < 20; ++i)
    EXPECT_EQ(loaded->hairNodeList[static_cast<size_t>(i)]->gameObject()->activeInHierarchy(),
              i < 6)
        << "node " << i;
}

}  // namespace
}  // namespace salon
