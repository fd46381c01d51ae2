/*
 * Folds the canvas groups on an object and above it into one answer per question: the three static
 * queries share one upward walk, and each gives it a callback that takes in a group and returns
 * whether to keep climbing.
 */
#include "platform/ui/canvas_group.h"

#include "platform/core/game_object.h"

namespace platform {

namespace {
// Visits the enabled groups from `go` upwards until one ignores its parents.
template <class Fn>
void ForGroups(const GameObject* go, Fn fn) {
  for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
    for (auto* g : t->gameObject()->GetComponents<CanvasGroup>()) {
      if (!g->enabled()) continue;
      // A group that ignores its parents still counts itself; the walk ends just after it.
      if (!fn(*g) || g->ignoreParentGroups) return;
    }
  }
}
}  // namespace

float CanvasGroup::AlphaAt(const GameObject* go) {
  float a = 1;
  ForGroups(go, [&](const CanvasGroup& g) {
    a *= g.alpha;
    return true;
  });
  return a;
}

bool CanvasGroup::InteractableAt(const GameObject* go) {
  bool ok = true;
  // The assignment's value is also the callback's result, so the first group that says false ends
  // the walk.
  ForGroups(go, [&](const CanvasGroup& g) { return ok = g.interactable; });
  return ok;
}

bool CanvasGroup::BlocksRaycastsAt(const GameObject* go) {
  bool ok = true;
  ForGroups(go, [&](const CanvasGroup& g) { return ok = g.blocksRaycasts; });
  return ok;
}

}  // namespace platform
