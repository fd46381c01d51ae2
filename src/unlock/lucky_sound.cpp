/*
 * Counts and plays a tick when a tagged peg enters the trigger; null and other colliders are
 * ignored.
 */
#include "unlock/lucky_sound.h"

#include "app/ui_kit.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider_2d.h"

namespace salon {

void LuckySound::OnTriggerEnter2D(platform::Collider2D* other) {
  if (!other || !other->gameObject()->CompareTag(kPegTag)) return;
  ++ticks;
  ui::PlayClick(clips);
}

}  // namespace salon
