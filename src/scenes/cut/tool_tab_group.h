// The cut scene's tabs: each shows its own group of tools and hides the others, and wears its
// chosen picture while it is the open one.
#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/render/sprite.h"
#include "platform/ui/button.h"

namespace salon {

class CutSceneController;

class ToolTabGroup : public platform::Component {
 public:
  struct Tab {
    platform::Ref<platform::Button> button;
    platform::Ref<platform::GameObject> tools;
    platform::SpriteRef resting, chosen;
  };
  std::vector<Tab> tabs;
  platform::Ref<CutSceneController> controller;
  int openTab = 0;

  void Start() override;
  void OnDestroy() override;
  void Open(int index);

 private:
  platform::Routine OpenFirstTab();
  std::vector<platform::EventToken> tokens_;
};

}  // namespace salon
