// The score board: the bugs binned so far and the goal ("3  10"); reaching the goal wins.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/ui/text.h"

namespace salon {

class CatchingController;
class CountDown;

class CatchingScore : public platform::Component {
 public:
  int score = 0;
  platform::Ref<platform::Text> scoreText;
  // Hidden on a win.
  platform::Ref<platform::GameObject> obj;
  platform::Ref<CatchingController> controller;
  // The clock, stopped on a win.
  platform::Ref<CountDown> clock;

  void Start() override;
  // One more bug binned; nothing once the game is decided.
  void IncreaseScore();
  // The win check.
  void GameOver();

  static std::string ScoreText(int score, int goal);

 private:
  int goal() const;
};

}  // namespace salon
