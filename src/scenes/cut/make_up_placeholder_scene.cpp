/*
 * Builds a simple room in code: a camera, a canvas, a board with a label, and a back button.
 * Registering only hands the builder over under the scene's name; the objects are made when the
 * builder runs.
 */
#include "scenes/cut/make_up_placeholder_scene.h"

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

void MakeUpPlaceholder::Awake() {
  GlobalValue::currentScene = SceneType::MAKE_UP_SCENE;
}

void MakeUpPlaceholder::BackClick() {
  // The tool in hand is held in two globals, an enum and a string; clearing just one would leave
  // them disagreeing.
  GlobalValue::CurrentPickedTool = ToolEnum::None;
  GlobalValue::TOOL_USING = "";
  LoadSalonScene("CutScene");
}

void RegisterMakeUpPlaceholderScene(platform::SceneManager& scenes) {
  scenes.RegisterScene(kMakeUpSceneName, [](platform::Scene&) {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform()->SetPosition({0, 0, -10});
    cam->AddComponent<platform::Camera>()->backgroundColor = Color::Hex("#F3E5F5");

    auto* canvas = ui::MakeCanvas("Canvas", 0);
    auto* placeholder = canvas->gameObject()->AddComponent<MakeUpPlaceholder>();
    auto* board = ui::MakePicture(canvas->transform(), "ComingSoon", content::kPopupPanel,
                                  ui::kCentre, {0, 0}, {880, 1000});
    // Sliced drawing stretches the middle and keeps the borders, so the panel's edges are not
    // distorted at 880 by 1000.
    board->type = platform::UIImage::Type::Sliced;
    board->border = {70, 80, 70, 200};
    ui::MakeLabel(board->transform(), "Text", "Coming soon!", 96, ui::kCentre, {0, -60},
                  {760, 600});

    auto* back = ui::MakeTavvoButton(canvas->transform(), "BackBtn", content::kNavBack, ui::kCentre,
                                     {-430, 840}, platform::AudioClip::Load("Sounds/Click"));
    // The handler tests this Ref, so a press after the placeholder is gone only plays the click.
    platform::Ref<MakeUpPlaceholder> owner(placeholder);
    back->onClickEvent.Add([owner](const platform::AudioClipRef& click) {
      ui::PlayClick(click);
      if (owner) owner->BackClick();
    });
  });
}

}  // namespace salon
