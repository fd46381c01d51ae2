/*
 * Registers a builder that sets up the camera, then the shared helpers and the download helper,
 * and last a canvas with the wall of games drawn over a background picture. The scene argument
 * goes unused, since the builder makes its objects through GameObject::Create.
 */
#include "scenes/more_games/more_games_scene.h"

#include "app/persistent_objects.h"
#include "app/scene_controller.h"
#include "app/ui_kit.h"
#include "content_paths.h"
#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "platform/render/camera.h"
#include "scenes/scene_services.h"
#include "services/download_zip_resource.h"
#include "services/more_games_layout.h"

namespace salon {

namespace paths = salon::content;

namespace {

void BuildMoreGamesScene(platform::Scene& /*scene*/) {
  platform::GameObject* cam = platform::GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  cam->transform()->SetPosition({0, 0, -10});
  cam->AddComponent<platform::Camera>()->backgroundColor = platform::Color::Hex("#FCE4EC");
  AddPersistentObjects();
  AddSceneServices();
  platform::GameObject::Create("DownloadZipResource")->AddComponent<DownloadZipResource>();

  platform::Canvas* canvas = ui::MakeCanvas("Canvas");
  // Raycasts are off so the full-screen picture takes no presses.
  ui::MakeFill(canvas->transform(), "Background", paths::kHomeBackground)->raycastTarget = false;
  MoreGamesOptions options;
  // Looks the loader up at the press, holding no pointer from build time; the runtime's own scene
  // load is the fallback.
  options.onClose = [] {
    if (SceneController* loader = SceneController::instance.get())
      loader->LoadHomeScene();
    else if (platform::Runtime* rt = platform::Runtime::Current())
      rt->scenes().LoadScene("HomeScene");
  };
  BuildMoreGames(canvas->transform(), options);
}

}  // namespace

void RegisterMoreGamesScene(platform::SceneManager& scenes) {
  scenes.RegisterScene("MoreGamesScene", BuildMoreGamesScene);
}

}  // namespace salon
