// The bug-catching game: bugs in three colours appear in the garden for a while and shrink away;
// the player drags the tweezers onto a bug, carries it without letting go into the bin, and wins
// by binning BugNumber bugs before the two-digit clock runs out. The controller runs the shared
// protocol; the spawners, the bugs, the tweezers with their catch point, the bin, the score and
// the clock are the components beside it, each handed this controller by the scene.
#pragma once

#include <string>
#include <vector>

#include "minigames/mini_game_configs.h"
#include "minigames/mini_game_controller.h"

namespace salon {

class SpawnBug;

class CatchingController : public MiniGameController {
 public:
  static constexpr const char* kCatchTag = "Catch";

  std::vector<platform::Ref<SpawnBug>> movingBug;
  platform::Ref<platform::GameObject> Clock;
  // Its BoxCollider2D is what the finger grabs.
  platform::Ref<platform::GameObject> tweezers;
  // Everything tagged "Catch" (the bugs and the catch point), gathered every frame.
  std::vector<platform::Ref<platform::GameObject>> all;
  std::string Catching = "Catching";
  std::string playSpawn = "playSpawn";
  MiniGame_CatchingConfig config;

  CatchingController();

  void Awake() override;
  void Start() override;
  void Update() override;

  // The spawners and the clock: started once per play, stopped by any end.
  void StartSpawnersAndClock();
  void StopSpawnersAndClock();
  bool playStarted() const { return playStarted_; }

 protected:
  void StartPlaying() override;
  void SetInputBlocked(bool blocked) override;
  void FirstStartAfterIntro() override;
  void OnGameOverExtra(bool won) override;
  void OnReplayExtra() override;
  void OnLeaveExtra() override;

 private:
  void DestroyAllCatchables();
  bool playStarted_ = false;
};

}  // namespace salon
