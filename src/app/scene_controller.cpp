/*
 * Passes scene changes to the runtime's scene manager in two ways. LoadSalonScene logs the
 * request, checks that the scene is registered, starts a single-mode load and hands the operation
 * to the cover. The SceneController component instead runs additive loads as a routine that waits
 * for the load and then makes the new scene active. The methods bound to buttons are thin wrappers
 * with fixed scene names.
 */
#include "app/scene_controller.h"

#include "app/game_logger.h"
#include "app/persistent_singleton.h"
#include "app/scene_load_cover.h"
#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/core/scene.h"
#include "platform/core/scene_manager.h"

namespace salon {

namespace {

// Null when no runtime is current, so callers test the result before using it.
platform::SceneManager* Scenes() {
  platform::Runtime* rt = platform::Runtime::Current();
  return rt ? &rt->scenes() : nullptr;
}

// Bypasses the logging, registration check and cover of LoadSalonScene.
void LoadSingle(const std::string& name) {
  if (platform::SceneManager* scenes = Scenes()) scenes->LoadSceneAsync(name);
}

void UnloadNow(const std::string& name) {
  platform::SceneManager* scenes = Scenes();
  if (scenes && !scenes->UnloadSceneImmediate(name))
    platform::Log::Warning("Scene to unload '" + name + "' is not loaded");
}

}  // namespace

bool LoadSalonScene(const std::string& name) {
  // Logged before the checks, so a request for an unknown scene is reported too.
  GameLogger::DisplayLoadScene(name);
  platform::SceneManager* scenes = Scenes();
  if (!scenes) return false;
  if (!scenes->HasScene(name)) {
    // Nothing would replace the current scene; leave it playable rather than covered.
    platform::Log::Error("Scene '" + name + "' couldn't be loaded because it is not registered");
    return false;
  }
  platform::AsyncOperationRef op = scenes->LoadSceneAsync(name, platform::LoadSceneMode::Single);
  SceneLoadCover::Get()->Cover(op);
  return true;
}

void SceneController::Awake() {
  isInstance_ = ClaimPersistentInstance(instance, this);
}

void SceneController::OnDestroy() {
  // A duplicate got false from ClaimPersistentInstance, so destroying it leaves the live instance
  // in place.
  if (isInstance_ && instance.get() == this) instance.reset();
}

void SceneController::LoadScreenAdditive(const std::string& name) {
  // Stopping the older routine while it waits keeps it from making its scene active after the
  // newer request.
  if (curCo.running()) StopRoutine(curCo);
  curCo = StartRoutine(LoadSceneAsync(name));
}

// The name is taken by value because it is read again after the waits, when the caller's string
// may be gone.
platform::Routine SceneController::LoadSceneAsync(std::string name) {
  platform::SceneManager* scenes = Scenes();
  if (!scenes) co_return;
  platform::AsyncOperationRef op = scenes->LoadSceneAsync(name, platform::LoadSceneMode::Additive);
  while (!op->isDone()) co_await platform::NextFrame{};
  if (!scenes->SetActiveScene(scenes->GetSceneByName(name)))
    platform::Log::Warning("Scene '" + name + "' was not made active: it is not loaded");
}

void SceneController::ActiveProtectShadow() {
  if (protectShadow) protectShadow->SetActive(true);
}

void SceneController::InActiveProtectShadow() {
  if (protectShadow) protectShadow->SetActive(false);
}

void SceneController::LoadAdditiveScenePuzzle() {
  LoadSingle("Puzzle");
}
void SceneController::LoadAdditiveSceneMatching() {
  LoadSingle("MatchingGame");
}
void SceneController::LoadAdditiveSceneCutHair() {
  LoadSingle("CuttingGame");
}
void SceneController::LoadAdditiveSceneCatchBug() {
  LoadSingle("Catching");
}
void SceneController::LoadAdditiveSceneCleanRoom() {
  LoadSingle("Cleanning");
}
void SceneController::UnLoadAdditiveScenePuzzle() {
  UnloadNow("Puzzle");
}
void SceneController::UnLoadAdditiveSceneMatching() {
  UnloadNow("MatchingGame");
}
void SceneController::UnLoadAdditiveSceneCutHair() {
  UnloadNow("CuttingGame");
}
// Like its three sisters: the bug-catching scene goes at once.
void SceneController::UnLoadAdditiveSceneCatchBug() {
  UnloadNow("Catching");
}
void SceneController::LoadHomeScene() {
  LoadSalonScene("HomeScene");
}
void SceneController::LoadCutScene() {
  LoadSalonScene("CutScene");
}

}  // namespace salon
