/*
 * Builds the picture puzzle's scene in code and registers the builder under the scene's name. The
 * controller is created first on an inactive object, then the board, slots, clock and shared parts
 * are made and stored in its fields. Activating that object is the last step, because Awake and
 * Start work on those fields.
 */
#include "minigames/puzzle/puzzle_scene.h"

#include "app/ui_kit.h"
#include "content_paths.h"
#include "minigames/mini_game_scene_parts.h"
#include "minigames/puzzle/dragable_ui_object.h"
#include "minigames/puzzle/puzzle_controller.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"

namespace salon {

using platform::GameObject;
using platform::Vector2;

namespace {

// The board's nine cells and the three slots, in canvas units from the screen centre.
constexpr Vector2 kBoardAt{0, 230};
// The columns serve both the board and the slots below it. Cells are 200 wide and 280 apart, which
// leaves 80 between neighbours.
constexpr float kCellX[3] = {-280, 0, 280};
constexpr float kCellY[3] = {288, 16, -256};
constexpr Vector2 kTrayAt{0, -640};
constexpr Vector2 kClockAt{0, 800};

void BuildPuzzle(platform::Scene& /*scene*/) {
  GameObject* cam = GameObject::Create("PuzzleCamera");
  cam->transform()->SetPosition({0, 0, -10});
  auto* camera = cam->AddComponent<platform::Camera>();
  camera->depth = 5;
  camera->backgroundColor = platform::Color::Hex("#FFF8E1");

  // The table is drawn by the camera, under every canvas of the game.
  GameObject* table = GameObject::Create("Background");
  auto* tableSprite = table->AddComponent<platform::SpriteRenderer>();
  tableSprite->sprite = platform::Sprite::Load(content::kMatchingTable);
  tableSprite->sortingOrder = -100;

  GameObject* controllerGo = GameObject::Create("PuzzleController");
  // On an active object, adding the component would run Awake at once, before the fields below are
  // filled.
  controllerGo->SetActive(false);
  auto* game = controllerGo->AddComponent<PuzzleController>();

  auto* canvas = ui::MakeCanvas("MasterCanvasPuzzle", 5);
  canvas->gameObject()->SetTag(DragableUIObject::kCanvasTag);
  // Rendering through the camera places the canvas in the scene, so positions of pieces and
  // silhouettes can be compared in scene units, and the table sprite can lie beneath it.
  canvas->renderMode = platform::Canvas::RenderMode::ScreenSpaceCamera;
  canvas->worldCamera = camera;
  platform::Transform* c = canvas->transform();

  auto* board =
      ui::MakePicture(c, "Board", content::kPuzzleBoard, ui::kCentre, kBoardAt, {960, 960});
  board->raycastTarget = false;
  // Fills the board row by row from the top. Nine cells make three turns of three; a count that is
  // not a multiple of three would be cut down by the controller's Start, which also supplies the
  // pictures and numbered names.
  for (float y : kCellY)
    for (float x : kCellX) {
      auto* silhouette =
          ui::MakePicture(board->transform(), "ImageShow", "", ui::kCentre, {x, y}, {200, 200});
      silhouette->raycastTarget = false;
      game->listImage.emplace_back(silhouette);
    }

  GameObject* items = ui::MakeRect(c, "Items", ui::kCentre, kTrayAt, {960, 320})->gameObject();
  // The tray has to be the first child of the holder: it is then drawn under the slots, and
  // SetDraggable skips child 0.
  auto* tray = ui::MakePicture(items->transform(), "Tray", content::kPopupPanel, ui::kCentre,
                               {0, 0}, {960, 320});
  tray->type = platform::UIImage::Type::Sliced;
  tray->border = {70, 80, 70, 200};
  tray->rectTransform()->SetSizeDelta({960, 320});
  tray->raycastTarget = false;
  const auto right = platform::AudioClip::Load(content::kRight);
  const auto wrong = platform::AudioClip::Load(content::kWrong);
  platform::Ref<platform::UIImage> slots[3];
  for (int i = 0; i < 3; ++i) {
    auto* slot =
        ui::MakePicture(items->transform(), "Slot", "", ui::kCentre, {kCellX[i], 0}, {200, 200});
    // Invisible until the controller's WaitShow raises the alpha, and closed to presses for as
    // long.
    slot->color = {1, 1, 1, 0};
    auto* drag = slot->gameObject()->AddComponent<DragableUIObject>();
    drag->clips = right;
    drag->clips2 = wrong;
    slots[i] = slot;
  }
  game->image1 = slots[0];
  game->image2 = slots[1];
  game->image3 = slots[2];
  game->itemss = items->transform();

  auto* clock =
      ui::MakePicture(c, "Clocks", content::kMatchingClock, ui::kCentre, kClockAt, {300, 190});
  clock->raycastTarget = false;
  game->Clocks = clock->gameObject();
  // The label is a child of the clock, so both show and hide together. It reads 00:00 until the
  // first Update that counts time.
  auto* label = ui::MakeLabel(clock->transform(), "ClockLabel", PuzzleController::ClockText(0), 80,
                              ui::kCentre, {0, 6}, {280, 150});
  label->color = platform::Color::white();
  game->clockLabel = label;

  MiniGameSceneParts parts = BuildMiniGameParts(MiniGameArt{content::kPuzzleHelp});
  parts.ApplyTo(*game);
  // Above the board, around the clock, where no canvas piece covers them.
  game->fireWork = parts.MakeFireworks(camera, {0, 4.3f, 0});
  // Comes last, since the controller wakes here and expects the complete scene.
  controllerGo->SetActive(true);
}

}  // namespace

// Only the builder is registered here. The name is the same constant that kPuzzleGame carries as
// its sceneName, so both have to change together.
void RegisterPuzzleScene(platform::SceneManager& scenes) {
  scenes.RegisterScene(TavvoDataManager::MINIGAME_PUZZLE, BuildPuzzle);
}

}  // namespace salon
