/*
 * Exercises the object pool: spawning, giving back, preloading, clearing, and objects that vanish
 * while queued. A prefab is the key to its queue; Spawn takes a waiting copy or makes a numbered
 * one, and Despawn deactivates the copy and queues it. The stack count covers only waiting copies,
 * not those in use. The pools are static and shared between tests, so the fixture clears them on
 * both sides of each test.
 */
#include "hair/simple_pool.h"

#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "support/test_runtime.h"

namespace salon {
namespace {

using platform::GameObject;
using platform::Ref;
using testing_support::TestRuntime;

// The runtime is constructed before SetUp and destroyed after TearDown, so the pools are cleared
// while the engine is still there.
class SimplePoolTest : public ::testing::Test {
 protected:
  void SetUp() override { SimplePool::ClearPool(); }
  void TearDown() override { SimplePool::ClearPool(); }
  TestRuntime rt;
  platform::PrefabRef bubble = platform::MakePrefab("Bubble", [](GameObject&) {});
};

TEST_F(SimplePoolTest, CopiesAreNumberedAfterTheTemplate) {
  GameObject* a = SimplePool::Spawn(bubble);
  GameObject* b = SimplePool::Spawn(bubble, {1, 2, 0}, platform::Quaternion::identity());
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_NE(a, b);
  EXPECT_EQ(a->name(), "Bubble (1)");
  EXPECT_EQ(b->name(), "Bubble (2)");
  EXPECT_EQ(b->transform()->position(), (platform::Vector3{1, 2, 0}));
  EXPECT_TRUE(a->activeSelf());
  // Both copies are in use, so nothing is waiting in the queue.
  EXPECT_EQ(SimplePool::GetStackCount(bubble), 0);
}

TEST_F(SimplePoolTest, GivenBackObjectIsReusedAtItsNewPlace) {
  GameObject* a = SimplePool::Spawn(bubble);
  SimplePool::Despawn(a);
  EXPECT_FALSE(a->activeSelf());
  EXPECT_EQ(SimplePool::GetStackCount(bubble), 1);
  GameObject* again = SimplePool::Spawn(bubble, {3, 4, -1}, platform::Quaternion::identity());
  // Pointer equality proves reuse; the position check below shows that the old placement does not
  // stick.
  EXPECT_EQ(again, a);
  EXPECT_TRUE(again->activeSelf());
  EXPECT_EQ(again->transform()->position(), (platform::Vector3{3, 4, -1}));
  EXPECT_EQ(SimplePool::GetStackCount(bubble), 0);
}

// A second entry for the same object would hand it to two users at once. The second spawn
// therefore has to produce a new copy, number 2.
TEST_F(SimplePoolTest, GivingBackTwiceQueuesOnce) {
  GameObject* a = SimplePool::Spawn(bubble);
  SimplePool::Despawn(a);
  SimplePool::Despawn(a);
  EXPECT_EQ(SimplePool::GetStackCount(bubble), 1);
  EXPECT_EQ(SimplePool::Spawn(bubble), a);
  EXPECT_EQ(SimplePool::Spawn(bubble)->name(), "Bubble (2)");
}

TEST_F(SimplePoolTest, QueuedObjectGoneWithItsSceneIsSkipped) {
  GameObject* spawned = nullptr;
  // Spawning inside the scene's setup makes the copy belong to that scene, so it goes when the
  // scene is unloaded.
  rt.scenes().RegisterScene("Clean",
                            [&](platform::Scene&) { spawned = SimplePool::Spawn(bubble); });
  rt.scenes().RegisterScene("Cut", [](platform::Scene&) {});
  rt.LoadScene("Clean");
  ASSERT_NE(spawned, nullptr);
  // The Ref can report that its object has died; the raw pointer cannot and must not be used after
  // the next load.
  Ref<GameObject> old = spawned;
  SimplePool::Despawn(spawned);
  EXPECT_EQ(SimplePool::GetStackCount(bubble), 1);

  rt.LoadScene("Cut");  // unloads "Clean" and its objects
  EXPECT_FALSE(old.alive());
  GameObject* fresh = SimplePool::Spawn(bubble);
  ASSERT_NE(fresh, nullptr);
  // The dead entry is dropped, and numbering carries on from the lost copy instead of starting
  // again at 1.
  EXPECT_EQ(fresh->name(), "Bubble (2)");
  EXPECT_EQ(SimplePool::GetStackCount(bubble), 0);
}

TEST_F(SimplePoolTest, StackCountWithoutAPoolIsZero) {
  EXPECT_EQ(SimplePool::GetStackCount(bubble), 0);
  EXPECT_EQ(SimplePool::GetStackCount(nullptr), 0);
  // Init sets up a pool but creates no copies, whatever size it is given, so the count stays zero.
  SimplePool::Init(bubble, 3);
  EXPECT_EQ(SimplePool::GetStackCount(bubble), 0);
}

TEST_F(SimplePoolTest, ObjectNotFromAPoolIsDestroyedAndLogged) {
  SimplePool::Spawn(bubble);  // a pool exists, but not for this object
  Ref<GameObject> stray = GameObject::Create("Stray");
  SimplePool::Despawn(stray.get());
  EXPECT_TRUE(rt.Logged("Object 'Stray' wasn't spawned from a pool. Destroying it instead."));
  // Destruction takes effect by the next frame, hence the step before the Ref is checked.
  rt.RunFrames(1);
  EXPECT_FALSE(stray.alive());
}

TEST_F(SimplePoolTest, PreloadFillsTheQueue) {
  GameObject* holder = GameObject::Create("Holder");
  auto objs = SimplePool::Preload(bubble, 3, holder->transform());
  ASSERT_EQ(objs.size(), 3u);
  // Preload returns the copies but also leaves them inactive in the queue, so the caller does not
  // have them checked out.
  EXPECT_EQ(SimplePool::GetStackCount(bubble), 3);
  for (GameObject* o : objs) {
    EXPECT_FALSE(o->activeSelf());
    EXPECT_EQ(o->transform()->parent(), holder->transform());
  }
  EXPECT_EQ(objs[2]->name(), "Bubble (3)");

  platform::PrefabRef smoke = platform::MakePrefab("Smoke", [](GameObject&) {});
  SimplePool::PoolPreLoad(smoke, 2, holder->transform());
  EXPECT_EQ(SimplePool::GetStackCount(smoke), 2);
  // Preloading made copies 1 and 2, and the first spawn hands out number 1 instead of making a
  // third.
  EXPECT_EQ(SimplePool::Spawn(smoke)->name(), "Smoke (1)");
}

TEST_F(SimplePoolTest, ClearPoolForgetsQueuesButKeepsObjects) {
  Ref<GameObject> a = SimplePool::Spawn(bubble);
  SimplePool::Despawn(a.get());
  SimplePool::ClearPool();
  EXPECT_EQ(SimplePool::GetStackCount(bubble), 0);
  rt.RunFrames(1);
  EXPECT_TRUE(a.alive());
  // The earlier copy is alive under this same name, so names are unique only within the life of
  // one pool.
  EXPECT_EQ(SimplePool::Spawn(bubble)->name(), "Bubble (1)");  // a new pool starts over
}

// An empty component that serves only to be found by type.
class Marker : public platform::Component {};

TEST_F(SimplePoolTest, ComponentSpawnReturnsTheCopysComponent) {
  platform::PrefabRef marked =
      platform::MakePrefab("Marked", [](GameObject& go) { go.AddComponent<Marker>(); });
  Marker* m = SimplePool::Spawn<Marker>(marked);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->gameObject()->name(), "Marked (1)");
  // The typed form gives null when the copy lacks that component, so callers have to check the
  // result.
  EXPECT_EQ(SimplePool::Spawn<Marker>(bubble), nullptr);
}

}  // namespace
}  // namespace salon
