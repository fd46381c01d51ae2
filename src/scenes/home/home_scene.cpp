#include "scenes/home/home_scene.h"

#include <string>
#include <vector>

#include "app/check_scene_device.h"
#include "app/persistent_objects.h"
#include "app/protect_shadow_scripts.h"
#include "app/safe_area_support.h"
#include "app/ui_kit.h"
#include "content_paths.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/texture.h"
#include "platform/ui/button.h"
#include "scenes/home/home_scripts.h"
#include "scenes/scene_services.h"
#include "services/clock_sync.h"
#include "services/download_zip_resource.h"
#include "unlock/lock_item_manager.h"
#include "unlock/lucky_draw_layout.h"
#include "unlock/timer_manager.h"

namespace salon {

using platform::GameObject;
using platform::Vector2;
namespace paths = salon::content;

namespace {

// Layout in reference pixels (1080 x 1920).
constexpr Vector2 kTitlePos{0, -400};
constexpr Vector2 kPlayPos{0, -200};
constexpr Vector2 kGalleryPos{-160, 150};
constexpr Vector2 kSpinPos{150, 170};
// The lucky draw's countdown stands on the floor beside its button, clear of the plant.
constexpr Vector2 kSpinTimePos{360, 110};
// The settings column hangs from the top-left corner: the gear, then the four buttons that
// slide out from behind the left edge below it.
constexpr Vector2 kSettingPos{HomeScripts::kSettingOutX, -130};
constexpr float kSettingStep = 170;
// From the top: the gap between the sign (down to 560 px) and the awning (from 670 px).
constexpr Vector2 kShareNotePos{0, -614};

const char* kInfoText =
    "Wash, dry, cut and style the hair of nine friends, dress them up and keep your photos in "
    "the gallery.\n\nMade for little stylists: everything is played with one finger.";

}  // namespace

std::vector<std::string> HomeScenePictures() {
  std::vector<std::string> pictures = {paths::kHomeBackground, paths::kHomeTitle,
                                       paths::kHomeCheckOff, paths::kHomeInfoPanel,
                                       paths::kPopupDim};
  for (const char* b : paths::kHomeButtons) pictures.push_back(paths::HomeButton(b));
  return pictures;
}

void BuildHomeScene(platform::Scene& /*scene*/) {
  GameObject* cam = GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  cam->transform()->SetPosition({0, 0, -10});
  cam->AddComponent<platform::Camera>()->backgroundColor = platform::Color::Hex("#FCE4EC");

  AddPersistentObjects();
  AddSceneServices();
  GameObject::Create("LockItemManager")->AddComponent<LockItemManager>();
  // Puts the lucky draw's clock right by a time server, when one is configured.
  GameObject::Create("ClockSync")->AddComponent<ClockSync>();
  // Checks once a run whether a newer more-games wall is offered (only when its address is set).
  GameObject::Create("DownloadZipResource")->AddComponent<DownloadZipResource>();

  const platform::AudioClipRef click = platform::AudioClip::Load(paths::kClick);

  // Every picture of the screen decoded at once, held until the layout below has taken them.
  const auto decoded = platform::Texture::LoadMany(HomeScenePictures());

  platform::Canvas* canvas = ui::MakeCanvas("Canvas");
  platform::Transform* root = canvas->transform();
  ui::MakeFill(root, "Background", paths::kHomeBackground)->raycastTarget = false;

  // Everything that must stay clear of a notch or rounded corners.
  GameObject* safe = GameObject::Create("SafeArea", root);
  platform::RectTransform::Of(safe)->Stretch();
  safe->AddComponent<CheckSceneDevice>();
  platform::Transform* area = safe->transform();

  ui::MakePicture(area, "Title", paths::kHomeTitle, ui::kTop, kTitlePos)->raycastTarget = false;

  auto button = [&](const char* name, platform::Transform* parent, Vector2 anchor, Vector2 pos) {
    return ui::MakeTavvoButton(parent, name, paths::HomeButton(name), anchor, pos, click);
  };

  auto* home = GameObject::Create("HomeScripts")->AddComponent<HomeScripts>();
  home->BtnPlay = button("BtnPlay", area, ui::kCentre, kPlayPos);
  // The play button already breathes with its endless punch: its press answers with a wiggle.
  home->BtnPlay->UsePunchScale = false;
  home->BtnPlay->UsePunchRotate = true;
  home->BtnPlay->rotateVector = {0, 0, 12};
  home->BtnPlay->rotateDuration = 0.4f;
  home->BtnPlay->rotateVibrato = 6;
  home->BtnGallery = button("BtnGallery", area, ui::kBottomRight, kGalleryPos);
  // The glow behind the lucky-draw button turns while a free spin waits.
  platform::UIImage* spinGlow = ui::MakePicture(area, "WheelBackoff", paths::kToolGlow,
                                                ui::kBottomLeft, kSpinPos, {210, 210});
  spinGlow->rectTransform()->SetSizeDelta({300, 300});
  spinGlow->raycastTarget = false;
  spinGlow->gameObject()->SetActive(false);
  home->BtnSpinPopup = button("BtnSpinPopup", area, ui::kBottomLeft, kSpinPos);
  platform::Text* spinTime =
      ui::MakeLabel(area, "TimeText", "", 44, ui::kBottomLeft, kSpinTimePos, {300, 70});
  spinTime->raycastTarget = false;
  spinTime->evenDigits = true;
  auto* timer = GameObject::Create("TimerManager")->AddComponent<TimerManager>();
  timer->wheelButton = home->BtnSpinPopup->GetComponent<platform::Button>();
  timer->wheelBackoff = spinGlow;
  timer->timeText = spinTime;

  // The column moves below a notch; the settings buttons sit under the gear.
  platform::RectTransform* column =
      ui::MakeRect(area, "SettingColumn", ui::kTopLeft, {0, 0}, {0, 0});
  column->gameObject()->AddComponent<SafeAreaSupport>();
  platform::Transform* col = column->transform();
  const char* sliding[] = {"BtnSound", "BtnSoundBG", "BtnShare", "BtnInfo"};
  UIButton_Tavvo* slid[4] = {};
  for (int i = 0; i < 4; ++i) {
    slid[i] = button(sliding[i], col, ui::kTopLeft,
                     {HomeScripts::kSettingInX, kSettingPos.y - kSettingStep * (i + 1)});
  }
  home->BtnSetting = button("BtnSetting", col, ui::kTopLeft, kSettingPos);
  home->BtnSetting->UsePunchRotate = true;
  home->BtnSetting->rotateVector = {0, 0, 30};
  home->BtnSetting->rotateDuration = 0.4f;
  home->BtnSetting->rotateVibrato = 4;
  home->BtnSound = slid[0];
  home->BtnSoundBG = slid[1];
  home->BtnShare = slid[2];
  home->BtnInfo = slid[3];
  for (int i = 0; i < 2; ++i) {
    platform::UIImage* mark = ui::MakePicture(slid[i]->transform(), "CheckOff",
                                              paths::kHomeCheckOff, ui::kCentre, {0, 0});
    mark->raycastTarget = false;
    mark->gameObject()->SetActive(false);
    (i == 0 ? home->CheckSound : home->CheckSoundBG) = mark->gameObject();
  }

  // The share message stands on a white pill in the gap between the sign and the awning, clear
  // of the art.
  platform::UIImage* backing = ui::MakePicture(area, "ShareNoteBacking", paths::kHomeNoteBacking,
                                               ui::kTop, kShareNotePos, {900, 104});
  backing->raycastTarget = false;
  backing->gameObject()->SetActive(false);
  home->shareNoteBacking = backing;
  platform::Text* note =
      ui::MakeLabel(area, "ShareNote", "", 42, ui::kTop, kShareNotePos, {860, 90});
  note->raycastTarget = false;
  note->gameObject()->SetActive(false);
  home->shareNote = note;

  // The information panel over a dimmed, touch-blocking screen.
  GameObject* shadow = GameObject::Create("ProtectShadow", root);
  auto* dim = shadow->AddComponent<platform::UIImage>();
  dim->sprite = platform::Sprite::Load(paths::kPopupDim);
  shadow->AddComponent<ProtectShadowScripts>();
  shadow->SetActive(false);
  home->ProtectShadow = shadow;

  platform::UIImage* info = ui::MakePicture(root, "InfoTable", paths::kHomeInfoPanel, ui::kCentre,
                                            {HomeScripts::kInfoHiddenX, 0}, {900, 1100});
  info->type = platform::UIImage::Type::Sliced;
  info->border = {70, 80, 70, 200};
  home->InfoTable = info->rectTransform();
  info->gameObject()->SetActive(false);  // waits off screen until the information is asked for
  platform::Transform* panel = info->transform();
  // The panel's header band carries its own badge; the heading sits under it.
  ui::MakeLabel(panel, "Heading", "Hair Salon", 72, ui::kTop, {0, -330}, {700, 110});
  ui::MakeLabel(panel, "About", kInfoText, 46, ui::kCentre, {0, -120}, {740, 600});
  home->BtnClose = ui::MakeTavvoButton(panel, "BtnClose", paths::HomeButton("BtnClose"),
                                       ui::kTopRight, {-40, -40}, click);

  for (int i = 1; i <= paths::kSalonMusicCount; ++i)
    home->bgSound.push_back(platform::AudioClip::Load(paths::SalonMusic(i)));
  home->luckyDrawCanvas = root;
  LuckyDrawLayout luckyDraw;
  luckyDraw.openerButton = home->BtnSpinPopup->transform();
  luckyDraw.hideLuckyWheel = [] {
    if (HomeScripts* scripts = HomeScripts::instance.get()) scripts->HideLuckyWheel();
  };
  home->luckyDrawPrefab = MakeLuckyDrawPrefab(std::move(luckyDraw));
}

void RegisterHomeScene(platform::SceneManager& scenes) {
  scenes.RegisterScene("HomeScene", BuildHomeScene);
}

}  // namespace salon
