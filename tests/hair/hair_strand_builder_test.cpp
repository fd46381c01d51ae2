/*
 * Checks the strand builder in three ways: the shape and links of a freshly built chain, the
 * choice of template per character, and exact replay of simulated motion. Building returns pieces
 * that point at one another, so the first test walks the chain from root to tip and checks both
 * directions of each link. The replay test runs the chain through gravity and a seeded drag, then
 * folds the node angles into one hash. The character choice goes through static GlobalValue state,
 * which is reset around its use.
 */
#include "hair/hair_strand_builder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>

#include "app/global_value.h"
#include "hair/hair_node.h"
#include "hair/hair_node_phys_simulator.h"
#include "hair/hair_root.h"
#include "platform/core/engine.h"
#include "support/test_runtime.h"

namespace salon {
namespace {

using platform::GameObject;
using platform::Vector3;
using testing_support::TestRuntime;

// Both templates run through the same checks, with the strand away from the origin so that a
// mix-up of local and world positions would show.
TEST(HairStrandBuilderTest, BuildsOneLinkedChainHangingDown) {
  TestRuntime rt;
  for (const StrandTemplate* t : {&StrandTemplate::Long(), &StrandTemplate::Short()}) {
    GameObject* strand = GameObject::Create("Strand");
    strand->transform()->SetPosition({1, 2, 0});
    HairStrandPieces p = BuildHairStrand(*strand, *t);
    const size_t n = static_cast<size_t>(t->nodeCount);
    // Fatal checks come first because the loop below indexes both lists and dereferences the root,
    // turner and tip.
    ASSERT_EQ(p.hairNodeList.size(), n);
    ASSERT_EQ(p.simulators.size(), n);
    ASSERT_NE(p.hairRoot, nullptr);
    ASSERT_NE(p.rootTurner, nullptr);
    ASSERT_NE(p.tip, nullptr);
    EXPECT_EQ(p.hairRoot->transform()->parent(), strand->transform());
    EXPECT_EQ(p.hairRoot->gameObject(), p.rootTurner->gameObject());
    EXPECT_EQ(p.hairRoot->gameObject()->name(), "HairRoot");
    EXPECT_EQ(p.hairNodeList[0]->transform()->parent(), p.hairRoot->transform());
    EXPECT_EQ(p.hairNodeList[0]->transform()->position(), (Vector3{1, 2, 0}));
    for (size_t i = 0; i < n; ++i) {
      HairNode* node = p.hairNodeList[i];
      EXPECT_EQ(node->gameObject()->name(), HairNodeObjectName(static_cast<int>(i)));
      EXPECT_EQ(node->hairPhysSimulator.get(), p.simulators[i]);
      EXPECT_EQ(p.simulators[i]->gameObject(), node->gameObject());
      EXPECT_EQ(node->rotateSpeed, t->rotateSpeed);
      EXPECT_EQ(p.simulators[i]->maxRotateAngle_HairMode, t->maxRotateAngle_HairMode);
      EXPECT_EQ(p.simulators[i]->maxRotateAngle_ChainMode, t->maxRotateAngle_ChainMode);
      // The last node has no node under it, so its child is the tip object. That gives n segments
      // for n nodes, not n - 1.
      GameObject* below = i + 1 < n ? p.hairNodeList[i + 1]->gameObject() : p.tip;
      EXPECT_EQ(node->childHairNode.get(), below);
      EXPECT_EQ(below->transform()->parent(), node->transform());
      EXPECT_NEAR(Vector3::Distance(below->transform()->position(), node->transform()->position()),
                  t->segmentLength, 1e-5);
      // The first node hangs under the root, which is not a hair node, so its parent links in both
      // components stay empty.
      if (i == 0) {
        EXPECT_FALSE(node->parentHairNode);
        EXPECT_FALSE(p.simulators[i]->parentNodePhysSimulator);
      } else {
        EXPECT_EQ(node->parentHairNode.get(), p.hairNodeList[i - 1]);
        EXPECT_EQ(p.simulators[i]->parentNodePhysSimulator.get(), p.simulators[i - 1]);
        EXPECT_EQ(p.simulators[i - 1]->childNodePhysSimulator.get(), p.simulators[i]);
      }
    }
    EXPECT_FALSE(p.simulators.back()->childNodePhysSimulator);
    // The first node sits at the strand's own height, 2, so the tip lies a full template length
    // below it.
    EXPECT_NEAR(p.tip->transform()->position().y, 2 - t->Length(), 1e-4);
  }
}

// Addresses are compared, so ForCharacter has to return the shared template itself and not an
// equal copy.
TEST(HairStrandBuilderTest, GirlsGetLongHairBoysShort) {
  GlobalValue::ResetForTests();
  GlobalValue::sttCHAR = "char7";
  EXPECT_EQ(&StrandTemplate::ForCharacter(GlobalValue::isCharacterMale()),
            &StrandTemplate::Short());
  GlobalValue::sttCHAR = "char2";
  EXPECT_EQ(&StrandTemplate::ForCharacter(GlobalValue::isCharacterMale()), &StrandTemplate::Long());
  GlobalValue::ResetForTests();
  EXPECT_GE(StrandTemplate::Long().nodeCount, 18);
  EXPECT_NEAR(StrandTemplate::Long().Length(), 3.0f, 0.5f);
  EXPECT_LE(StrandTemplate::Short().nodeCount, 8);
}

// A sideways strand falling under gravity while a seeded stroke combs it; returns one hash of
// every node angle (bit patterns) after `frames` frames.
std::uint64_t StrokeHash(int frames, std::uint32_t seed) {
  // Each call owns its runtime, so a replay starts from a new strand and random generator and
  // depends only on the two arguments.
  TestRuntime rt;
  GameObject* strand = GameObject::Create("Strand");
  strand->transform()->SetPosition({0, 2, 0});
  HairStrandPieces p = BuildHairStrand(*strand, StrandTemplate::Long());
  // The nodes are nested transforms, so turning the first one swings the whole chain sideways and
  // gives gravity something to do.
  p.hairNodeList[0]->SetLocalAngle(-90.0f);
  for (HairNode* n : p.hairNodeList) n->EnablePhysic();
  std::mt19937 rng(seed);
  std::uniform_real_distribution<float> jitter(-0.03f, 0.03f);
  for (int f = 0; f < frames; ++f) {
    rt.RunFrames(1);
    // With 240 frames the drag starts at f = 80. The frame is run before this test, so frames 0 to
    // 80 run after EnablePhysic and before the first DisablePhysic.
    if (f >= frames / 3) {
      // The comb holds the strand: gravity off, one drag step per frame.
      for (HairNode* n : p.hairNodeList) n->DisablePhysic();
      // Walks the grabbed node through indices 5 to 16, so the strand needs at least 17 nodes. At
      // f = 80 this is 5 + 8 = 13.
      const int touched = 5 + (f % 12);
      // Braced initialisers are evaluated left to right, so x draws its random number before y.
      // Plain function arguments would not promise that order, and the replay depends on it.
      p.hairNodeList[static_cast<size_t>(touched)]->PullHairNode(
          {0.04f + jitter(rng), -0.01f + jitter(rng)}, (f & 1) == 0);
    }
  }
  std::uint64_t h = 1469598103934665603ull;
  for (HairNode* n : p.hairNodeList) {
    const float a = n->transform()->LocalZAngle();
    std::uint32_t bits;
    // Copies the raw bits, so even a difference in the last bit of an angle changes the input of
    // the hash.
    std::memcpy(&bits, &a, sizeof bits);
    // The multiply after each xor makes the result depend on node order; unsigned overflow simply
    // wraps.
    h = (h ^ bits) * 1099511628211ull;
  }
  return h;
}

TEST(HairStrandBuilderTest, SeededStrokeReplaysExactly) {
  const std::uint64_t a = StrokeHash(240, 7);
  const std::uint64_t b = StrokeHash(240, 7);
  EXPECT_EQ(a, b);
  // The hash does see the stroke: another seed ends elsewhere.
  EXPECT_NE(a, StrokeHash(240, 8));
}

}  // namespace
}  // namespace salon
