// Front hair kept off the face: the hard radius as a limit that the hair drapes round, the soft
// radius as a gentle push while the hair falls freely, front strands only.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "hair/hair_controller.h"
#include "hair/hair_face_rule.h"
#include "hair/hair_node.h"
#include "hair/strand.h"
#include "hair_tool_stage.h"
#include "platform/core/engine.h"
#include "support/test_runtime.h"

namespace salon {
namespace {

using platform::Vector2;
using salon::testing::HairToolStage;
using testing_support::TestRuntime;

// A face of radius 0.8 round (0, 1); the stage's strand hangs straight down from (0, 1) itself,
// so strands for these tests are made beside it.
constexpr Vector2 kCentre{0.0f, 1.0f};
constexpr FaceCircle kFace{kCentre, 0.8f, 0.95f};

class HairFaceRuleTest : public ::testing::Test {
 protected:
  TestRuntime rt;
  HairToolStage stage{rt};

  // A long strand from the prefab whose scalp point is `root`, hanging straight down.
  HairController* Hanging(Vector2 root) {
    HairController* hc = HairToolStage::NewStrand({root.x, root.y, 0});
    rt.RunFrames(1);
    return hc;
  }
  static Strand& StrandOf(HairController* hc) { return *hc->hairNodeList[0]->strand; }
  static float Closest(HairController* hc) {
    Strand& s = StrandOf(hc);
    float closest = 1e9f;
    for (int k = 1; k <= s.size(); ++k)
      closest = std::min(closest, Vector2::Distance(s.Position2(k), kCentre));
    return closest;
  }
};

TEST_F(HairFaceRuleTest, HairHeldOffTheFaceStillHangsBelowIt) {
  // From the top of the head a little right of the parting, straight down through the face.
  HairController* hc = Hanging({0.25f, 1.95f});
  Strand& s = StrandOf(hc);
  ASSERT_LT(Closest(hc), 0.3f);
  EXPECT_TRUE(KeepStrandOffFace(s, s.size(), kFace, 0.0f));

  EXPECT_GT(Closest(hc), kFace.hardRadius - 1e-3f) << "no node inside the hard radius";
  // Every node turned out went to the right of the face, the side its root is on.
  for (int k = 1; k <= s.size(); ++k) EXPECT_GT(s.Position2(k).x, 0.2f) << "node " << k;
  // Draped: the strand follows the circle round to its side and hangs straight down from there,
  // as it hung before; a stiff push would have left it slanting far out to the side.
  const Vector2 tip = s.Position2(s.size());
  EXPECT_NEAR(tip.x, kFace.hardRadius, 0.08f);
  for (int k = 16; k < s.size(); ++k) {
    const Vector2 seg = s.Position2(k + 1) - s.Position2(k);
    EXPECT_NEAR(seg.x, 0.0f, 1e-3f) << "segment below node " << k << " hangs straight";
    EXPECT_LT(seg.y, 0.0f);
  }
  // Once held off, the strand is left as it is.
  EXPECT_FALSE(KeepStrandOffFace(s, s.size(), kFace, 0.0f));
}

TEST_F(HairFaceRuleTest, OnlyTheActiveNodesAndTheEndOfTheLineAreKeptOff) {
  HairController* hc = Hanging({-0.25f, 1.95f});
  Strand& s = StrandOf(hc);
  // Three active nodes: the line reaches node 3 and no further.
  KeepStrandOffFace(s, 3, kFace, 0.0f);
  for (int k = 1; k <= 3; ++k)
    EXPECT_GE(Vector2::Distance(s.Position2(k), kCentre), kFace.hardRadius - 1e-3f);
  EXPECT_LT(s.Position2(2).x, -0.25f) << "the left strand goes to the left";
  for (int k = 3; k < s.size(); ++k) EXPECT_FLOAT_EQ(s.Angle(k), 0.0f) << "hidden node " << k;
  EXPECT_FALSE(KeepStrandOffFace(s, 0, kFace, 0.0f)) << "a strand with no nodes is left alone";
}

TEST_F(HairFaceRuleTest, TheSoftRadiusNudgesFirstNodeInsideOutwardsByAtMostTheGivenTurn) {
  // Hanging just outside the hard radius: nodes pass between the two radii.
  HairController* hc = Hanging({0.85f, 1.9f});
  Strand& s = StrandOf(hc);
  int first = -1;
  for (int k = 1; k <= s.size() && first < 0; ++k)
    if (Vector2::Distance(s.Position2(k), kCentre) < kFace.softRadius) first = k;
  ASSERT_GT(first, 0);
  ASSERT_GT(Closest(hc), kFace.hardRadius) << "the case: nothing inside the hard radius";
  const float before = Vector2::Distance(s.Position2(first), kCentre);
  const float angleAbove = s.Angle(first - 1);

  EXPECT_FALSE(KeepStrandOffFace(s, s.size(), kFace, 0.0f)) << "no push: nothing moves";
  EXPECT_TRUE(KeepStrandOffFace(s, s.size(), kFace, 2.0f));
  EXPECT_GT(Vector2::Distance(s.Position2(first), kCentre), before) << "pushed outwards";
  const float turned = std::remainder(s.Angle(first - 1) - angleAbove, 360.0f);
  EXPECT_GT(std::fabs(turned), 0.1f);
  EXPECT_LE(std::fabs(turned), 2.0f + 1e-3f) << "gently";
  for (int k = 0; k < s.size(); ++k)
    if (k != first - 1) {
      EXPECT_FLOAT_EQ(s.Angle(k), 0.0f) << "only the joint above it turned";
    }
}

TEST_F(HairFaceRuleTest, EveryFrameKeepsFrontStrandsOffTheCharactersFaceButNotBackStrands) {
  platform::GameObject* face = platform::GameObject::Create("HairCircle");
  face->transform()->SetPosition({kCentre.x, kCentre.y, 0});
  HairController* front = Hanging({0.25f, 1.95f});
  HairController* back = Hanging({-0.25f, 1.95f});
  for (HairController* hc : {front, back})
    hc->SetFaceCircleCollider(face->transform(), 0.8f, 0.95f);
  back->SetBackHair(true);
  front->EnablePhysicOnHair();
  back->EnablePhysicOnHair();
  for (int f = 0; f < 90; ++f) {
    rt.RunFrames(1);
    ASSERT_GT(Closest(front), 0.8f - 1e-3f) << "frame " << f;
  }
  EXPECT_LT(Closest(back), 0.3f) << "back hair hangs behind the face, untouched";
  // The circle follows the character: moved, it holds the hair off at its new place.
  face->transform()->SetPosition({0.6f, 1.0f, 0});
  rt.RunFrames(1);
  Strand& s = StrandOf(front);
  float closest = 1e9f;
  for (int k = 1; k <= s.size(); ++k)
    closest = std::min(closest, Vector2::Distance(s.Position2(k), {0.6f, 1.0f}));
  EXPECT_GT(closest, 0.8f - 1e-3f);
}

TEST_F(HairFaceRuleTest, AStrandCombedIntoTheFaceSlidesRoundItWithoutWindingOut) {
  // A comb pulling a lock in across the cheek, frame after frame: the drag takes the lock in,
  // the limit holds it off the face, and the hair below the held node must not be carried a
  // little further out every frame, or the lock winds out sideways and up past the face.
  HairController* hc = Hanging({0.85f, 1.9f});
  Strand& s = StrandOf(hc);
  for (int frame = 0; frame < 40; ++frame) {
    hc->hairNodeList[4]->PullHairNode({-0.03f, -0.03f}, true);
    KeepStrandOffFace(s, s.size(), kFace, 0.0f, true);
  }
  EXPECT_GT(Closest(hc), kFace.hardRadius - 1e-3f) << "no node inside the hard radius";
  float lowest = s.Position2(0).y;
  for (int k = 1; k <= s.size(); ++k) {
    const Vector2 at = s.Position2(k);
    lowest = std::min(lowest, at.y);
    EXPECT_LT(at.y - lowest, 0.02f) << "node " << k << " climbs back up";
  }
  // Carried out unturned, the tip ended level with the eyes, far out to the side.
  const Vector2 tip = s.Position2(s.size());
  EXPECT_LT(tip.y, kCentre.y - kFace.hardRadius) << "the tip hangs below the face";
  EXPECT_LT(tip.x, 2.0f);
}

}  // namespace
}  // namespace salon
