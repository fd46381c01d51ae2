// A tour of the scenes for unattended runs: every `frames` frames the next scene of the list is
// loaded (in turn, round and round), so a long run reaches every scene however the random input
// plays. Each scene that finishes loading, by the tour or by play, is logged as "Scene entered:
// NAME" so that a run's log tells which scenes it reached.
#pragma once

#include <string>
#include <vector>

#include "platform/core/event.h"

namespace platform {

class SceneManager;

class SceneTour {
 public:
  // An empty list tours every registered scene.
  SceneTour(SceneManager& scenes, std::vector<std::string> order, int frames);
  ~SceneTour();
  SceneTour(const SceneTour&) = delete;
  SceneTour& operator=(const SceneTour&) = delete;

  // After each frame: asks for the next scene once `frames` frames have passed since the last.
  void FrameEnded();
  const std::vector<std::string>& order() const { return order_; }

 private:
  SceneManager& scenes_;
  std::vector<std::string> order_;
  int frames_;
  int sinceLast_ = 0;
  size_t next_ = 0;
  EventToken loadedToken_ = 0;
};

}  // namespace platform
