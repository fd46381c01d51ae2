/*
 * Keeps the round's count and decides the win. A cut raises `score` and then calls UpdateScore,
 * which redraws first and tests for the win second, so the final count is on display when the
 * round ends. Winning sets a one-way flag, tells the controller, stops both spawners and hides the
 * scissors. Locks still in the air can be touched after that, which is why cuts ask decided()
 * before they count.
 */
#include "minigames/cutting/cutting_game_score_manager.h"

#include <algorithm>

#include "minigames/cutting/cutting_game_controller.h"
#include "minigames/cutting/hair_spawner.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"

namespace salon {

using platform::GameObject;

std::string CuttingGame_ScoreManager::ScoreText(int score, int winScore) {
  return "Score: " + std::to_string(score) + "/" + std::to_string(winScore);
}

std::string CuttingGame_ScoreManager::digitText() const {
  return std::to_string(score) + "/" + std::to_string(winScore);
}

void CuttingGame_ScoreManager::Start() {
  score = 0;
  winScore = controller ? controller->config.HairNumber : 0;
  Show();
}

bool CuttingGame_ScoreManager::decided() const {
  return won_ || (controller && controller->isOver());
}

void CuttingGame_ScoreManager::UpdateScore() {
  Show();
  gameOver();
}

// The flag goes up before the controller is called, so a further call returns at once and the win
// is reported once. With a goal of 15, a score of 14 returns and 15 wins.
void CuttingGame_ScoreManager::gameOver() {
  if (won_ || score < winScore) return;
  won_ = true;
  platform::Log::Info("Win");
  if (controller) controller->GameOver("WIN");
  for (const char* name :
       {CuttingGameController::kHairSpawnerName, CuttingGameController::kToolSpawnerName})
    if (GameObject* go = GameObject::Find(name))
      if (auto* spawner = go->GetComponent<HairSpawner>()) spawner->StopSpawning();
  if (GameObject* scissors = GameObject::Find(CuttingGameController::kScissorName))
    scissors->SetActive(false);
}

void CuttingGame_ScoreManager::Show() {
  // The digit row indexes `numbs` by digit value, so all ten pictures must be set; one gap brings
  // the words back.
  const bool pictures = numbs.size() == 10 && slash && digitRow &&
                        std::all_of(numbs.begin(), numbs.end(),
                                    [](const platform::SpriteRef& s) { return s != nullptr; });
  if (scoreText) {
    scoreText->text = ScoreText(score, winScore);
    scoreText->gameObject()->SetActive(!pictures);
  }
  if (pictures) ShowDigits(digitText());
}

void CuttingGame_ScoreManager::ShowDigits(const std::string& digits) {
  // Images are reused between updates and added only when the text grows; spare ones are switched
  // off below.
  while (digitImages_.size() < digits.size()) {
    GameObject* go = GameObject::Create("Digit", digitRow->transform());
    auto* image = go->AddComponent<platform::UIImage>();
    image->raycastTarget = false;
    digitImages_.emplace_back(image);
  }
  // The row is centred in its rectangle; every picture keeps its own width at the row's height.
  float total = 0;
  std::vector<float> widths;
  for (char c : digits) {
    const platform::SpriteRef& s = c == '/' ? slash : numbs[static_cast<size_t>(c - '0')];
    // A picture 60 wide and 120 high becomes 45 wide at height 90. Zero height gives zero width
    // instead of a division by zero.
    const float w = s->rect().height > 0 ? s->rect().width * digitHeight / s->rect().height : 0;
    widths.push_back(w);
    total += w;
  }
  // A long score ("120/150") shrinks to fit the row.
  const float room = digitRow->sizeDelta().x;
  // A total of 400 in a row of 300 gives 0.75, applied to widths and height alike to keep
  // proportions.
  const float fit = total > room && total > 0 ? room / total : 1;
  for (float& w : widths) w *= fit;
  total *= fit;
  float x = -total / 2;
  for (size_t i = 0; i < digitImages_.size(); ++i) {
    platform::UIImage* image = digitImages_[i].get();
    if (!image) continue;
    const bool used = i < digits.size();
    image->gameObject()->SetActive(used);
    if (!used) continue;
    image->sprite = digits[i] == '/' ? slash : numbs[static_cast<size_t>(digits[i] - '0')];
    platform::RectTransform* r = image->rectTransform();
    r->SetSizeDelta({widths[i], digitHeight * fit});
    r->SetAnchoredPosition({x + widths[i] / 2, 0});
    x += widths[i];
  }
}

}  // namespace salon
