// The picture puzzle: a board of black silhouettes of salon-tool pictures; three coloured pieces
// at a time wait in three slots and the player drags each onto its silhouette before the clock
// runs out. A turn ends when its three pieces are placed; after the last turn the game is won.
#pragma once

#include <string>
#include <vector>

#include "minigames/mini_game_configs.h"
#include "minigames/mini_game_controller.h"
#include "platform/core/routine.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_image.h"

namespace salon {

class PuzzleController : public MiniGameController {
 public:
  static constexpr const char* kSilhouetteTag = "ImageShow";
  static constexpr int kPictureCount = 23;
  // Scale of a piece and a silhouette at rest.
  static constexpr float kRestScale = 0.7f;

  std::vector<platform::Ref<platform::UIImage>> listImage;
  std::vector<int> listImageBase;
  std::vector<int> listImageRandomed;
  platform::Ref<platform::UIImage> image1, image2, image3;
  platform::Ref<platform::Transform> itemss;
  int sttImage = -1;
  float timeLeft = 10;
  bool endgame = false;
  platform::Ref<platform::GameObject> Clocks;
  platform::Ref<platform::Text> clockLabel;
  platform::RoutineHandle curCo, curCo1, curCo2, curCo3;
  std::string Puzzle = "Puzzle";
  MiniGame_PuzzleConfig config;

  PuzzleController();

  void Awake() override;
  void Start() override;
  void Update() override;

  void UpdateImageName();
  // The clock's text for a number of seconds left, minutes and seconds: "00:09", "01:30".
  static std::string ClockText(float secondsLeft);
  // The picture of piece n (1 to 23).
  static std::string PicturePath(int n);

 protected:
  void StartPlaying() override;
  void SetInputBlocked(bool blocked) override;
  void FirstStartAfterIntro() override;
  void OnGameOverExtra(bool won) override;
  void OnLeaveExtra() override;

 private:
  platform::Routine Wait();
  platform::Routine WaitShow(platform::Ref<platform::UIImage> slot);
  void Shuffle(std::vector<int>& values);
  void SetDraggable(bool on);
  void GivePicture(platform::UIImage* image, int n);
};

}  // namespace salon
