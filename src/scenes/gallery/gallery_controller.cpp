/*
 * Lists the saved photos as a strip of cells, shows the chosen one large, and copies, shares or
 * deletes it. Start builds the strip, which ends by choosing the newest photo through the same
 * handler a cell press uses. That handler sets selectedFileInfo, and Update reads it every frame
 * to switch the delete, share and save buttons. Saving takes two presses: SaveClick opens the
 * panel and YesClick does the copy. Deleting reloads the scene instead of editing the strip.
 */
#include "scenes/gallery/gallery_controller.h"

#include <algorithm>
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
#include "platform/render/texture.h"
#include "platform/services/picture_export.h"
#include "platform/storage/background_jobs.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/settings_store.h"
#include "platform/tween/tween.h"
#include "scenes/photo/photo_album.h"

namespace salon {

using platform::GameObject;
using platform::Ref;
using platform::Settings;

namespace {

// Settings key of a count that DeleteClick lowers by one. The text has to stay as it is, or the
// stored value is no longer found.
constexpr const char* kPhotoCounter = "STT_PHOTO";

// Every photo file being written when the gallery opens is finished before it is listed.
void FinishPhotoWrites() {
  // Without a runtime or a job system there is nothing to wait for, and the listing goes on at
  // once.
  if (platform::Runtime* rt = platform::Runtime::Current())
    if (auto* jobs = rt->GetSystem<platform::BackgroundJobs>()) jobs->JoinAll();
}

platform::SpriteRef SpriteOf(const platform::Image& picture, platform::Rect rect,
                             platform::Vector2 pivot, const std::string& name) {
  // The gallery reads its pictures with three channels, while the texture is made from four. The
  // conversion works on a copy, so the caller's picture stays usable.
  platform::Image rgba = picture.WithChannels(4);
  auto texture =
      std::make_shared<platform::Texture>(rgba.width, rgba.height, std::move(rgba.pixels), name);
  return platform::Sprite::Create(texture, rect, pivot, 100);
}

}  // namespace

std::vector<UIButton_Tavvo*> GalleryController::SevenButtons() const {
  // An entry is null when the scene did not set that button, so a caller must test each one.
  return {backButton.get(), homeButton.get(), deleteButton.get(), shareButton.get(),
          saveButton.get(), yesButton.get(),  cancelButton.get()};
}

std::string GalleryController::selectedName() const {
  // Derived from the path on each call, so the name empties together with selectedFileInfo.
  return selectedFileInfo.empty() ? std::string() : selectedFileInfo.filename().string();
}

void GalleryController::Start() {
  // A reference set before Start is kept; the search by name is only the fallback.
  if (!imagePrefabParrent)
    if (GameObject* go = GameObject::Find("Content"))
      imagePrefabParrent = platform::RectTransform::Of(go);
  if (!showImage)
    if (GameObject* go = GameObject::Find("Image"))
      showImage = go->GetComponent<platform::UIImage>();
  if (CharScripts::instance) Chars = CharScripts::instance->gameObject();
  if (!picturesFolder) picturesFolder = platform::PicturesFolder;
  InitPageViewItem();

  if (backButton) backButton->onClickEvent.Add(this, &GalleryController::BackClick);
  if (homeButton) homeButton->onClickEvent.Add(this, &GalleryController::HomeClick);
  if (deleteButton) deleteButton->onClickEvent.Add(this, &GalleryController::DeleteClick);
  if (shareButton) shareButton->onClickEvent.Add(this, &GalleryController::ShareClick);
  if (saveButton) saveButton->onClickEvent.Add(this, &GalleryController::SaveClick);
  if (yesButton) yesButton->onClickEvent.Add(this, &GalleryController::YesClick);
  if (cancelButton) cancelButton->onClickEvent.Add(this, &GalleryController::CancelClick);
  // Runs once now so that the button states and the empty sign match the strip just built, without
  // waiting for the next frame.
  Update();
}

void GalleryController::OnDestroy() {
  for (UIButton_Tavvo* button : SevenButtons())
    if (button) button->onClickEvent.RemoveAll(this);
}

void GalleryController::Update() {
  const bool chosen = !selectedFileInfo.empty();
  if (DeleteBTN) DeleteBTN->interactable = chosen;
  if (shareButton) shareButton->SetInteractable(chosen);
  if (saveButton) saveButton->SetInteractable(chosen);
  // turnBTN has to be active exactly when openPicture is false, so equal values mean it is in the
  // wrong state and needs switching.
  if (turnBTN && turnBTN->activeSelf() == GlobalValue::openPicture)
    turnBTN->SetActive(!GlobalValue::openPicture);
  if (emptySign && emptySign->activeSelf() != images.empty()) emptySign->SetActive(images.empty());
  // The countdown runs only while positive, so the toast is hidden once, in the frame that brings
  // it to zero or below.
  if (toastLeft_ > 0) {
    toastLeft_ -= platform::Time::deltaTime();
    if (toastLeft_ <= 0 && toast) toast->gameObject()->SetActive(false);
  }
}

// ---- The strip. -------------------------------------------------------------------------------

void GalleryController::InitPageViewItem() {
  // Must come before the folder is checked and listed, or a photo still in a background job could
  // be missing from the strip.
  FinishPhotoWrites();
  const PhotoAlbum album(platform::DataFolder::Path());
  std::error_code ec;
  // The error_code form does not throw when the folder cannot be examined; that counts as no
  // folder. The strip then stays empty and nothing is chosen.
  if (!std::filesystem::is_directory(album.smallFolder(), ec)) {
    platform::Log::Info("!Exists " + album.smallFolder().string());
    return;
  }
  // Photos only: a file still being written has a temporary name and is not listed. A photo
  // whose small file was never written (the game stopped between the two) gets it made again.
  album.RemoveLeftovers();
  fileInfos = album.AllPhotos();
  const int n = static_cast<int>(fileInfos.size());
  int shown = 0;
  for (int i = 0; i < n; ++i) {
    const std::string& name = fileInfos[static_cast<size_t>(i)];
    std::optional<platform::Image> picture;
    std::error_code missing;
    if (!std::filesystem::exists(album.SmallFile(name), missing)) {
      // If the full-size photo cannot be read either, picture stays empty and the cell is skipped
      // below.
      if (std::optional<platform::Image> photo = platform::ReadPng(album.NormalFile(name), 3)) {
        picture = PhotoAlbum::Small(*photo);
        platform::Log::Warning("Gallery: made the missing small picture of " + name);
        platform::WritePng(album.SmallFile(name), *picture);
      }
    } else {
      picture = platform::ReadPng(album.SmallFile(name), 3);
    }
    // An unreadable picture costs only its own cell: the loop goes on and shown is not raised, so
    // the strip's width counts real cells.
    if (!picture || !imagePrefab || !imagePrefabParrent) {
      platform::Log::Error("Error loading files_ " + std::to_string(i));
      platform::Log::Error("Check imagePrefabParrent");
      continue;
    }
    GameObject* cell = platform::Instantiate(imagePrefab, imagePrefabParrent->transform());
    // The name ties the cell to its photo: the press handler compares it to find the cell to
    // enlarge, and the first choice is read from it.
    cell->SetName(name);
    cell->transform()->SetAsFirstSibling();  // the newest photo leads the strip
    if (cell->transform()->childCount() > 0) {
      GameObject* child = cell->transform()->GetChild(0)->gameObject();
      if (auto* image = child->GetComponent<platform::UIImage>()) {
        image->sprite = SpriteOf(
            *picture,
            {0, 0, static_cast<float>(picture->width), static_cast<float>(picture->height)},
            {0.5f, 0.5f}, name);
        image->preserveAspect = true;
        image->rectTransform()->SetSizeDelta(kPictureSize);
      }
    }
    // After the loop these hold the size of the last picture shown; texHeight then helps to set
    // the strip's height.
    texWidth = static_cast<float>(picture->width);
    texHeight = static_cast<float>(picture->height);
    platform::RectTransform::Of(cell)->SetSizeDelta(kCellSize);
    if (auto* button = cell->GetComponent<platform::Button>()) {
      Ref<GalleryController> self(this);
      // The name is captured by copy because the original lies in fileInfos, which every press
      // replaces with a new list.
      button->onClick.Add([self, name] {
        if (self) self->ClickPageViewItemController(name);
      });
    }
    // This list runs opposite to the siblings: photos A, B, C are stored in that order but shown
    // as C, B, A. The last entry is therefore the first cell of the strip.
    images.emplace_back(cell);
    ++shown;
  }
  // Lay the cells out from the left in strip order (sibling order), a small gap between them.
  const float step = kCellSize.x + kCellGap;
  for (int i = 0; i < imagePrefabParrent->transform()->childCount(); ++i) {
    auto* rect =
        platform::RectTransform::Of(imagePrefabParrent->transform()->GetChild(i)->gameObject());
    // Both anchors sit at the middle of the left edge, so x is measured from there. One step is
    // 153 + 12 = 165, which puts the first cell at 12 + 82.5 = 94.5 and the next at 259.5.
    rect->SetAnchorMin({0, 0.5f});
    rect->SetAnchorMax({0, 0.5f});
    rect->SetAnchoredPosition({kCellGap + step * (static_cast<float>(i) + 0.5f), 0});
  }
  // Three cells give a width of 3 * 165 + 12 = 507. With pictures no taller than a cell, the
  // height is 208 * 1.1 = 228.8.
  const platform::Vector2 size{step * static_cast<float>(shown) + kCellGap,
                               std::max(kCellSize.y, texHeight) * 1.1f};
  imagePrefabParrent->SetSizeDelta(size);
  platform::Log::Info(std::to_string(static_cast<int>(size.x)) + "_" +
                      std::to_string(static_cast<int>(size.y)));
  if (!images.empty() && images.back()) ClickPageViewItemController(images.back()->name());
}

void GalleryController::ClickPageViewItemController(const std::string& nameBtn) {
  platform::Log::Info(nameBtn);
  const PhotoAlbum album(platform::DataFolder::Path());
  fileInfos = PhotoAlbum::List(album.normalFolder());
  currentFilePath = album.NormalFile(nameBtn);
  fileInfosSmall = PhotoAlbum::List(album.smallFolder());
  // The selection and the large picture change only once the full-size file is both listed and
  // readable; a failure leaves the earlier selection in place.
  if (std::find(fileInfos.begin(), fileInfos.end(), nameBtn) != fileInfos.end()) {
    if (std::optional<platform::Image> photo = platform::ReadPng(currentFilePath, 3)) {
      selectedFileInfo = currentFilePath;
      selectedFileInfoSmall = album.SmallFile(nameBtn);
      ShowLarge(*photo);
      // The move must follow ShowLarge, which still needs the pixels to build its sprite.
      saveTexture = std::move(*photo);
    } else {
      platform::Log::Error("Gallery: the photo " + nameBtn + " cannot be read");
    }
  } else {
    platform::Log::Error("Gallery: no full-size file for " + nameBtn);
  }
  for (auto& cell : images) {
    if (!cell) continue;
    // Every remaining cell gets its scale again, so the earlier choice shrinks back to 1 without
    // being remembered.
    const float s = cell->name() == nameBtn ? kChosenScale : 1.0f;
    cell->transform()->SetLocalScale({s, s, 1});
  }
}

void GalleryController::ShowLarge(const platform::Image& photo) {
  if (!showImage) return;
  // The area this screen's photos have: 558 wide, as tall as the screen gives, at most 900 rows;
  // a photo taken on another screen shape shows no more than it has.
  const int area =
      std::min(PhotoAlbum::kMaxPhotoHeight,
               PhotoAlbum::RenderHeight(platform::Screen::width(), platform::Screen::height()));
  // Taking the smaller value keeps the rectangle inside the texture. With an area of 800 rows, a
  // photo of 900 rows shows 800 of them and one of 600 shows all 600.
  const float w = static_cast<float>(std::min(PhotoAlbum::kPhotoWidth, photo.width));
  const float h = static_cast<float>(std::min(area, photo.height));
  showImage->sprite = SpriteOf(photo, {0, 0, w, h}, {1, 1}, "GalleryPhoto");
  showImage->preserveAspect = true;
}

// ---- Buttons. ---------------------------------------------------------------------------------

void GalleryController::BackClick(platform::AudioClipRef click) {
  ui::PlayClick(click);
  StopAllRoutines();
  // turnBTN is shown only while openPicture is false, so the shift is undone here without the test
  // that HomeClick makes.
  UndoBoothShift();
  LoadSalonScene("PhotoScene");
}

void GalleryController::HomeClick(platform::AudioClipRef click) {
  ui::PlayClick(click);
  StopAllRoutines();
  // The character that lives on across scenes would otherwise stay 500 units to the left and
  // fly in from there when the next visit makes its new character.
  if (!GlobalValue::openPicture) UndoBoothShift();
  LoadSalonScene("HomeScene");
}

void GalleryController::DeleteClick(platform::AudioClipRef click) {
  ui::PlayClick(click);
  StopAllRoutines();
  platform::Log::Info("DELETE");
  ClosePopup();
  if (!selectedFileInfo.empty()) {
    const PhotoAlbum album(platform::DataFolder::Path());
    // The name must be taken before the paths are cleared, because selectedName reads it from
    // selectedFileInfo.
    album.Remove(selectedName());
    Settings::SetInt(kPhotoCounter, Settings::GetInt(kPhotoCounter, 0) - 1);
    selectedFileInfo.clear();
    selectedFileInfoSmall.clear();
  } else {
    platform::Log::Info("DELETE FILE FAILED!");
  }
  // The strip is made again without the photo.
  LoadSalonScene(kGallerySceneName);
}

void GalleryController::ShareClick(platform::AudioClipRef click) {
  ui::PlayClick(click);
  StopAllRoutines();
  platform::Log::Info("SHARE");
  // The toast repeats the message that came back, so success and failure need no separate branches
  // here.
  ShowToast(share.Share(currentFilePath).message);
}

void GalleryController::SaveClick(platform::AudioClipRef click) {
  ui::PlayClick(click);
  StopAllRoutines();
  platform::Log::Info("SAVE");
  // The panel travels from x -2200 to the middle in one second, and ClosePopup sends it back over
  // the same distance.
  if (popUpSuccess) platform::Tween::AnchorPos(popUpSuccess.get(), {0, 0}, kPopupSeconds);
  if (popupShadow && !popupShadow->activeSelf()) popupShadow->SetActive(true);
}

void GalleryController::YesClick(platform::AudioClipRef click) {
  ui::PlayClick(click);
  StopAllRoutines();
  if (selectedFileInfo.empty()) {
    platform::Log::Error("Gallery: no photo chosen to save");
  } else {
    // An unset function and one that returns an empty path end alike, with the toast about the
    // missing folder. Start fills in the platform's own function when none was given.
    const std::filesystem::path folder =
        picturesFolder ? picturesFolder() : std::filesystem::path();
    if (folder.empty()) {
      ShowToast("There is no pictures folder to save into.");
      platform::Log::Error("Gallery: no pictures folder");
    } else {
      // The photo's own PNG file is copied as it is: the same pixels, no second encoding.
      const platform::ExportResult result =
          platform::ExportPicture(selectedFileInfo, folder / kAlbum, kExportPattern);
      // lastExport_ changes only on success, so after a failed copy it still names the previous
      // saved file.
      if (result.ok) {
        lastExport_ = result.file;
        ShowToast("Saved in your pictures: " + result.file.filename().string());
      } else {
        ShowToast("The photo could not be saved.");
      }
    }
  }
  // Reached on every path above, so the panel closes whether or not a copy was made.
  ClosePopup();
}

void GalleryController::CancelClick(platform::AudioClipRef click) {
  ui::PlayClick(click);
  StopAllRoutines();
  ClosePopup();
}

void GalleryController::UndoBoothShift() {
  if (!Chars) return;
  platform::Vector3 p = Chars->transform()->position();
  // The shift is added to the current position, so this must run once for each time the booth
  // moved the character. A further call would leave it 500 units too far to the right.
  p.x += kCharScriptsShift;
  Chars->transform()->SetPosition(p);
}

void GalleryController::ClosePopup() {
  if (popUpSuccess)
    platform::Tween::AnchorPos(popUpSuccess.get(), {kPopupClosedX, 0}, kPopupSeconds);
  if (popupShadow && popupShadow->activeSelf()) popupShadow->SetActive(false);
}

void GalleryController::ShowToast(const std::string& text) {
  // Kept before the test for the label, so toastText() reports the latest message even in a scene
  // without one.
  toastText_ = text;
  if (!toast) return;
  toast->text = text;
  toast->gameObject()->SetActive(true);
  // A new message restarts the full four seconds, also when an earlier one is still showing.
  toastLeft_ = kToastSeconds;
}

}  // namespace salon
