// The gallery's controller: the strip of thumbnails made from the small photo files (the newest
// first and chosen), the chosen photo large above it, and the buttons that save it into the
// player's pictures folder (after a yes / no panel), share it, or delete it.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/prefab.h"
#include "platform/core/ref.h"
#include "platform/render/image.h"
#include "platform/render/sprite.h"
#include "platform/services/file_share.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_image.h"

namespace salon {

class UIButton_Tavvo;

inline constexpr const char* kGallerySceneName = "GalleryScene";

class GalleryController : public platform::Component {
 public:
  static constexpr platform::Vector2 kCellSize{153, 208};
  static constexpr platform::Vector2 kPictureSize{139, 194};
  static constexpr float kCellGap = 12;
  static constexpr float kChosenScale = 1.15f;
  static constexpr float kCharScriptsShift = 500.0f;
  static constexpr float kPopupSeconds = 1.0f;
  static constexpr float kToastSeconds = 4.0f;
  // Where the save panel rests when closed (x, in canvas units left of the middle).
  static constexpr float kPopupClosedX = -2200.0f;
  // The album and file names in the player's pictures folder.
  static constexpr const char* kAlbum = "Gallerys";
  static constexpr const char* kExportPattern = "My img {0}.png";

  platform::Ref<UIButton_Tavvo> backButton, homeButton, deleteButton, shareButton, saveButton,
      yesButton, cancelButton;
  platform::Ref<platform::Button> DeleteBTN;
  // Back to the photo booth: only there when the gallery was opened from it.
  platform::Ref<platform::GameObject> turnBTN;
  platform::Ref<platform::RectTransform> popUpSuccess;
  platform::Ref<platform::GameObject> popupShadow;
  platform::PrefabRef imagePrefab;
  platform::Ref<platform::RectTransform> imagePrefabParrent;
  platform::Ref<platform::UIImage> showImage;
  // Shown instead of the large photo while there is none.
  platform::Ref<platform::GameObject> emptySign;
  // One line telling the player what saving or sharing did.
  platform::Ref<platform::Text> toast;
  std::vector<platform::Ref<platform::GameObject>> images;
  std::vector<std::string> fileInfos, fileInfosSmall;
  // The chosen photo's files ("" until a photo is chosen).
  std::filesystem::path selectedFileInfo, selectedFileInfoSmall;
  std::filesystem::path currentFilePath;
  platform::Image saveTexture;
  float texWidth = 0, texHeight = 0;
  platform::Ref<platform::GameObject> Chars;

  // The platform services, given by the scene's builder (tests put their own).
  std::function<std::filesystem::path()> picturesFolder;
  platform::FileShare share;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void InitPageViewItem();
  void ClickPageViewItemController(const std::string& nameBtn);

  void BackClick(platform::AudioClipRef click);
  void HomeClick(platform::AudioClipRef click);
  void DeleteClick(platform::AudioClipRef click);
  void ShareClick(platform::AudioClipRef click);
  void SaveClick(platform::AudioClipRef click);
  void YesClick(platform::AudioClipRef click);
  void CancelClick(platform::AudioClipRef click);

  // The name of the chosen photo ("" when none).
  std::string selectedName() const;
  // The file the last save made ("" until one was saved).
  const std::filesystem::path& lastExport() const { return lastExport_; }
  const std::string& toastText() const { return toastText_; }

 private:
  void ClosePopup();
  // The photo booth moved the character out of sight before opening the gallery.
  void UndoBoothShift();
  void ShowToast(const std::string& text);
  void ShowLarge(const platform::Image& photo);
  std::vector<UIButton_Tavvo*> SevenButtons() const;

  std::filesystem::path lastExport_;
  std::string toastText_;
  float toastLeft_ = 0;
};

}  // namespace salon
