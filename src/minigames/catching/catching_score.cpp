#include "minigames/catching/catching_score.h"

#include "minigames/catching/catching_controller.h"
#include "minigames/catching/count_down.h"

namespace salon {

std::string CatchingScore::ScoreText(int value, int target) {
  return std::to_string(value) + "  " + std::to_string(target);
}

int CatchingScore::goal() const {
  return controller ? controller->config.BugNumber : 0;
}

void CatchingScore::Start() {
  score = 0;
  if (scoreText) scoreText->text = ScoreText(score, goal());
}

void CatchingScore::IncreaseScore() {
  // A bug dropped in on the last frame of a lost game, or after the win, counts for nothing.
  if (!controller || controller->isOver()) return;
  ++score;
  if (scoreText) scoreText->text = ScoreText(score, goal());
  GameOver();
}

void CatchingScore::GameOver() {
  if (!controller || score < goal()) return;
  controller->GameOver("WIN");
  if (obj && obj->activeSelf()) obj->SetActive(false);
  if (clock) clock->StopTime();
  controller->StopSpawnersAndClock();
}

}  // namespace salon
