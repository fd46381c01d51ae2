/*
 * Checks the life cycle of game objects and components: the order of callbacks, activation,
 * routines, deferred destruction, lookup and prefabs. A recorder component writes each callback it
 * receives into a shared list, and the tests step frames and compare that list. Clearing the list
 * between steps limits a check to the calls that came after.
 */
#include "platform/core/game_object.h"

#include <gtest/gtest.h>

#include "support/test_runtime.h"

using namespace platform;
using testing_support::TestRuntime;

namespace {

// Points at the running test's list and is null outside it, so recorders torn down with the
// runtime write nothing.
std::vector<std::string>* gCalls = nullptr;

class Recorder : public Component {
 public:
  explicit Recorder(std::string id) : id_(std::move(id)) {}
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  // Entries have the form id.callback, for instance "a.Awake", so the order across several objects
  // can be compared in one list.
  void Note(const char* what) {
    if (gCalls) gCalls->push_back(id_ + "." + what);
  }
  std::string id_;
};

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { gCalls = &calls; }
  void TearDown() override { gCalls = nullptr; }
  std::vector<std::string> calls;
  // Declared after the list and therefore destroyed before it.
  TestRuntime rt;
};

TEST_F(LifecycleTest, AwakeAndEnableAtCreationStartBeforeFirstUpdate) {
  auto* a = GameObject::Create("A");
  a->AddComponent<Recorder>("a");
  auto* b = GameObject::Create("B");
  b->AddComponent<Recorder>("b");
  EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
  calls.clear();
  rt.RunFrames(2);
  // Each phase goes through all objects before the next begins: both Starts, both Updates, then
  // both LateUpdates. The second frame has no Start.
  EXPECT_EQ(calls, (std::vector<std::string>{"a.Start", "b.Start", "a.Update", "b.Update",
                                             "a.LateUpdate", "b.LateUpdate", "a.Update", "b.Update",
                                             "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectWaitsForActivationAndDisabledComponentGetsNoStart) {
  auto* a = GameObject::Create("A");
  a->SetActive(false);
  auto* r = a->AddComponent<Recorder>("a");
  rt.RunFrames(1);
  EXPECT_TRUE(calls.empty());
  a->SetActive(true);
  // Awake is held back while the object is inactive and then runs inside SetActive, before any
  // frame.
  EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
  // Disabled before its first frame, the component has not had its Start yet. It gets it after
  // being enabled again, without a second Awake.
  r->SetEnabled(false);
  calls.clear();
  rt.RunFrames(1);
  EXPECT_TRUE(calls.empty());
  r->SetEnabled(true);
  rt.RunFrames(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, DeactivatingParentStopsChildrenAndTheirRoutines) {
  auto* parent = GameObject::Create("P");
  auto* child = GameObject::Create("C", parent->transform());
  auto* rec = child->AddComponent<Recorder>("c");
  int ticks = 0;
  // The coroutine reaches ticks through the lambda's own capture, so the lambda must be a named
  // local that outlives the routine; a temporary would leave it dangling.
  auto loop = [&ticks]() -> Routine {
    for (;;) {
      ++ticks;
      co_await NextFrame{};
    }
  };
  rec->StartRoutine(loop());
  rt.RunFrames(3);
  // The routine runs up to its first wait as soon as it is started, which makes 1 + 3 frames = 4.
  EXPECT_EQ(ticks, 4);
  parent->SetActive(false);
  EXPECT_FALSE(child->activeInHierarchy());
  // The child's own flag is untouched by the parent; only its state in the hierarchy changes.
  EXPECT_TRUE(child->activeSelf());
  calls.clear();
  rt.RunFrames(3);
  EXPECT_EQ(ticks, 4);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(rt.runtime().runningRoutineCount(), 0);
  parent->SetActive(true);
  rt.RunFrames(1);
  EXPECT_EQ(ticks, 4) << "a routine does not come back with its object";
  // OnEnable comes again but Start does not, as the component had already started.
  EXPECT_EQ(calls, (std::vector<std::string>{"c.OnEnable", "c.Update", "c.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyTakesEffectAtEndOfFrameAndEmptiesEveryRef) {
  auto* root = GameObject::Create("Root");
  auto* child = GameObject::Create("Child", root->transform());
  // These references watch the root, its child, and the child's component and transform, so
  // destroying the root alone must empty all of them.
  Ref<GameObject> rRoot = root, rChild = child;
  Ref<Recorder> rComp = child->AddComponent<Recorder>("c");
  Ref<Transform> rT = child->transform();
  rt.RunFrames(1);
  calls.clear();
  Destroy(root);
  // Destroy only marks the objects: references stay valid for the rest of the frame while lookups
  // by name already pass them over.
  EXPECT_TRUE(rRoot && rChild && rComp) << "still there until the end of the frame";
  EXPECT_EQ(GameObject::Find("Child"), nullptr) << "but no longer found";
  rt.RunFrames(1);
  EXPECT_FALSE(rRoot);
  EXPECT_FALSE(rChild);
  EXPECT_FALSE(rComp);
  EXPECT_FALSE(rT);
  EXPECT_EQ(rComp.get(), nullptr);
  // An emptied reference compares equal to one that was never set.
  EXPECT_TRUE(rComp == Ref<Recorder>());
  EXPECT_EQ(calls, (std::vector<std::string>{"c.OnDisable", "c.OnDestroy"}));
}

TEST_F(LifecycleTest, DestroyingOnlyAComponentKeepsTheObject) {
  auto* a = GameObject::Create("A");
  auto* r = a->AddComponent<Recorder>("a");
  Ref<Recorder> ref = r;
  // Destroying a component must not take its owner along, unlike destroying an object, which takes
  // its children.
  Destroy(r);
  rt.RunFrames(1);
  EXPECT_FALSE(ref);
  EXPECT_EQ(a->GetComponent<Recorder>(), nullptr);
  EXPECT_EQ(GameObject::Find("A"), a);
}

TEST_F(LifecycleTest, FindByNameTagAndTypeAmongActiveObjects) {
  auto* a = GameObject::Create("Hair");
  a->SetTag("Link");
  auto* b = GameObject::Create("Hair2", a->transform());
  b->SetTag("Link");
  b->AddComponent<Recorder>("b");
  EXPECT_EQ(GameObject::Find("Hair2"), b);
  // A slash makes the name a path from parent to child.
  EXPECT_EQ(GameObject::Find("Hair/Hair2"), b);
  EXPECT_EQ(GameObject::FindGameObjectsWithTag("Link").size(), 2u);
  EXPECT_EQ(a->GetComponentInChildren<Recorder>(), b->GetComponent<Recorder>());
  b->SetActive(false);
  EXPECT_EQ(GameObject::Find("Hair2"), nullptr);
  EXPECT_EQ(GameObject::FindGameObjectsWithTag("Link").size(), 1u);
  // The search through children skips inactive objects unless true is passed.
  EXPECT_EQ(a->GetComponentInChildren<Recorder>(), nullptr);
  EXPECT_NE(a->GetComponentInChildren<Recorder>(true), nullptr);
}

TEST_F(LifecycleTest, InstantiateBuildsFromPrefabAtPosition) {
  // The builder adds the component and the child, so the copy must come out with "Shine" below it,
  // its own instance id and "(Clone)" after the prefab's name.
  auto prefab = MakePrefab("Bubble", [](GameObject& g) {
    g.AddComponent<Recorder>("bubble");
    GameObject::Create("Shine", g.transform());
  });
  GameObject* a = Instantiate(prefab, Vector3(1, 2, 0), Quaternion::identity());
  EXPECT_EQ(a->name(), "Bubble(Clone)");
  EXPECT_EQ(a->transform()->position(), Vector3(1, 2, 0));
  EXPECT_NE(a->transform()->Find("Shine"), nullptr);
  EXPECT_NE(a->GetInstanceID(), prefab->GetInstanceID());
}

}  // namespace
