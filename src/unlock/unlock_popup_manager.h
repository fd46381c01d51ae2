// The popup that offers two ways to earn a locked item: watch a rewarded video, or win one of the
// mini games. It does not know which item is being unlocked (the scene put it into GlobalValue)
// and never touches the locked lists: it only reports success, through GlobalValue::itemUnlocked
// and OnUnlockItem, and the scene then unlocks the item and opens its lock.
//
// The popup is a panel that slides horizontally: open at local x = 20, closed at x = -1500.
#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/ui/button.h"

namespace salon {

class UnlockPopupManager : public platform::Component {
 public:
  static constexpr float kOpenX = 20.0f;
  static constexpr float kClosedX = -1500.0f;
  static constexpr float kSlideSeconds = 0.4f;

  static inline platform::Ref<UnlockPopupManager> instance;
  // Never set here; a scene stops it when it is running (the cut scene does on opening).
  static inline platform::RoutineHandle curCo;

  // The mini-game buttons; each object is named after the mini-game scene it loads.
  std::vector<platform::Ref<platform::Button>> minigameBTN;
  platform::Ref<platform::GameObject> GreyBG_PopupUnlockItem;
  platform::Ref<platform::Button> closeButton;
  // The scene's video button; its press calls ViewAdsToUnlock (set by the scene layout).
  platform::Ref<platform::Button> videoButton;
  platform::Event<> OnCloseUnlockPopup;
  platform::Event<> OnUnlockItem;
  // A mini-game scene for OnShowInterstitialSuccess (set by the scene).
  std::string nextScene;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void EnablePopupCheck();
  void DisablePopupCheck();
  void ViewAdsToUnlock();
  void OnViewAdsSuccess();
  void OnViewAdsFail();
  void UnlockItem();
  void LoadMinigame(const std::string& name);
  void UnloadMinigame();
  void OnShowInterstitialSuccess();
  // Switches every mini-game button off (the name is not used).
  void DisableBTN(const std::string& name);

  // A mini-game button can be pressed only when its game is there to be loaded.
  void SetMiniGameButtonsPressable(bool pressable);
  bool isOpen() const { return isOpen_; }

 private:
  void Slide(float x);
  void RemoveAdHandlers();
  // Loads a mini game on top of the scene; false when no such game is registered.
  static bool LoadAdditive(const std::string& sceneName);

  bool isPrimary_ = false;
  bool isOpen_ = false;
  bool adHandlersAdded_ = false;
  platform::EventToken closeToken_ = 0;
  platform::EventToken videoToken_ = 0;
  std::vector<platform::EventToken> miniGameTokens_;
};

}  // namespace salon
