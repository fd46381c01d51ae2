/*
 * Runs the part of a mini game's life that all games share while it lies over a salon scene. On
 * entry the salon is hidden and the character moved aside; GameOver then settles the result once,
 * and the player either replays, which reloads the scene, or leaves, which puts the salon back.
 * Games vary this through info_, differs and the virtual hooks. The flags over_, replaying_,
 * reloading_ and leaving_ keep late callbacks and repeated presses from running an ending twice,
 * and whatever was changed outside the scene has to be undone on the way out.
 */
#include "minigames/mini_game_controller.h"

#include "app/game_logger.h"
#include "app/global_value.h"
#include "app/sound_controller.h"
#include "character/char_scripts.h"
#include "character/character_reference_data.h"
#include "hair/hair_controller.h"
#include "minigames/mini_game_configs.h"
#include "platform/core/input_state.h"
#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/core/scene_manager.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/storage/settings_store.h"
#include "platform/tween/tween.h"
#include "services/ads_bridge_script.h"
#include "services/tavvo_firebase_remote_config.h"
#include "unlock/common_utils.h"
#include "unlock/unlock_popup_manager.h"

namespace salon {

namespace {

std::string SalonSceneName() {
  return EnumExtension::SceneName(GlobalValue::currentScene);
}

void ShiftX(platform::GameObject* go, float dx) {
  platform::Vector3 p = go->transform()->position();
  p.x += dx;
  go->transform()->SetPosition(p);
}

}  // namespace

// ---- Entering. ----

void MiniGameController::FindCharacter() {
  // Has to run before MoveCharacterAside, which does nothing without a holder.
  x = platform::GameObject::Find(kCharacterName);
}

void MiniGameController::HideToolCanvas() {
  // The reference is kept because isBackHome turns this same canvas on again.
  canvasTool = platform::GameObject::FindWithTag(kToolCanvasTag);
  if (canvasTool) canvasTool->SetActive(false);
}

void MiniGameController::HideSalon() {
  CommonUtils::HideAllObjectsOfScene(SalonSceneName());
}

std::string MiniGameController::SettingsText() const {
  // The shipped text is loaded on every call, even when a remote value exists, because both
  // arguments are evaluated first.
  return Tavvo_FirebaseRemoteConfig::GetStringConfig(info_.configKey,
                                                     ShippedConfigText(info_.configKey));
}

void MiniGameController::MoveCharacterAside() {
  if (!x) {
    if (!differs.characterOptional)
      platform::Log::Warning(std::string(info_.sceneName) + ": no character holder '" +
                             kCharacterName + "'");
    return;
  }
  // A hidden holder is not moved. movedCharacter_ stays false, so MoveCharacterBack leaves it
  // alone as well.
  if (!x->activeInHierarchy()) return;
  // The X must be stored before the shift, since MoveCharacterBack restores this value and does
  // not subtract.
  characterX_ = x->transform()->position().x;
  movedCharacter_ = true;
  ShiftX(x.get(), kCharacterShift);
  // Cleared first, so a holder without CharScripts leaves no strands from an earlier call to
  // redraw.
  listHair.clear();
  if (auto* chars = x->GetComponent<CharScripts>()) {
    // A character still walking in would walk on to its mark in the world while its holder is
    // aside, and come back 1000 units off the screen: it finishes the walk first.
    if (chars->myChar) platform::Tween::Kill(chars->myChar->transform(), true);
    listHair = chars->ListMyRope;
  }
  RedrawStrands();
}

void MiniGameController::FireworkOff() {
  if (fireWork) fireWork->gameObject()->SetActive(false);
}

bool MiniGameController::firstPlayDone() const {
  return platform::Settings::GetInt(info_.firstPlayKey, 0) != 0;
}

void MiniGameController::StoreFirstPlayDone() const {
  // Saved at once, so the flag does not depend on a later save.
  platform::Settings::SetInt(info_.firstPlayKey, 1);
  platform::Settings::Save();
}

void MiniGameController::FirstPlayOrStart() {
  // A key that was never stored reads as 0, which means a first play. In that case StartPlaying is
  // not called here: the hand slides in, input is blocked, and play goes on through OffIntro and
  // FirstStartAfterIntro. Unlike OnIntro, this leaves the time scale alone.
  if (firstPlayDone()) {
    SetBackAndHelpPressable(true);
    StartPlaying();
    return;
  }
  SetBackAndHelpPressable(false);
  SlideHand(kHandShownX, false);
  SetInputBlocked(true);
  if (differs.storeFirstPlayAtOnce) StoreFirstPlayDone();
}

void MiniGameController::WireButtons() {
  if (playAgainButton) playAgainButton->onClick.Add(this, &MiniGameController::ReplayMinigame);
  if (doneButton) doneButton->onClick.Add(this, &MiniGameController::isBackHome);
  if (backButton) backButton->onClick.Add(this, &MiniGameController::isBackHome);
}

void MiniGameController::SetBackAndHelpPressable(bool pressable) {
  if (Back) Back->interactable = pressable;
  if (Help) Help->interactable = pressable;
}

void MiniGameController::RedrawStrands() {
  for (auto& strand : listHair)
    if (strand) strand->UpdateHair_LineRenderer();
}

void MiniGameController::SlideHand(float toX, bool unscaled) {
  if (!hand) return;
  // An unscaled slide keeps moving while the time scale is 0. OnIntro needs that because it stops
  // time straight after starting the slide.
  platform::Tween::LocalMoveX(hand->transform(), toX, kHandSlideSeconds).SetUpdate(unscaled);
}

// ---- Music. ----

void MiniGameController::OnEnable() {
  SoundController* sound = SoundController::instance.get();
  // With music turned off neither source is touched. Otherwise the salon's music is muted, not
  // stopped, so that SwitchToSalonMusic only has to unmute it.
  if (!sound || !sound->isTurnOnBGMusic) return;
  if (sound->musicAudioSource) sound->musicAudioSource->mute = true;
  if (auto& music = sound->minigameBGAudioSource) {
    music->mute = false;
    music->clip = bgMusicMiniGame;
    music->Play();
  }
}

void MiniGameController::SwitchToSalonMusic() {
  SoundController* sound = SoundController::instance.get();
  if (!sound) return;
  if (sound->isTurnOnBGMusic) {
    if (sound->musicAudioSource) sound->musicAudioSource->mute = false;
    if (sound->minigameBGAudioSource) sound->minigameBGAudioSource->mute = true;
  }
  // Outside the music test, because GameOver can set the effect source looping whether or not
  // music is on.
  if (sound->effectAudioSource) sound->effectAudioSource->loop = false;
}

// ---- Help hand. ----

void MiniGameController::OnIntro() {
  SlideHand(kHandShownX, true);
  SetBackAndHelpPressable(false);
  SetInputBlocked(true);
  platform::Time::SetTimeScale(0);
  // Remembered for OnDestroy: the time scale is global and would stay 0 if the scene went away
  // during the help.
  pausedByIntro_ = true;
}

void MiniGameController::OffIntro() {
  // Time runs again before the hand's scaled slide and the game's own start, both of which would
  // otherwise stand still.
  platform::Time::SetTimeScale(1);
  pausedByIntro_ = false;
  SetBackAndHelpPressable(true);
  SetInputBlocked(false);
  SlideHand(kHandHiddenX, false);
  FirstStartAfterIntro();
}

// ---- The end of a game. ----

void MiniGameController::GameOver(const std::string& result) {
  if (over_) return;  // decided once; a second report (a late timer) changes nothing
  over_ = true;
  // Any text other than exactly WIN counts as a loss. Only a loss is written under resultKey here.
  const bool won = result == "WIN";
  GameLogger::LogWinLoseForMinigame(info_.logName, won);
  if (!won) TavvoDataManager::Write(info_.resultKey, false);

  if (shadow && differs.shadow != ShadowTween::None) {
    platform::Vector3 to{0, 0, 0};
    float seconds = won ? 0.1f : 0.2f;
    // The shadow shrinks to nothing only for a win with ClearOnWin. In the other cases it is
    // scaled to cover the screen: 1080 pixels over a rect 540 wide gives 2. An empty rect keeps
    // the target at zero and avoids a division by zero.
    if (!(won && differs.shadow == ShadowTween::ClearOnWin)) {
      const platform::Rect r = shadow->rect();
      if (r.width > 0 && r.height > 0)
        to = {static_cast<float>(platform::Screen::width()) / r.width,
              static_cast<float>(platform::Screen::height()) / r.height, 0};
    } else {
      seconds = 0.1f;
    }
    platform::Tween::Scale(shadow->transform(), to, seconds);
  }
  if (popUpParrent) platform::Tween::LocalMove(popUpParrent.get(), {0, 0, 0}, kPopupSlideSeconds);

  platform::GameObject* shown = won ? win.get() : lose.get();
  platform::GameObject* other = won ? lose.get() : win.get();
  if (shown && !shown->activeSelf()) shown->SetActive(true);
  if (differs.hideOtherPopup && other) other->SetActive(false);

  if (won) {
    if (differs.winEffectsInGameOver) {
      if (fireWork) fireWork->gameObject()->SetActive(true);
      SoundController* sound = SoundController::instance.get();
      // A sound that is still playing is not cut off, and then the win sound is neither started
      // nor looped. Once looping, it goes on until a replay or SwitchToSalonMusic ends it.
      if (sound && sound->effectAudioSource && !sound->effectAudioSource->isPlaying()) {
        sound->PlaySoundEffect(clips);
        sound->effectAudioSource->loop = true;
      }
    }
    GlobalValue::itemUnlocked = true;
    if (UnlockPopupManager* popup = UnlockPopupManager::instance.get()) popup->UnlockItem();
  }
  SetBackAndHelpPressable(false);
  // Called last, so a game's hook finds the popups, the unlock and the buttons already settled and
  // can change them.
  OnGameOverExtra(won);
}

// ---- Replay. ----

void MiniGameController::ReplayMinigame() {
  // Nothing here clears this flag again: the reload brings a new controller with its own.
  if (replaying_) return;
  replaying_ = true;
  if (playAgainButton) playAgainButton->interactable = false;
  if (doneButton) doneButton->interactable = false;
  // Whether the win popup is visible tells the log if this replay follows a win or a loss.
  GameLogger::LogReplayForMinigame(info_.replayName, win && win->activeInHierarchy());
  AdsBridgeScript* bridge = AdsBridgeScript::instance.get();
  if (!bridge) {
    // Nothing can show the advertisement: the game reloads as after one.
    OnViewAdsSuccess();
    return;
  }
  // All four outcomes lead to the same reload, so a replay does not depend on an advertisement
  // being shown. The handlers and their flag are set before the request, in case an answer arrives
  // during the call.
  bridge->OnSuccessfulWatchAds.Add(this, &MiniGameController::OnViewAdsSuccess);
  bridge->OnCanceledWatchAds.Add(this, &MiniGameController::OnViewAdsSuccess);
  bridge->OnNoInternet.Add(this, &MiniGameController::OnViewAdsSuccess);
  bridge->OnNoAdsAvaiable.Add(this, &MiniGameController::OnViewAdsSuccess);
  adHandlersAdded_ = true;
  bridge->ShowInterstitialAds(info_.placement);
}

void MiniGameController::RemoveAdHandlers() {
  // Both OnViewAdsSuccess and OnDestroy come here; the flag makes the second call do nothing.
  if (!adHandlersAdded_) return;
  adHandlersAdded_ = false;
  AdsBridgeScript* bridge = AdsBridgeScript::instance.get();
  if (!bridge) return;
  bridge->OnSuccessfulWatchAds.Remove(this, &MiniGameController::OnViewAdsSuccess);
  bridge->OnCanceledWatchAds.Remove(this, &MiniGameController::OnViewAdsSuccess);
  bridge->OnNoInternet.Remove(this, &MiniGameController::OnViewAdsSuccess);
  bridge->OnNoAdsAvaiable.Remove(this, &MiniGameController::OnViewAdsSuccess);
}

void MiniGameController::OnViewAdsSuccess() {
  // Handlers go first, even when the test below returns, so one request cannot report twice.
  RemoveAdHandlers();
  if (reloading_ || leaving_) return;
  reloading_ = true;
  OnReplayExtra();
  if (platform::Runtime* rt = platform::Runtime::Current()) {
    rt->scenes().UnloadSceneAsync(info_.sceneName);
    // The new copy becomes the active scene as the first one did, so that what it makes while
    // playing belongs to it (and goes with it) rather than to the salon scene under it.
    platform::SceneManager* scenes = &rt->scenes();
    // The callback gets copies of the manager's pointer and the name instead of this, because this
    // controller's scene is being unloaded and may be gone when the load completes.
    const std::string name = info_.sceneName;
    rt->scenes()
        .LoadScene(info_.sceneName, platform::LoadSceneMode::Additive)
        ->completed.Add([scenes, name](platform::AsyncOperation*) {
          scenes->SetActiveScene(scenes->GetSceneByName(name));
        });
  }
  // The effect source is reached through the shared SoundController, so a looping win sound would
  // otherwise play on into the new game.
  if (SoundController* sound = SoundController::instance.get(); sound && sound->effectAudioSource) {
    sound->effectAudioSource->loop = false;
    sound->effectAudioSource->Stop();
  }
  // Needed before the new copy moves the character itself. With a holder at 2 and a shift of 1000,
  // the new copy would otherwise store 1002 as its home and move it to 2002.
  MoveCharacterBack();
}

// ---- Leaving. ----

void MiniGameController::MoveCharacterBack() {
  // Back to the very X it had (adding and taking 1000 again would round it off a little), and
  // only when this copy moved it: a holder it never moved stays where it is.
  if (!x || !movedCharacter_) return;
  // Cleared so that a second call cannot overwrite a position the holder was given later.
  movedCharacter_ = false;
  platform::Vector3 p = x->transform()->position();
  p.x = characterX_;
  x->transform()->SetPosition(p);
}

void MiniGameController::isBackHome() {
  // Leaving and reloading exclude each other: whichever starts first wins, and a late
  // advertisement result then reloads nothing.
  if (leaving_ || reloading_) return;
  leaving_ = true;
  // The game's hook runs before the unload is requested, while its scene is still whole.
  OnLeaveExtra();
  if (UnlockPopupManager* popup = UnlockPopupManager::instance.get()) popup->UnloadMinigame();
  GlobalValue::move = false;
  if (platform::Runtime* rt = platform::Runtime::Current())
    rt->scenes().UnloadSceneAsync(info_.sceneName);
  // The new lookup may replace x, but characterX_ and movedCharacter_ still decide whether and
  // where it is moved.
  if (differs.findCharacterAgainOnLeave) x = platform::GameObject::Find(kCharacterName);
  if (x) {
    MoveCharacterBack();
    x->SetActive(true);
  }
  // After the move back, so the strands' lines are redrawn for the holder's restored position.
  RedrawStrands();
  if (canvasTool) canvasTool->SetActive(true);
  SwitchToSalonMusic();
  CommonUtils::ShowAllObjectsofScene(SalonSceneName());
}

// A shorter way out than isBackHome: it leaves the salon's objects, the tool canvas and the music
// switch untouched, and puts the character back only where differs asks for it.
void MiniGameController::UnLoadAdditiveScenePuzzle() {
  OnUnloadNowExtra();
  if (differs.restoreCharacterOnUnloadNow) {
    if (x) x->SetActive(true);
    if (SoundController* sound = SoundController::instance.get();
        sound && sound->effectAudioSource) {
      sound->effectAudioSource->loop = false;
      sound->effectAudioSource->Stop();
    }
    MoveCharacterBack();
  }
  // Must stay the last step: an immediate unload can destroy this controller, so no member may be
  // used after it.
  if (platform::Runtime* rt = platform::Runtime::Current())
    rt->scenes().UnloadSceneImmediate(info_.sceneName);
}

void MiniGameController::PlaySound(const platform::AudioClipRef& clip) {
  if (SoundController* sound = SoundController::instance.get()) sound->PlaySoundEffect(clip);
}

void MiniGameController::OnDestroy() {
  // Nothing outside the game may call into it once it is gone, whatever the advertisement did.
  RemoveAdHandlers();
  // Only a pause made by OnIntro is undone, so a time scale set elsewhere is left as it is.
  if (pausedByIntro_) platform::Time::SetTimeScale(1);
}

}  // namespace salon
