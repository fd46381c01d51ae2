#include "minigames/cutting/cutting_game_scene.h"

#include "app/ui_kit.h"
#include "content_paths.h"
#include "minigames/cutting/cutting_game_controller.h"
#include "minigames/cutting/cutting_game_score_manager.h"
#include "minigames/cutting/d_el.h"
#include "minigames/cutting/game_manager.h"
#include "minigames/cutting/hair_script.h"
#include "minigames/cutting/hair_spawner.h"
#include "minigames/cutting/health_lost.h"
#include "minigames/cutting/hearts.h"
#include "minigames/cutting/mini1_mouse_follow.h"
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
#include "platform/tween/tween.h"

namespace salon {

using platform::GameObject;
using platform::Vector2;
using platform::Vector3;

namespace {

// The camera sits one unit further back than usual so that the pointer, projected 10 units in
// front of it, puts the scissors at z = -1: in front of every falling item for the pointer.
constexpr Vector3 kCameraAt{0, 0, -11};
constexpr float kScissorsZ = -1;
// Drops start just above the top of the screen, anywhere across its middle.
constexpr float kDropY = 6.2f;
constexpr float kDropMaxX = 2.1f;
constexpr float kLockEvery = 0.6f, kToolEvery = 0.8f;
// The counter along the bottom hides what falls behind it: the zone that takes the drops begins
// a lock's height below its top edge, and the scissors rest on its front lower still, so that no
// drop reaches them there (a tool falling past resting scissors takes no heart).
constexpr float kCounterY = -3.646f;
constexpr Vector3 kDelAt{0, -4.55f, 0};
constexpr Vector2 kDelSize{14, 2};
constexpr Vector3 kScissorsRest{0, -4.6f, kScissorsZ};
// The picture's blades point this way (degrees); the edge and the body lie along it.
constexpr float kBladeAngle = 165;
// The edge lies along the blades; the body, which a tool must not touch, is the whole pair from
// the rings to the tips, so every cut also touches it (the snip) and a cut tool costs a heart.
constexpr float kEdgeFromPivot = 0.5f, kBodyFromPivot = 0.15f;
constexpr Vector2 kEdgeSize{0.9f, 0.16f};
constexpr Vector2 kBodySize{1.4f, 0.55f};
constexpr float kGrabRadius = 0.75f;
// Item outlines in scene units.
constexpr Vector2 kLockBox{0.6f, 1.3f};
constexpr Vector2 kToolBox{0.9f, 0.9f};
constexpr Vector2 kHalfBox{0.6f, 0.6f};
// Drawing order: wall, drops and halves, counter, scissors and its hint.
constexpr int kWallOrder = -100, kDropOrder = 10, kCounterOrder = 20, kScissorsOrder = 30;

platform::SpriteRef Picture(const std::string& path) {
  platform::SpriteRef s = platform::Sprite::Load(path);
  if (!s) platform::Log::Warning("CuttingGame: missing picture " + path);
  return s;
}

platform::SpriteRenderer* MakeSprite(GameObject& go, const platform::SpriteRef& sprite, int order) {
  auto* sr = go.AddComponent<platform::SpriteRenderer>();
  sr->sprite = sprite;
  sr->sortingOrder = order;
  return sr;
}

// A falling body: a trigger box (drops pass through each other and never push the scissors) on a
// dynamic body that does not turn.
void MakeFalling(GameObject& go, Vector2 box) {
  auto* body = go.AddComponent<platform::Rigidbody2D>();
  body->SetFreezeRotation(true);
  auto* c = go.AddComponent<platform::BoxCollider2D>();
  c->SetSize(box);
  c->SetIsTrigger(true);
}

platform::PrefabRef HalfTemplate(int lock, int half) {
  platform::SpriteRef picture = Picture(content::CuttingLockHalf(lock, half));
  const float offsetY = half == 0 ? kLockBox.y / 4 : -kLockBox.y / 4;
  return platform::MakePrefab("haircut" + std::to_string(lock) + (half == 0 ? "a" : "b"),
                              [picture, offsetY](GameObject& go) {
                                MakeSprite(go, picture, kDropOrder);
                                MakeFalling(go, kHalfBox);
                                go.GetComponent<platform::BoxCollider2D>()->SetOffset({0, offsetY});
                                go.AddComponent<DEl>();
                              });
}

platform::PrefabRef LockTemplate(int lock) {
  platform::SpriteRef picture = Picture(content::CuttingLock(lock));
  platform::PrefabRef upper = HalfTemplate(lock, 0), lower = HalfTemplate(lock, 1);
  return platform::MakePrefab("Hair" + std::to_string(lock), [=](GameObject& go) {
    go.SetTag(CuttingGameController::kHairTag);
    MakeSprite(go, picture, kDropOrder);
    MakeFalling(go, kLockBox);
    auto* script = go.AddComponent<HairScript>();
    script->cut1 = upper;
    script->cut2 = lower;
  });
}

platform::PrefabRef ToolTemplate(const std::string& name) {
  platform::SpriteRef picture = Picture(content::CuttingTool(name));
  return platform::MakePrefab(name, [picture](GameObject& go) {
    go.SetTag(CuttingGameController::kToolTag);
    MakeSprite(go, picture, kDropOrder);
    MakeFalling(go, kToolBox);
    go.AddComponent<HairScript>();
  });
}

HairSpawner* MakeSpawner(const char* name, bool isTool, float every, CuttingGameController* game) {
  GameObject* go = GameObject::Create(name);
  go->transform()->SetPosition({0, kDropY, 0});
  auto* spawner = go->AddComponent<HairSpawner>();
  spawner->isTool = isTool;
  spawner->maxX = kDropMaxX;
  spawner->timeToFall = every;
  spawner->controller = game;
  if (isTool) {
    for (const char* tool : content::kCuttingTools)
      spawner->dropItems.push_back(ToolTemplate(tool));
  } else {
    for (int i = 0; i < content::kCuttingLockCount; ++i)
      spawner->dropItems.push_back(LockTemplate(i));
  }
  return spawner;
}

// A child of the scissors lying along the blades at `along` units from the pivot.
GameObject* AlongBlades(GameObject* scissors, const char* name, float along) {
  GameObject* go = GameObject::Create(name, scissors->transform());
  const Vector2 d = Vector2{-0.9659258f, 0.2588190f} * along;  // the blades' direction
  // A hair behind the grab circle, so that a press takes the scissors and not the part.
  go->transform()->SetLocalPosition({d.x, d.y, 0.01f});
  go->transform()->SetLocalEulerAngles({0, 0, kBladeAngle});
  return go;
}

Mini1MouseFollow* MakeScissors(CuttingGameController* game, const platform::AudioClipRef& snip,
                               const platform::AudioClipRef& bump) {
  GameObject* scissors = GameObject::Create(CuttingGameController::kScissorName);
  scissors->transform()->SetPosition(kScissorsRest);
  auto* rig = scissors->AddComponent<platform::SkeletonAnimation>();
  rig->sortingOrder = kScissorsOrder;
  if (!rig->Initialize(content::kCuttingScissorsRig))
    platform::Log::Warning("CuttingGame: the scissors have no skeleton");
  scissors->AddComponent<platform::Rigidbody2D>()->SetBodyType(
      platform::RigidbodyType2D::Kinematic);
  auto* grab = scissors->AddComponent<platform::CircleCollider2D>();
  grab->SetRadius(kGrabRadius);
  grab->SetIsTrigger(true);
  game->col = grab;

  GameObject* edge = AlongBlades(scissors, "Line", kEdgeFromPivot);
  edge->SetTag(CuttingGameController::kEdgeTag);
  auto* edgeBox = edge->AddComponent<platform::BoxCollider2D>();
  edgeBox->SetSize(kEdgeSize);
  edgeBox->SetIsTrigger(true);
  edgeBox->SetEnabled(false);

  GameObject* body = AlongBlades(scissors, "Body", kBodyFromPivot);
  auto* capsule = body->AddComponent<platform::CapsuleCollider2D>();
  capsule->SetDirection(platform::CapsuleCollider2D::Direction::Horizontal);
  capsule->SetSize(kBodySize);
  capsule->SetIsTrigger(true);
  auto* health = body->AddComponent<HealthLost>();
  health->clips = snip;
  health->bumpClip = bump;
  health->controller = game;

  auto* follow = scissors->AddComponent<Mini1MouseFollow>();
  follow->controller = game;
  if (rig->valid()) follow->skeletonAnimation = rig;
  return follow;
}

void BuildCuttingGame(platform::Scene& /*scene*/) {
  GameObject* cam = GameObject::Create("CuttingCamera");
  cam->transform()->SetPosition(kCameraAt);
  auto* camera = cam->AddComponent<platform::Camera>();
  camera->depth = 5;
  camera->backgroundColor = platform::Color::Hex("#FCE4EC");

  MakeSprite(*GameObject::Create("Wall"), Picture(content::kCuttingWall), kWallOrder);
  GameObject* counter = GameObject::Create("Counter");
  counter->transform()->SetPosition({0, kCounterY, 0});
  MakeSprite(*counter, Picture(content::kCuttingCounter), kCounterOrder);

  GameObject* del = GameObject::Create("DelZone");
  del->SetTag(CuttingGameController::kDelTag);
  del->transform()->SetPosition(kDelAt);
  auto* delBox = del->AddComponent<platform::BoxCollider2D>();
  delBox->SetSize(kDelSize);
  delBox->SetIsTrigger(true);
  GameObject* map = GameObject::Create("Map");

  GameObject* controllerGo = GameObject::Create("CuttingGameController");
  controllerGo->SetActive(false);
  auto* game = controllerGo->AddComponent<CuttingGameController>();

  auto* manager = GameObject::Create("GameManager")->AddComponent<GameManager>();
  manager->hairSpawner =
      MakeSpawner(CuttingGameController::kHairSpawnerName, false, kLockEvery, game);
  manager->toolSpawner =
      MakeSpawner(CuttingGameController::kToolSpawnerName, true, kToolEvery, game);
  game->gameManager = manager;

  const auto snip = platform::AudioClip::Load(content::kSnip);
  const auto bump = platform::AudioClip::Load(content::kBump);
  Mini1MouseFollow* scissors = MakeScissors(game, snip, bump);
  scissors->map = map;
  GameObject* hint = GameObject::Create("ScissorHand");
  hint->transform()->SetPosition({kScissorsRest.x + 0.8f, kScissorsRest.y + 0.35f, kScissorsZ});
  MakeSprite(*hint, Picture(content::HandFrame(1)), kScissorsOrder + 1);
  platform::Tween::MoveY(hint->transform(), kScissorsRest.y + 0.6f, 0.6f)
      .SetLoops(-1, platform::LoopType::Yoyo);
  scissors->hand = hint;

  // The score board at the top, the hearts under the back button.
  auto* canvas = ui::MakeCanvas("CuttingCanvas", 10);
  platform::Transform* c = canvas->transform();
  auto* board =
      ui::MakePicture(c, "ScoreBoard", content::kCuttingBoard, ui::kCentre, {0, 830}, {380, 150});
  board->raycastTarget = false;
  auto* score = GameObject::Create("ScoreManager")->AddComponent<CuttingGame_ScoreManager>();
  score->controller = game;
  auto* label =
      ui::MakeLabel(board->transform(), "ScoreText", "", 56, ui::kCentre, {40, 0}, {280, 120});
  label->color = ui::Plum();
  label->alignment = platform::TextAnchor::MiddleCenter;
  label->raycastTarget = false;
  score->scoreText = label;
  score->digitRow = ui::MakeRect(board->transform(), "DigitRow", ui::kCentre, {40, 2}, {250, 100});
  score->digitHeight = 80;
  for (int d = 0; d < 10; ++d)
    score->numbs.push_back(platform::Sprite::Load(content::MatchingDigit(d)));
  score->slash = Picture(content::kCuttingSlash);
  game->scoreManager = score;

  auto* heartsRect = ui::MakeRect(c, "Hearts", ui::kCentre, {-430, 700}, {100, 100});
  auto* hearts = heartsRect->gameObject()->AddComponent<Hearts>();
  hearts->controller = game;
  hearts->lost = scissors->transform()->Find("Body")->gameObject()->GetComponent<HealthLost>();
  hearts->heartOnSprite = Picture(content::kCuttingHeartOn);
  hearts->heartOffSprite = Picture(content::kCuttingHeartOff);
  hearts->heartPrefab = platform::MakePrefab("Heart", [](GameObject& go) {
    platform::RectTransform* r = platform::RectTransform::Of(&go);
    r->SetAnchors(ui::kCentre, ui::kCentre);
    r->SetSizeDelta({96, 96});
    go.AddComponent<platform::UIImage>()->raycastTarget = false;
  });

  MiniGameSceneParts parts = BuildMiniGameParts(MiniGameArt{content::kCuttingHelp});
  parts.ApplyTo(*game);
  game->fireWork = parts.MakeFireworks(camera, {0, 3.3f, 0});
  controllerGo->SetActive(true);
}

}  // namespace

void RegisterCuttingGameScene(platform::SceneManager& scenes) {
  scenes.RegisterScene(TavvoDataManager::MINIGAME_CUTTING, BuildCuttingGame);
}

}  // namespace salon
