/*
 * Removes the clump and scores it when a collider with the mouth tag enters while the game is live
 * and the tool above that collider is held.
 */
#include "minigames/cleaning/del.h"

#include "minigames/cleaning/clean_room_controller.h"
#include "minigames/cleaning/cleaning_score_manager.h"
#include "minigames/cleaning/tool_mouse_drag.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider_2d.h"

namespace salon {

void Del::OnTriggerEnter2D(platform::Collider2D* other) {
  if (gone_ || !other || !other->CompareTag(kMouthTag)) return;
  if (!control || !control->isLive()) return;
  const ToolMouseDrag* vacuum = other->gameObject()->GetComponentInParent<ToolMouseDrag>();
  if (!vacuum || !vacuum->held()) return;
  // Set before the clump is destroyed, so a second touch cannot score it again.
  gone_ = true;
  platform::Destroy(gameObject());
  if (scoreManager) scoreManager->AddPoint();
}

}  // namespace salon
