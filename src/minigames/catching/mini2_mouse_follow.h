// The tweezers: at rest they lie at `curPos`; pressed, they stand upright under the finger and
// follow it, arming the catch point at their tips and opening the bin; let go, they drop back
// and whatever they carried is lost. The hint hand beside them shrinks away at the first drag.
#pragma once

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/routine.h"

namespace platform {
class Camera;
}

namespace salon {

class Catch;

class Mini2MouseFollow : public platform::Component {
 public:
  static constexpr const char* kTweezersName = "Tweezers";
  static constexpr float kHeldAngle = -90;

  platform::Ref<platform::GameObject> curPos;
  platform::Ref<platform::GameObject> CacthPoint;
  platform::Ref<platform::GameObject> Garbage;
  platform::Ref<platform::GameObject> hand;
  float distance = 10;
  // The game's camera (the main camera when not set).
  platform::Ref<platform::Camera> cam;

  void Update() override;
  void OnMouseDown() override;
  void OnMouseDrag() override;
  void OnMouseUp() override;

  bool held() const { return held_; }

 private:
  void FollowPointer();
  void SetBinOpen(bool open);
  void Release();
  platform::Routine Hint();
  bool held_ = false;
  bool hintStarted_ = false;
};

}  // namespace salon
