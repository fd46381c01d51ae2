#include "minigames/catching/catching_scene.h"

#include "app/ui_kit.h"
#include "catching_paths.h"
#include "content_paths.h"
#include "minigames/catching/catch.h"
#include "minigames/catching/catching_controller.h"
#include "minigames/catching/catching_score.h"
#include "minigames/catching/count_down.h"
#include "minigames/catching/destroy_bug.h"
#include "minigames/catching/mini2_mouse_follow.h"
#include "minigames/catching/spawn_bug.h"
#include "minigames/catching/trash.h"
#include "minigames/mini_game_scene_parts.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/prefab.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/ui/grid_layout_group.h"

namespace salon {

using platform::Color;
using platform::GameObject;
using platform::Vector2;
using platform::Vector3;

namespace {

// The garden in scene units: the camera shows 14 units of height (x within about +-3.9).
constexpr Vector3 kClockAt{0, 6.05f, 0};
constexpr Vector3 kBinAt{0, -3.3f, 0};
// Lying flat at the bottom, a little in front so a press there finds them before any bug.
constexpr Vector3 kTweezersRest{0, -5.7f, -1};
// The tips, from the tweezers' middle.
constexpr float kTipsX = 1.38f;
constexpr Vector3 kHintAt{0.6f, -6.25f, -1};
// Score board and the row of binned bugs, in canvas units from the screen centre.
constexpr Vector2 kScoreAt{0, 655}, kIconsAt{0, 545};

// Bugs are drawn a little larger than the skeleton's pixels at the reference scale.
constexpr float kBugScale = 1.15f / 192.0f;
constexpr float kBugRadius = 0.5f;
// Pushed from the side with a fixed impulse; the mass sets how fast they cross the garden:
// slowly enough for a small hand to follow.
constexpr float kBugMass = 3.5f;
// Where bug centres may be: a whole bug shows on the screen (x within about +-3.94), under the
// score board and above the resting tweezers. Bugs start at least this far apart.
constexpr platform::Rect kBugArea{-3.05f, -4.6f, 6.1f, 8.9f};
constexpr float kBugSpacing = 1.25f;
// The tweezers catch along their lower half, from just above the finger to the tips, so a bug
// under the finger is caught as well as one at the tips.
constexpr float kCatchRadius = 0.8f;
constexpr Vector2 kCatchFromTips{-kTipsX / 2, 0};

constexpr int kGardenOrder = -100, kBinOrder = 3, kTweezersOrder = 11, kClockOrder = 20,
              kHintOrder = 30;

platform::SpriteRef Picture(const std::string& path) {
  platform::SpriteRef s = platform::Sprite::Load(path, content::kCatchingPixelsPerUnit);
  if (!s) platform::Log::Warning("Catching: missing picture " + path);
  return s;
}

// A bug of one skin: tagged "Catch", drawn at the live order and everywhere, a trigger circle,
// a body without gravity (side bugs are pushed), and its life.
platform::PrefabRef BugTemplate(const std::string& skin, const std::string& animation) {
  return platform::MakePrefab("Bug" + skin, [skin, animation](GameObject& bug) {
    bug.SetTag(CatchingController::kCatchTag);
    auto* body = bug.AddComponent<platform::Rigidbody2D>();
    body->SetGravityScale(0);
    body->SetMass(kBugMass);
    body->SetFreezeRotation(true);
    auto* circle = bug.AddComponent<platform::CircleCollider2D>();
    circle->SetRadius(kBugRadius);
    circle->SetIsTrigger(true);
    auto* skeleton = bug.AddComponent<platform::SkeletonAnimation>();
    skeleton->scale = kBugScale;
    skeleton->initialSkinName = skin;
    skeleton->sortingOrder = DestroyBug::kLiveOrder;
    skeleton->maskInteraction = platform::SpriteMaskInteraction::None;
    skeleton->startingAnimation = animation;
    skeleton->Initialize(content::kCatchingBug);
    bug.AddComponent<DestroyBug>();
  });
}

struct SpawnerSpec {
  const char* name;
  const char* skin;
  const char* animation;
  Vector3 at;
  float maxX, timeToFall, repeat, zz;
  int num;
  bool left, down;
};
// Yellow bugs along a row at the top (a group once the last has begun to go, so three fit
// apart), green ones in the two bands beside the bin, red ones
// walking in from the right edge.
constexpr SpawnerSpec kSpawners[] = {
    {"TopSpawner", "Yellow", "Idle", {0, 3.0f, 0}, 3.1f, 0.7f, 5.5f, 180, 3, false, false},
    {"SideSpawner", "Red", "Walk", {3.0f, 0, 0}, 1.6f, 1.0f, 3.2f, 90, 1, true, false},
    {"BottomSpawner", "Green", "Idle", {0, -3.0f, 0}, 0, 0.9f, 5.0f, 0, 2, false, true},
};

void BuildCatching(platform::Scene& /*scene*/) {
  GameObject* cam = GameObject::Create("CatchingCamera");
  cam->SetTag("MainCamera");
  cam->transform()->SetPosition({0, 0, -10});
  auto* camera = cam->AddComponent<platform::Camera>();
  camera->orthographicSize = content::kCatchingCameraSize;
  camera->depth = 5;
  camera->backgroundColor = Color::Hex("#E0F7F1");
  MakeSprite(nullptr, "Garden", Picture(content::kCatchingGarden), {0, 0, 0}, kGardenOrder);

  GameObject* controllerGo = GameObject::Create("CatchingController");
  controllerGo->SetActive(false);
  auto* game = controllerGo->AddComponent<CatchingController>();
  platform::Ref<CatchingController> owner(game);

  GameObject* bugs = GameObject::Create("Bugs");
  for (const SpawnerSpec& s : kSpawners) {
    GameObject* go = GameObject::Create(s.name);
    go->transform()->SetPosition(s.at);
    auto* spawner = go->AddComponent<SpawnBug>();
    spawner->hair = BugTemplate(s.skin, s.animation);
    spawner->maxX = s.maxX;
    spawner->timeToFall = s.timeToFall;
    spawner->repeat = s.repeat;
    spawner->zz = s.zz;
    spawner->num = s.num;
    spawner->left = s.left;
    spawner->down = s.down;
    spawner->controller = owner;
    spawner->holder = bugs->transform();
    spawner->area = kBugArea;
    spawner->spacing = kBugSpacing;
    game->movingBug.emplace_back(spawner);
  }

  // The bin: its box collider is the opening, switched on while the tweezers are held.
  auto* binLook = MakeSprite(nullptr, "Garbage", Picture(content::kCatchingBin), kBinAt, kBinOrder);
  GameObject* bin = binLook->gameObject();
  auto* opening = bin->AddComponent<platform::BoxCollider2D>();
  opening->SetSize({1.8f, 1.3f});
  opening->SetOffset({0, 0.25f});
  opening->SetIsTrigger(true);
  opening->SetEnabled(false);

  // The tweezers with the catch point at their tips.
  GameObject* rest = GameObject::Create("TweezersRest");
  rest->transform()->SetPosition(kTweezersRest);
  auto* tweezersLook =
      MakeSprite(nullptr, Mini2MouseFollow::kTweezersName, Picture(content::kCatchingTweezers),
                 kTweezersRest, kTweezersOrder);
  GameObject* tweezers = tweezersLook->gameObject();
  auto* grip = tweezers->AddComponent<platform::BoxCollider2D>();
  grip->SetSize({3.1f, 0.95f});
  grip->SetIsTrigger(true);
  GameObject* point = GameObject::Create("CatchPoint", tweezers->transform());
  point->SetTag(CatchingController::kCatchTag);
  point->transform()->SetLocalPosition({kTipsX, 0, 0});
  auto* tips = point->AddComponent<platform::CircleCollider2D>();
  tips->SetRadius(kCatchRadius);
  tips->SetOffset(kCatchFromTips);
  tips->SetIsTrigger(true);
  tips->SetEnabled(false);
  auto* carried = point->AddComponent<platform::SkeletonAnimation>();
  carried->scale = kBugScale * 0.85f;
  carried->initialSkinName = "Green";
  carried->sortingOrder = DestroyBug::kStayingOrder;
  carried->maskInteraction = platform::SpriteMaskInteraction::VisibleInsideMask;
  carried->startingAnimation = "Walk";
  carried->Initialize(content::kCatchingBug);
  auto* catcher = point->AddComponent<Catch>();
  catcher->catchPoint = point;
  catcher->clips = platform::AudioClip::Load(content::kCatchSound);

  auto* hint = MakeSprite(nullptr, "Hand", platform::Sprite::Load(content::HandFrame(1)), kHintAt,
                          kHintOrder);
  auto* follow = tweezers->AddComponent<Mini2MouseFollow>();
  follow->curPos = rest;
  follow->CacthPoint = point;
  follow->Garbage = bin;
  follow->hand = hint->gameObject();
  follow->cam = camera;

  // The clock "clock" with its two digits.
  GameObject* clock =
      MakeSprite(nullptr, "clock", Picture(content::kMatchingClock), kClockAt, kClockOrder)
          ->gameObject();
  std::vector<platform::SpriteRef> digits;
  digits.reserve(10);
  for (int d = 0; d < 10; ++d) digits.push_back(Picture(content::MatchingDigit(d)));
  auto* countDown = clock->AddComponent<CountDown>();
  countDown->firstNum =
      MakeSprite(clock->transform(), "FirstNum", digits[0], {-0.4f, 0.07f, 0}, kClockOrder + 1);
  countDown->secondNum =
      MakeSprite(clock->transform(), "SecondNum", digits[0], {0.4f, 0.07f, 0}, kClockOrder + 1);
  countDown->numbs = digits;
  countDown->controller = owner;

  // The score board and the row of binned bugs.
  auto* canvas = ui::MakeCanvas("CatchingCanvas", 5);
  platform::Transform* c = canvas->transform();
  auto* board = ui::MakePicture(c, "ScoreBoard", content::kCatchingScoreBoard, ui::kCentre,
                                kScoreAt, {420, 150});
  board->raycastTarget = false;
  auto* label =
      ui::MakeLabel(board->transform(), "ScoreText", "", 72, ui::kCentre, {50, 6}, {300, 110});
  label->color = ui::Plum();
  label->alignment = platform::TextAnchor::MiddleCenter;
  label->raycastTarget = false;
  auto* row = ui::MakeRect(c, "TrashPos", ui::kCentre, kIconsAt, {960, 90});
  auto* grid = row->gameObject()->AddComponent<platform::GridLayoutGroup>();
  grid->cellSize = {80, 80};
  grid->spacing = {8, 8};
  grid->childAlignment = platform::TextAnchor::MiddleCenter;
  GameObject* scoreGo = GameObject::Create("CatchingScore");
  auto* score = scoreGo->AddComponent<CatchingScore>();
  score->scoreText = label;
  score->obj = bugs;
  score->controller = owner;
  score->clock = countDown;

  auto* trash = bin->AddComponent<Trash>();
  for (const char* skin : {"Green", "Yellow", "Red"})
    trash->sp.push_back(platform::Sprite::Load(content::CatchingIcon(skin)));
  trash->trash = platform::MakePrefab("BinnedBug", [](GameObject& icon) {
    platform::RectTransform::Of(&icon)->SetSizeDelta({80, 80});
    icon.AddComponent<platform::UIImage>()->raycastTarget = false;
  });
  trash->trashPos = row->transform();
  trash->stopIgnore = catcher;
  trash->clips = platform::AudioClip::Load(content::kBinSound);
  trash->score = score;
  trash->closedSprite = binLook->sprite;
  trash->openSprite = Picture(content::kCatchingBinOpen);

  game->Clock = clock;
  game->tweezers = tweezers;
  MiniGameSceneParts parts = BuildMiniGameParts(MiniGameArt{content::kCatchingHelp});
  parts.ApplyTo(*game);
  // Around the clock and the score, above the popup.
  game->fireWork = parts.MakeFireworks(camera, {0, 5.0f, 0});
  game->fireWork->gameObject()->SetActive(false);
  controllerGo->SetActive(true);
}

}  // namespace

void RegisterCatchingScene(platform::SceneManager& scenes) {
  scenes.RegisterScene(TavvoDataManager::MINIGAME_CATCHING, BuildCatching);
}

}  // namespace salon
