/*
 * Runs the title screen: it wires the buttons to their handlers, starts a random music clip and
 * reacts to presses. Awake claims the shared instance, and Start then subscribes each button found
 * in the Handlers table and records it in added_, which OnDestroy uses to undo the subscriptions.
 * Settings presses go through SlideSettings, with clickSetting remembering whether the column is
 * out. The sound switches flip flags on the shared SoundController, so their state lives outside
 * this component.
 */
#include "scenes/home/home_scripts.h"

#include <algorithm>

#include "app/global_value.h"
#include "app/scene_controller.h"
#include "app/sound_controller.h"
#include "app/ui_kit.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/services/clipboard.h"
#include "platform/storage/settings_store.h"
#include "unlock/lock_item_manager.h"

namespace salon {

using platform::AudioClipRef;
using platform::Tween;

void HomeScripts::Awake() {
  // A second controller destroys its whole game object and returns before isInstance_ is set, so
  // the first one stays registered.
  if (instance && instance.get() != this) {
    platform::Destroy(gameObject());
    return;
  }
  instance = this;
  isInstance_ = true;
  GlobalValue::openPicture = true;
  // A character built on an earlier walk through the salon; the choice builds a new one.
  if (platform::GameObject* myChar = platform::GameObject::Find("MyChar"))
    platform::Destroy(myChar);
}

// The one place that pairs buttons with handlers. Entries may be null, so callers must check each
// before using it.
std::vector<std::pair<UIButton_Tavvo*, HomeScripts::Handler>> HomeScripts::Handlers() const {
  return {
      {BtnPlay.get(), &HomeScripts::PlayGame},
      {BtnGallery.get(), &HomeScripts::ShowGallery},
      {BtnSetting.get(), &HomeScripts::SettingControl},
      {BtnSound.get(), &HomeScripts::SoundControl},
      {BtnSoundBG.get(), &HomeScripts::BGSound},
      {BtnInfo.get(), &HomeScripts::ShowInfoEvent},
      {BtnClose.get(), &HomeScripts::HideInfoEvent},
      {BtnShare.get(), &HomeScripts::ShareEvent},
      {BtnSpinPopup.get(), &HomeScripts::OpenLuckyDrawPanel},
  };
}

// Unassigned buttons stay in the list as null, which keeps the position, and so the slide time, of
// the others.
std::vector<UIButton_Tavvo*> HomeScripts::SettingButtons() const {
  return {BtnSound.get(), BtnSoundBG.get(), BtnShare.get(), BtnInfo.get()};
}

void HomeScripts::Start() {
  GlobalValue::openPicture = true;

  if (BtnPlay)
    playPunch_ = Tween::PunchScale(BtnPlay->transform(), {0.1f, 0.1f, 0}, 1.0f, 2, 1).SetLoops(-1);

  // Defaults are written only while SETTING_DEF is absent, so a later start leaves a stored MUSIC
  // value alone.
  if (!platform::Settings::HasKey("SETTING_DEF")) {
    platform::Settings::SetString("SETTING_DEF", "ON");
    platform::Settings::SetString("MUSIC", "ON");
  }

  // Without the panel there is nothing to open, so the button is not offered either.
  size_t locked = 0;
  // With no lock manager the count stays 0, which hides the button below. With one, 7 locked items
  // still hide it and 8 keep it.
  if (LockItemManager* locks = LockItemManager::instance.get())
    locked = locks->GetAllLockedItem_NoBackground().size();
  if (BtnSpinPopup && (locked <= static_cast<size_t>(kLuckyDrawMinLocked) || !luckyDrawPrefab))
    BtnSpinPopup->gameObject()->SetActive(false);

  for (auto [button, handler] : Handlers()) {
    if (!button) continue;
    button->onClickEvent.Add(this, handler);
    // Kept as a Ref, so OnDestroy can tell whether the button still exists before unsubscribing
    // from it.
    added_.emplace_back(button, handler);
  }

  SoundController* sound = SoundController::instance.get();
  // A missing sound object counts as both sounds on. The check objects mark "off", hence the
  // negation when they are shown.
  const bool effectsOn = !sound || sound->isTurnOnEffect;
  const bool musicOn = !sound || sound->isTurnOnBGMusic;
  if (CheckSound) CheckSound->SetActive(!effectsOn);
  if (CheckSoundBG) CheckSoundBG->SetActive(!musicOn);

  StartRoutine(ReportFirstFrame());

  // Only the first four clips take part. With two clips the draw is Range(0, 2), and with none the
  // music source is left untouched.
  const int choices = static_cast<int>(std::min<size_t>(bgSound.size(), 4));
  if (choices < 4) platform::Log::Warning("HomeScripts: fewer than four music clips");
  if (choices > 0 && sound && sound->musicAudioSource) {
    const int r = platform::Random::Range(0, choices);
    sound->musicAudioSource->clip = bgSound[static_cast<size_t>(r)];
    sound->musicAudioSource->Play();
  }
}

// Waits for the end of the frame, so the message is logged after that frame's work and not during
// Start.
platform::Routine HomeScripts::ReportFirstFrame() {
  co_await platform::EndOfFrame{};
  platform::Log::Info(kFirstFrameLog);
}

void HomeScripts::OnDestroy() {
  for (auto& [button, handler] : added_)
    if (button) button->onClickEvent.Remove(this, handler);
  added_.clear();
  // Only the controller that claimed the instance clears it; a rejected duplicate being destroyed
  // must not unregister the live one.
  if (isInstance_ && instance.get() == this) instance.reset();
}

void HomeScripts::PlayGame(AudioClipRef clickSound) {
  ui::PlayClick(clickSound);
  LoadSalonScene("ChooseCharScene");
}

void HomeScripts::ShowGallery(AudioClipRef clickSound) {
  ui::PlayClick(clickSound);
  LoadSalonScene("GalleryScene");
}

// All slides start together but last 0.1, 0.2, 0.3 and 0.4 s in list order, so the buttons arrive
// one after another.
void HomeScripts::SlideSettings(float x) {
  float duration = 0.1f;
  for (UIButton_Tavvo* b : SettingButtons()) {
    if (b) {
      auto* rect = platform::RectTransform::Of(b->gameObject());
      Tween::Kill(rect);  // a slide still on its way gives way to the new one
      Tween::AnchorPosX(rect, x, duration);
    }
    // Outside the null check, so a missing button still uses up its step and the rest keep their
    // timing.
    duration += 0.1f;
  }
}

void HomeScripts::SettingControl(AudioClipRef clickSound) {
  if (clickSetting == 0) {
    SlideSettings(kSettingOutX);
    clickSetting = 1;
  } else {
    TurnOffSetting();
  }
  ui::PlayClick(clickSound);
}

// Safe to repeat when the column is already in: it slides to the same x and leaves clickSetting at
// 0, so the next settings press opens it.
void HomeScripts::TurnOffSetting() {
  SlideSettings(kSettingInX);
  clickSetting = 0;
}

void HomeScripts::SoundControl(AudioClipRef clickSound) {
  SoundController* sound = SoundController::instance.get();
  if (!sound) {
    platform::Log::Warning("HomeScripts: no sound object to switch");
    return;
  }
  sound->isTurnOnEffect = !sound->isTurnOnEffect;
  if (CheckSound) CheckSound->SetActive(!sound->isTurnOnEffect);
  // The flag and the source's mute must change together: the flag drives the check mark, the mute
  // silences the source.
  if (sound->effectAudioSource) sound->effectAudioSource->mute = !sound->isTurnOnEffect;
  TurnOffSetting();
  ui::PlayClick(clickSound);  // after the mute: switching off is silent
}

void HomeScripts::BGSound(AudioClipRef clickSound) {
  SoundController* sound = SoundController::instance.get();
  if (!sound) {
    platform::Log::Warning("HomeScripts: no sound object to switch");
    return;
  }
  sound->isTurnOnBGMusic = !sound->isTurnOnBGMusic;
  if (CheckSoundBG) CheckSoundBG->SetActive(!sound->isTurnOnBGMusic);
  // Muting leaves the clip assigned, so switching back on needs no new choice of music.
  if (sound->musicAudioSource) sound->musicAudioSource->mute = !sound->isTurnOnBGMusic;
  TurnOffSetting();
  ui::PlayClick(clickSound);
}

void HomeScripts::ShowInfoEvent(AudioClipRef clickSound) {
  if (ProtectShadow) ProtectShadow->SetActive(true);
  if (InfoTable) {
    // Ends a hide still in progress, which would otherwise pull against this slide and switch the
    // panel off when it finished.
    Tween::Kill(InfoTable.get());
    InfoTable->gameObject()->SetActive(true);
    Tween::AnchorPosX(InfoTable.get(), kInfoShownX, 0.4f);
  }
  ui::PlayClick(clickSound);
}

void HomeScripts::HideInfoEvent(AudioClipRef clickSound) {
  if (ProtectShadow) ProtectShadow->SetActive(false);
  if (InfoTable) {
    Tween::Kill(InfoTable.get());
    // Off screen it is switched off, so its texts are not drawn where nobody sees them.
    platform::Ref<platform::RectTransform> panel = InfoTable;
    // The callback holds its own Ref and tests it, since the panel may be destroyed during the 0.3
    // s slide.
    Tween::AnchorPosX(InfoTable.get(), kInfoHiddenX, 0.3f).OnComplete([panel] {
      if (panel) panel->gameObject()->SetActive(false);
    });
  }
  TurnOffSetting();
  ui::PlayClick(clickSound);
}

// The desktop has no share sheet: the subject and the link go on the clipboard, and a note
// says so (or that it did not work).
void HomeScripts::ShareEvent(AudioClipRef clickSound) {
  const bool copied =
      platform::Clipboard::SetText(std::string(kShareSubject) + "\n" + androidAppLink);
  ShowShareNote(copied ? "Link copied! Paste it to share." : "Sharing is not available here.");
  ui::PlayClick(clickSound);
}

void HomeScripts::ShowShareNote(const std::string& text) {
  if (!shareNote) return;
  shareNote->text = text;
  shareNote->gameObject()->SetActive(true);
  // A repeated share must stop the earlier fade, or it would dim and hide the new message too
  // soon.
  if (noteFade_.IsActive()) noteFade_.Kill();
  platform::Color c = shareNote->color;
  // An earlier fade leaves alpha at 0, so it is restored before the note is shown again.
  c.a = 1;
  shareNote->color = c;
  platform::Ref<platform::Text> note = shareNote;
  platform::Ref<platform::UIImage> backing = shareNoteBacking;
  if (backing) {
    backing->gameObject()->SetActive(true);
    if (backingFade_.IsActive()) backingFade_.Kill();
    platform::Color b = backing->color;
    b.a = 1;
    backing->color = b;
    backingFade_ = Tween::Fade(backing.get(), 0, 0.4f).SetDelay(kShareNoteTime);
  }
  // The note stays opaque for 2.5 s and fades for 0.4 s, so it goes after about 2.9 s. This one
  // completion switches off both text and backing, whose fade has the same timing.
  noteFade_ =
      Tween::Fade(shareNote.get(), 0, 0.4f).SetDelay(kShareNoteTime).OnComplete([note, backing] {
        if (note) note->gameObject()->SetActive(false);
        if (backing) backing->gameObject()->SetActive(false);
      });
}

void HomeScripts::OpenLuckyDrawPanel(AudioClipRef clickSound) {
  ui::PlayClick(clickSound);
  if (!luckyDrawPrefab) {
    platform::Log::Warning("HomeScripts: no lucky-draw panel to open");
    return;
  }
  platform::Instantiate(luckyDrawPrefab, luckyDrawCanvas.get());
}

// Hides only the button that opens the lucky draw; a panel already open is not touched.
void HomeScripts::HideLuckyWheel() {
  if (BtnSpinPopup) BtnSpinPopup->gameObject()->SetActive(false);
}

}  // namespace salon
