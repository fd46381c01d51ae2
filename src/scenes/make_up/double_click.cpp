/*
 * Pairs up taps by time: the first arms `click`, a second one soon enough starts the flight, and a
 * late one counts as a new first tap.
 */
#include "scenes/make_up/double_click.h"

#include <vector>

#include "app/global_value.h"
#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/tween/tween.h"

namespace salon {

void DoubleClick::OnMouseDown() {
  platform::Runtime* rt = platform::Runtime::Current();
  platform::Scene* active = rt ? rt->scenes().GetActiveScene() : nullptr;
  if (!active || active->name() != EnumExtension::SceneName(SceneType::MAKE_UP_SCENE)) return;
  const float now = platform::Time::time();
  // With the default delta, taps at 10.0 and 10.3 throw the item; 10.0 and 10.4 only restart the
  // count.
  if (click && now <= clickTime + clickDelta) {
    StartRoutine(ThrowAway());
    click = false;
    return;
  }
  click = true;
  clickTime = now;
}

platform::Routine DoubleClick::ThrowAway() {
  thrown_ = true;
  const platform::Vector3 at = transform()->position();
  const float x = at.x, y = at.y;
  // The first three points are relative to the item, but the last has a fixed x of 5, wherever the
  // flight began.
  std::vector<platform::Vector3> path{
      {x, y, 0}, {x + 1, y + 1, 0}, {x + 1.5f, y + 2, 0}, {5, y, 0}};
  platform::Tween::Path(transform(), std::move(path), kFlySeconds, platform::PathType::CatmullRom,
                        10);
  co_await platform::Wait{kGoneAfter};
  platform::Destroy(gameObject());
}

}  // namespace salon
