/*
 * Destroys its own object when it touches a collider carrying the zone's tag, and ignores every
 * other contact.
 */
#include "minigames/cutting/d_el.h"

#include "minigames/cutting/cutting_game_controller.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider_2d.h"

namespace salon {

void DEl::OnTriggerEnter2D(platform::Collider2D* other) {
  if (other->CompareTag(CuttingGameController::kDelTag)) platform::Destroy(gameObject());
}

}  // namespace salon
