/*
 * Copies each tool's parent and local position, then places the entries from index 2 on by that
 * copy and hides the first two. For a male character it changes nothing.
 */
#include "app/navigation_initializer.h"

#include "app/global_value.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"

namespace salon {

void NavigationInitializer::Awake() {
  if (GlobalValue::isCharacterMale()) return;
  positions.clear();
  parents.clear();
  for (const auto& tool : tools) {
    positions.push_back(tool ? tool->localPosition() : platform::Vector3{});
    parents.emplace_back(tool ? tool->parent() : nullptr);
  }
  for (size_t i = 2; i < tools.size(); ++i) {
    platform::Transform* t = tools[i].get();
    if (!t) {
      platform::Log::Warning("NavigationInitializer: tool " + std::to_string(i) + " is missing");
      continue;
    }
    // The copy is needed because earlier passes have already moved tools: entry 4 takes the place
    // entry 2 had before it moved to entry 0's.
    t->SetParent(parents[i - 2].get(), false);
    t->SetLocalPosition(positions[i - 2]);
  }
  for (size_t i = 0; i < tools.size() && i < 2; ++i)
    if (tools[i]) tools[i]->gameObject()->SetActive(false);
}

}  // namespace salon
