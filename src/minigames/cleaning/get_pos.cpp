/*
 * Runs every frame: a rectangle scaled to 0.5 gives 50 here.
 */
#include "minigames/cleaning/get_pos.h"

#include "platform/core/transform.h"

namespace salon {

void GetPos::Update() {
  if (!pos) return;
  const platform::Vector3 s = pos->transform()->localScale();
  transform()->SetLocalScale({s.x * 100, s.y * 100, s.z * 100});
}

}  // namespace salon
