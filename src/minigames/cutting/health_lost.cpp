/*
 * Turns contacts of the scissors' body into lost lives or a snip sound. A tool counts only while
 * the round is undecided; it lowers `curhealth`, plays the bump and, on the last life, ends the
 * round before listeners are told.
 */
#include "minigames/cutting/health_lost.h"

#include "app/sound_controller.h"
#include "minigames/cutting/cutting_game_controller.h"
#include "minigames/cutting/cutting_game_score_manager.h"
#include "minigames/cutting/game_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"
#include "platform/physics/collider_2d.h"

namespace salon {

void HealthLost::Start() {
  curhealth = maxhealth = controller ? controller->config.Lives : maxhealth;
}

void HealthLost::Update() {
  if (curhealth < 0) curhealth = 0;
}

void HealthLost::OnTriggerEnter2D(platform::Collider2D* other) {
  if (other->CompareTag(CuttingGameController::kToolTag)) {
    // A decided game takes no more lives (a tool still falling after the win, say).
    if (!controller || controller->isOver() ||
        (controller->scoreManager && controller->scoreManager->decided()))
      return;
    const bool last = curhealth == 1;
    curhealth -= 1;
    if (SoundController* sound = SoundController::instance.get()) sound->PlaySoundEffect(bumpClip);
    if (last) {
      // The spawners stop first, then the controller records the loss.
      if (controller->gameManager) controller->gameManager->GameOver();
      platform::Log::Info("Lose");
      controller->GameOver("LOSE");
      if (platform::Transform* parent = transform()->parent())
        parent->gameObject()->SetActive(false);
    }
    // Raised after `curhealth` has changed, because Hearts reads it in its handler; the last life
    // is announced too.
    OnChangeHeart.Raise();
    return;
  }
  // The name is searched for the half's name anywhere in it, so pieces of a cut lock stay silent.
  if (other->gameObject()->name().find(CuttingGameController::kHalfName) == std::string::npos)
    if (SoundController* sound = SoundController::instance.get()) sound->PlaySoundEffect(clips);
}

}  // namespace salon
