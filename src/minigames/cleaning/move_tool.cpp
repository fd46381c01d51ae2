/*
 * Settles a carried tool as soon as its collider enters the outline named in toolName, without
 * waiting for the finger to let go. The checks come before any change, so a refused touch leaves
 * the tool free to try again.
 */
#include "minigames/cleaning/move_tool.h"

#include "app/sound_controller.h"
#include "minigames/cleaning/clean_room_controller.h"
#include "minigames/cleaning/cleaning_score_manager.h"
#include "minigames/cleaning/tool_mouse_drag.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/sprite_renderer.h"

namespace salon {

void MoveTool::OnTriggerEnter2D(platform::Collider2D* other) {
  if (placed_ || !other || !other->CompareTag(kOutlineTag)) return;
  if (other->gameObject()->name() != toolName) return;
  if (!control || !control->isLive()) return;
  // Only the tool a finger carries there: a tool lying on the floor stays where it is.
  const ToolMouseDrag* drag = GetComponent<ToolMouseDrag>();
  if (drag && !drag->held()) return;
  placed_ = true;
  if (scoreManager) scoreManager->AddPoint();
  if (auto* outline = other->gameObject()->GetComponent<platform::SpriteRenderer>())
    outline->color = {1, 1, 1, 1};
  // Switching the object off also ends the drag, since ToolMouseDrag::OnDisable puts a held tool
  // back.
  gameObject()->SetActive(false);
  if (SoundController* sound = SoundController::instance.get()) sound->PlaySoundEffect(clips);
}

}  // namespace salon
