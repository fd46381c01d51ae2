#include "minigames/catching/mini2_mouse_follow.h"

#include "minigames/catching/catch.h"
#include "platform/core/input_state.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/camera.h"
#include "platform/tween/tween.h"

namespace salon {

using platform::Vector3;

namespace {

void SetColliderEnabled(platform::GameObject* go, bool on) {
  if (!go) return;
  if (auto* c = go->GetComponent<platform::Collider2D>()) c->SetEnabled(on);
}

}  // namespace

void Mini2MouseFollow::Update() {
  // A finger that went away without a release (the touch was cancelled, the tweezers were
  // hidden under it) lets go all the same.
  if (held_ && !platform::Input::GetMouseButton(0)) Release();
  if (!curPos || platform::Input::GetMouseButton(0)) return;
  const Vector3 rest = curPos->transform()->position();
  if (transform()->position() != rest) transform()->SetPosition(rest);
}

void Mini2MouseFollow::FollowPointer() {
  platform::Camera* camera = cam ? cam.get() : platform::Camera::main();
  if (!camera) return;
  const Vector3 mouse = platform::Input::mousePosition();
  transform()->SetPosition(camera->ScreenToWorldPoint({mouse.x, mouse.y, distance}));
  transform()->SetEulerAngles({0, 0, kHeldAngle});
}

void Mini2MouseFollow::SetBinOpen(bool open) {
  SetColliderEnabled(Garbage.get(), open);
}

void Mini2MouseFollow::OnMouseDown() {
  if (gameObject()->name() != kTweezersName) return;
  held_ = true;
  FollowPointer();
  SetBinOpen(true);
}

void Mini2MouseFollow::OnMouseDrag() {
  if (!held_) return;
  FollowPointer();
  SetColliderEnabled(CacthPoint.get(), true);
  SetBinOpen(true);
  if (hand && !hintStarted_) {
    hintStarted_ = true;
    StartRoutine(Hint());
  }
}

void Mini2MouseFollow::OnMouseUp() {
  if (held_) Release();
}

void Mini2MouseFollow::Release() {
  held_ = false;
  if (curPos) transform()->SetPosition(curPos->transform()->position());
  SetColliderEnabled(CacthPoint.get(), false);
  // Whatever the tips held is lost, and they can pick a bug up again.
  if (Catch* point = CacthPoint ? CacthPoint->GetComponent<Catch>() : nullptr) point->Empty();
  transform()->SetEulerAngles({0, 0, 0});
  SetBinOpen(false);
}

platform::Routine Mini2MouseFollow::Hint() {
  constexpr float kShrinkSeconds = 1.0f;
  platform::Tween::Scale(hand->transform(), {0, 0, 0}, kShrinkSeconds);
  // Gone once it has shrunk away (not a tenth into it, which nobody would see).
  co_await platform::Wait{kShrinkSeconds + 0.1f};
  if (hand) platform::Destroy(hand.get());
}

}  // namespace salon
