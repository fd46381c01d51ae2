#include "hair/hair_node_phys_simulator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "hair/hair_node.h"
#include "hair/hair_strand_builder.h"
#include "hair/strand.h"
#include "platform/core/engine.h"
#include "support/test_runtime.h"

namespace salon {
namespace {

using platform::GameObject;
using platform::Vector2;
using testing_support::TestRuntime;

float Signed(float deg) {
  return deg > 180.0f ? deg - 360.0f : deg;
}
float LocalSigned(const HairNodePhysSimulator* s) {
  return Signed(s->transform()->LocalZAngle());
}

StrandTemplate Limits(float hair, float chain) {
  StrandTemplate t = StrandTemplate::Long();
  t.maxRotateAngle_HairMode = hair;
  t.maxRotateAngle_ChainMode = chain;
  return t;
}

class HairNodePhysSimulatorTest : public ::testing::Test {
 protected:
  HairStrandPieces Strand(const StrandTemplate& t = StrandTemplate::Long()) {
    GameObject* s = GameObject::Create("Strand");
    s->transform()->SetPosition({0, 3, 0});
    return BuildHairStrand(*s, t);
  }
  TestRuntime rt;
};

TEST_F(HairNodePhysSimulatorTest, DragAlongAStraightStrandTurnsNothing) {
  struct Case {
    int touched;
    Vector2 drag;
    bool chain;
  };
  const std::vector<Case> cases = {
      {1, {0, -0.05f}, false}, {10, {0, 0.05f}, false}, {19, {0, -0.2f}, true}, {10, {0, 0}, true}};
  for (const auto& c : cases) {
    auto s = Strand();
    s.hairNodeList[c.touched]->PullHairNode(c.drag, c.chain);
    for (size_t i = 0; i < s.simulators.size(); ++i)
      EXPECT_EQ(s.simulators[i]->transform()->LocalZAngle(), 0.0f) << c.touched << " node " << i;
    if (c.touched + 1 < static_cast<int>(s.simulators.size())) {
      EXPECT_LT(std::fabs(s.simulators[c.touched + 1]->rotateAngle), 0.01f);
    }
  }
}

TEST_F(HairNodePhysSimulatorTest, SidewaysDragOnTheLastNodePassesOnlyTheAlongPart) {
  for (Vector2 drag : {Vector2{0.05f, 0}, Vector2{-0.1f, 0}, Vector2{0.08f, -0.03f}}) {
    auto s = Strand();
    HairNodePhysSimulator* last = s.simulators.back();
    last->PullHair(drag, false);
    EXPECT_EQ(last->forceRatio, 0.0f);
    EXPECT_EQ(last->dragParentVector.x, 0.0f);
    EXPECT_FLOAT_EQ(last->dragParentVector.y, drag.y);
    EXPECT_TRUE(last->isTouchedNode);
  }
}

TEST_F(HairNodePhysSimulatorTest, TopTurnsFreelyOtherJointsStayWithinTheLimit) {
  const float L = 15.0f;
  auto s = Strand(Limits(L, 25.0f));
  HairNode* touched = s.hairNodeList[8];
  float topMax = 0, jointMax = 0;
  for (int frame = 0; frame < 60; ++frame) {
    touched->PullHairNode({0.06f, 0.0f}, false);
    topMax = std::max(topMax, std::fabs(LocalSigned(s.simulators[0])));
    for (size_t i = 1; i < s.simulators.size(); ++i)
      jointMax = std::max(jointMax, std::fabs(LocalSigned(s.simulators[i])));
  }
  EXPECT_GT(topMax, L);  // the top took the big swing
  EXPECT_GT(jointMax, 1.0f);
  EXPECT_LE(jointMax, L + 1e-3f);
  // The node under the finger went the finger's way.
  EXPECT_GT(touched->transform()->position().x, 1.0f);
}

TEST_F(HairNodePhysSimulatorTest, JointLimitClampsAndSnapsBack) {
  struct Case {
    float start, turn, limit, end;
  };
  const std::vector<Case> cases = {
      {10, 5, 20, 15},     {10, 30, 20, 20},   {40, 5, 20, 20},    {40, -5, 20, 35},
      {350, -30, 20, 340}, {320, -1, 20, 340}, {320, 3, 20, 323},  {0, 0, 20, 0},
      {350, 40, 20, 20},   {170, 1, 20, 20},   {190, -1, 20, 340},
  };
  for (const auto& c : cases) {
    GameObject* go = GameObject::Create("X");
    go->transform()->SetLocalZAngle(c.start);
    auto* sim = go->AddComponent<HairNodePhysSimulator>();
    sim->RotateToMaxAngle(go->transform(), c.turn, c.limit);
    EXPECT_NEAR(platform::mathf::DeltaAngle(go->transform()->LocalZAngle(), c.end), 0.0f, 1e-3)
        << c.start << " " << c.turn;
    EXPECT_NEAR(sim->actualRotateAngle, platform::mathf::DeltaAngle(c.start, c.end), 1e-3);
  }
}

TEST_F(HairNodePhysSimulatorTest, JointLimitOfAStrandNodeFollowsItsStoredAngle) {
  // A strand node's angle is a number in degrees: exactly 180 counts as the left half, as any
  // angle up to 180 does, and just past it as the right half.
  struct Case {
    float start, turn, end;
  };
  const std::vector<Case> cases = {
      {180, 5, 20}, {180, -5, 175}, {180.5f, 5, 185.5f}, {180.5f, -5, 340}, {179.5f, -5, 174.5f},
  };
  for (const auto& c : cases) {
    auto s = Strand();
    s.hairNodeList[4]->SetLocalAngle(c.start);
    HairNodePhysSimulator* sim = s.simulators[4];
    sim->RotateToMaxAngle(sim, c.turn, 20.0f);
    EXPECT_EQ(s.hairNodeList[4]->LocalAngle(), c.end) << c.start << " " << c.turn;
    EXPECT_NEAR(platform::mathf::DeltaAngle(sim->transform()->LocalZAngle(), c.end), 0.0f, 1e-3)
        << "the node object follows";
  }
}

TEST_F(HairNodePhysSimulatorTest, ChainModeBendsFurtherThanHairMode) {
  const float hair = 10.0f, chain = 30.0f;
  float maxBend[2] = {0, 0};
  for (int mode = 0; mode < 2; ++mode) {
    auto s = Strand(Limits(hair, chain));
    for (int frame = 0; frame < 60; ++frame)
      s.hairNodeList[12]->PullHairNode({0.08f, 0}, mode == 1);
    for (size_t i = 1; i < s.simulators.size(); ++i)
      maxBend[mode] = std::max(maxBend[mode], std::fabs(LocalSigned(s.simulators[i])));
  }
  EXPECT_LE(maxBend[0], hair + 1e-3f);
  EXPECT_GT(maxBend[1], hair + 1.0f);
  EXPECT_LE(maxBend[1], chain + 1e-3f);
}

TEST_F(HairNodePhysSimulatorTest, RatiosAboveTheTouchedNodeUseTheirOwnHairModeLimit) {
  // The same bent strand pulled in chain mode with two different chain limits: the walk up
  // happens before anything turns, so every ratio above the touched node must match.
  std::vector<float> ratios[2];
  float touchedRatio[2] = {0, 0};
  const int t = 12;
  for (int run = 0; run < 2; ++run) {
    auto s = Strand(Limits(30.0f, run == 0 ? 40.0f : 90.0f));
    for (size_t i = 1; i < s.simulators.size(); ++i)
      s.hairNodeList[i]->SetLocalAngle(i % 3 == 0 ? -4.0f : 3.0f);
    s.hairNodeList[t]->PullHairNode({0.05f, 0.01f}, true);
    for (int i = 1; i < t; ++i) ratios[run].push_back(s.simulators[i]->forceRatio);
    touchedRatio[run] = s.simulators[t]->forceRatio;
  }
  EXPECT_EQ(ratios[0], ratios[1]);
  EXPECT_TRUE(std::any_of(ratios[0].begin(), ratios[0].end(), [](float r) { return r > 0; }));
  // The touched node itself judges by the chain limit.
  EXPECT_GT(touchedRatio[0], 0.0f);
  EXPECT_NE(touchedRatio[0], touchedRatio[1]);
}

TEST_F(HairNodePhysSimulatorTest, TrailLagsBehindTheFinger) {
  auto s = Strand();
  const int t = 6;
  // Small enough that the touched node's joint is not at its limit, so the tail can swing.
  s.hairNodeList[t]->PullHairNode({0.02f, 0}, true);
  // The node under the finger moved right, the tail below it is turned back toward where it
  // was: its segment leans left relative to the touched node.
  const Vector2 touched = s.simulators[t]->Position();
  const Vector2 below = s.simulators[t + 1]->Position();
  EXPECT_GT(touched.x, 0.0f);
  EXPECT_LT(below.x - touched.x, 0.0f);
  // The top never moved and nothing above the finger is marked touched.
  EXPECT_EQ(s.simulators[0]->Position(), (Vector2{0, 3}));
  for (int i = 0; i < t; ++i) EXPECT_FALSE(s.simulators[i]->isTouchedNode) << i;
}

TEST_F(HairNodePhysSimulatorTest, AJoinedSimulatorsValuesAndLimitLiveInTheStrand) {
  // A simulator on its own keeps its values; joining a strand hands them to the strand's arrays.
  auto s = Strand();
  GameObject* go = GameObject::Create("Lone");
  auto* lone = go->AddComponent<HairNodePhysSimulator>();
  lone->maxRotateAngle_HairMode = 12.0f;
  lone->forceRatio = 0.5f;
  lone->beforeDragPos = Vector2{1, 2};
  lone->JoinStrand(s.simulators[3]->strand, 3);
  const salon::Strand::DragState at = lone->strand->DragStateOf(3);
  EXPECT_EQ(*at.maxRotateAngle_HairMode, 12.0f);
  EXPECT_EQ(*at.forceRatio, 0.5f);
  EXPECT_EQ(at.beforeDragPos->y, 2.0f);
  // Both simulators of index 3 now read and write the same place.
  s.simulators[3]->dragParentVector.x = 4.0f;
  EXPECT_EQ(lone->dragParentVector.get().x, 4.0f);
  go->SetActive(false);

  // The walk up judges each joint by the hair-mode limit held in the strand: changing it on the
  // simulators after the build changes the ratios the drag passes up.
  std::vector<float> ratios[2];
  const int t = 12;
  for (int run = 0; run < 2; ++run) {
    auto bent = Strand(Limits(30.0f, 40.0f));
    for (size_t i = 1; i < bent.simulators.size(); ++i) {
      bent.hairNodeList[i]->SetLocalAngle(i % 3 == 0 ? -4.0f : 3.0f);
      bent.simulators[i]->maxRotateAngle_HairMode = run == 0 ? 30.0f : 15.0f;
    }
    bent.hairNodeList[t]->PullHairNode({0.05f, 0.01f}, true);
    for (int i = 1; i < t; ++i) ratios[run].push_back(bent.simulators[i]->forceRatio);
  }
  EXPECT_NE(ratios[0], ratios[1]);
}

TEST_F(HairNodePhysSimulatorTest, TopOfTheChainIgnoresADrag) {
  auto s = Strand();
  s.simulators[0]->PullHair({0.3f, 0.1f}, false);
  EXPECT_TRUE(s.simulators[0]->isTouchedNode);
  for (auto* sim : s.simulators) EXPECT_EQ(sim->transform()->LocalZAngle(), 0.0f);
}

}  // namespace
}  // namespace salon
