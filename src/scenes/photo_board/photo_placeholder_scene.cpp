/*
 * Sets up a scene with a camera, a "Coming soon!" board and a back button whose click handler
 * calls PhotoPlaceholder::BackClick. The component marks the photo scene as current when it wakes
 * and loads the make-up scene on the way out.
 */
#include "scenes/photo_board/photo_placeholder_scene.h"

#include "app/global_value.h"
#include "app/scene_controller.h"
#include "app/ui_kit.h"
#include "content_paths.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/game_object.h"
#include "platform/render/camera.h"

namespace salon {

using platform::Color;
using platform::GameObject;

void PhotoPlaceholder::Awake() {
  GlobalValue::currentScene = SceneType::PHOTO_SCENE;
}

// Clears the picked tool before leaving, so the global selection does not carry over into the next
// scene.
void PhotoPlaceholder::BackClick() {
  GlobalValue::CurrentPickedTool = ToolEnum::None;
  LoadSalonScene("MakeUpScene");
}

void RegisterPhotoPlaceholderScene(platform::SceneManager& scenes) {
  scenes.RegisterScene(kPhotoSceneName, [](platform::Scene&) {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform()->SetPosition({0, 0, -10});
    cam->AddComponent<platform::Camera>()->backgroundColor = Color::Hex("#E3F2FD");

    auto* canvas = ui::MakeCanvas("Canvas", 0);
    auto* placeholder = canvas->gameObject()->AddComponent<PhotoPlaceholder>();
    auto* board = ui::MakePicture(canvas->transform(), "ComingSoon", content::kPopupPanel,
                                  ui::kCentre, {0, -560}, {880, 600});
    board->type = platform::UIImage::Type::Sliced;
    board->border = {70, 80, 70, 200};
    board->rectTransform()->SetSizeDelta({880, 600});
    ui::MakeLabel(board->transform(), "Text", "Coming soon!", 96, ui::kCentre, {0, -60},
                  {760, 400});

    auto* back = ui::MakeTavvoButton(canvas->transform(), "BackBtn", content::kNavBack, ui::kCentre,
                                     {-430, 840}, platform::AudioClip::Load("Sounds/Click"));
    // The handler holds a reference that turns empty with the component, so a click after its
    // destruction still plays the sound but loads no scene.
    platform::Ref<PhotoPlaceholder> owner(placeholder);
    back->onClickEvent.Add([owner](const platform::AudioClipRef& click) {
      ui::PlayClick(click);
      if (owner) owner->BackClick();
    });
  });
}

}  // namespace salon
