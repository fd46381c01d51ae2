// The room-cleaning game: one of two salon rooms is dirty. Smudges are wiped with the cloth
// (held on them for a while), stains are sprayed, hair clumps vacuumed and the tools on the floor
// put back on their outlines on the shelf; each is a point, and 35 points before the clock runs
// out win.
#pragma once

#include <array>
#include <string>

#include "minigames/cleaning/init_room.h"
#include "minigames/mini_game_configs.h"
#include "minigames/mini_game_controller.h"

namespace salon {

class CleanningCountDown;

class CleanRoomController : public MiniGameController {
 public:
  std::array<platform::Ref<InitRoom>, 2> room;
  // Seconds a smudge takes under the cloth in the chosen room.
  float cleanMirrorTime = 1;
  // Tools may be dragged.
  bool OfftoolMove = true;
  platform::Ref<CleanningCountDown> Clock;
  std::string Cleaning = "Cleaning";
  std::string timeFirrstCount = "timeFirrstCount";
  MiniGame_CleaningConfig config;

  CleanRoomController();

  void Awake() override;
  void Start() override;

  // The room of this game (0 or 1), -1 before Start.
  int roomIndex() const { return roomIndex_; }
  // A point can still be scored: the game is neither won nor lost.
  bool isLive() const { return !isOver(); }

 protected:
  void StartPlaying() override;
  void SetInputBlocked(bool blocked) override;
  void FirstStartAfterIntro() override;
  void OnGameOverExtra(bool won) override;
  void OnReplayExtra() override;
  void OnLeaveExtra() override;

 private:
  void StartClock();
  int roomIndex_ = -1;
};

}  // namespace salon
