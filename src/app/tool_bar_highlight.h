// The chosen-tool glow of a tool bar. Each entry is an object with an AnimationState (the flag)
// and a SkeletonGraphic whose skeleton has the animations "Show_Up", "Idle" and "Out".
#pragma once

#include <vector>

#include "platform/core/game_object.h"

namespace salon {

class ToolBarHighlight {
 public:
  ToolBarHighlight() = delete;

  // Marks the entry highlighted and plays "Show_Up" once, then "Idle" looping on the track
  // above it once "Show_Up" has run its length.
  static void ShowUp(platform::GameObject* entry);
  // Plays "Out" once and marks the entry not highlighted.
  static void Out(platform::GameObject* entry);
  static bool IsHighlighted(const platform::GameObject* entry);

  // Highlights `chosen` unless it already is, and sends every other highlighted entry out.
  // Empty entries are skipped; a null `chosen` sends every highlighted entry out.
  static void Highlight(const std::vector<platform::GameObject*>& entries,
                        platform::GameObject* chosen);
};

}  // namespace salon
