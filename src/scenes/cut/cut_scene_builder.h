// The cut scene's layout: the room, the salon's persistent helpers (made when the scene is the
// first to need them), the character when none walked in from the clean scene, the tool bar with
// its tabs and locks, the colour board, the unlock popup and the navigation.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/global_value.h"
#include "platform/core/scene.h"
#include "platform/core/scene_manager.h"

namespace salon {

inline constexpr const char* kCutSceneName = "CutScene";

// One tool of the bar: the name of its object, the tool it picks and the skeleton it shows.
struct CutToolEntry {
  const char* objectName;
  ToolEnum tool;
  const char* skeleton;
  bool boysOnly = false;
};

// The tabs, left to right, each with its tools and the tutorial step that opens it.
struct CutToolTab {
  const char* tab;
  ToolEnum tutorialStep;
  std::vector<CutToolEntry> tools;
};
const std::vector<CutToolTab>& CutToolTabs();

void BuildCutScene(platform::Scene& scene);
void RegisterCutScene(platform::SceneManager& scenes);

}  // namespace salon
