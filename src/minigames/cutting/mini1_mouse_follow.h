// The scissors of the hair-cutting game. Pressed, they start the drops (the first time); dragged,
// they follow the finger with the cutting edge live, leaning towards the middle of the screen;
// released, they go back to their rest with the edge off. A finger lifted while the release never
// reached them (the scissors were hidden meanwhile, say) lets go all the same.
#pragma once

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace platform {
class Collider2D;
class SkeletonAnimation;
}  // namespace platform

namespace salon {

class CuttingGameController;

class Mini1MouseFollow : public platform::Component {
 public:
  // The lean: right of `map`, left of it, and at rest (degrees about the view axis).
  static constexpr float kRightAngle = -30, kLeftAngle = -120, kRestAngle = -70;
  static constexpr float kHandGoesAfter = 0.1f;

  platform::Vector3 curPos;
  // Depth of the pointer projection from the camera.
  float distance = 10;
  // The scissors' own hint hand, gone shortly after the first drag.
  platform::Ref<platform::GameObject> hand;
  // Its world X splits the screen into left and right.
  platform::Ref<platform::GameObject> map;
  platform::Ref<CuttingGameController> controller;
  // The blades' snip while held ("Idle"); without one the scissors only move and lean.
  platform::Ref<platform::SkeletonAnimation> skeletonAnimation;
  static constexpr const char* kSnipAnimation = "Idle";

  void Start() override;
  void Update() override;
  void OnMouseDown() override;
  void OnMouseDrag() override;
  void OnMouseUp() override;

  bool isDragged() const { return dragged_; }
  // The cutting edge among the children.
  platform::Collider2D* edge() const;

 private:
  void Lean(float zDeg);
  void ClearAnimation();
  void Release();
  platform::Routine DestroyHand();

  bool dragged_ = false;
  platform::RoutineHandle handGoes_;
};

}  // namespace salon
