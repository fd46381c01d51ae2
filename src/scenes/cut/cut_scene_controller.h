// The styling salon's controller: the tool bar with its locks and highlight, the unlock of a
// locked tool, the spray and dryer strokes and what they leave the hanging links doing, the
// colour board, the tabs, the first-visit tutorial (from the thinning scissors on), and leaving
// back to the clean scene or on to the make-up scene after an interstitial.
#pragma once

#include <string>
#include <vector>

#include "app/flow_controller.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/event.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/render/sprite.h"
#include "platform/ui/button.h"

namespace platform {
class CircleCollider2D;
class LineRenderer;
}  // namespace platform

namespace salon {

class UIButton_Tavvo;

class CutSceneController : public FlowController {
 public:
  static inline platform::Ref<CutSceneController> instance;

  static constexpr float kUnlockPanelOpenX = 20.0f;
  static constexpr float kColorBoardOpenY = 67.0f;
  static constexpr float kPanelClosed = -1500.0f;
  static constexpr float kSlideSeconds = 0.4f;
  static constexpr float kWaitBeforeLockOpens = 1.0f;
  static constexpr float kOpenLockShown = 0.7f;
  // Gravity scale of the hanging links once a dryer stroke ends.
  static constexpr float kDryerLinkGravity = 20.0f;
  static constexpr float kBubbleGravity = -0.5f;
  static constexpr int kFirstTutorialStep = 6;
  static constexpr int kTutorialDone = 999;
  // Steps above this one end the cut scene's tutorial for its buttons.
  static constexpr int kLastTutorialTool = 18;

  // Tool objects named after their tool; first child: the animated entry (AnimationState and
  // skeleton graphic); child "Lock": the lock picture.
  std::vector<platform::Ref<platform::GameObject>> ListTool;
  std::vector<platform::Ref<platform::Button>> ListTool_UIButton;
  platform::Ref<platform::GameObject> PopupCheckTool;
  platform::Ref<platform::GameObject> PopupCheckColor;
  platform::Ref<platform::GameObject> GreyBG;
  std::vector<platform::Ref<platform::Button>> navigationButtons;
  std::vector<platform::Ref<platform::GameObject>> hiddenObject;
  platform::SpriteRef lockOpen;
  std::vector<platform::Ref<platform::GameObject>> ListLink;
  static inline std::vector<platform::Ref<platform::GameObject>> bubbleList;
  platform::AudioClipRef clips;
  std::vector<platform::Ref<platform::Button>> btnGroup;
  int OnPink = 0;
  platform::Ref<UIButton_Tavvo> backBtn, nextBtn, closeColorPopupBtn, closeUnlockItemPopupBtn;
  std::string CutScene = "CutScene";
  // Where a character made here stands (the scene was entered without one, as when started
  // directly); a character that walked in from the clean scene keeps its place.
  platform::Ref<platform::Transform> characterStand;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void SetupTools();
  void ShowUnlockPopUp(const std::string& name);
  void EnablePopupCheck();
  void DisablePopupCheck(platform::AudioClipRef click);
  platform::Routine UnlockTool(std::string toolName);
  void ButtonClickListener(const std::string& name);
  void TurnWindOff();
  void TurnWindOff1();

  void TouchBegin();
  void TouchMove();
  void TouchEnd();

  void EnablePopupColorCheck();
  void DisablePopupColorCheck(platform::AudioClipRef click);
  void ColorCl();

  void OnPinks(int onPink);
  void interactBTNOn();
  void interactBTNOff();

  void TurnOff();
  void DisableAllNavButtons();
  void EnableBTN(platform::GameObject* object);
  void DisableBTN(platform::GameObject* object);
  void Hide();
  void PlaySound(const platform::AudioClipRef& clip);

  void BackClick(platform::AudioClipRef click);
  void NextClick(platform::AudioClipRef click);
  void OnShowInterstitialSuccess();

  // Pieces of a hanging link: the collider on the second child of its parent's parent, and the
  // line drawn by its parent. Null when the link is not built that way.
  static platform::CircleCollider2D* LinkCollider(platform::GameObject* link);
  static platform::LineRenderer* LinkLine(platform::GameObject* link);
  static bool HasParticles(platform::GameObject* link);

 private:
  platform::Routine FirstTutorialStep();
  void OpenWayOutAfterTutorial(int step);
  void RefreshLinks();
  // Every link's collider, with or without particles.
  void SetLinkCollidersEnabled(bool on);
  void SetNavigationButtonOne(bool on);
  void LoadScene(const std::string& sceneName);
  void SubscribeInterstitial(bool on);

  // Replaces this controller's own press handler on a tool button.
  void ListenToTool(platform::Button* button, const std::string& name);

  struct ToolClick {
    platform::Ref<platform::Button> button;
    platform::EventToken token = 0;
  };
  bool isPrimary_ = false;
  // The first visit keeps back and next shut until its tutorial is over; the end of a stroke,
  // which gives the next button back, must not open it earlier.
  bool wayOutLocked_ = false;
  bool interstitialSubscribed_ = false;
  std::vector<platform::EventToken> lockTokens_;
  std::vector<platform::Ref<platform::Button>> lockButtons_;
  std::vector<ToolClick> toolClicks_;
};

}  // namespace salon
