#include "hair/touch_frame.h"

namespace salon {

using platform::Vector2;

TouchFrame NextTouchFrame(const TouchFrame& last, const PointerStep& pointer) {
  TouchFrame f = last;
  f.started = false;
  f.ended = false;
  if (pointer.down) {
    f.position = pointer.scene;
    f.previous = pointer.scene;
    f.drag = Vector2::zero();
    if (!pointer.refused) {
      f.touching = true;
      f.started = true;
    }
  }
  // The press frame counts as held too: its drag is from the press point to itself, zero.
  if (pointer.held && f.touching) {
    f.previous = f.position;
    f.drag = pointer.scene - f.position;
    f.position = pointer.scene;
  }
  if (pointer.up && f.touching) {
    f.touching = false;
    f.ended = true;
  }
  return f;
}

Vector2 ScreenToScene(Vector2 pixels, const SceneView& view) {
  const float w = static_cast<float>(view.width > 0 ? view.width : 1);
  const float h = static_cast<float>(view.height > 0 ? view.height : 1);
  const float units = view.unitsHigh;
  // Written as width-over-height times the offset from the middle, so the default view gives the
  // very same bits as the screen mapping the hair was tuned with.
  const float x = (w / h) * ((pixels.x / w - 0.5f) * units);
  const float y = pixels.y * units / h - units * 0.5f;
  return {x + view.center.x, y + view.center.y};
}

}  // namespace salon
