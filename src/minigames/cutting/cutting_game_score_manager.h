// The hair-cutting game's score: locks cut out of the locks to cut, and the win on reaching it.
// The score is written as "Score: 3/15" and, for players who do not read yet, also drawn with
// digit pictures ("3/15"); the words then stay hidden.
#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/render/sprite.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_image.h"

namespace salon {

class CuttingGameController;

class CuttingGame_ScoreManager : public platform::Component {
 public:
  int score = 0;
  int winScore = 0;
  platform::Ref<platform::Text> scoreText;
  platform::Ref<CuttingGameController> controller;
  // The digit pictures 0 to 9 and the slash, and the row they are laid out in; without them the
  // words show.
  std::vector<platform::SpriteRef> numbs;
  platform::SpriteRef slash;
  platform::Ref<platform::RectTransform> digitRow;
  float digitHeight = 90;

  void Start() override;

  // Shows the score and checks for the win.
  void UpdateScore();
  // The win check: reaching the goal wins once.
  void gameOver();
  // The game is won, or ended some other way: cuts no longer count.
  bool decided() const;

  // "Score: 3/15".
  static std::string ScoreText(int score, int winScore);
  // What the digit row shows: "3/15".
  std::string digitText() const;

 private:
  void Show();
  void ShowDigits(const std::string& digits);

  bool won_ = false;
  std::vector<platform::Ref<platform::UIImage>> digitImages_;
};

}  // namespace salon
