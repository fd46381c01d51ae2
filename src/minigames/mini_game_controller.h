// The protocol every mini game runs, over whatever salon scene is showing: entering (the salon
// hidden, the character moved 1000 units aside, the settings read), the help hand on the very
// first play, the win and loss popups, the replay through an interstitial, and leaving with the
// salon, the character and its strands as they were. A game derives from this, lays out its
// board and says what starts, blocks and ends its play through the hooks below; the Differences
// record holds the few places where the games do the shared steps differently.
#pragma once

#include <string>
#include <vector>

#include "minigames/mini_game_info.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/render/particle_system.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"

namespace salon {

class HairController;

class MiniGameController : public platform::Component {
 public:
  static constexpr float kCharacterShift = 1000;
  static constexpr float kHandShownX = 0, kHandHiddenX = 935;
  static constexpr float kHandSlideSeconds = 0.4f;
  static constexpr float kPopupSlideSeconds = 0.4f;
  // The salon's tool canvas is found by this tag, the character holder by this name.
  static constexpr const char* kToolCanvasTag = "CanvasTool";
  static constexpr const char* kCharacterName = "CharScripts";

  platform::Ref<platform::GameObject> win, lose;
  platform::Ref<platform::GameObject> x;
  platform::Ref<platform::GameObject> canvasTool;
  platform::Ref<platform::ParticleSystem> fireWork;
  platform::Ref<platform::RectTransform> hand;
  platform::Ref<platform::Button> Back, Help;
  platform::Ref<platform::Button> playAgainButton, doneButton, backButton;
  platform::AudioClipRef bgMusicMiniGame;
  platform::AudioClipRef clips;
  std::vector<platform::Ref<HairController>> listHair;
  // The dimming layer "Shadow" and the popup holder "PopUpParrent" (set by the scene).
  platform::Ref<platform::RectTransform> shadow;
  platform::Ref<platform::Transform> popUpParrent;

  const MiniGameInfo& info() const { return info_; }

  void OnEnable() override;
  void OnDestroy() override;

  void ReplayMinigame();
  void OnViewAdsSuccess();
  void isBackHome();
  void UnLoadAdditiveScenePuzzle();
  // "WIN" for a win, anything else for a loss.
  void GameOver(const std::string& result);
  void PlaySound(const platform::AudioClipRef& clip);
  void OnIntro();
  void OffIntro();

  bool isOver() const { return over_; }

 protected:
  explicit MiniGameController(const MiniGameInfo& info) : info_(info) {}

  // ---- Entering, in the steps of the protocol; each game calls them in its own order. ----
  // Step 1: the character holder, and the tool canvas (hidden when there is one).
  void FindCharacter();
  void HideToolCanvas();
  // Step 2: every root object of the salon scene that is showing.
  void HideSalon();
  // Step 3: the remote value, or the shipped text when remote configuration has none.
  std::string SettingsText() const;
  // Step 4: the character 1000 units to the right, its strands redrawn.
  void MoveCharacterAside();
  // Step 5.
  void FireworkOff();
  // Step 6: the help hand on the first play, otherwise the game starts at once.
  void FirstPlayOrStart();
  // Step 7.
  void WireButtons();

  bool firstPlayDone() const;
  void StoreFirstPlayDone() const;
  void SetBackAndHelpPressable(bool pressable);
  void RedrawStrands();

  // ---- What each game adds. ----
  // A later play starts (the first one starts from FirstStartAfterIntro).
  virtual void StartPlaying() = 0;
  virtual void SetInputBlocked(bool blocked) = 0;
  // Run by OffIntro after the hand is dismissed.
  virtual void FirstStartAfterIntro() = 0;
  virtual void OnGameOverExtra(bool /*won*/) {}
  virtual void OnReplayExtra() {}
  virtual void OnLeaveExtra() {}
  // Run by UnLoadAdditiveScenePuzzle before the scene goes.
  virtual void OnUnloadNowExtra() {}

  enum class ShadowTween { None, Dim, ClearOnWin };
  struct Differences {
    // Step 6 stores the first-play key at once (otherwise the game does it after the hand).
    bool storeFirstPlayAtOnce = true;
    // Steps 4 and leaving skip the character when it is not there (otherwise it must be).
    bool characterOptional = false;
    // Leaving finds the character holder again by name.
    bool findCharacterAgainOnLeave = false;
    // GameOver plays the jingle and lights the fireworks (otherwise the game's result panel does).
    bool winEffectsInGameOver = true;
    // GameOver hides the popup of the other result.
    bool hideOtherPopup = false;
    // Unloading at once also brings the character back and stops the effect source.
    bool restoreCharacterOnUnloadNow = false;
    ShadowTween shadow = ShadowTween::Dim;
  };
  Differences differs;

 private:
  void SlideHand(float x, bool unscaled);
  void RemoveAdHandlers();
  void SwitchToSalonMusic();
  // The character holder back to where it was before entering.
  void MoveCharacterBack();

  MiniGameInfo info_;
  bool over_ = false;
  bool replaying_ = false;
  bool reloading_ = false;
  bool leaving_ = false;
  bool adHandlersAdded_ = false;
  bool pausedByIntro_ = false;
  bool movedCharacter_ = false;
  float characterX_ = 0;
};

}  // namespace salon
