// Scene loading. Salon scenes replace each other through LoadSalonScene, which reports the load
// to the event logger first and covers the switch with a short fade. Mini games come on top of
// the current scene through the persistent SceneController.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace salon {

// Logs "Scene_" + name, then starts a single, asynchronous load of the salon scene `name` (the
// call returns at once). An unknown name is logged as an error and the current scene stays;
// false then (and without a runtime).
bool LoadSalonScene(const std::string& name);

class SceneController : public platform::Component {
 public:
  static inline platform::Ref<SceneController> instance;

  // A full-screen touch blocker (may be empty).
  platform::Ref<platform::GameObject> protectShadow;
  // The additive load in progress.
  platform::RoutineHandle curCo;

  void Awake() override;
  void OnDestroy() override;

  // The mini-game entry: replaces any additive load in progress.
  void LoadScreenAdditive(const std::string& name);
  // Loads `name` on top of the current scenes and makes it the active scene once loaded.
  platform::Routine LoadSceneAsync(std::string name);

  void ActiveProtectShadow();
  void InActiveProtectShadow();

  // Direct loads and unloads, kept for binding to buttons. The LoadAdditiveScene* ones replace
  // every scene (single mode), as the buttons they were made for expect.
  void LoadAdditiveScenePuzzle();
  void LoadAdditiveSceneMatching();
  void LoadAdditiveSceneCutHair();
  void LoadAdditiveSceneCatchBug();
  void LoadAdditiveSceneCleanRoom();
  void UnLoadAdditiveScenePuzzle();
  void UnLoadAdditiveSceneMatching();
  void UnLoadAdditiveSceneCutHair();
  void UnLoadAdditiveSceneCatchBug();
  void LoadHomeScene();
  void LoadCutScene();

 private:
  bool isInstance_ = false;
};

}  // namespace salon
