/*
 * Two touch events and a per-frame look at the finger's position become begin, move and end calls
 * on the controller. A flag raised by the start event gates the rest, so a move or an end without
 * a start goes nowhere.
 */
#include "scenes/cut/cut_stroke_surface.h"

#include "hair/touch_controller.h"
#include "scenes/cut/cut_scene_controller.h"

namespace salon {

void CutStrokeSurface::Start() {
  if (!touch) return;
  touch->StartTouching.Add(this, &CutStrokeSurface::Begin);
  touch->StopTouching.Add(this, &CutStrokeSurface::End);
}

void CutStrokeSurface::OnDestroy() {
  if (!touch) return;
  touch->StartTouching.Remove(this, &CutStrokeSurface::Begin);
  touch->StopTouching.Remove(this, &CutStrokeSurface::End);
}

void CutStrokeSurface::Begin() {
  stroking_ = true;
  last_ = touch ? touch->currentTouchPos : platform::Vector2{};
  if (controller) controller->TouchBegin();
}

void CutStrokeSurface::End() {
  if (!stroking_) return;
  stroking_ = false;
  if (controller) controller->TouchEnd();
}

void CutStrokeSurface::Update() {
  if (!stroking_ || !touch) return;
  const platform::Vector2 at = touch->currentTouchPos;
  // The compare is exact, so a finger held still sends no move.
  if (at.x == last_.x && at.y == last_.y) return;
  last_ = at;
  if (controller) controller->TouchMove();
}

}  // namespace salon
