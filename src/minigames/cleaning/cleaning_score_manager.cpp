/*
 * Counts points, writes the score each frame and declares the win. AddPoint only counts; the goal
 * is checked in Update, so several points in one frame still lead to one win.
 */
#include "minigames/cleaning/cleaning_score_manager.h"

#include <algorithm>

#include "minigames/cleaning/clean_room_controller.h"
#include "platform/core/game_object.h"
#include "platform/tween/tween.h"

namespace salon {

void CleaningScoreManager::AddPoint() {
  if (!control || !control->isLive()) return;
  score = std::min(score + 1, kGoal);
}

void CleaningScoreManager::Update() {
  if (scoreText) scoreText->text = std::to_string(score) + "/" + std::to_string(kGoal);
  gameOver();
}

void CleaningScoreManager::gameOver() {
  // Runs every frame, so `won_` keeps GameOver and the hint's removal to a single call.
  if (score < kGoal || won_) return;
  won_ = true;
  if (control) control->GameOver("WIN");
  StartRoutine(HideHint());
}

platform::Routine CleaningScoreManager::HideHint() {
  if (!hand) co_return;
  platform::Tween::Scale(hand->transform(), {0, 0, 0}, 1.0f);
  co_await platform::Wait{0.1f};
  if (hand) platform::Destroy(hand->gameObject());
}

}  // namespace salon
