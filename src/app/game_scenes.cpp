#include "app/game_scenes.h"

#include "hair/hair_lab_scene.h"
#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "scenes/cut/cut_scene_builder.h"
#include "scenes/cut/make_up_placeholder_scene.h"

namespace salon {

// Until the real scenes are registered here, the title scene is an empty room: just the camera,
// so the window shows the room colour.
void RegisterGameScenes(platform::SceneManager& scenes) {
  RegisterHairLabScene(scenes);
  RegisterCutScene(scenes);
  RegisterMakeUpPlaceholderScene(scenes);
  scenes.RegisterScene("HomeScene", [](platform::Scene&) {
    platform::GameObject* cam = platform::GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform()->SetPosition({0, 0, -10});
    cam->AddComponent<platform::Camera>();
  });
}

}  // namespace salon
