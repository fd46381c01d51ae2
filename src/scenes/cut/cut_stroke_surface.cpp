/*
 * Turns the touch controller's start and stop events into TouchBegin and TouchEnd, and polls the
 * position in between, so TouchMove runs at most once per frame and only after the position
 * changed.
 */
#include "scenes/cut/cut_stroke_surface.h"

#include "hair/touch_controller.h"
#include "scenes/cut/cut_scene_controller.h"

namespace salon {

void CutStrokeSurface::Start() {
  touch_ = TouchController::instance;
  if (!touch_) return;
  touch_->StartTouching.Add(this, &CutStrokeSurface::Begin);
  touch_->StopTouching.Add(this, &CutStrokeSurface::End);
}

void CutStrokeSurface::OnDestroy() {
  if (!touch_) return;
  touch_->StartTouching.Remove(this, &CutStrokeSurface::Begin);
  touch_->StopTouching.Remove(this, &CutStrokeSurface::End);
}

void CutStrokeSurface::Begin() {
  stroking_ = true;
  last_ = touch_ ? touch_->currentTouchPos : platform::Vector2{};
  if (controller) controller->TouchBegin();
}

void CutStrokeSurface::End() {
  // A stop without a start, or a second stop, ends here, so TouchEnd runs at most once per start.
  if (!stroking_) return;
  stroking_ = false;
  if (controller) controller->TouchEnd();
}

void CutStrokeSurface::Update() {
  if (!stroking_ || !touch_) return;
  const platform::Vector2 at = touch_->currentTouchPos;
  if (at.x == last_.x && at.y == last_.y) return;
  last_ = at;
  if (controller) controller->TouchMove();
}

}  // namespace salon
