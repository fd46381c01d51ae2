/*
 * Checks the ready-made strand prefabs and the small picture effects that go with them. A strand
 * is instantiated and its controller examined for complete wiring, full length and data that can
 * be saved and loaded again. Effects are made from a name and a picture path; a given lifetime
 * sends a copy back to SimplePool by itself. That ties the effects to static pool state, which the
 * fixture clears before and after each test.
 */
#include "hair/strand_prefab.h"

#include <gtest/gtest.h>

#include "hair/hair_controller.h"
#include "hair/hair_node.h"
#include "hair/simple_pool.h"
#include "platform/core/engine.h"
#include "platform/render/sprite_renderer.h"
#include "support/test_runtime.h"

namespace salon {
namespace {

using platform::GameObject;
using testing_support::TestRuntime;

class StrandPrefabTest : public ::testing::Test {
 protected:
  void SetUp() override { SimplePool::ClearPool(); }
  void TearDown() override { SimplePool::ClearPool(); }
  TestRuntime rt;
};

TEST_F(StrandPrefabTest, LongAndShortStrandsComeWiredAndFullLength) {
  struct Case {
    const platform::PrefabRef& prefab;
    int nodes;
  };
  // The expected counts are read from the templates, so changing a template's length needs no
  // change here.
  const Case cases[] = {{LongStrandPrefab(), StrandTemplate::Long().nodeCount},
                        {ShortStrandPrefab(), StrandTemplate::Short().nodeCount}};
  for (const Case& c : cases) {
    GameObject* go = platform::Instantiate(c.prefab);
    auto* hc = go->GetComponent<HairController>();
    ASSERT_TRUE(hc);
    EXPECT_EQ(static_cast<int>(hc->hairNodeList.size()), c.nodes);
    EXPECT_EQ(hc->maxHairNodeQty, c.nodes);
    EXPECT_EQ(hc->currentHairNodeQty, c.nodes);
    ASSERT_TRUE(hc->lineRenderer);
    EXPECT_EQ(hc->lineRenderer->gameObject(), go);
    // With 20 nodes the line has 10 x 20 - 8 = 192 points, many more than there are nodes.
    EXPECT_EQ(hc->lineRenderer->positionCount(), 10 * c.nodes - 8);
    EXPECT_TRUE(hc->hairRoot);
    ASSERT_TRUE(hc->rootSpriteRenderer);
    EXPECT_FALSE(hc->rootSpriteRenderer->enabled()) << "no stubble on a full strand";
    EXPECT_EQ(hc->bubbleList.size(), 4u);
    EXPECT_TRUE(hc->snowParticle && hc->lightParticle && hc->hairDrop_Scissors &&
                hc->hairDrop_Trimmer && hc->hairDrop_Shave);
    // The last node's child is the tip object, which the node list does not count.
    EXPECT_TRUE(hc->hairNodeList.back()->childHairNode) << "the tip marker";
    // A strand saved before anyone coloured it still writes a record that loads.
    const HairDataJson saved = hc->GetHairData();
    EXPECT_EQ(saved.HairGradient.colorList.size(), 8u);
    EXPECT_TRUE(IsLoadableHairData(saved, c.nodes));
  }
}

// Two copies come from one prefab, so a single log entry shows that the message is not repeated
// per copy. The copies are still made, only without a sprite.
TEST_F(StrandPrefabTest, MissingEffectPictureIsLoggedOnceAndLeavesTheLookEmpty) {
  platform::PrefabRef fx = MakePictureEffectPrefab("Ghost", "Effects/NoSuchPicture");
  GameObject* a = platform::Instantiate(fx);
  GameObject* b = platform::Instantiate(fx);
  EXPECT_FALSE(a->GetComponent<platform::SpriteRenderer>()->sprite);
  EXPECT_FALSE(b->GetComponent<platform::SpriteRenderer>()->sprite);
  EXPECT_EQ(rt.CountLogged("Effect picture missing: Effects/NoSuchPicture"), 1);
}

TEST_F(StrandPrefabTest, TimedEffectGoesBackToItsPool) {
  platform::PrefabRef fx = MakePictureEffectPrefab("Spark", "Effects/Sparkle", 20, 0.5f);
  GameObject* go = SimplePool::Spawn(fx);
  ASSERT_TRUE(go);
  // Taken after the spawn, while the copy is out, so its return must raise the count by exactly
  // one.
  const int before = SimplePool::GetStackCount(fx);
  rt.RunSeconds(0.4f);
  EXPECT_TRUE(go->activeSelf());
  // The two waits total 0.6 s and so lie on either side of the 0.5 s lifetime.
  rt.RunSeconds(0.2f);
  EXPECT_FALSE(go->activeSelf());
  EXPECT_EQ(SimplePool::GetStackCount(fx), before + 1);
  EXPECT_EQ(SimplePool::Spawn(fx), go) << "the same object is reused";
}

}  // namespace
}  // namespace salon
