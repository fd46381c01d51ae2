/*
 * Builds the photo booth from game objects and hands the parts to one CaptureScene component,
 * which uses them afterwards. BuildPhotoScene makes the cameras and backdrop, then the shared
 * helper objects, then the canvases for buttons, review, popups and flash, storing references in
 * the controller as it goes. The controller's object stays inactive until the last step, so its
 * fields must be filled before that point.
 */
#include "scenes/photo/photo_scene_builder.h"

#include <string>

#include "app/global_value.h"
#include "app/helping_hand.h"
#include "app/persistent_objects.h"
#include "app/ui_button_tavvo.h"
#include "app/ui_kit.h"
#include "character/char_scripts.h"
#include "content_paths.h"
#include "hair/texture_manager.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/prefab.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/ui_image.h"
#include "scenes/clean/clean_scene.h"
#include "scenes/photo/capture_scene.h"
#include "scenes/scene_services.h"
#include "unlock/lock_item_button.h"
#include "unlock/lock_item_manager.h"
#include "unlock/unlock_popup_layout.h"
#include "unlock/unlock_popup_manager.h"

namespace salon {

using platform::Color;
using platform::GameObject;
using platform::Vector2;

namespace {

// Canvas layout, reference pixels from the screen centre.
constexpr Vector2 kBackAt{-430, 840}, kHomeAt{430, 840}, kGalleryAt{430, 670};
constexpr Vector2 kCaptureAt{400, -540};
constexpr float kRowY = -830;
constexpr Vector2 kRowSize{1080, 250};
constexpr Vector2 kBgButtonSize{170, 210};
// Distance between the centres of neighbouring buttons; at 170 wide each, they leave a gap of 196
// - 170 = 26.
constexpr float kBgSpacing = 196;
constexpr Vector2 kOkAt{-130, -560}, kCancelAt{130, -560};
constexpr Vector2 kFrameSize{640, 980};
constexpr Color kSky{0.89f, 0.95f, 0.99f, 1};

platform::AudioClipRef Clip(const char* path) {
  return platform::AudioClip::Load(path);
}

UIButton_Tavvo* Button(platform::Transform* parent, const std::string& name,
                       const std::string& picture, Vector2 at) {
  return ui::MakeTavvoButton(parent, name, picture, ui::kCentre, at, Clip(content::kClick));
}

// Makes the same helpers as AddSalonHelpers, but looks for an existing texture manager and
// character holder first, so the ones brought from an earlier scene stay in use.
void BuildSalonHelpers() {
  if (!TextureManager::instance)
    GameObject::Create("TextureManager")->AddComponent<TextureManager>();
  AddPersistentObjects();
  GameObject::Create("LockItemManager")->AddComponent<LockItemManager>();
  AddSceneServices();
  // The character holder lives on from the dressing room; a fresh one when the booth is the
  // first scene (opened on its own).
  if (!CharScripts::instance) GameObject::Create("CharScripts")->AddComponent<CharScripts>();
}

// One background of the row: its picture, the lock badge in its corner.
LockItemButton* BackgroundButton(platform::Transform* content, int n, Vector2 at) {
  auto* picture =
      ui::MakePicture(content, content::PhotoBackgroundName(n), content::PhotoBackgroundButton(n),
                      ui::kCentre, at, kBgButtonSize);
  picture->rectTransform()->SetSizeDelta(kBgButtonSize);
  GameObject* go = picture->gameObject();
  go->AddComponent<platform::Button>();
  auto* lock = go->AddComponent<LockItemButton>();
  // The badge overhangs the button's corner: centred at 58 and 72 wide, it ends at 58 + 36 = 94,
  // while the 170 wide button ends at 85.
  auto* badge =
      ui::MakePicture(go->transform(), "Lock", content::kLock, ui::kCentre, {58, -72}, {72, 72});
  badge->rectTransform()->SetSizeDelta({72, 72});
  badge->preserveAspect = true;
  // Otherwise the badge would take the taps meant for the button beneath it.
  badge->raycastTarget = false;
  badge->gameObject()->SetActive(false);
  lock->lockGO = badge;
  lock->openedLock = platform::Sprite::Load(content::kLockOpen);
  return lock;
}

GameObject* MakeHand(platform::Transform* parent, Vector2 at) {
  auto* hand = ui::MakePicture(parent, "Hand", content::HandFrame(0), ui::kCentre, at);
  hand->raycastTarget = false;
  // The pivot is the pixel 70 from the left and 24 from the top of a 220 by 260 picture. Pivots
  // count from the bottom, hence 1 - 24/260, about 0.91. Scaling happens around this point, so it
  // stays on the target.
  hand->rectTransform()->SetPivot({70.0f / 220.0f, 1.0f - 24.0f / 260.0f});
  // Set again after the pivot change, so that the new pivot point is what lands on `at`.
  hand->rectTransform()->SetAnchoredPosition(at);
  hand->transform()->SetLocalScale({0.7f, 0.7f, 1});
  hand->gameObject()->AddComponent<HelpingHand>();
  hand->gameObject()->SetActive(false);
  return hand->gameObject();
}

}  // namespace

void BuildPhotoScene(platform::Scene& /*scene*/) {
  GameObject* cam = GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  cam->transform()->SetPosition({0, 0, -10});
  cam->AddComponent<platform::Camera>()->backgroundColor = kSky;

  // The photo camera sees what the main camera sees; it draws only when a photo is taken.
  GameObject* photoCam = GameObject::Create("PhotoCamera");
  photoCam->transform()->SetPosition({0, 0, -10});
  auto* inputCamera = photoCam->AddComponent<platform::Camera>();
  inputCamera->backgroundColor = kSky;
  inputCamera->SetEnabled(false);

  GameObject* backdrop = GameObject::Create("MainBackground");
  auto* sr = backdrop->AddComponent<platform::SpriteRenderer>();
  sr->sprite = platform::Sprite::Load(content::PhotoBackground(0));
  sr->sortingOrder = -100;

  BuildSalonHelpers();
  GameObject* stand = GameObject::Create("MyCharPos");
  stand->transform()->SetPosition(GlobalValue::isCharacterMale() ? kCleanBoyMark : kCleanGirlMark);

  GameObject* controllerGo = GameObject::Create("CaptureScene");
  // Deactivated before the component is added, so CaptureScene does not start up while its fields
  // are still empty.
  controllerGo->SetActive(false);
  auto* controller = controllerGo->AddComponent<CaptureScene>();
  controller->inputCamera = inputCamera;
  controller->characterStand = stand->transform();

  // ---- The scene's own buttons and the row of backgrounds. ----
  auto* canvas = ui::MakeCanvas("Canvas", 0);
  // The canvases are numbered 0, 5, 10 and 20, and a higher one lies over a lower one: the flash
  // covers the popups, which cover the review, which covers these buttons.
  platform::Transform* root = canvas->transform();
  controller->backButton = Button(root, "BackBtn", content::kNavBack, kBackAt);
  controller->homeButton = Button(root, "HomeBtn", content::kNavHome, kHomeAt);
  controller->galleryButton = Button(root, "GalleryBtn", content::kPhotoGallery, kGalleryAt);
  controller->captureButton = Button(root, "CaptureBtn", content::kPhotoCamera, kCaptureAt);

  auto* row =
      ui::MakePicture(root, "ScrollView", content::kPhotoRow, ui::kCentre, {0, kRowY}, kRowSize);
  row->rectTransform()->SetSizeDelta(kRowSize);
  auto* scroll = row->gameObject()->AddComponent<platform::ScrollRect>();
  scroll->vertical = false;
  const float contentW = kBgSpacing * content::kPhotoBackgroundCount + 40;
  // Anchored to the row's left edge and moved right by half its own width, so the row opens with
  // the first background at its left end.
  auto* rowContent = ui::MakeRect(row->transform(), "Content", {0, 0.5f}, {contentW / 2, 0},
                                  {contentW, kRowSize.y});
  scroll->content = rowContent;
  for (int i = 0; i < content::kPhotoBackgroundCount; ++i) {
    // Positions count from the content's centre. With 10 backgrounds, for example, the content is
    // 2000 wide, the first button is at -1000 + 20 + 98 = -882 and the next at -686.
    const float x = -contentW / 2 + 20 + kBgSpacing * (static_cast<float>(i) + 0.5f);
    controller->backgroundButtons.emplace_back(
        BackgroundButton(rowContent->transform(), i, {x, 0}));
  }
  // Gives x = -440 + 294 = -146; the factor 1.5 is the middle of the second button's slot, so the
  // hand points there.
  controller->hand = MakeHand(root, {-440 + kBgSpacing * 1.5f, kRowY + 10});
  controller->navigationButtons = {controller->backButton->GetComponent<platform::Button>(),
                                   controller->homeButton->GetComponent<platform::Button>(),
                                   controller->galleryButton->GetComponent<platform::Button>()};

  // ---- The review: dimmer, then the framed photo with OK and cancel. ----
  auto* review = ui::MakeCanvas("PhotoCanvas", 5);
  auto* shadow = ui::MakeFill(review->transform(), "imgShadow", content::kPhotoShadow);
  controller->imgShadow = shadow->gameObject();
  auto* panel = ui::MakeRect(review->transform(), "BaseSprite", ui::kCentre, {0, 0}, {558, 900});
  controller->BaseSprite = panel->gameObject();
  auto* frame = ui::MakePicture(panel->transform(), "khung", content::kPhotoFrame, ui::kCentre,
                                {0, 0}, kFrameSize);
  frame->type = platform::UIImage::Type::Sliced;
  // The 640 by 980 frame leaves 41 at the sides of the 558 by 900 photo and 40 above and below,
  // about the width of this border.
  frame->border = {40, 40, 40, 40};
  frame->rectTransform()->SetSizeDelta(kFrameSize);
  controller->khung = frame->rectTransform();
  auto* photo = ui::MakeRect(panel->transform(), "Photo", ui::kCentre, {0, 0}, {558, 900});
  auto* photoImage = photo->gameObject()->AddComponent<platform::UIImage>();
  photoImage->raycastTarget = false;
  controller->image = photoImage;
  controller->okButton = Button(panel->transform(), "OkBtn", content::kPhotoOk, kOkAt);
  controller->cancelButton =
      Button(panel->transform(), "CancelBtn", content::kPhotoCancel, kCancelAt);

  auto* popups = ui::MakeCanvas("PopupCanvas", 10);
  UnlockPopupParts popup = BuildUnlockPopup(popups->transform());
  controller->unlockPopup = popup.popup;

  auto* flashCanvas = ui::MakeCanvas("FlashCanvas", 20);
  controller->flashParent = flashCanvas->transform();
  // Only a template: the controller gets it together with the parent for its copies. A copy fills
  // that parent and ignores taps, so it does not block the buttons below.
  controller->flashPrefab = platform::MakePrefab("Flash", [](GameObject& go) {
    platform::RectTransform::Of(&go)->Stretch();
    auto* white = go.AddComponent<platform::UIImage>();
    white->color = Color::white();
    white->raycastTarget = false;
  });

  controllerGo->SetActive(true);
}

// Uses the same scene name as RegisterPhotoPlaceholderScene, so code that loads "PhotoScene" stays
// the same whichever of the two is registered.
void RegisterPhotoScene(platform::SceneManager& scenes) {
  scenes.RegisterScene(kPhotoSceneName, BuildPhotoScene);
}

}  // namespace salon
