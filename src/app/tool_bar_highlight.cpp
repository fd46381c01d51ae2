/*
 * Switches the glow of tool-bar entries by pairing a flag component, which records whether an
 * entry is highlighted, with the skeleton animations that show it. Highlight reads the flags
 * first, so choosing an entry already flagged doesn't restart its animation. An entry lacking one
 * of the two components is handled with the one it has.
 */
#include "app/tool_bar_highlight.h"

#include "app/animation_state.h"
#include "platform/skeleton/animation_state.h"
#include "platform/skeleton/skeleton_graphic.h"

namespace salon {

namespace {

platform::AnimationState* TracksOf(platform::GameObject* entry) {
  auto* graphic = entry->GetComponent<platform::SkeletonGraphic>();
  return graphic ? graphic->state() : nullptr;
}

}  // namespace

bool ToolBarHighlight::IsHighlighted(const platform::GameObject* entry) {
  const auto* flag = entry ? entry->GetComponent<AnimationState>() : nullptr;
  return flag && flag->isAnimating;
}

void ToolBarHighlight::ShowUp(platform::GameObject* entry) {
  if (!entry) return;
  if (auto* flag = entry->GetComponent<AnimationState>()) flag->IsAnimating();
  platform::AnimationState* tracks = TracksOf(entry);
  if (!tracks) return;
  // Clears track 1 as well, where a looping Idle from an earlier highlight would otherwise play on
  // over Show_Up.
  tracks->ClearTracks();
  platform::TrackEntryRef showUp = tracks->SetAnimation(0, "Show_Up", false);
  const float showUpLength = showUp ? showUp->animationDuration() : 0.0f;
  // Idle sits on its own track, so it needs the length of Show_Up as its delay; without a Show_Up
  // entry the delay is 0.
  tracks->AddAnimation(1, "Idle", true, showUpLength);
}

void ToolBarHighlight::Out(platform::GameObject* entry) {
  if (!entry) return;
  if (platform::AnimationState* tracks = TracksOf(entry)) {
    tracks->ClearTracks();
    tracks->SetAnimation(0, "Out", false);
  }
  if (auto* flag = entry->GetComponent<AnimationState>()) flag->IsNotAnimating();
}

void ToolBarHighlight::Highlight(const std::vector<platform::GameObject*>& entries,
                                 platform::GameObject* chosen) {
  for (platform::GameObject* entry : entries)
    if (entry && entry != chosen && IsHighlighted(entry)) Out(entry);
  if (chosen && !IsHighlighted(chosen)) ShowUp(chosen);
}

}  // namespace salon
