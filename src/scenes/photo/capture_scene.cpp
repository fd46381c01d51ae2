/*
 * Runs the photo screen from entry to exit. A capture is a chain: TakePicture hides the controls,
 * a routine renders and crops the picture, ShowPhoto grows the review panel, and Flash brings the
 * controls back. The cropped picture stays in tmpTexture1 until OK writes it to disk or another
 * capture replaces it. OK, gallery and home set nextScene and then wait for the outcome of an
 * interstitial, while back leaves directly. Callbacks that run later test a reference to the scene
 * before they touch it.
 */
#include "scenes/photo/capture_scene.h"

#include <algorithm>
#include <filesystem>
#include <memory>

#include "app/global_value.h"
#include "app/scene_controller.h"
#include "app/ui_button_tavvo.h"
#include "app/ui_kit.h"
#include "character/char_scripts.h"
#include "platform/core/input_state.h"
#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/core/transform.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/render_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/storage/background_jobs.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/settings_store.h"
#include "platform/tween/tween.h"
#include "scenes/photo/photo_album.h"
#include "services/ads_bridge_script.h"
#include "unlock/lock_item_button.h"
#include "unlock/lock_item_manager.h"
#include "unlock/unlock_popup_manager.h"

namespace salon {

using platform::GameObject;
using platform::Ref;
using platform::Settings;
using platform::Vector3;

namespace {

constexpr const char* kPhotoCounter = "STT_PHOTO";

// An empty reference gives null, so callers test the result and not the object.
platform::RectTransform* RectOf(const Ref<GameObject>& go) {
  return go ? platform::RectTransform::Of(go.get()) : nullptr;
}

// Off to the right: 1.4 widths of the canvas the panel lies on.
float HiddenPhotoX(platform::RectTransform* panel) {
  // A parent 1080 wide gives 1512. The screen width stands in when there is no panel or its parent
  // has no width.
  const float width = panel ? panel->parentRect().width : 0.0f;
  return 1.4f * (width > 0 ? width : static_cast<float>(platform::Screen::width()));
}

}  // namespace

std::string CaptureScene::BackgroundPicture(const std::string& name) {
  return "Photo/" + name;
}

// Entries can be null where a button was not assigned, so each caller tests them one by one.
std::vector<UIButton_Tavvo*> CaptureScene::SixButtons() const {
  return {backButton.get(),    homeButton.get(), galleryButton.get(),
          captureButton.get(), okButton.get(),   cancelButton.get()};
}

void CaptureScene::Start() {
  // 1. The six buttons.
  if (backButton) backButton->onClickEvent.Add(this, &CaptureScene::BackClick);
  if (homeButton) homeButton->onClickEvent.Add(this, &CaptureScene::HomeClick);
  if (galleryButton) galleryButton->onClickEvent.Add(this, &CaptureScene::GalleryClick);
  if (captureButton) captureButton->onClickEvent.Add(this, &CaptureScene::CaptureClick);
  if (okButton) okButton->onClickEvent.Add(this, &CaptureScene::OKClick);
  if (cancelButton) cancelButton->onClickEvent.Add(this, &CaptureScene::CancelClick);

  // 2.
  GlobalValue::currentScene = SceneType::PHOTO_SCENE;
  GlobalValue::TOOL_USING = "";

  // 3.
  if (GameObject* sv = GameObject::Find("ScrollView")) ScrollView = sv;
  if (GameObject* bg = GameObject::Find("MainBackground")) MainBackground = bg;
  // Has to follow the search above, because it scales whichever backdrop is set by then.
  FitBackdrop();

  // 4. The review panel waits off screen to the right.
  if (auto* rect = RectOf(BaseSprite)) rect->SetAnchoredPosition({HiddenPhotoX(rect), 0});

  // 5. The dimmer covers the canvas by its layout; hidden until a photo is shown.
  if (imgShadow) imgShadow->SetActive(false);

  // 6. The character (made here when the scene was opened without one).
  if (CharScripts::instance)
    Chars = CharScripts::instance->gameObject();
  else if (GameObject* go = GameObject::Find("CharScripts"))
    Chars = go;
  if (CharScripts* chars = CharScripts::instance.get()) {
    // Loads a character only if none exists yet and there is a place to stand it; an empty choice
    // becomes char1 before the load.
    if (!chars->myChar && characterStand) {
      if (GlobalValue::sttCHAR.empty()) GlobalValue::sttCHAR = "char1";
      chars->LoadDefaultData(characterStand.get());
    }
  }
  // Searched for after the load, so a character made just now is covered too. A disabled collider
  // would not be hit by taps.
  if (GameObject* myChar = GameObject::Find("MyChar"))
    if (auto* capsule = myChar->GetComponent<platform::CapsuleCollider2D>();
        capsule && !capsule->enabled())
      capsule->SetEnabled(true);

  // 7.
  GlobalValue::GalleryCount += 1;

  // 8. First start after installation: the photo folders and a fresh counter.
  const PhotoAlbum album(platform::DataFolder::Path());
  std::error_code ec;
  // The missing folder is the sign of a first start. On later visits the counter is left alone and
  // goes on from its stored value; deleting the folder starts it from zero again.
  if (!std::filesystem::exists(album.normalFolder(), ec)) {
    Settings::SetInt(kPhotoCounter, 0);
    std::filesystem::create_directories(album.normalFolder(), ec);
    std::filesystem::create_directories(album.smallFolder(), ec);
    if (ec) platform::Log::Error("CaptureScene: could not make the photo folders: " + ec.message());
  }

  // 9. The pointing hand of the first visit.
  if (GlobalValue::GalleryCount <= 1 && Settings::GetInt(PhotoScene, 0) == 0) {
    if (hand) hand->SetActive(true);
    // Stored even when there is no hand to show, so later visits skip this step. GalleryCount was
    // already raised for this visit in step 7, hence the test against 1.
    Settings::SetInt(PhotoScene, 1);
  }

  // 10. Locks, and each background's press.
  LoadUnlockItemButton();
  Ref<CaptureScene> self(this);
  for (auto& lockButton : backgroundButtons) {
    if (!lockButton) continue;
    auto* button = lockButton->GetComponent<platform::Button>();
    if (!button) continue;
    Ref<LockItemButton> target = lockButton;
    // A lambda is not tied to this object the way the handlers in step 1 are, so the token is kept
    // for OnDestroy to remove it with.
    bgTokens_.emplace_back(button, button->onClick.Add([self, target] {
      if (self && target) self->ChangeBackGround(target.get());
    }));
  }

  // 11.
  if (UnlockPopupManager* popup = UnlockPopupManager::instance.get()) {
    popup->OnUnlockItem.Add(this, &CaptureScene::OnUnlockItem);
    // Remembers the very popup subscribed to, so OnDestroy unsubscribes from that one even if the
    // instance has changed by then.
    subscribedPopup_ = popup;
    unlockSubscribed_ = true;
  }
}

void CaptureScene::OnDestroy() {
  for (UIButton_Tavvo* button : SixButtons())
    if (button) button->onClickEvent.RemoveAll(this);
  for (auto& [button, token] : bgTokens_)
    if (button) button->onClick.Remove(token);
  bgTokens_.clear();
  if (unlockSubscribed_ && subscribedPopup_) subscribedPopup_->OnUnlockItem.RemoveAll(this);
  // Matters when the scene goes while an interstitial is still pending: the bridge would otherwise
  // keep handlers of a destroyed component.
  SubscribeInterstitial(false);
  // Taking a photo ends with the scene; tapping the character works again elsewhere.
  GlobalValue::CanTouchPlayerForAnim = true;
}

void CaptureScene::FitBackdrop() {
  // The backdrop covers whatever the cameras show, on any screen shape.
  auto* sr = MainBackground ? MainBackground->GetComponent<platform::SpriteRenderer>() : nullptr;
  if (!sr || !sr->sprite) return;
  const platform::Vector2 size = sr->sprite->size();
  const float viewH = 10.0f;
  const float viewW = viewH * static_cast<float>(platform::Screen::width()) /
                      static_cast<float>(std::max(1, platform::Screen::height()));
  // Taking the largest ratio covers both directions without distorting the picture. On a 1080 by
  // 1920 screen viewW is 5.625, so a picture of 5 by 10 units is scaled by 1.125, while one of 6
  // by 12 stays at 1 because the scale never drops below that.
  const float scale = std::max({1.0f, viewW / size.x, viewH / size.y});
  MainBackground->transform()->SetLocalScale({scale, scale, 1});
}

void CaptureScene::LoadUnlockItemButton() {
  std::vector<std::string> locked;
  if (LockItemManager* locks = LockItemManager::instance.get())
    locked = locks->GetLockedItems(ItemType::Background);
  else
    platform::Log::Warning("CaptureScene: no lock registry, every background is open");
  for (auto& button : backgroundButtons) {
    if (!button) continue;
    // The object's name is the key to the lock list, to the picture path in ChangeBackGround and
    // to the match in OnUnlockItem, so renaming a button object affects all three.
    const std::string& name = button->gameObject()->name();
    if (std::find(locked.begin(), locked.end(), name) != locked.end())
      button->SetLockItem();
    else
      button->SetUnlockItem();
  }
}

void CaptureScene::ChangeBackGround(LockItemButton* btn) {
  if (!btn) return;
  DestroyHand();
  // A locked background only opens the popup; the backdrop and the enlarged button stay as they
  // were.
  if (btn->isLockedItem) {
    ShowUnlockPopup(btn->gameObject()->name());
    return;
  }
  auto* sr = MainBackground ? MainBackground->GetComponent<platform::SpriteRenderer>() : nullptr;
  if (sr) {
    const std::string path = BackgroundPicture(btn->gameObject()->name());
    sr->sprite = platform::Sprite::Load(path);
    if (!sr->sprite) platform::Log::Warning("CaptureScene: no backdrop picture " + path);
    // Pictures may differ in size, so the scale is worked out afresh for each; without a sprite
    // the call returns early.
    FitBackdrop();
  }
  UpdateButtons(btn);
}

void CaptureScene::ShowUnlockPopup(const std::string& name) {
  // The request travels to the popup through these globals, so they are set before it opens.
  // OnUnlockItem later reads the name and type back from them.
  GlobalValue::currentItemToUnlock = name;
  GlobalValue::currentItemTypeToUnlock = ItemType::Background;
  GlobalValue::itemUnlocked = false;
  GlobalValue::move = false;
  if (unlockPopup)
    unlockPopup->EnablePopupCheck();
  else
    platform::Log::Warning("CaptureScene: no unlock popup for " + name);
}

// Rewrites the scale of each button, so the earlier choice shrinks back without having to be
// remembered. A null argument would leave none enlarged.
void CaptureScene::UpdateButtons(LockItemButton* btn) {
  for (auto& button : backgroundButtons) {
    if (!button) continue;
    const float s = button.get() == btn ? kChosenScale : 1.0f;
    button->transform()->SetLocalScale({s, s, 1});
  }
}

// Called when the popup reports an unlock. The button is found by name, so a report that matches
// none of them animates nothing, and the backdrop is not changed here.
void CaptureScene::OnUnlockItem() {
  platform::Log::Info("Item Unlocked");
  platform::Log::Info("Tool name: " + GlobalValue::currentItemToUnlock);
  platform::Log::Info("Item type: " + ToString(GlobalValue::currentItemTypeToUnlock));
  LockItemManager::StoreReportedUnlock("CaptureScene");
  for (auto& button : backgroundButtons)
    if (button && button->gameObject()->name() == GlobalValue::currentItemToUnlock)
      button->PlayUnlockAnim();
}

// Only hides the hand; TakePicture is where the object is destroyed.
void CaptureScene::DestroyHand() {
  if (hand) hand->SetActive(false);
}

// ---- Buttons. ---------------------------------------------------------------------------------

void CaptureScene::SetSixButtonsShown(bool shown) {
  for (UIButton_Tavvo* button : SixButtons())
    if (button) button->gameObject()->SetActive(shown);
  if (ScrollView) ScrollView->SetActive(shown);
}

// OK and cancel turn the buttons off. Only the cancel path turns them on again, because OK leaves
// the scene.
void CaptureScene::SetSixButtonsPressable(bool pressable) {
  for (UIButton_Tavvo* button : SixButtons())
    if (button) button->SetInteractable(pressable);
}

// Called with false at the start of each way out, so the listed buttons take no presses while an
// exit is under way.
void CaptureScene::SetNavigationPressable(bool pressable) {
  for (auto& button : navigationButtons)
    if (button) button->interactable = pressable;
}

void CaptureScene::MoveCharScripts(float dx) {
  if (!Chars) return;
  Vector3 p = Chars->transform()->position();
  // The shift is relative, so repeated calls add up. Both ways to the gallery pass -500, which
  // moves the character left.
  p.x += dx;
  Chars->transform()->SetPosition(p);
}

void CaptureScene::CaptureClick(platform::AudioClipRef click) {
  ui::PlayClick(click);
  TakePicture();
}

void CaptureScene::OKClick(platform::AudioClipRef click) {
  ui::PlayClick(click);
  SetNavigationPressable(false);
  SetSixButtonsPressable(false);
  // Comes before leaving, because the photo is copied into the background jobs here.
  IsBtnOkClicked();
  MoveCharScripts(-kCharScriptsShift);
  // Must be set before the call below: without an ads bridge that call loads the next scene at
  // once.
  nextScene = "GalleryScene";
  LeaveThroughInterstitial("PhotoScene_OK_Button");
}

void CaptureScene::CancelClick(platform::AudioClipRef click) {
  SetSixButtonsPressable(false);
  ui::PlayClick(click);
  IsBtnCancelClicked();
}

void CaptureScene::GalleryClick(platform::AudioClipRef click) {
  ui::PlayClick(click);
  SetNavigationPressable(false);
  MoveCharScripts(-kCharScriptsShift);
  nextScene = "GalleryScene";
  LeaveThroughInterstitial("PhotoScene_Gallery_Button");
}

void CaptureScene::HomeClick(platform::AudioClipRef click) {
  ui::PlayClick(click);
  SetNavigationPressable(false);
  nextScene = "HomeScene";
  LeaveThroughInterstitial("PhotoScene_Home_Button");
}

void CaptureScene::BackClick(platform::AudioClipRef click) {
  ui::PlayClick(click);
  SetNavigationPressable(false);
  LoadSalonScene("MakeUpScene");
}

// ---- Leaving through the interstitial. --------------------------------------------------------

void CaptureScene::SubscribeInterstitial(bool on) {
  // Keeps the handlers from being added twice, which would run the handler twice for one outcome.
  if (on == interstitialSubscribed_) return;
  AdsBridgeScript* bridge = AdsBridgeScript::instance.get();
  // With no bridge nothing gets subscribed, and the flag records that.
  interstitialSubscribed_ = on && bridge;
  if (!bridge) return;
  // All four outcomes share one handler: the player moves on whether the ad was watched,
  // cancelled, unavailable or blocked by a missing connection.
  auto handler = &CaptureScene::OnShowInterstitialSuccess;
  if (on) {
    bridge->OnSuccessfulWatchAds.Add(this, handler);
    bridge->OnCanceledWatchAds.Add(this, handler);
    bridge->OnNoInternet.Add(this, handler);
    bridge->OnNoAdsAvaiable.Add(this, handler);
  } else {
    bridge->OnSuccessfulWatchAds.Remove(this, handler);
    bridge->OnCanceledWatchAds.Remove(this, handler);
    bridge->OnNoInternet.Remove(this, handler);
    bridge->OnNoAdsAvaiable.Remove(this, handler);
  }
}

void CaptureScene::LeaveThroughInterstitial(const std::string& placement) {
  AdsBridgeScript* bridge = AdsBridgeScript::instance.get();
  if (!bridge) {
    // No advertising at all: the next scene follows at once, as after any outcome.
    OnShowInterstitialSuccess();
    return;
  }
  // Subscribes before showing, so an outcome reported during the call itself is not missed.
  SubscribeInterstitial(true);
  bridge->ShowInterstitialAds(placement);
}

void CaptureScene::OnShowInterstitialSuccess() {
  // Goes first, so a second outcome cannot load the scene again.
  SubscribeInterstitial(false);
  GlobalValue::CurrentPickedTool = ToolEnum::None;
  LoadSalonScene(nextScene);
}

// ---- Taking, keeping and discarding a photo. ---------------------------------------------------

void CaptureScene::TakePicture() {
  // Stays false throughout the review. Keeping, discarding, a failed render and OnDestroy each set
  // it back to true.
  GlobalValue::CanTouchPlayerForAnim = false;
  SetSixButtonsShown(false);
  if (hand) {
    platform::Destroy(hand.get());
    hand.reset();
  }
  StartRoutine(TakePictureRoutine());
}

platform::Routine CaptureScene::TakePictureRoutine() {
  // The hidden buttons are gone from the frame drawn before the photo.
  co_await platform::EndOfFrame{};
  platform::Log::Info("My Capture is Clicked");
  const int screenW = platform::Screen::width(), screenH = platform::Screen::height();
  resWidth = PhotoAlbum::kPhotoWidth;
  // Follows the screen's proportions and comes out as 0 for a screen without a size, in which case
  // no capture is tried.
  resHeight = PhotoAlbum::RenderHeight(screenW, screenH);
  platform::Log::Info(std::to_string(screenW));
  platform::Log::Info(std::to_string(screenH));

  platform::Runtime* rt = platform::Runtime::Current();
  auto* renderer = rt ? rt->GetSystem<platform::RenderSystem>() : nullptr;
  // Emptied first, so a capture that is skipped below counts as a failure and the previous photo
  // is not shown again.
  screenImage = {};
  if (renderer && inputCamera && resHeight > 0)
    screenImage = renderer->Capture(*inputCamera, resWidth, resHeight, 3);
  if (screenImage.empty()) {
    platform::Log::Error("CaptureScene: the photo could not be drawn");
    // Undoes what TakePicture switched off. Neither the panel nor the dimmer has been touched yet,
    // so the player can simply try again.
    GlobalValue::CanTouchPlayerForAnim = true;
    SetSixButtonsShown(true);
    co_return;
  }
  tmpTexture1 = PhotoAlbum::Crop(screenImage);
  ShowPhoto();
}

void CaptureScene::ShowPhoto() {
  // The height also sets the frame's minimum: a photo 700 high needs a frame of 780, and a frame
  // already taller than that keeps its size.
  const int w = tmpTexture1.width, h = tmpTexture1.height;
  // The texture takes its pixels from a four-channel copy, leaving tmpTexture1 as it was for the
  // files OK writes.
  platform::Image rgba = tmpTexture1.WithChannels(4);
  auto texture = std::make_shared<platform::Texture>(w, h, std::move(rgba.pixels), "Photo");
  mySprite = platform::Sprite::Create(texture, {0, 0, static_cast<float>(w), static_cast<float>(h)},
                                      {0.5f, 0.5f}, 100);
  if (image) {
    image->sprite = mySprite;
    image->SetNativeSize();
  }
  // The frame always reaches beyond the photo.
  if (khung && khung->sizeDelta().y < static_cast<float>(h) + kFrameMargin)
    khung->SetSizeDelta({khung->sizeDelta().x, static_cast<float>(h) + kFrameMargin});

  if (!BaseSprite) return;
  // Shrunk to nothing before it moves to the centre, so it is not seen there at full size before
  // it grows.
  BaseSprite->transform()->SetLocalScale({0, 0, 0});
  if (auto* rect = RectOf(BaseSprite)) rect->SetAnchoredPosition({0, 0});
  Ref<CaptureScene> self(this);
  platform::Tween::Scale(BaseSprite->transform(), 1.0f, kScaleInSeconds).OnComplete([self] {
    if (self) self->Flash();
  });
}

void CaptureScene::Flash() {
  Ref<CaptureScene> self(this);
  // The last step of the capture, run after the fade or at once when no flash can be made. Without
  // it the controls hidden by TakePicture would stay hidden.
  auto done = [self] {
    if (!self) return;
    if (self->imgShadow) self->imgShadow->SetActive(true);
    self->SetSixButtonsShown(true);
  };
  GameObject* flash = flashPrefab ? platform::Instantiate(flashPrefab, flashParent.get()) : nullptr;
  auto* picture = flash ? flash->GetComponent<platform::UIImage>() : nullptr;
  if (!picture) {
    // An instance without a picture cannot fade, so it is removed here; no tween would ever do it.
    if (flash) platform::Destroy(flash);
    done();
    return;
  }
  Ref<GameObject> flashObject(flash);
  // The flash is destroyed even if this scene has gone in the meantime, since done tests the scene
  // for itself.
  platform::Tween::Fade(picture, 0, kFlashSeconds).OnComplete([flashObject, done] {
    if (flashObject) platform::Destroy(flashObject.get());
    done();
  });
}

void CaptureScene::IsBtnOkClicked() {
  GlobalValue::CanTouchPlayerForAnim = true;
  if (tmpTexture1.empty()) {
    platform::Log::Error("CaptureScene: there is no photo to keep");
    return;
  }
  const int count = Settings::GetInt(kPhotoCounter, 0) + 1;
  // Stored before anything is written, so a failed write uses up its number and the next photo
  // gets a new one.
  Settings::SetInt(kPhotoCounter, count);
  const std::string name = PhotoAlbum::PhotoName(PhotoAlbum::LocalTicks(), count);
  const PhotoAlbum album(platform::DataFolder::Path());

  platform::Runtime* rt = platform::Runtime::Current();
  if (!rt) {
    platform::Log::Error("CaptureScene: no runtime to write the photo with");
    return;
  }
  platform::BackgroundJobs& jobs = platform::BackgroundJobs::Of(*rt);
  // Photos still being written count for the limit once they are on disk.
  jobs.JoinAll();
  // Makes room for the photo about to be written: a limit of 50 keeps 49 old ones. Zero or less
  // means no limit, and the test also keeps a negative number out of the unsigned cast.
  if (limitNumberOfImages > 0)
    for (const std::string& old : album.KeepNewest(static_cast<size_t>(limitNumberOfImages - 1)))
      platform::Log::Info("CaptureScene: removed the old photo " + old);

  // Each writer gets its own copy of the pixels and its own path; each file is written under a
  // temporary name and renamed into place once complete.
  jobs.Start(
      [photo = tmpTexture1, file = album.NormalFile(name)] { platform::WritePng(file, photo); });
  // The reduction happens inside the job as well, so the button press does not wait for it.
  jobs.Start([photo = tmpTexture1, file = album.SmallFile(name)] {
    platform::WritePng(file, PhotoAlbum::Small(photo));
  });
  // Set once the jobs are started, not once they are done, so the files may not be on disk yet
  // when this name is read.
  lastPhotoName_ = name;
}

void CaptureScene::IsBtnCancelClicked() {
  GlobalValue::CanTouchPlayerForAnim = true;
  if (BaseSprite) {
    platform::Tween::Scale(BaseSprite->transform(), 1.0f, kCancelScaleSeconds);
    if (auto* rect = RectOf(BaseSprite)) {
      Ref<CaptureScene> self(this);
      // The buttons work again only when the panel has left the screen, so a new capture cannot
      // start while the old photo is still sliding away.
      platform::Tween::AnchorPosX(rect, HiddenPhotoX(rect), kCancelMoveSeconds).OnComplete([self] {
        if (self) self->SetSixButtonsPressable(true);
      });
    }
  } else {
    // With no panel there is no movement to wait for.
    SetSixButtonsPressable(true);
  }
  if (imgShadow) imgShadow->SetActive(false);
}

}  // namespace salon
