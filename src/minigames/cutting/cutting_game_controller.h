// The hair-cutting game: locks of hair and salon tools fall from the top; the player drags the
// scissors to cut the locks and keeps them away from the tools. Cutting the number of locks the
// settings ask for wins; losing the last heart loses. The controller runs the shared protocol
// and hands the game's pieces what they need: the settings, the drop manager and the score.
#pragma once

#include <string>
#include <vector>

#include "minigames/mini_game_configs.h"
#include "minigames/mini_game_controller.h"
#include "platform/physics/collider_2d.h"

namespace salon {

class GameManager;
class CuttingGame_ScoreManager;

class CuttingGameController : public MiniGameController {
 public:
  static constexpr const char* kHairTag = "FrontHair";
  static constexpr const char* kToolTag = "tool";
  static constexpr const char* kEdgeTag = "Line";
  static constexpr const char* kDelTag = "del";
  // Cut halves carry this in their names; the scissors' body does not count them as a touch.
  static constexpr const char* kHalfName = "haircut";
  static constexpr const char* kHairSpawnerName = "HairSpawner";
  static constexpr const char* kToolSpawnerName = "ToolSpawner";
  static constexpr const char* kScissorName = "Scissor";

  // The scissors can be grabbed only while it is enabled.
  platform::Ref<platform::CircleCollider2D> col;
  std::string Cutting = "Cutting";
  std::vector<platform::Ref<platform::GameObject>> allHair, allTool;
  MiniGame_CuttingConfig config;
  // The scene's one drop manager and score keeper, handed to every piece through this controller.
  platform::Ref<GameManager> gameManager;
  platform::Ref<CuttingGame_ScoreManager> scoreManager;

  CuttingGameController();

  void Awake() override;
  void Start() override;

  // Every falling lock and tool goes.
  void DelAll();

 protected:
  void StartPlaying() override;
  void SetInputBlocked(bool blocked) override;
  void FirstStartAfterIntro() override;
  void OnGameOverExtra(bool won) override;
  void OnReplayExtra() override;
  void OnLeaveExtra() override;
  void OnUnloadNowExtra() override;

 private:
  void StopDrops();
};

}  // namespace salon
