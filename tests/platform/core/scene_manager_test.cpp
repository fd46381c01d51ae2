/*
 * Tests loading, adding and unloading of scenes by name. The fixture registers three scenes whose
 * builders each create one root object, so finding that object by name shows whether its scene is
 * present. A load is requested first and carried out on a later frame, so tests that call the
 * scene manager directly must run a frame before they look at the result.
 */
#include "platform/core/scene_manager.h"

#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "support/test_runtime.h"

using namespace platform;
using testing_support::TestRuntime;

namespace {

class SceneManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rt.scenes().RegisterScene("Home", [](Scene&) { GameObject::Create("HomeRoot"); });
    rt.scenes().RegisterScene("Clean", [](Scene&) { GameObject::Create("CleanRoot"); });
    rt.scenes().RegisterScene("Puzzle", [](Scene&) { GameObject::Create("PuzzleRoot"); });
    // Records scene names in the order in which their loads are reported.
    rt.scenes().sceneLoaded.Add([this](Scene* s, LoadSceneMode) { loaded.push_back(s->name()); });
  }
  TestRuntime rt;
  std::vector<std::string> loaded;
};

TEST_F(SceneManagerTest, LoadCompletesOnALaterFrame) {
  auto op = rt.scenes().LoadScene("Home");
  EXPECT_FALSE(op->isDone());
  EXPECT_EQ(GameObject::Find("HomeRoot"), nullptr);
  rt.RunFrames(1);
  EXPECT_TRUE(op->isDone());
  EXPECT_NE(GameObject::Find("HomeRoot"), nullptr);
  EXPECT_EQ(rt.scenes().GetActiveScene()->name(), "Home");
  EXPECT_EQ(loaded, std::vector<std::string>{"Home"});
}

TEST_F(SceneManagerTest, AdditiveKeepsFirstSceneSingleKeepsOnlyPersistent) {
  rt.LoadScene("Home");
  GameObject* keeper = GameObject::Create("Keeper");
  DontDestroyOnLoad(keeper);
  // A Ref turns false once its object is destroyed, so it can still be tested after the scene is
  // gone, unlike a raw pointer.
  Ref<GameObject> homeRoot = GameObject::Find("HomeRoot");
  rt.LoadScene("Puzzle", LoadSceneMode::Additive);
  EXPECT_TRUE(homeRoot);
  EXPECT_NE(GameObject::Find("PuzzleRoot"), nullptr);
  EXPECT_EQ(rt.scenes().GetActiveScene()->name(), "Home") << "additive leaves the active scene";
  EXPECT_TRUE(rt.scenes().SetActiveScene(rt.scenes().GetSceneByName("Puzzle")));
  // Home was still the active scene during the additive load, yet PuzzleRoot belongs to Puzzle.
  EXPECT_EQ(rt.scenes().GetSceneByName("Puzzle")->GetRootGameObjects().size(), 1u);

  rt.scenes().UnloadSceneAsync("Puzzle");
  rt.RunFrames(1);
  EXPECT_EQ(GameObject::Find("PuzzleRoot"), nullptr);
  // Puzzle was made active above, so unloading it has to pass the active role back to Home.
  EXPECT_EQ(rt.scenes().GetActiveScene()->name(), "Home");

  rt.LoadScene("Clean");
  EXPECT_FALSE(homeRoot);
  EXPECT_NE(GameObject::Find("Keeper"), nullptr);
  EXPECT_NE(GameObject::Find("CleanRoot"), nullptr);
  // Keeper outlives its scene, but whatever holds it is not counted as a loaded scene.
  EXPECT_EQ(rt.scenes().sceneCount(), 1);
}

TEST_F(SceneManagerTest, UnknownSceneLogsAndCompletes) {
  auto op = rt.scenes().LoadScene("Nowhere");
  rt.RunFrames(1);
  // The operation completes for an unknown name too, so code waiting on it is not left hanging.
  EXPECT_TRUE(op->isDone());
  EXPECT_TRUE(rt.Logged("Nowhere"));
}

}  // namespace
