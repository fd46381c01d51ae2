/*
 * Builds the photo screen in code: camera and shared objects first, then a main canvas with the
 * photo, the thumbnail strip and the buttons, then a second canvas for the save panel. Widgets are
 * stored in the controller's fields as they are made, so the controller finds nothing by name. Its
 * object stays inactive during this wiring and is switched on as the last step. Thumbnails are not
 * made here: the controller gets a cell prefab and the strip's content rect to put them in.
 */
#include "scenes/gallery/gallery_scene_builder.h"

#include <string>

#include "app/persistent_objects.h"
#include "app/ui_button_tavvo.h"
#include "app/ui_kit.h"
#include "content_paths.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/game_object.h"
#include "platform/core/prefab.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "platform/services/picture_export.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_image.h"
#include "scenes/gallery/gallery_controller.h"
#include "scenes/scene_services.h"

namespace salon {

using platform::Color;
using platform::GameObject;
using platform::Vector2;
namespace paths = salon::content;

namespace {

// Layout in reference pixels from the screen centre.
constexpr Vector2 kBackAt{-430, 840}, kHomeAt{430, 840};
constexpr Vector2 kPhotoAt{0, 200};
constexpr Vector2 kFrameSize{640, 990};
constexpr float kStripY = -600;
constexpr Vector2 kStripSize{1080, 280};
constexpr float kButtonsY = -830;
constexpr float kButtonStep = 260;
// Sits in the gap between photo and strip: the frame ends at 200 - 495 = -295, the strip starts at
// -600 + 140 = -460, and the 80 high note covers -360 to -440.
constexpr Vector2 kToastAt{0, -400};
// Measured from the save panel's centre, since both buttons are its children and slide in with it.
constexpr Vector2 kYesAt{-150, -150}, kNoAt{150, -150};

// The position counts from the centre of the parent, be it the whole canvas or the save panel.
UIButton_Tavvo* Button(platform::Transform* parent, const std::string& name,
                       const std::string& picture, Vector2 at,
                       const platform::AudioClipRef& click) {
  return ui::MakeTavvoButton(parent, name, picture, ui::kCentre, at, click);
}

// The card is 14 larger than its picture both ways, which leaves a rim of 7 at the sides; the
// picture's shift of 2 upwards makes it 5 above and 9 below.
platform::PrefabRef CellPrefab() {
  return platform::MakePrefab("Cell", [](GameObject& go) {
    auto* rect = platform::RectTransform::Of(&go);
    rect->SetSizeDelta(GalleryController::kCellSize);
    auto* card = go.AddComponent<platform::UIImage>();
    card->sprite = platform::Sprite::Load(paths::kGalleryCell);
    go.AddComponent<platform::Button>();
    // Child 0: the thumbnail itself.
    auto* picture = ui::MakeRect(go.transform(), "Picture", ui::kCentre, {0, 2},
                                 GalleryController::kPictureSize);
    auto* image = picture->gameObject()->AddComponent<platform::UIImage>();
    // Lets a press on the thumbnail reach the card, which carries the button.
    image->raycastTarget = false;
    image->preserveAspect = true;
  });
}

}  // namespace

void BuildGalleryScene(platform::Scene& /*scene*/) {
  GameObject* cam = GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  cam->transform()->SetPosition({0, 0, -10});
  cam->AddComponent<platform::Camera>()->backgroundColor = Color::Hex("#F3E5F5");
  AddPersistentObjects();
  AddSceneServices();
  // One clip shared by all the buttons of this screen.
  const platform::AudioClipRef click = platform::AudioClip::Load(paths::kClick);

  GameObject* controllerGo = GameObject::Create("GalleryController");
  // Inactive until the end of this function, so that the controller does not start with fields
  // still unset.
  controllerGo->SetActive(false);
  auto* controller = controllerGo->AddComponent<GalleryController>();
  // The function itself is stored, not its result, so the folder is asked for only when the
  // controller calls it.
  controller->picturesFolder = platform::PicturesFolder;
  controller->imagePrefab = CellPrefab();

  auto* canvas = ui::MakeCanvas("Canvas", 0);
  platform::Transform* root = canvas->transform();
  ui::MakeFill(root, "Background", paths::kGalleryBackground)->raycastTarget = false;

  // The large photo in its polaroid frame, and the sign shown while there is none.
  auto* frame =
      ui::MakePicture(root, "Frame", paths::kPhotoFrame, ui::kCentre, kPhotoAt, kFrameSize);
  // Slicing keeps the 40 wide borders unstretched at the size set below.
  frame->type = platform::UIImage::Type::Sliced;
  frame->border = {40, 40, 40, 40};
  frame->raycastTarget = false;
  frame->rectTransform()->SetSizeDelta(kFrameSize);
  // Fits inside the borders: 640 - 80 = 560 by 990 - 80 = 910, leaving 1 at each side and 5 above
  // and below. A photo of another shape is fitted in, not stretched.
  auto* large = ui::MakeRect(root, "Image", ui::kCentre, kPhotoAt, {558, 900});
  auto* largeImage = large->gameObject()->AddComponent<platform::UIImage>();
  largeImage->raycastTarget = false;
  largeImage->preserveAspect = true;
  controller->showImage = largeImage;
  auto* empty = ui::MakePicture(root, "Empty", paths::kGalleryEmpty, ui::kCentre, kPhotoAt);
  empty->raycastTarget = false;
  empty->gameObject()->SetActive(false);
  controller->emptySign = empty->gameObject();

  // The strip of thumbnails.
  auto* strip = ui::MakePicture(root, "ScrollView", paths::kGalleryStrip, ui::kCentre, {0, kStripY},
                                kStripSize);
  strip->rectTransform()->SetSizeDelta(kStripSize);
  auto* scroll = strip->gameObject()->AddComponent<platform::ScrollRect>();
  scroll->vertical = false;
  auto* content = ui::MakeRect(strip->transform(), "Content", {0, 0.5f}, {0, 0},
                               {kStripSize.x, GalleryController::kCellSize.y});
  // With anchor and pivot both at the left middle, position 0 puts the content's left edge on the
  // strip's, and a greater width extends it to the right only. Cells of 153 with gaps of 12
  // outgrow the starting width of 1080 at the seventh: six take 978, seven 1143.
  content->SetPivot({0, 0.5f});
  content->SetAnchoredPosition({0, 0});
  scroll->content = content;
  controller->imagePrefabParrent = content;

  // Save, share, delete; back (only when the gallery was opened from the photo booth) and home.
  controller->saveButton =
      Button(root, "SaveBtn", paths::kGallerySave, {-kButtonStep, kButtonsY}, click);
  controller->shareButton = Button(root, "ShareBtn", paths::kGalleryShare, {0, kButtonsY}, click);
  controller->deleteButton =
      Button(root, "DeleteBtn", paths::kGalleryDelete, {kButtonStep, kButtonsY}, click);
  controller->DeleteBTN = controller->deleteButton->GetComponent<platform::Button>();
  controller->backButton = Button(root, "BackBtn", paths::kNavBack, kBackAt, click);
  // The same object as the back button, so hiding it takes the whole button away.
  controller->turnBTN = controller->backButton->gameObject();
  controller->homeButton = Button(root, "HomeBtn", paths::kNavHome, kHomeAt, click);

  // The controller shows and hides the note's text itself, so only the text starts hidden.
  auto* toastPill = ui::MakeRect(root, "Toast", ui::kCentre, kToastAt, {1000, 80});
  auto* toastText =
      ui::MakeLabel(toastPill->transform(), "Text", "", 40, ui::kCentre, {0, 0}, {1000, 80});
  toastText->color = ui::Plum();
  toastText->gameObject()->SetActive(false);
  controller->toast = toastText;

  // The save panel waits off screen to the left, its dimmer hidden.
  auto* popups = ui::MakeCanvas("PopupCanvas", 10);
  // Made before the panel, so it lies beneath it while still covering the main canvas.
  auto* shadow = ui::MakeFill(popups->transform(), "PopupShadow", paths::kPhotoShadow);
  shadow->gameObject()->SetActive(false);
  controller->popupShadow = shadow->gameObject();
  // At x -2200 and 820 wide, its right edge is at -1790, far outside the 1080 wide layout, so it
  // can stay active while closed.
  auto* panel = ui::MakePicture(popups->transform(), "PopUpSuccess", paths::kGalleryConfirm,
                                ui::kCentre, {GalleryController::kPopupClosedX, 0}, {820, 620});
  controller->popUpSuccess = panel->rectTransform();
  controller->yesButton = Button(panel->transform(), "YesBtn", paths::kGalleryYes, kYesAt, click);
  controller->cancelButton = Button(panel->transform(), "NoBtn", paths::kGalleryNo, kNoAt, click);

  // Must stay after the last field is set.
  controllerGo->SetActive(true);
}

void RegisterGalleryScene(platform::SceneManager& scenes) {
  scenes.RegisterScene(kGallerySceneName, BuildGalleryScene);
}

}  // namespace salon
