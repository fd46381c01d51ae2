#include "minigames/catching/destroy_bug.h"

#include "minigames/catching/catching_controller.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/tween/tween.h"

namespace salon {

void DestroyBug::Start() {
  if (!stopped_) life_ = StartRoutine(Life());
}

void DestroyBug::Stop() {
  // Also before its first frame: the life then never starts.
  stopped_ = true;
  StopRoutine(life_);
  platform::Tween::Scale(transform(), {0.7f, 0.7f, 1}, 0.1f);
}

platform::Routine DestroyBug::Life() {
  float stay = 0;
  if (controller) {
    stay = controller->config.BugAppearTime;
  } else {
    // Made outside a game: it stays as long as the shipped settings say.
    platform::Log::Warning("Catching: bug '" + gameObject()->name() + "' has no game");
    stay = LoadMiniGameConfig<MiniGame_CatchingConfig>(
               ShippedConfigText(MiniGame_CatchingConfig::kKey))
               .BugAppearTime;
  }
  co_await platform::Wait{stay};
  auto* skeleton = GetComponent<platform::SkeletonAnimation>();
  if (skeleton && skeleton->sortingOrder == kStayingOrder) co_return;
  platform::Tween::Scale(transform(), {0.3f, 0.3f, 1}, 0.8f);
  if (skeleton) skeleton->sortingOrder = kVanishingOrder;
  co_await platform::Wait{1.0f};
  platform::Destroy(gameObject());
}

}  // namespace salon
