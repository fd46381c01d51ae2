#include "minigames/cutting/hair_script.h"

#include "minigames/cutting/cutting_game_controller.h"
#include "minigames/cutting/cutting_game_score_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/rigidbody_2d.h"

namespace salon {

using platform::GameObject;

namespace {

void Push(GameObject* half, platform::Vector2 impulse) {
  if (auto* body = half->GetComponent<platform::Rigidbody2D>())
    body->AddForce(impulse, platform::ForceMode2D::Impulse);
}

}  // namespace

void HairScript::OnTriggerEnter2D(platform::Collider2D* other) {
  // Cut or taken already this step: a second edge or zone changes nothing.
  if (gameObject()->IsDestroyRequested()) return;
  if (other->CompareTag(CuttingGameController::kEdgeTag)) {
    Cut();
    return;
  }
  if (other->CompareTag(CuttingGameController::kDelTag)) platform::Destroy(gameObject());
}

void HairScript::Cut() {
  const platform::Vector3 at = transform()->position();
  if (cut1 && cut2) {
    // Both halves start where the lock was, each drawn as its own part of the lock, so the cut
    // reads as the lock splitting apart rather than a second piece appearing beside it.
    GameObject* a = platform::Instantiate(cut1, at, platform::Quaternion::identity());
    GameObject* b = platform::Instantiate(cut2, at, platform::Quaternion::identity());
    Push(a, {kHalfPush, kHalfPush});
    Push(b, {-kHalfPush, kHalfPush});
  }
  platform::Destroy(gameObject());
  if (CompareTag(CuttingGameController::kToolTag)) return;
  if (CuttingGame_ScoreManager* score =
          controller && controller->scoreManager ? controller->scoreManager.get() : nullptr) {
    // Once the game is decided a cut still splits the lock but no longer counts.
    if (score->decided()) return;
    score->score += 1;
    score->UpdateScore();
  }
}

}  // namespace salon
