/*
 * Exercises single hair nodes and the strand they share: gravity, timed turns, shared storage, and
 * the bubbles and effects attached to a node. Most tests build a whole strand from a template and
 * set a few joint angles, then either call a node directly or run frames and read the angles back.
 * Two fixtures differ only in frame time: exact eighths of a second for timer thresholds, the
 * default for gravity. Nodes made on loose objects cover the paths that do not go through a
 * strand. The object pool is shared by all tests, so it is emptied before and after each.
 */
#include "hair/hair_node.h"
#include "hair/hair_root.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "hair/hair_math.h"
#include "hair/hair_strand_builder.h"
#include "hair/simple_pool.h"
#include "hair/strand.h"
#include "platform/core/engine.h"
#include "support/test_runtime.h"

namespace salon {
namespace {

using platform::GameObject;
using platform::Vector3;
using testing_support::TestRuntime;

// Brings an angle in 0 to 360 to the signed form, so 355 reads as -5; exactly 180 stays 180.
float Signed(float deg) {
  return deg > 180.0f ? deg - 360.0f : deg;
}

// 0.125 s frames add up exactly, so timer thresholds land on frames.
TestRuntime::Options ExactFrames() {
  TestRuntime::Options o;
  o.frameTime = 0.125f;
  return o;
}

// The options come in through the constructor because the runtime is a member and needs its frame
// time before SetUp runs.
class HairNodeTestBase : public ::testing::Test {
 protected:
  explicit HairNodeTestBase(TestRuntime::Options options) : rt(options) {}
  void SetUp() override { SimplePool::ClearPool(); }
  void TearDown() override { SimplePool::ClearPool(); }
  // With no angles set the strand hangs straight down from (0, 3), so a test bends just the joints
  // it cares about.
  HairStrandPieces Strand(const StrandTemplate& t = StrandTemplate::Long()) {
    GameObject* s = GameObject::Create("Strand");
    s->transform()->SetPosition({0, 3, 0});
    return BuildHairStrand(*s, t);
  }
  TestRuntime rt;
};

class HairNodeTest : public HairNodeTestBase {
 protected:
  HairNodeTest() : HairNodeTestBase(ExactFrames()) {}
};

TEST_F(HairNodeTest, PhysicsOnlyForANodeWithAParent) {
  auto s = Strand();
  // The top node has no parent to turn, so the request is ignored rather than stored.
  s.hairNodeList[0]->EnablePhysic();
  EXPECT_FALSE(s.hairNodeList[0]->isEnablePhysic);
  s.hairNodeList[1]->EnablePhysic();
  EXPECT_TRUE(s.hairNodeList[1]->isEnablePhysic);
  s.hairNodeList[1]->DisablePhysic();
  EXPECT_FALSE(s.hairNodeList[1]->isEnablePhysic);
}

// Gravity at the game's frame rate.
class HairGravityTest : public HairNodeTestBase {
 protected:
  HairGravityTest() : HairNodeTestBase(TestRuntime::Options{}) {}
};

TEST_F(HairGravityTest, StraightStrandStaysStillUnderGravity) {
  auto s = Strand();
  std::vector<Vector3> before;
  for (HairNode* n : s.hairNodeList) {
    n->EnablePhysic();
    before.push_back(n->transform()->position());
  }
  rt.RunSeconds(3.0f);
  // Starts at 1 because the force is measured against a parent. On a straight hanging strand both
  // of its terms are the sine of 180 degrees, so nothing should drift even after three seconds.
  for (size_t i = 1; i < s.hairNodeList.size(); ++i) {
    EXPECT_NEAR(s.hairNodeList[i]->CalculateMotorForce(), 0.0f, 1e-5) << i;
    EXPECT_LT(Vector3::Distance(s.hairNodeList[i]->transform()->position(), before[i]), 1e-4f) << i;
  }
}

TEST_F(HairGravityTest, SidewaysStrandFallsWithinTheGravityWindow) {
  for (const StrandTemplate* t : {&StrandTemplate::Long(), &StrandTemplate::Short()}) {
    auto s = Strand(*t);
    // Turning the top joint alone carries the whole strand with it: at -90 degrees it points
    // straight out to the left.
    s.hairNodeList[0]->SetLocalAngle(-90.0f);
    for (HairNode* n : s.hairNodeList) n->EnablePhysic();
    rt.RunSeconds(3.0f);
    const Vector3 root = s.hairRoot->transform()->position();
    const Vector3 tip = s.tip->transform()->position();
    // Hanging: the tip ends close below the root, not out to the side.
    EXPECT_LT(tip.y, root.y - 0.8f * t->Length()) << t->name;
    EXPECT_LT(std::fabs(tip.x - root.x), 0.3f * t->Length()) << t->name;
  }
}

// The motor force read straight from the world positions of parent, node and child.
float MotorForceFromPositions(HairNode* n) {
  // The sum of two sines: from the direction to the parent round to straight down, and from that
  // same direction round to the child. Both vanish when parent, node and child lie on one vertical
  // line. The last node has no child and keeps the first term alone.
  const platform::Vector2 own = n->transform()->position().xy();
  const platform::Vector2 d = n->parentHairNode->transform()->position().xy() - own;
  float f = hairmath::SinDeg(hairmath::SignedAngle(d, platform::Vector2::down()));
  if (n->childHairNode)
    f += hairmath::SinDeg(
        hairmath::SignedAngle(d, n->childHairNode->transform()->position().xy() - own));
  return f;
}

TEST_F(HairNodeTest, MotorForceMatchesTheWorldPositionsOfBentTurnedAndMirroredStrands) {
  struct Case {
    const char* what;
    Vector3 strandScale;
    float strandAngle;
  };
  const Case cases[] = {
      {"plain", {1, 1, 1}, 0},
      {"turned", {1, 1, 1}, 70},
      {"mirrored", {-1, 1, 1}, 0},
      {"squashed and turned", {0.6f, 1.5f, 1}, -35},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto s = Strand(StrandTemplate::Short());
    // Scale and angle go on the strand's root object, so the node angles stay the same while their
    // world positions are mirrored, squashed or turned.
    platform::Transform* strand = s.hairNodeList[0]->transform()->root();
    strand->SetLocalScale(c.strandScale);
    strand->SetLocalZAngle(c.strandAngle);
    // Forces measured near the origin, kept for the comparison after the move. Node i is stored at
    // i - 1, since node 0 has no force.
    std::vector<float> near;
    // The joint angles repeat as -20, 5 and 30 degrees, which bends the strand both ways.
    for (size_t i = 0; i < s.hairNodeList.size(); ++i)
      s.hairNodeList[i]->SetLocalAngle(static_cast<float>(i % 3) * 25.0f - 20.0f);
    for (size_t i = 1; i < s.hairNodeList.size(); ++i) {
      HairNode* n = s.hairNodeList[i];
      near.push_back(n->CalculateMotorForce());
      EXPECT_NEAR(near.back(), MotorForceFromPositions(n), 2e-5f) << i;
      // The force calculation also leaves the vector from node to parent in directionVector, so
      // this is checked after the call and in world units, scale included.
      const platform::Vector2 d =
          n->parentHairNode->transform()->position().xy() - n->transform()->position().xy();
      EXPECT_NEAR(n->directionVector.x, d.x, 1e-5f) << i;
      EXPECT_NEAR(n->directionVector.y, d.y, 1e-5f) << i;
    }
    // A thousand units away (where the mini games park the character) the pull is the same,
    // although world positions there carry only a few digits of the segments.
    strand->SetPosition(strand->position() + Vector3{1000, 0, 0});
    // Compared with the earlier results and not with MotorForceFromPositions, which subtracts
    // world positions and would itself lose digits this far out.
    for (size_t i = 1; i < s.hairNodeList.size(); ++i)
      EXPECT_NEAR(s.hairNodeList[i]->CalculateMotorForce(), near[i - 1], 1e-5f) << i;
  }
}

// None of the three objects is a child of another, so the force cannot be worked out from local
// angles and segment lengths.
TEST_F(HairNodeTest, MotorForceOfNodesLinkedAcrossObjectsReadsWorldPositions) {
  // Links that do not follow the object hierarchy (a node whose parent node is elsewhere).
  GameObject* a = GameObject::Create("A");
  a->transform()->SetPosition({0, 0, 0});
  GameObject* b = GameObject::Create("B");
  b->transform()->SetPosition({1, -1, 0});
  GameObject* c = GameObject::Create("C");
  c->transform()->SetPosition({1, -2, 0});
  auto* parent = a->AddComponent<HairNode>();
  auto* n = b->AddComponent<HairNode>();
  n->parentHairNode = parent;
  // First without a child, so the gravity term is tested alone before the second term joins it.
  EXPECT_NEAR(n->CalculateMotorForce(), MotorForceFromPositions(n), 1e-6f);
  n->childHairNode = c;
  EXPECT_NEAR(n->CalculateMotorForce(), MotorForceFromPositions(n), 1e-6f);
  // The parent lies at (-1, 1) from the node, 135 degrees from straight down. The child is
  // straight down too, so both terms are equal: 2 x 0.707, about 1.414.
  EXPECT_NEAR(n->CalculateMotorForce(), 2 * hairmath::SinDeg(135), 1e-6f);
}

TEST_F(HairNodeTest, UpsideDownParentGetsTheMinimumTurn) {
  struct Case {
    float parentWorld;  // parent's world angle
    float ownAsk;       // parent's own parentRotateAngle
    float request;      // the child's r
    float expectedTurn;
  };
  // The turn is ownAsk minus the request. Strictly between 175 and 185 degrees the request is
  // first raised to a size of at least 5, keeping its sign, with 0 counted as positive. So at 180,
  // own 2 and request 0 give 2 - 5 = -3, while request 6 is big enough and gives -6. At exactly
  // 175 or 185 the request passes unchanged.
  const std::vector<Case> cases = {
      {180, 0, 0, -5},    {180, 2, 0, -3},    {180, 0, -1, 5},    {176, 0, 4.9f, -5},
      {180, 0, 6, -6},    {185, 0, 1, -1},    {175, 0, 1, -1},    {90, 1, 0, 1},
      {175.1f, 0, 1, -5}, {184.9f, 0, -2, 5}, {174.9f, 0, 1, -1}, {185.1f, 0, 1, -1},
      {0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    GameObject* go = GameObject::Create("P");
    go->transform()->SetLocalZAngle(c.parentWorld);
    auto* p = go->AddComponent<HairNode>();
    p->parentRotateAngle = c.ownAsk;
    p->RotateWithMinimumValue(c.request);
    // The difference is wrapped and then signed, so a turn from 180 to 175 reads as -5 and not as
    // 355.
    EXPECT_NEAR(Signed(platform::mathf::Repeat360(go->transform()->LocalZAngle() - c.parentWorld)),
                c.expectedTurn, 1e-3)
        << c.parentWorld << " " << c.request;
  }
}

TEST_F(HairNodeTest, TimedTurnTakesTheShortWayAcrossZero) {
  struct Case {
    float start, target, expectedTarget, endAngle;
  };
  // A start more than 180 degrees past the target lifts the target by 360: from 350 to 0 becomes
  // 350 to 360, a turn of 10. From 90 to -90 is exactly 180, so the target stays and the node
  // turns down through 0 to end at 270.
  const std::vector<Case> cases = {
      {350, 0, 360, 0},    {10, 0, 0, 0},      {350, -10, 350, 350},
      {90, -90, -90, 270}, {0, 170, 170, 170},
  };
  for (const auto& c : cases) {
    GameObject* go = GameObject::Create("N");
    go->transform()->SetLocalZAngle(c.start);
    auto* n = go->AddComponent<HairNode>();
    n->RotateHairToTarget(c.target);
    EXPECT_TRUE(n->isOnUpdateHair);
    EXPECT_NEAR(n->targetEulerAngle, c.expectedTarget, 1e-3);
    EXPECT_NEAR(n->intialEulerAngle, c.start, 1e-3);
    rt.RunFrames(1);  // timer 0.125: a quarter of the way
    // Compared as wrapped differences, since the target may be 360 or negative while the object's
    // angle is read back in one turn. From 350 towards 360, a quarter of the way is 2.5 degrees.
    EXPECT_NEAR(
        platform::mathf::DeltaAngle(c.start, go->transform()->LocalZAngle()),
        platform::mathf::DeltaAngle(c.start, c.start + (c.expectedTarget - c.start) * 0.25f), 1e-3);
    rt.RunFrames(3);  // timer 0.5: there
    EXPECT_NEAR(platform::mathf::DeltaAngle(go->transform()->LocalZAngle(), c.endAngle), 0, 1e-3);
    go->SetActive(false);
  }
}

TEST_F(HairNodeTest, TimedTurnOfAStrandNodeJudgesTheShortWayByItsStoredAngle) {
  // Exactly 180 degrees past the target is not "more than half a turn": the target stays.
  struct Case {
    float start, target, expectedTarget;
  };
  // 190.5 is 180.5 past 10, so the target becomes 370; 359.5 is exactly 180 past 179.5, so it
  // stays. These halves are exact in a float, which is why the checks below can ask for equality.
  // An angle read back from the object could be a hair off and tip the exact cases over.
  const std::vector<Case> cases = {
      {180, 0, 0}, {190, 10, 10}, {190.5f, 10, 370}, {180.5f, 0, 360}, {359.5f, 179.5f, 179.5f},
  };
  for (const auto& c : cases) {
    auto s = Strand(StrandTemplate::Short());
    HairNode* n = s.hairNodeList[2];
    n->SetLocalAngle(c.start);
    n->RotateHairToTarget(c.target);
    EXPECT_EQ(n->intialEulerAngle, c.start);
    EXPECT_EQ(n->targetEulerAngle, c.expectedTarget) << c.start << " to " << c.target;
  }
}

TEST_F(HairNodeTest, StrandNodeAnglesAreStoredWrappedAndWrittenToTheNodeObjects) {
  struct Case {
    float set, stored;
  };
  // Stored angles lie from 0 up to but not including 360: 360 becomes 0, -90 becomes 270 and 725
  // loses two turns to become 5.
  const std::vector<Case> cases = {{3.5f, 3.5f}, {-90, 270}, {360, 0}, {725, 5}, {-0.5f, 359.5f}};
  for (const auto& c : cases) {
    auto s = Strand(StrandTemplate::Short());
    s.hairNodeList[1]->SetLocalAngle(c.set);
    EXPECT_EQ(s.hairNodeList[1]->LocalAngle(), c.stored) << c.set;
    EXPECT_NEAR(
        platform::mathf::DeltaAngle(s.hairNodeList[1]->transform()->LocalZAngle(), c.stored), 0,
        1e-3);
    // Node 2 hangs one segment below node 1, in node 1's direction.
    const platform::Vector2 seg = s.hairNodeList[2]->transform()->position().xy() -
                                  s.hairNodeList[1]->transform()->position().xy();
    // Angle 0 points down and positive angles swing to the right, hence sine for x and minus
    // cosine for y. At 270 the segment points straight left. Node 0 is unturned, so node 1's local
    // angle is also its world angle.
    const float rad = c.stored * 3.14159265f / 180.0f;
    const float len = StrandTemplate::Short().segmentLength;
    EXPECT_NEAR(seg.x, len * std::sin(rad), 1e-5f) << c.set;
    EXPECT_NEAR(seg.y, -len * std::cos(rad), 1e-5f) << c.set;
  }
}

TEST_F(HairNodeTest, HeldAfterAFinishedTurnUntilCleared) {
  auto s = Strand(StrandTemplate::Short());
  s.hairNodeList[0]->SetLocalAngle(-90.0f);
  // Physics is on for this node alone, and its pull turns the parent. The top node's angle
  // therefore shows whether gravity ran.
  HairNode* n1 = s.hairNodeList[1];
  n1->EnablePhysic();
  n1->RotateHairToTarget(0.0f);
  auto top = [&] { return s.hairNodeList[0]->transform()->LocalZAngle(); };
  rt.RunFrames(9);  // timer 1.125: the hold starts with the next frame
  // Taken after nine frames of 0.125 s, the last in which gravity may still act.
  const float held = top();
  EXPECT_NE(held, 270.0f);  // gravity ran while the turn was young
  // Two more seconds: neither the angle nor the timer may move, so the hold does not run out by
  // itself.
  rt.RunFrames(16);
  EXPECT_EQ(top(), held);
  EXPECT_EQ(n1->timer, 1.125f);
  // Clearing the turn ends the hold, and gravity takes the strand up again without physics being
  // enabled anew.
  n1->StopUpdateHair();
  rt.RunFrames(2);
  EXPECT_NE(top(), held);
}

TEST_F(HairNodeTest, FieldsSetBeforeJoiningAStrandLiveOnInItsData) {
  // The values are set while the node belongs to no strand, so joining has something to carry
  // over.
  GameObject* go = GameObject::Create("Loose");
  auto* n = go->AddComponent<HairNode>();
  n->rotateSpeed = 40.0f;
  n->timer = 0.25f;
  n->isEnablePhysic = true;
  auto s = Strand(StrandTemplate::Short());
  // A node on its own keeps its values; once it joins, the strand's arrays hold them.
  n->JoinStrand(s.hairNodeList[1]->strand, 1);
  // The state holds pointers into the strand's arrays, so these checks read the storage itself and
  // not the node's fields.
  const Strand::NodeState at = n->strand->StateOf(1);
  EXPECT_EQ(*at.rotateSpeed, 40.0f);
  EXPECT_EQ(*at.timer, 0.25f);
  EXPECT_TRUE(*at.isEnablePhysic);
  // Both the node's field and the strand's own node (the same index) now read the same value.
  s.hairNodeList[1]->parentRotateAngle = 7.0f;
  // Checked in both directions: written through the strand's node and read through the joined one,
  // then the other way round.
  EXPECT_EQ(n->parentRotateAngle, 7.0f);
  n->isOnUpdateHair = true;
  EXPECT_TRUE(s.hairNodeList[1]->isOnUpdateHair);
  go->SetActive(false);
}

TEST_F(HairNodeTest, AStepOfTheStrandWritesEveryTurnedNodeObject) {
  auto s = Strand();
  s.hairNodeList[0]->SetLocalAngle(-90.0f);
  for (HairNode* n : s.hairNodeList) n->EnablePhysic();
  // Three frames are enough to turn the joints but not to bring the strand to rest, so the objects
  // are compared in mid-fall.
  rt.RunFrames(3);
  for (HairNode* n : s.hairNodeList)
    EXPECT_NEAR(platform::mathf::DeltaAngle(n->transform()->LocalZAngle(), n->LocalAngle()), 0.0f,
                1e-3)
        << n->strandIndex;
  EXPECT_NE(s.hairNodeList[0]->LocalAngle(), 270.0f) << "the strand fell";
  // Hiding node 5 stops the step there: the nodes below keep their angles.
  const float below = s.hairNodeList[7]->LocalAngle();
  // The active count stops at the first hidden node: with node 5 off, nodes 0 to 4 count, although
  // those below it were not hidden themselves.
  s.hairNodeList[5]->gameObject()->SetActive(false);
  EXPECT_EQ(s.hairNodeList[0]->strand->activeCount(), 5);
  rt.RunFrames(3);
  // Exact equality, because a node outside the active run must not be stepped at all, even with
  // its physics still enabled.
  EXPECT_EQ(s.hairNodeList[7]->LocalAngle(), below);
}

TEST_F(HairNodeTest, OneBubblePerNodeFollowingIt) {
  auto s = Strand(StrandTemplate::Short());
  auto first = platform::MakePrefab("Bubble1", [](GameObject&) {});
  auto second = platform::MakePrefab("Bubble2", [](GameObject&) {});
  HairNode* n = s.hairNodeList[3];
  n->SpawnBubble(first);
  // The node already carries a bubble, so this call changes nothing; the second prefab is not even
  // copied, as the missing "Bubble2 (1)" shows.
  n->SpawnBubble(second);
  ASSERT_TRUE(n->hasBubble);
  ASSERT_TRUE(n->currentBubble);
  EXPECT_EQ(n->currentBubble->name(), "Bubble1 (1)");
  EXPECT_EQ(n->currentBubble->transform()->parent(), n->transform());
  EXPECT_EQ(n->currentBubble->transform()->localPosition(), (Vector3{0, 0, -1}));
  EXPECT_EQ(rt.FindAny("Bubble2 (1)"), nullptr);

  // Reactivating the node (after a cut, a load) gives the bubble back.
  GameObject* bubble = n->currentBubble.get();
  n->gameObject()->SetActive(false);
  n->gameObject()->SetActive(true);
  EXPECT_FALSE(n->hasBubble);
  EXPECT_FALSE(bubble->activeSelf());
  // Exactly one copy is back in the pool. A second give-back of the same object would put it on
  // the stack twice, and two nodes could then be handed one bubble.
  EXPECT_EQ(SimplePool::GetStackCount(first), 1);
  n->DespawnBubble();  // nothing attached: no second give-back
  EXPECT_EQ(SimplePool::GetStackCount(first), 1);
}

// Counts activations rather than objects: the pool reuses one copy, so the number of objects would
// not show how often the effect was started. The counter is static and outlives a test, so its
// user sets it to 0 first.
class EnableCounter : public platform::Component {
 public:
  static inline int enables = 0;
  void OnEnable() override { ++enables; }
};

TEST_F(HairNodeTest, CurlingEveryFrameShowsOneSmokePerSecond) {
  EnableCounter::enables = 0;
  auto s = Strand(StrandTemplate::Short());
  HairNode* n = s.hairNodeList[2];
  n->smokeParticle =
      platform::MakePrefab("Smoke", [](GameObject& go) { go.AddComponent<EnableCounter>(); });
  int maxShown = 0;
  for (int frame = 0; frame < 28; ++frame) {  // 3.5 s
    // Called on each of the 28 frames, as when a tool is held on the hair; just four of these
    // calls may start smoke.
    n->CurlHair();
    int shown = 0;
    for (auto* c : platform::FindObjectsOfType<EnableCounter>()) shown += c ? 1 : 0;
    maxShown = std::max(maxShown, shown);
    rt.RunFrames(1);
  }
  EXPECT_EQ(EnableCounter::enables, 4);  // at 0, 1, 2 and 3 s
  EXPECT_EQ(maxShown, 1);
  ASSERT_TRUE(n->currentSmoke);
  EXPECT_EQ(n->currentSmoke->name(), "Smoke (1)");  // the same copy, reused
  EXPECT_NEAR(n->currentSmoke->transform()->position().z, n->transform()->position().z - 1, 1e-6);
}

// Hiding a node must give its effect back at once. Otherwise the slot would stay taken and the
// node could show no effect when it returns.
TEST_F(HairNodeTest, EffectSlotIsFreedWhenTheNodeIsHidden) {
  auto s = Strand(StrandTemplate::Short());
  HairNode* n = s.hairNodeList[2];
  n->snowParticle = platform::MakePrefab("Snow", [](GameObject&) {});
  n->Magic_1_Hair();
  // The running effect holds the slot, which is what the hiding below has to release.
  ASSERT_FALSE(n->canSpawnParticle);
  GameObject* snow = n->currentSmoke.get();
  ASSERT_NE(snow, nullptr);
  n->gameObject()->SetActive(false);  // cut off mid-effect
  EXPECT_TRUE(n->canSpawnParticle);
  EXPECT_FALSE(snow->activeSelf());
  n->gameObject()->SetActive(true);
  n->Magic_1_Hair();
  EXPECT_FALSE(n->canSpawnParticle);
  // The same object as before proves that the copy went back to the pool and was taken out again.
  EXPECT_EQ(n->currentSmoke.get(), snow);
}

TEST_F(HairNodeTest, RootTurnsTwiceAsFastWithoutAHold) {
  GameObject* go = GameObject::Create("Root");
  go->transform()->SetLocalZAngle(350.0f);
  auto* root = go->AddComponent<HairRoot>();
  rt.RunFrames(6);  // the root's own first half second passes with nothing to do
  EXPECT_EQ(go->transform()->LocalZAngle(), 350.0f);
  root->HairOnWind(10.0f);  // the short way: 350 -> 370
  EXPECT_NEAR(root->targetEulerAngle, 370.0f, 1e-4);
  // Angle after each 0.125 s frame: timer x 2 of the way; the frame that starts at 0.5 s still
  // runs once more (to 1.25 of the way), then the root stays where it is.
  const float expected[] = {355, 0, 5, 10, 15, 15, 15};
  for (float want : expected) {
    rt.RunFrames(1);
    EXPECT_NEAR(platform::mathf::DeltaAngle(want, go->transform()->LocalZAngle()), 0.0f, 1e-3)
        << want;
  }
  root->HairOnWind(-20.0f);
  // Stopped before a frame has run, so the new turn must leave no trace and the angle is still the
  // 15 from above.
  root->StopOnSpray();
  rt.RunFrames(2);
  EXPECT_FALSE(root->isOnUpdateHair);
  EXPECT_NEAR(platform::mathf::DeltaAngle(15.0f, go->transform()->LocalZAngle()), 0.0f, 1e-3);
}

}  // namespace
}  // namespace salon
