/*
 * Checks when a hair node receives a smudge and when it loses it. Nodes are built with a given
 * number of children, one frame runs so that the component's Start can draw, and the tests count
 * the nodes whose `currentTrans` is set. The strand list on the shared holder and the loaded scene
 * are varied to show what blocks or removes dirt.
 */
#include "scenes/clean/create_dirt.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/global_value.h"
#include "character/char_scripts.h"
#include "platform/core/engine.h"
#include "support/test_runtime.h"

namespace salon {
namespace {

using platform::GameObject;
using testing_support::TestRuntime;

class CreateDirtTest : public ::testing::Test {
 protected:
  CreateDirtTest() {
    GlobalValue::ResetForTests();
    for (const char* name : {"CutScene", "MakeUpScene"})
      rt.scenes().RegisterScene(name, [](platform::Scene&) {});
    smudge = platform::MakePrefab("Smudge", [](GameObject&) {});
    holder = GameObject::Create("CharScripts")->AddComponent<CharScripts>();
  }
  ~CreateDirtTest() override { GlobalValue::ResetForTests(); }

  // `count` hair nodes, each with `children` children, kept across scene loads.
  std::vector<CreateDirt*> MakeNodes(int count, int children) {
    std::vector<CreateDirt*> nodes;
    for (int i = 0; i < count; ++i) {
      GameObject* node = GameObject::Create("HairNode_" + std::to_string(i));
      node->transform()->SetPosition({0.5f, 1.0f, 0});
      for (int c = 0; c < children; ++c) GameObject::Create("Child", node->transform());
      platform::DontDestroyOnLoad(node);
      auto* dirt = node->AddComponent<CreateDirt>();
      // Set after the component is added but before the frame below, so Start already finds a
      // template to draw from.
      dirt->dirt = {smudge};
      nodes.push_back(dirt);
    }
    rt.RunFrames(1);  // Start
    return nodes;
  }
  static int Dirty(const std::vector<CreateDirt*>& nodes) {
    int n = 0;
    for (CreateDirt* d : nodes) n += d->currentTrans ? 1 : 0;
    return n;
  }

  // Declared first, so it is destroyed last, after the prefab reference.
  TestRuntime rt;
  platform::PrefabRef smudge;
  CharScripts* holder = nullptr;
};

TEST_F(CreateDirtTest, AboutOneNodeInTwelveComesOutDirtyAtTheNodesPlace) {
  const std::vector<CreateDirt*> nodes = MakeNodes(1000, 2);
  const int dirty = Dirty(nodes);
  // 8 % of a thousand seeded draws.
  EXPECT_GT(dirty, 55);
  // The mean is 1000 * 0.08 = 80, so the bounds leave 25 on either side.
  EXPECT_LT(dirty, 105);
  for (CreateDirt* d : nodes) {
    if (!d->currentTrans) continue;
    EXPECT_EQ(d->currentTrans->parent(), d->transform());
    const platform::Vector3 local = d->currentTrans->localPosition();
    EXPECT_EQ(local, (platform::Vector3{0, 0, -1}));
    EXPECT_NEAR(d->currentTrans->position().x, 0.5f, 1e-5f);
  }
}

TEST_F(CreateDirtTest, NodesWithMoreThanTwoChildrenStayClean) {
  // At 8 % about 24 of 300 would be dirty, so zero is not luck.
  EXPECT_EQ(Dirty(MakeNodes(300, 3)), 0);
}

TEST_F(CreateDirtTest, StrandsPastTheThirtyEighthStayClean) {
  // Only the length matters here; the new entries are left empty.
  holder->ListMyRope.resize(38);
  EXPECT_GT(Dirty(MakeNodes(200, 0)), 0);
  holder->ListMyRope.resize(39);
  EXPECT_EQ(Dirty(MakeNodes(300, 0)), 0);
}

TEST_F(CreateDirtTest, NoTemplatesMeansNoDirt) {
  GameObject* node = GameObject::Create("HairNode");
  node->AddComponent<CreateDirt>();
  rt.RunFrames(1);
  EXPECT_EQ(node->transform()->childCount(), 0);
}

TEST_F(CreateDirtTest, DirtIsWashedOffWhenTheCutSceneLoads) {
  const std::vector<CreateDirt*> nodes = MakeNodes(200, 1);
  const int dirty = Dirty(nodes);
  ASSERT_GT(dirty, 0);
  // A control: loading another scene must not wash the nodes.
  rt.LoadScene("MakeUpScene");
  rt.RunFrames(1);
  EXPECT_EQ(Dirty(nodes), dirty);
  rt.LoadScene("CutScene");
  rt.RunFrames(1);
  EXPECT_EQ(Dirty(nodes), 0);
  // The one child made in MakeNodes remains, so the smudge object itself is gone, not just the
  // reference to it.
  for (CreateDirt* d : nodes) EXPECT_EQ(d->transform()->childCount(), 1);
}

}  // namespace
}  // namespace salon
