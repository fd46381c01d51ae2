/*
 * Counts frame time down from five seconds after each enable, then deactivates its own object;
 * enabling it again restarts the count.
 */
#include "app/helping_hand.h"

#include "platform/core/game_object.h"
#include "platform/core/time.h"

namespace salon {

void HelpingHand::OnEnable() {
  timer = kShowSeconds;
}

void HelpingHand::Update() {
  timer -= platform::Time::deltaTime();
  if (timer <= 0) gameObject()->SetActive(false);
}

void HelpingHand::SetPosition(float x, float y, float z) {
  transform()->SetPosition({x, y, z});
}

}  // namespace salon
