// The photo booth's controller: the row of backgrounds (most start locked and open through the
// unlock popup), the capture through its own camera into a 558-wide picture, the review with
// its flash, keeping (two PNG files written off the main thread) or discarding the photo, and
// leaving for the gallery or home through an interstitial.
#pragma once

#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/prefab.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/render/camera.h"
#include "platform/render/image.h"
#include "platform/render/sprite.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_image.h"

namespace salon {

class UIButton_Tavvo;
class UnlockPopupManager;
class LockItemButton;

class CaptureScene : public platform::Component {
 public:
  // Keeping more photos than this removes the oldest (both of its files).
  static constexpr int kLimitNumberOfImages = 50;
  static constexpr float kChosenScale = 1.15f;
  static constexpr float kCharScriptsShift = 500.0f;
  static constexpr float kScaleInSeconds = 0.5f;
  static constexpr float kFlashSeconds = 0.5f;
  static constexpr float kCancelScaleSeconds = 1.0f;
  static constexpr float kCancelMoveSeconds = 0.5f;
  // The frame reaches this far beyond the photo, top and bottom together.
  static constexpr float kFrameMargin = 80.0f;

  platform::Ref<UIButton_Tavvo> backButton, homeButton, galleryButton, captureButton, okButton,
      cancelButton;
  platform::Ref<UnlockPopupManager> unlockPopup;
  std::vector<platform::Ref<LockItemButton>> backgroundButtons;
  platform::Ref<platform::GameObject> MainBackground;
  platform::Ref<platform::GameObject> ScrollView;
  platform::Ref<platform::Camera> inputCamera;
  platform::Ref<platform::GameObject> BaseSprite;
  platform::Ref<platform::RectTransform> khung;
  platform::Ref<platform::GameObject> imgShadow;
  platform::PrefabRef flashPrefab;
  // Where the flash is made (a canvas above the review).
  platform::Ref<platform::Transform> flashParent;
  platform::Ref<platform::GameObject> hand;
  std::vector<platform::Ref<platform::Button>> navigationButtons;
  // Where a character made here stands (the scene was opened without one).
  platform::Ref<platform::Transform> characterStand;

  int resWidth = 558;
  int resHeight = 0;
  platform::Image screenImage;
  platform::Image tmpTexture1;
  platform::SpriteRef mySprite;
  platform::Ref<platform::UIImage> image;
  int limitNumberOfImages = kLimitNumberOfImages;
  std::string PhotoScene = "PhoToScene";
  std::string nextScene;
  platform::Ref<platform::GameObject> Chars;

  // The name of the last photo kept here ("" until one is).
  const std::string& lastPhotoName() const { return lastPhotoName_; }

  void Start() override;
  void OnDestroy() override;

  void LoadUnlockItemButton();
  void ChangeBackGround(LockItemButton* btn);
  void ShowUnlockPopup(const std::string& name);
  void UpdateButtons(LockItemButton* btn);
  void OnUnlockItem();
  void DestroyHand();

  void BackClick(platform::AudioClipRef click);
  void HomeClick(platform::AudioClipRef click);
  void GalleryClick(platform::AudioClipRef click);
  void CaptureClick(platform::AudioClipRef click);
  void OKClick(platform::AudioClipRef click);
  void CancelClick(platform::AudioClipRef click);

  void TakePicture();
  void IsBtnOkClicked();
  void IsBtnCancelClicked();
  void OnShowInterstitialSuccess();

  // The backdrop picture of a background button's name ("Photo/bg4").
  static std::string BackgroundPicture(const std::string& name);

 private:
  platform::Routine TakePictureRoutine();
  void ShowPhoto();
  void Flash();
  void SetSixButtonsShown(bool shown);
  void SetSixButtonsPressable(bool pressable);
  void SetNavigationPressable(bool pressable);
  void MoveCharScripts(float dx);
  void LeaveThroughInterstitial(const std::string& placement);
  void SubscribeInterstitial(bool on);
  void FitBackdrop();
  std::vector<UIButton_Tavvo*> SixButtons() const;

  bool interstitialSubscribed_ = false;
  bool unlockSubscribed_ = false;
  platform::Ref<UnlockPopupManager> subscribedPopup_;
  std::vector<std::pair<platform::Ref<platform::Button>, platform::EventToken>> bgTokens_;
  std::string lastPhotoName_;
};

}  // namespace salon
