// The title screen's controller: background music, play and gallery, the settings column that
// slides out (effects, music, share, information) and the lucky draw while enough is locked.
#pragma once

#include <string>
#include <vector>

#include "app/ui_button_tavvo.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/prefab.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/tween/tween.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_image.h"

namespace salon {

class HomeScripts : public platform::Component {
 public:
  static inline platform::Ref<HomeScripts> instance;

  // Anchored x of the settings buttons when out and when tucked away.
  static constexpr float kSettingOutX = 80;
  static constexpr float kSettingInX = -125;
  static constexpr float kInfoShownX = 0;
  static constexpr float kInfoHiddenX = -1200;
  // The lucky draw is offered while more than this many non-background items are locked.
  static constexpr int kLuckyDrawMinLocked = 7;
  static constexpr const char* kShareSubject = "tavvo game";
  static constexpr float kShareNoteTime = 2.5f;
  // Logged once the title screen has been drawn for the first time (start-up measurements).
  static constexpr const char* kFirstFrameLog = "HomeScene: first frame drawn";

  platform::Ref<UIButton_Tavvo> BtnPlay, BtnGallery, BtnSetting, BtnSound, BtnSoundBG, BtnShare,
      BtnInfo, BtnClose, BtnSpinPopup;
  platform::Ref<platform::GameObject> CheckSound, CheckSoundBG;
  platform::Ref<platform::RectTransform> InfoTable;
  platform::Ref<platform::GameObject> ProtectShadow;
  std::string androidAppLink = "https://example.org/hair-salon";
  int clickSetting = 0;
  platform::PrefabRef luckyDrawPrefab;
  platform::Ref<platform::Transform> luckyDrawCanvas;
  std::vector<platform::AudioClipRef> bgSound;
  // Tells the player what the share did (the desktop copies the message).
  platform::Ref<platform::Text> shareNote;
  // The white pill under the share message; shown and faded with it.
  platform::Ref<platform::UIImage> shareNoteBacking;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void PlayGame(platform::AudioClipRef clickSound);
  void ShowGallery(platform::AudioClipRef clickSound);
  void SettingControl(platform::AudioClipRef clickSound);
  void SoundControl(platform::AudioClipRef clickSound);
  void BGSound(platform::AudioClipRef clickSound);
  void ShowInfoEvent(platform::AudioClipRef clickSound);
  void HideInfoEvent(platform::AudioClipRef clickSound);
  void ShareEvent(platform::AudioClipRef clickSound);
  void OpenLuckyDrawPanel(platform::AudioClipRef clickSound);

  void TurnOffSetting();
  void HideLuckyWheel();

  // The settings buttons in the order they slide (0.1 s apart).
  std::vector<UIButton_Tavvo*> SettingButtons() const;

 private:
  using Handler = void (HomeScripts::*)(platform::AudioClipRef);
  std::vector<std::pair<UIButton_Tavvo*, Handler>> Handlers() const;
  void SlideSettings(float x);
  void ShowShareNote(const std::string& text);
  platform::Routine ReportFirstFrame();

  bool isInstance_ = false;
  bool subscribed_ = false;
  std::vector<std::pair<platform::Ref<UIButton_Tavvo>, Handler>> added_;
  platform::Tween playPunch_;
  platform::Tween noteFade_;
  platform::Tween backingFade_;
};

}  // namespace salon
