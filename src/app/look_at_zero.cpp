#include "app/look_at_zero.h"

#include "hair/hair_math.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"

namespace salon {

void LookAtZero::Start() {
  platform::GameObject* target = platform::GameObject::Find("SoundControl");
  if (!target) {
    // Without its target the object keeps pointing at the origin, which is where the sound
    // object sits in every scene layout.
    platform::Log::Warning("LookAtZero: no object named SoundControl");
    return;
  }
  targetPos = target->transform()->position().xy();
}

void LookAtZero::Update() {
  dir = targetPos - transform()->position().xy();
  rotateAngle = {0, 0, hairmath::SignedAngle(platform::Vector2::up(), dir)};
  transform()->SetEulerAngles(rotateAngle);
}

}  // namespace salon
