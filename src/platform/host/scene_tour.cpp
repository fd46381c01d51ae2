/*
 * Counts finished frames and, at each full interval, asks the scene manager for the next name in a
 * circular list, while a load listener logs scenes.
 */
#include "platform/host/scene_tour.h"

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/core/scene_manager.h"

namespace platform {

SceneTour::SceneTour(SceneManager& scenes, std::vector<std::string> order, int frames)
    : scenes_(scenes), order_(std::move(order)), frames_(frames) {
  if (order_.empty()) order_ = scenes_.SceneNames();
  loadedToken_ = scenes_.sceneLoaded.Add([](Scene* scene, LoadSceneMode) {
    if (scene) Log::Info("Scene entered: " + scene->name());
  });
}

SceneTour::~SceneTour() {
  scenes_.sceneLoaded.Remove(loadedToken_);
}

void SceneTour::FrameEnded() {
  // With frames_ at 3, two calls return here and the third loads; the test for an empty list also
  // keeps the modulo below from dividing by zero.
  if (frames_ <= 0 || order_.empty() || ++sinceLast_ < frames_) return;
  sinceLast_ = 0;
  const std::string& name = order_[next_];
  next_ = (next_ + 1) % order_.size();
  Log::Info("Tour: on to " + name);
  scenes_.LoadScene(name);
}

}  // namespace platform
