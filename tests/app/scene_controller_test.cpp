/*
 * Checks how salon scenes are switched, with small registered scenes in a test runtime. Each
 * scene's builder writes "built <name>" into the same event list that receives the logged names,
 * so one vector shows the order of logging and building. Loads made through the app code only
 * request a scene; the tests then run frames and look at the active scene, the root objects left
 * and the events. Unloading a mini game is different and takes effect within the call.
 */
#include "app/scene_controller.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/recording_event_sink.h"
#include "app/scene_load_cover.h"
#include "platform/core/engine.h"
#include "support/test_runtime.h"

namespace {

using namespace platform;
using flow_test::RecordingEventSink;
using salon::LoadSalonScene;
using salon::SceneController;
using testing_support::TestRuntime;

// Starts each test in HomeScene with a sink already listening. The registered names must match the
// ones SceneController asks for, because a request for an unregistered name leaves the current
// scene in place.
class SceneControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"HomeScene", "ChooseCharScene", "CutScene", "Puzzle", "MatchingGame",
                             "CuttingGame", "Catching", "Cleanning"}) {
      std::string n = name;
      // The name is captured by value because the builder runs after the loop variable is gone,
      // and again on every later load of that scene.
      rt.scenes().RegisterScene(n, [this, n](Scene&) {
        if (sink) sink->events.push_back("built " + n);
        // The root object shows later whether this scene's contents are still loaded.
        GameObject::Create(n + "Root");
      });
    }
    // Created before the first load so that HomeScene's build is recorded too. It is persistent,
    // so this raw pointer stays valid through loads that replace the scene.
    sink = RecordingEventSink::Create();
    rt.LoadScene("HomeScene");
  }

  std::string Active() {
    Scene* s = rt.scenes().GetActiveScene();
    return s ? s->name() : "";
  }

  TestRuntime rt;
  RecordingEventSink* sink = nullptr;
};

TEST_F(SceneControllerTest, SalonLoadIsLoggedBeforeTheSceneBuilds) {
  // Drops the "built HomeScene" entry that SetUp left behind.
  sink->events.clear();
  LoadSalonScene("ChooseCharScene");
  // The call returns at once; the old scene is still the one shown.
  EXPECT_EQ(Active(), "HomeScene");
  // A size of 1 shows that the name is logged inside the call, while the builder has not run yet.
  ASSERT_EQ(sink->events.size(), 1u);
  EXPECT_EQ(sink->events[0], "Scene_ChooseCharScene");
  rt.RunFrames(1);
  EXPECT_EQ(Active(), "ChooseCharScene");
  EXPECT_EQ(sink->events,
            (std::vector<std::string>{"Scene_ChooseCharScene", "built ChooseCharScene"}));
  EXPECT_EQ(rt.FindAny("HomeSceneRoot"), nullptr) << "a salon load replaces the scene";
}

TEST_F(SceneControllerTest, UnknownSalonSceneIsLoggedAndTheCurrentOneStays) {
  LoadSalonScene("NoSuchScene");
  rt.RunFrames(2);
  EXPECT_EQ(Active(), "HomeScene");
  EXPECT_TRUE(rt.Logged("NoSuchScene"));
  // The cover may not exist at all, so the pointer is tested first. A failed load must not leave
  // the screen covered.
  EXPECT_FALSE(salon::SceneLoadCover::instance && salon::SceneLoadCover::instance->isCovering());
}

TEST_F(SceneControllerTest, FirstControllerIsTheInstanceAndSurvivesLoads) {
  auto* first = GameObject::Create("SceneController")->AddComponent<SceneController>();
  GameObject::Create("SceneController")->AddComponent<SceneController>();
  // The copy is gone only after a frame, so the count is taken here and not right after it is
  // added.
  rt.RunFrames(1);
  EXPECT_EQ(SceneController::instance.get(), first);
  EXPECT_EQ(FindObjectsOfType<SceneController>(true).size(), 1u) << "the copy removes itself";
  // This load replaces HomeScene, where a controller that had not moved to the persistent scene
  // would be lost.
  LoadSalonScene("CutScene");
  rt.RunFrames(1);
  EXPECT_EQ(SceneController::instance.get(), first);
  EXPECT_EQ(first->gameObject()->scene(), rt.scenes().persistentScene());
}

TEST_F(SceneControllerTest, AdditiveLoadKeepsTheSalonSceneAndMakesTheGameActive) {
  auto* sc = GameObject::Create("SceneController")->AddComponent<SceneController>();
  sc->LoadScreenAdditive("Puzzle");
  EXPECT_TRUE(sc->curCo.running());
  // Enough frames for the load to finish and for the routine to make the scene active and end.
  rt.RunFrames(3);
  EXPECT_EQ(Active(), "Puzzle");
  EXPECT_NE(rt.FindAny("HomeSceneRoot"), nullptr);
  EXPECT_FALSE(sc->curCo.running());
  EXPECT_FALSE(sink->Has("Scene_Puzzle")) << "mini games are not salon loads";
}

TEST_F(SceneControllerTest, NewAdditiveLoadReplacesTheOneInProgress) {
  auto* sc = GameObject::Create("SceneController")->AddComponent<SceneController>();
  sc->LoadScreenAdditive("Puzzle");
  // Called before any frame runs, so Puzzle is already requested but its routine has not yet
  // reached the step that makes it active.
  sc->LoadScreenAdditive("MatchingGame");
  rt.RunFrames(3);
  // The first scene still finished loading but was not made active by its routine.
  EXPECT_NE(rt.scenes().GetSceneByName("Puzzle"), nullptr);
  EXPECT_EQ(Active(), "MatchingGame");
}

TEST_F(SceneControllerTest, DirectOperations) {
  // Each row sets either loaded or unloaded, never both, and the loop chooses its branch by
  // testing unloaded.
  struct Case {
    void (SceneController::*op)();
    const char* loaded;    // scene that must be the only one loaded afterwards
    const char* unloaded;  // or: scene that must be gone
  };
  const Case cases[] = {
      {&SceneController::LoadAdditiveScenePuzzle, "Puzzle", nullptr},
      {&SceneController::LoadAdditiveSceneMatching, "MatchingGame", nullptr},
      {&SceneController::LoadAdditiveSceneCutHair, "CuttingGame", nullptr},
      {&SceneController::LoadAdditiveSceneCatchBug, "Catching", nullptr},
      {&SceneController::LoadAdditiveSceneCleanRoom, "Cleanning", nullptr},
      {&SceneController::LoadHomeScene, "HomeScene", nullptr},
      {&SceneController::LoadCutScene, "CutScene", nullptr},
      {&SceneController::UnLoadAdditiveScenePuzzle, nullptr, "Puzzle"},
      {&SceneController::UnLoadAdditiveSceneMatching, nullptr, "MatchingGame"},
      {&SceneController::UnLoadAdditiveSceneCutHair, nullptr, "CuttingGame"},
      {&SceneController::UnLoadAdditiveSceneCatchBug, nullptr, "Catching"},
  };
  auto* sc = GameObject::Create("SceneController")->AddComponent<SceneController>();
  for (const Case& c : cases) {
    if (c.unloaded) {
      // Added beside the scene the earlier rows left, so that one stays when this one is unloaded.
      rt.LoadScene(c.unloaded, LoadSceneMode::Additive);
      ASSERT_NE(rt.scenes().GetSceneByName(c.unloaded), nullptr);
      (sc->*c.op)();
      // Immediate: gone before any frame runs.
      EXPECT_EQ(rt.scenes().GetSceneByName(c.unloaded), nullptr) << c.unloaded;
    } else {
      rt.LoadScene("HomeScene");
      // Two scenes are loaded before the call, so a count of 1 afterwards proves that both were
      // replaced. Adding CuttingGame to them would give 3. The persistent scene with the sink is
      // not counted.
      rt.LoadScene("Puzzle", LoadSceneMode::Additive);
      (sc->*c.op)();
      rt.RunFrames(1);
      EXPECT_EQ(rt.scenes().sceneCount(), 1) << c.loaded << " loads in single mode";
      EXPECT_EQ(Active(), c.loaded);
    }
  }
  EXPECT_TRUE(sink->Has("Scene_HomeScene"));
  EXPECT_TRUE(sink->Has("Scene_CutScene"));
}

TEST_F(SceneControllerTest, ProtectShadowSwitchesWhenSetAndIsHarmlessWhenNot) {
  auto* sc = GameObject::Create("SceneController")->AddComponent<SceneController>();
  sc->ActiveProtectShadow();  // nothing set: nothing happens
  GameObject* shadow = GameObject::Create("ProtectShadow");
  // Hidden first, so that it can only become active through the controller.
  shadow->SetActive(false);
  sc->protectShadow = shadow;
  sc->ActiveProtectShadow();
  EXPECT_TRUE(shadow->activeSelf());
  sc->InActiveProtectShadow();
  EXPECT_FALSE(shadow->activeSelf());
}

}  // namespace
