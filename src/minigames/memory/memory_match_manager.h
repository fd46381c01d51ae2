// The memory match: pairs of hair-style cards are laid out face up, turn face down after a
// moment, and the player turns two at a time to find the pairs before the two-digit countdown
// runs out. The number of pairs and the time come from a weighted list of levels in the settings;
// the very first board ever has two pairs.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "minigames/mini_game_configs.h"
#include "minigames/mini_game_controller.h"
#include "platform/core/prefab.h"
#include "platform/core/routine.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"

namespace salon {

class MemoryMatchManager : public MiniGameController {
 public:
  static constexpr const char* kCardTag = "Pic";

  platform::Ref<platform::SpriteRenderer> firstNum, secondNum;
  std::vector<platform::SpriteRef> numbs;
  // The card template: child 0 the back, child 1 the picture; a BoxCollider, tag "Pic", FlipCard.
  platform::PrefabRef hairPr;
  platform::Ref<platform::GameObject> refHair;
  std::vector<platform::SpriteRef> hair;
  platform::PrefabRef halloEffect;
  platform::Ref<platform::GameObject> halloEffectContainer;
  platform::Ref<platform::GameObject> backgroundPanel;
  platform::Ref<platform::GameObject> bg;
  platform::Ref<platform::Camera> memoryCamera;

  int count = 0;
  int timeout = 0;
  int rowCount = 0, columnCount = 0;
  float xSpace = 0.5f, ySpace = 0.5f, xStart = 0, yStart = 0;
  float scale = 1.5f;
  float pfWidth = 0, pfHeight = 0;
  std::optional<std::vector<int>> skipIndexs;
  bool gameOver = false;
  std::vector<platform::Ref<platform::GameObject>> cards;
  std::vector<platform::Ref<platform::GameObject>> openedCards;
  platform::Ref<platform::GameObject> firstOpen;
  std::map<int, int> rowTime;
  bool isProcessing = false;
  bool isClickBTN = false;
  int currCountdownValue = 0;
  std::string Matching = "Matching";
  std::string Matching2 = "Matching2";
  MiniGame_MatchingConfigList config;

  MemoryMatchManager();

  void Start() override;
  void Update() override;

  void SpawnBoardFromRemoteConfig();
  void InitBoard(int matchNumber);
  std::vector<platform::SpriteRef> GetRandomSprites(int pairCount);
  platform::SpriteRef GetRandomHair();
  void UpdateReferenceHair();
  void CastRay();
  void FlipTheCard(platform::GameObject* card, float time);
  bool IsAnimating(platform::GameObject* card) const;
  void ShowResultPanel(bool won);
  void ShowCountdown(int value);

 protected:
  void StartPlaying() override;
  void SetInputBlocked(bool blocked) override;
  void FirstStartAfterIntro() override;
  void OnGameOverExtra(bool won) override;
  void OnReplayExtra() override;

 private:
  platform::Routine RotateBack();
  platform::Routine FlipBothCard(platform::Ref<platform::GameObject> a,
                                 platform::Ref<platform::GameObject> b);
  platform::Routine TurnOffHaloEffect(platform::Ref<platform::GameObject> effect);
  platform::Routine StartCountdown(int seconds);
  platform::Routine waitFirstProcess();
  void OpenCard(platform::GameObject* card);
  void LayOut(std::vector<platform::SpriteRef> pairs);
  bool IsOpened(const platform::GameObject* card) const;
};

}  // namespace salon
