#include "minigames/cutting/mini1_mouse_follow.h"

#include "minigames/cutting/cutting_game_controller.h"
#include "minigames/cutting/game_manager.h"
#include "platform/core/input_state.h"
#include "platform/core/transform.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/camera.h"
#include "platform/skeleton/skeleton_animation.h"

namespace salon {

void Mini1MouseFollow::Start() {
  curPos = transform()->position();
  Lean(kRestAngle);
  ClearAnimation();
}

void Mini1MouseFollow::ClearAnimation() {
  // With no track the skeleton shows its setup pose: the blades shut.
  if (skeletonAnimation && skeletonAnimation->state()) skeletonAnimation->state()->ClearTracks();
}

void Mini1MouseFollow::Lean(float zDeg) {
  // The two other angles are the scissors' own world X and Y taken as degrees: a slight tilt
  // out of the screen's plane that the picture hardly shows.
  const platform::Vector3 p = transform()->position();
  transform()->SetEulerAngles({p.x, p.y, zDeg});
}

platform::Collider2D* Mini1MouseFollow::edge() const {
  for (auto* c : gameObject()->GetComponentsInChildren<platform::Collider2D>(true))
    if (c->CompareTag(CuttingGameController::kEdgeTag)) return c;
  return nullptr;
}

void Mini1MouseFollow::OnMouseDown() {
  GameManager* manager = controller ? controller->gameManager.get() : nullptr;
  if (manager && manager->gameOver && !controller->isOver()) {
    manager->gameOver = false;
    manager->GameStart();
  }
  dragged_ = true;
}

void Mini1MouseFollow::OnMouseDrag() {
  if (!dragged_) return;
  if (platform::Collider2D* e = edge()) e->SetEnabled(true);
  if (platform::Camera* camera = platform::Camera::main()) {
    const platform::Vector3 pointer = platform::Input::mousePosition();
    transform()->SetPosition(camera->ScreenToWorldPoint({pointer.x, pointer.y, distance}));
  }
  // Started once and left looping: starting it again on every drag event would hold the blades
  // at its first frame.
  if (platform::AnimationState* state = skeletonAnimation ? skeletonAnimation->state() : nullptr) {
    const platform::TrackEntryRef current = state->GetCurrent(0);
    if (!current || current->animationName() != kSnipAnimation)
      state->SetAnimation(0, kSnipAnimation, true);
  }
  const float splitX = map ? map->transform()->position().x : 0;
  const float x = transform()->position().x;
  if (x > splitX) Lean(kRightAngle);
  if (x < splitX) Lean(kLeftAngle);
  if (hand && !handGoes_.running()) handGoes_ = StartRoutine(DestroyHand());
}

platform::Routine Mini1MouseFollow::DestroyHand() {
  co_await platform::Wait{kHandGoesAfter};
  if (hand) platform::Destroy(hand.get());
}

void Mini1MouseFollow::OnMouseUp() {
  Release();
}

void Mini1MouseFollow::Update() {
  if (dragged_ && !platform::Input::GetMouseButton(0)) Release();
}

void Mini1MouseFollow::Release() {
  dragged_ = false;
  transform()->SetPosition(curPos);
  if (platform::Collider2D* e = edge()) e->SetEnabled(false);
  // With or without a skeleton the lean comes back, so the scissors rest as they started.
  ClearAnimation();
  Lean(kRestAngle);
}

}  // namespace salon
