/*
 * Moves a shelf tool's outline to one of its slots and the tool itself to a given place, both in
 * local coordinates.
 */
#include "minigames/cleaning/cleaning_init_tool_pos.h"

#include "platform/core/log.h"

namespace salon {

void Cleaning_InitToolPos::SetPositionForShadowTransform(int index) {
  if (!shadowTransform) return;
  if (positionList.empty()) {
    platform::Log::Error("Cleanning: tool " + name() + " has no shelf places for its outline");
    return;
  }
  // With five slots, 5 or -1 falls back to slot 0.
  if (index < 0 || index >= static_cast<int>(positionList.size())) index = 0;
  shadowTransform->SetLocalPosition(positionList[static_cast<size_t>(index)]);
}

void Cleaning_InitToolPos::SetPositionForOnGroundTransform(platform::Vector3 position) {
  if (onGroundTransform) onGroundTransform->SetLocalPosition(position);
}

}  // namespace salon
