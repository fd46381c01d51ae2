/*
 * Assembles the memory match's scene in code and hands every piece to MemoryMatchManager through
 * its public fields. Registration only passes the builder to the scene manager under the scene's
 * name. The builder makes the camera, table, clock and sounds first, then fills an inactive
 * controller with them and with the card and glow templates, and activates it as its last step. A
 * picture that fails to load is logged and the build carries on.
 */
#include "minigames/memory/matching_game_scene.h"

#include "app/ui_kit.h"
#include "content_paths.h"
#include "minigames/memory/flip_card.h"
#include "minigames/memory/memory_match_manager.h"
#include "minigames/memory/memory_sound_manager.h"
#include "minigames/mini_game_scene_parts.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/prefab.h"
#include "platform/physics/box_collider.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"

namespace salon {

using platform::Color;
using platform::GameObject;
using platform::Vector3;

namespace {

// The board's camera shows more than a salon camera: the largest layouts are 11 units high.
constexpr float kCameraSize = 7.5f;
// Camera, clock and deck share x 0.05, which keeps them in one column. The clock is 6.2 units
// above the camera's centre (5.7 against -0.5) and the deck half a unit below it.
constexpr Vector3 kCameraAt{0.05f, -0.5f, -10};
constexpr Vector3 kClockAt{0.05f, 5.7f, 0};
constexpr Vector3 kDeckAt{0.05f, -1, 0};
// A card is 410 x 563 pixels at 128 pixels per unit.
constexpr float kCardWidth = 410.0f / content::kMatchingPixelsPerUnit;
// The collider in CardTemplate uses these sizes, about 3.2 x 4.4 units, so they must follow the
// picture's size for clicks to match what is drawn.
constexpr float kCardHeight = 563.0f / content::kMatchingPixelsPerUnit;
constexpr int kCardOrder = 10;

platform::SpriteRef Picture(const std::string& path) {
  platform::SpriteRef s = platform::Sprite::Load(path, content::kMatchingPixelsPerUnit);
  if (!s) platform::Log::Warning("MatchingGame: missing picture " + path);
  return s;
}

// The back is loaded once and captured by value, so the lambda keeps its own reference after this
// function has returned.
platform::PrefabRef CardTemplate() {
  platform::SpriteRef back = Picture(content::kMatchingCardBack);
  return platform::MakePrefab("Card", [back](GameObject& card) {
    card.SetTag(MemoryMatchManager::kCardTag);
    auto* box = card.AddComponent<platform::BoxCollider>();
    box->size = {kCardWidth, kCardHeight, 0.2f};
    card.AddComponent<FlipCard>();
    // The order of these two calls matters: the manager's template has the back as child 0 and the
    // picture as child 1. The picture starts without a sprite because the face differs from card
    // to card.
    MakeSprite(card.transform(), "Back", back, {0, 0, 0}, kCardOrder);
    // Drawn mirrored: the card shows this side turned half way round.
    MakeSprite(card.transform(), "Picture", nullptr, {0, 0, 0}, kCardOrder)->flipX = true;
  });
}

platform::PrefabRef GlowTemplate() {
  platform::SpriteRef glow = Picture(content::kMatchingGlow);
  return platform::MakePrefab("Glow", [glow](GameObject& go) {
    auto* sr = go.AddComponent<platform::SpriteRenderer>();
    sr->sprite = glow;
    // One below the cards (9 against 10), so a glow shows only where it reaches past the card's
    // edge.
    sr->sortingOrder = kCardOrder - 1;
    go.SetActive(false);
  });
}

void BuildMatchingGame(platform::Scene& /*scene*/) {
  GameObject* cam = GameObject::Create("MemoryCamera");
  cam->transform()->SetPosition(kCameraAt);
  auto* camera = cam->AddComponent<platform::Camera>();
  camera->orthographicSize = kCameraSize;
  camera->depth = 5;
  camera->backgroundColor = Color::Hex("#F3E5F5");

  MakeSprite(nullptr, "Table", Picture(content::kMatchingTable), {kCameraAt.x, kCameraAt.y, 0},
             -100);
  GameObject* board = GameObject::Create("Board");
  GameObject* deck = GameObject::Create("RefHair");
  deck->transform()->SetPosition(kDeckAt);
  GameObject* glows = GameObject::Create("HalloEffectContainer");

  // Order 20 puts the clock over the cards at 10, and the digits at 21 lie over the clock.
  GameObject* clock =
      MakeSprite(nullptr, "Clock", Picture(content::kMatchingClock), kClockAt, 20)->gameObject();
  std::vector<platform::SpriteRef> digits;
  // The index is the digit itself. A missing picture still takes its place in the list, so the
  // digits after it keep their index.
  for (int d = 0; d < 10; ++d) digits.push_back(Picture(content::MatchingDigit(d)));
  auto* tens = MakeSprite(clock->transform(), "FirstNum", digits[0], {-0.42f, 0.08f, 0}, 21);
  auto* units = MakeSprite(clock->transform(), "SecondNum", digits[0], {0.42f, 0.08f, 0}, 21);

  GameObject* sounds = GameObject::Create("MemorySoundManager");
  auto* soundManager = sounds->AddComponent<MemorySoundManager>();
  soundManager->clipTrue = platform::AudioClip::Load(content::kRight);
  soundManager->clipWrong = platform::AudioClip::Load(content::kWrong);

  GameObject* controllerGo = GameObject::Create("MemoryMatchManager");
  // Inactive before the component is added, so that its start-up does not run while the fields
  // below are still empty.
  controllerGo->SetActive(false);
  auto* game = controllerGo->AddComponent<MemoryMatchManager>();
  game->memoryCamera = camera;
  game->bg = board;
  game->refHair = deck;
  game->halloEffectContainer = glows;
  game->hairPr = CardTemplate();
  game->halloEffect = GlowTemplate();
  game->firstNum = tens;
  game->secondNum = units;
  game->numbs = digits;
  for (int i = 0; i < content::kMatchingCardCount; ++i) {
    platform::SpriteRef face = Picture(content::MatchingCard(i));
    // Only faces that loaded are kept, so the list can be shorter than kMatchingCardCount and
    // holds no empty entry.
    if (face) game->hair.push_back(face);
  }

  MiniGameSceneParts parts = BuildMiniGameParts(MiniGameArt{content::kMatchingHelp});
  parts.ApplyTo(*game);
  // The fireworks need the camera made above and sit 1.5 units under the clock, at y 4.2. They
  // stay off until a win turns them on.
  game->fireWork = parts.MakeFireworks(camera, {kClockAt.x, kClockAt.y - 1.5f, 0});
  game->fireWork->gameObject()->SetActive(false);
  game->backgroundPanel = parts.panel;
  controllerGo->SetActive(true);
}

}  // namespace

void RegisterMatchingGameScene(platform::SceneManager& scenes) {
  scenes.RegisterScene(TavvoDataManager::MINIGAME_MATCHING, BuildMatchingGame);
}

}  // namespace salon
