// Hands the touch controller's strokes to the cut scene: a touch start, every frame the finger
// moves, and the touch end reach the controller's stroke handlers.
#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace salon {

class CutSceneController;
class TouchController;

class CutStrokeSurface : public platform::Component {
 public:
  platform::Ref<CutSceneController> controller;
  // The room's touch controller, whose strokes are handed on.
  platform::Ref<TouchController> touch;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Begin();
  void End();

  bool stroking_ = false;
  platform::Vector2 last_;
};

}  // namespace salon
