// The cleaning game's score: one point per cleaned spot, vacuumed clump and returned tool. It
// shows "<score>/35" and declares the win once at 35. A point scored after the game is decided
// is not counted, and the score never passes the goal (two things finishing on the same frame
// still make one win at 35).
#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace salon {

class CleanRoomController;

class CleaningScoreManager : public platform::Component {
 public:
  static constexpr int kGoal = 35;

  int score = 0;
  platform::Ref<platform::Text> scoreText;
  platform::Ref<CleanRoomController> control;
  // The hint hand, taken away on the win (the scene has none).
  platform::Ref<platform::RectTransform> hand;

  void Update() override;
  // One point, when the game is still being played.
  void AddPoint();
  void gameOver();
  bool won() const { return won_; }

 private:
  platform::Routine HideHint();
  bool won_ = false;
};

}  // namespace salon
