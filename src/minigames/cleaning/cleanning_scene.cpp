/*
 * Builds the cleaning game in code: camera, controller, score, two rooms, three cleaning tools,
 * clock and score board. The controller and the score come first because their references go, in
 * one `Shared` value, to the spots, clumps and tools. Rooms are filled from layout tables and stay
 * switched off until the controller picks one. Tags and object names tie the pieces together
 * during play, so one changed here must also change where it is looked up. The controller is
 * switched on last, once what it reads is wired.
 */
#include "minigames/cleaning/cleanning_scene.h"

#include <string>
#include <vector>

#include "app/ui_kit.h"
#include "cleaning_game_paths.h"
#include "content_paths.h"
#include "minigames/cleaning/clean.h"
#include "minigames/cleaning/clean_room_controller.h"
#include "minigames/cleaning/cleaning_init_tool_pos.h"
#include "minigames/cleaning/cleaning_score_manager.h"
#include "minigames/cleaning/cleanning_count_down.h"
#include "minigames/cleaning/del.h"
#include "minigames/cleaning/init_room.h"
#include "minigames/cleaning/move_tool.h"
#include "minigames/cleaning/tool_mouse_drag.h"
#include "minigames/mini_game_scene_parts.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/text.h"

namespace salon {

using platform::GameObject;
using platform::Ref;
using platform::Vector2;
using platform::Vector3;

namespace {

// Drawing order, back to front.
enum Order {
  kBackground = -100,
  // Below the stains, clumps and tools, so a tool put back on the shelf covers its outline.
  kOutline = 3,
  kStain = 4,
  kSmudge = 5,
  kClump = 6,
  kFloorTool = 10,
  kMist = 19,
  kTool = 20,
  kSparkle = 30,
};
// Tools lie in front of everything else (the nearest collider takes a press).
constexpr float kToolZ = -1, kFloorToolZ = -0.5f;
// Shared by the outline and the floor tool, so both show at the same size and the tool fits its
// outline.
constexpr float kShelfToolScale = 0.8f;
const platform::Color kOutlineTint{0.36f, 0.23f, 0.37f, 0.45f};

// One room's contents as data. Each smudge, stain and clump entry is worth one point, so changing
// the length of a list changes what the room can score.
struct RoomLayout {
  std::vector<Vector2> smudges, stains, clumps;
  // The shelf tools: their names and pictures (salon tool pictures).
  std::vector<std::pair<const char*, int>> tools;
};

// Both rooms share the shelf (five slots on the board below the mirror), the five places on the
// floor for the tools and the tray of cleaning tools at the bottom.
const std::vector<Vector3> kShelfSlots = {
    {-2.1f, 0.25f, 0}, {-1.05f, 0.25f, 0}, {0, 0.25f, 0}, {1.05f, 0.25f, 0}, {2.1f, 0.25f, 0}};
// Seen from the camera at z -10, a z of -0.5 lies in front of the spots at 0 and behind the
// cleaning tools at -1.
const std::vector<Vector3> kFloorPlaces = {{-1.9f, -1.5f, kFloorToolZ},
                                           {0.0f, -1.3f, kFloorToolZ},
                                           {1.9f, -1.55f, kFloorToolZ},
                                           {-1.0f, -3.0f, kFloorToolZ},
                                           {1.2f, -3.05f, kFloorToolZ}};
constexpr Vector3 kClothAt{-1.75f, -4.3f, kToolZ}, kSprayerAt{0, -4.3f, kToolZ},
    kVacuumAt{1.7f, -4.3f, kToolZ};

std::vector<Vector2> FloorClumps(int count, float shift) {
  // Five rows across the floor, every other row set off by half a step.
  std::vector<Vector2> at;
  const float rows[5] = {-1.05f, -1.7f, -2.35f, -2.95f, -3.45f};
  // Picked by row plus column, so the offsets move along one place per row and the rows don't look
  // ruled. They are fixed numbers, so a room's floor is the same in every game.
  const float jitter[4] = {0.12f, -0.1f, 0.05f, -0.14f};
  // Ends at `count` or at the 20 places of the grid, whichever is less. Row 1, column 2 without a
  // shift gives x = -2.2 + 2.84 + 0.7 = 1.34 and y = -1.7 - 0.14 = -1.84.
  for (int i = 0; i < 5; ++i)
    for (int j = 0; j < 4 && static_cast<int>(at.size()) < count; ++j)
      at.push_back({-2.2f + 1.42f * static_cast<float>(j) + (i % 2 ? 0.7f : 0.0f) + shift,
                    rows[i] + jitter[(i + j) % 4]});
  return at;
}

// The styling corner: a big mirror, 7 smudges, 8 stains, 20 clumps.
RoomLayout StylingCorner() {
  RoomLayout r;
  r.smudges = {{-1.6f, 2.9f},  {-0.2f, 3.0f}, {0.6f, 2.2f},  {-1.1f, 1.9f},
               {-1.7f, 1.05f}, {0.0f, 1.1f},  {0.75f, 3.05f}};
  r.stains = {{1.95f, 1.85f}, {2.15f, 0.95f}, {-2.2f, -2.45f},  {-0.5f, -2.15f},
              {0.8f, -2.55f}, {2.2f, -2.3f},  {-0.15f, -3.35f}, {2.25f, -3.4f}};
  // 7 smudges, 8 stains and 20 clumps make 35, exactly the goal, before a shelf tool counts.
  r.clumps = FloorClumps(20, 0);
  // Each name is used for both the outline and the floor tool's `toolName`, so the pair stays
  // matched; the number picks the picture they share.
  r.tools = {{"Comb", 5}, {"Scissors", 7}, {"Dryer", 4}, {"Brush", 10}, {"Straightener", 14}};
  return r;
}

// The washing corner: a round mirror and a basin, 8 smudges, 8 stains, 19 clumps.
RoomLayout WashingCorner() {
  RoomLayout r;
  r.smudges = {{-1.5f, 3.0f}, {-0.4f, 3.1f}, {-0.9f, 2.3f},  {-1.7f, 1.75f},
               {-0.2f, 1.6f}, {0.2f, 2.5f},  {1.45f, 1.35f}, {2.15f, 1.1f}};
  r.stains = {{2.1f, 3.05f}, {-2.25f, -1.2f}, {-1.3f, -2.3f}, {0.3f, -1.9f},
              {1.3f, -2.3f}, {2.3f, -2.2f},   {-2.1f, -3.4f}, {0.35f, -3.45f}};
  // One clump fewer makes up for the extra smudge: 8 + 8 + 19 is again 35. The shift moves the
  // whole grid left, so it spans x = -2.4 to 2.56.
  r.clumps = FloorClumps(19, -0.2f);
  r.tools = {{"Soap", 1}, {"Shower", 2}, {"Towel", 3}, {"Spray", 11}, {"Curl", 15}};
  return r;
}

// A missing picture is logged and handed back as null, so the scene still gets built with that one
// picture lacking.
platform::SpriteRef Picture(const std::string& path) {
  platform::SpriteRef s = platform::Sprite::Load(path);
  if (!s) platform::Log::Warning("Cleanning: missing picture " + path);
  return s;
}

// Circle and Box both go through here, so the colliders made for this scene report overlaps to the
// OnTrigger methods and push nothing.
template <class C>
C* Trigger(GameObject* go) {
  auto* c = go->AddComponent<C>();
  c->SetIsTrigger(true);
  return c;
}

platform::CircleCollider2D* Circle(GameObject* go, float radius) {
  auto* c = Trigger<platform::CircleCollider2D>(go);
  c->SetRadius(radius);
  return c;
}

platform::BoxCollider2D* Box(GameObject* go, Vector2 size, Vector2 offset = {0, 0}) {
  auto* c = Trigger<platform::BoxCollider2D>(go);
  c->SetSize(size);
  c->SetOffset(offset);
  return c;
}

// A little burst of stars where something was cleaned; it plays when switched on.
GameObject* MakeSparkle(platform::Transform* parent, Vector3 at, float size, int count) {
  GameObject* go = GameObject::Create("Sparkle", parent);
  go->transform()->SetLocalPosition(at);
  auto* ps = go->AddComponent<platform::ParticleSystem>();
  ps->loop = false;
  ps->duration = 1.0f;
  // No steady flow: the burst at time 0 sends out all `count` stars together, and without looping
  // that happens once per play.
  ps->rateOverTime = 0;
  ps->bursts = {{0, count}};
  ps->startLifetime = {0.5f, 0.9f};
  ps->startSpeed = {0.6f, 1.4f};
  // `size` stretches the stars and the circle they start from, but not their speed or lifetime.
  ps->startSize = {0.25f * size, 0.45f * size};
  ps->startRotation = {0, 360};
  ps->shape = platform::ParticleShape::Circle;
  ps->shapeRadius = 0.2f * size;
  ps->useColorOverLifetime = true;
  // The colour stays white while the opacity holds at 1 for half of a star's life and then falls
  // to 0: a star living 0.8 s starts to fade at 0.4 s.
  ps->colorOverLifetime.SetKeys({{platform::Color::white(), 0}, {platform::Color::white(), 1}},
                                {{1, 0}, {1, 0.5f}, {0, 1}});
  ps->material = platform::Material::Create("CleanSparkle");
  if (platform::SpriteRef s = platform::Sprite::Load(content::kSparkle))
    ps->material->SetMainTexture(s->texture());
  ps->sortingOrder = kSparkle;
  // Off until something is cleaned; for a spot, Clean switches it on.
  go->SetActive(false);
  return go;
}

// What the builders pass on to the objects they make. The sounds are loaded once and shared by all
// spots and tools of both rooms.
struct Shared {
  Ref<CleanRoomController> control;
  Ref<CleaningScoreManager> score;
  platform::AudioClipRef wipe, spray, right;
};

// The one `smudge` flag sets name, drawing order, radius, tag, sound and way of cleaning together,
// so a new kind of spot needs a choice in each of these places.
void AddSpot(platform::Transform* room, const Shared& s, Vector2 at, bool smudge,
             const platform::SpriteRef& picture) {
  const Vector3 p{at.x, at.y, 0};
  GameObject* spot =
      MakeSprite(room, smudge ? "Smudge" : "Stain", picture, p, smudge ? kSmudge : kStain)
          ->gameObject();
  Circle(spot, smudge ? 0.38f : 0.32f);
  auto* clean = spot->AddComponent<Clean>();
  // Clean compares this with the tag of the touching collider, so "Cloth" must stay equal to the
  // tag given to the cloth in BuildCleanning.
  clean->tagging = smudge ? "Cloth" : Clean::kSprayerTag;
  clean->requireHolding = smudge;
  clean->clips = smudge ? s.wipe : s.spray;
  clean->control = s.control;
  clean->scoreManager = s.score;
  // Placed under the room and not under the spot: the spot shrinks and is destroyed, and would
  // take its stars with it.
  clean->sparkle = MakeSparkle(room, p, 1, 7);
}

void AddClump(platform::Transform* room, const Shared& s, Vector2 at,
              const platform::SpriteRef& picture, bool mirrored) {
  auto* sr = MakeSprite(room, "Clump", picture, {at.x, at.y, 0}, kClump);
  // Only the picture is mirrored; the round collider sits in the middle and needs no change.
  sr->flipX = mirrored;
  GameObject* clump = sr->gameObject();
  clump->SetTag(ToolMouseDrag::kClumpTag);
  Circle(clump, 0.22f);
  auto* del = clump->AddComponent<Del>();
  del->control = s.control;
  del->scoreManager = s.score;
}

// A shelf tool: its outline (named after it, tagged "ClickTool") and the tool lying on the floor.
Cleaning_InitToolPos* AddShelfTool(platform::Transform* room, const Shared& s, const char* name,
                                   int picture) {
  GameObject* tool = GameObject::Create(name, room);
  auto* init = tool->AddComponent<Cleaning_InitToolPos>();
  // All tools get the same five slots and start in slot 0. The outlines are spread by giving each
  // tool a different index later; two tools with the same index would share a slot.
  init->positionList = kShelfSlots;
  const platform::SpriteRef sprite = Picture(content::PuzzlePiece(picture));

  auto* outline = MakeSprite(tool->transform(), name, sprite, kShelfSlots[0], kOutline);
  outline->color = kOutlineTint;
  outline->transform()->SetLocalScale({kShelfToolScale, kShelfToolScale, 1});
  outline->gameObject()->SetTag(MoveTool::kOutlineTag);
  Circle(outline->gameObject(), 0.32f);
  init->shadowTransform = outline->transform();

  auto* lying = MakeSprite(tool->transform(), std::string(name) + "_Floor", sprite, kFloorPlaces[0],
                           kFloorTool);
  lying->transform()->SetLocalScale({kShelfToolScale, kShelfToolScale, 1});
  // The scale shrinks the collider too: 0.42 x 0.8 x 2 is about 0.67 units across, just over the
  // 0.63 wanted for a finger.
  Circle(lying->gameObject(), 0.42f);
  auto* drag = lying->gameObject()->AddComponent<ToolMouseDrag>();
  drag->control = s.control;
  auto* move = lying->gameObject()->AddComponent<MoveTool>();
  // The same word as the outline's object name; the lying tool's own object has "_Floor" added, so
  // the two can be told apart.
  move->toolName = name;
  move->clips = s.right;
  move->control = s.control;
  move->scoreManager = s.score;
  init->onGroundTransform = lying->transform();
  // Outline and floor tool both hang under this object, so switching it shows or hides the pair.
  tool->SetActive(false);
  return init;
}

// Turns one layout into a room. Spot and clump pictures are loaded once here and shared, and the
// finished tools and floor places are handed to InitRoom.
InitRoom* BuildRoom(int index, const RoomLayout& layout, const Shared& s) {
  GameObject* roomGo = GameObject::Create("Room" + std::to_string(index));
  platform::Transform* room = roomGo->transform();
  MakeSprite(room, "Background", Picture(content::CleaningRoom(index)), {0, 0, 0}, kBackground);
  const platform::SpriteRef smudge = Picture(content::kCleaningSmudge);
  const platform::SpriteRef stain = Picture(content::kCleaningStain);
  for (Vector2 at : layout.smudges) AddSpot(room, s, at, true, smudge);
  for (Vector2 at : layout.stains) AddSpot(room, s, at, false, stain);
  std::vector<platform::SpriteRef> clumps;
  for (int i = 0; i < content::kCleaningClumpCount; ++i)
    clumps.push_back(Picture(content::CleaningClump(i)));
  // Goes round the clump pictures and mirrors every odd clump for variety: with three pictures,
  // clump 5 gets picture 2, mirrored. At least one picture is needed, as the remainder by zero is
  // undefined.
  for (size_t i = 0; i < layout.clumps.size(); ++i)
    AddClump(room, s, layout.clumps[i], clumps[i % clumps.size()], i % 2 == 1);
  auto* init = roomGo->AddComponent<InitRoom>();
  for (const auto& [name, picture] : layout.tools)
    init->toolList.emplace_back(AddShelfTool(room, s, name, picture));
  for (const Vector3& p : kFloorPlaces) init->onGroundPosList.push_back(p);
  // Off until the controller's Start switches on the room it chose; with both on, their spots
  // would lie over each other.
  roomGo->SetActive(false);
  return init;
}

// Made without a parent, so the tools are there whichever room is chosen. The caller adds the tag
// and the collider, which differ from tool to tool.
ToolMouseDrag* MakeTool(const std::string& name, const std::string& picture, Vector3 at,
                        const Shared& s) {
  auto* sr = MakeSprite(nullptr, name, Picture(picture), at, kTool);
  auto* drag = sr->gameObject()->AddComponent<ToolMouseDrag>();
  drag->control = s.control;
  return drag;
}

void BuildCleanning(platform::Scene& /*scene*/) {
  GameObject* cam = GameObject::Create("CleanningCamera");
  cam->SetTag("MainCamera");
  cam->transform()->SetPosition({0, 0, -10});
  auto* camera = cam->AddComponent<platform::Camera>();
  camera->depth = 5;
  camera->backgroundColor = platform::Color::Hex("#F3E5F5");

  GameObject* controllerGo = GameObject::Create("CleanRoomController");
  // Kept off while the scene is put together, because its Start picks from `room`, which is filled
  // further down.
  controllerGo->SetActive(false);
  auto* game = controllerGo->AddComponent<CleanRoomController>();
  GameObject* scoreGo = GameObject::Create("CleaningScoreManager");
  auto* score = scoreGo->AddComponent<CleaningScoreManager>();
  score->control = game;

  Shared s{game, score, platform::AudioClip::Load(content::kWipe),
           platform::AudioClip::Load(content::kSpray), platform::AudioClip::Load(content::kRight)};
  // The index means more than order: the controller's Start also uses it to choose the wiping time
  // from the settings.
  game->room[0] = BuildRoom(0, StylingCorner(), s);
  game->room[1] = BuildRoom(1, WashingCorner(), s);

  // The cleaning tools in their tray.
  ToolMouseDrag* cloth = MakeTool("Cloth", content::kCleaningCloth, kClothAt, s);
  cloth->gameObject()->SetTag("Cloth");
  Box(cloth->gameObject(), {0.85f, 0.7f});
  ToolMouseDrag* sprayer =
      MakeTool(ToolMouseDrag::kSprayer, content::kCleaningSprayer, kSprayerAt, s);
  sprayer->gameObject()->SetTag(Clean::kSprayerTag);
  // MakeTool gave it kTool; the sprayer has a resting order of its own.
  sprayer->GetComponent<platform::SpriteRenderer>()->sortingOrder =
      ToolMouseDrag::kSprayerOrderResting;
  // Touch areas of at least 120 reference pixels (0.63 units) across.
  Box(sprayer->gameObject(), {0.7f, 1.1f});
  // Clean looks for a child called "Mist" under the sprayer's collider object, so both the name
  // and the parent must stay.
  GameObject* mist = MakeSprite(sprayer->transform(), "Mist", Picture(content::kCleaningMist),
                                {0, 0.95f, 0}, kMist)
                         ->gameObject();
  // Hidden until a stain is sprayed; the stain's fade shows it for 0.8 s.
  mist->SetActive(false);
  ToolMouseDrag* vacuum = MakeTool(ToolMouseDrag::kVacuum, content::kCleaningVacuum, kVacuumAt, s);
  vacuum->clips = platform::AudioClip::Load(content::kVacuum);
  Box(vacuum->gameObject(), {1.6f, 1.3f});  // at half size while it rests
  GameObject* mouth = GameObject::Create("Mouth", vacuum->transform());
  mouth->transform()->SetLocalPosition({-0.7f, -0.35f, 0});
  mouth->SetTag(Del::kMouthTag);
  // The collider starts off, so a vacuum resting in the tray does not touch clumps with its mouth.
  Box(mouth, {0.75f, 0.65f})->SetEnabled(false);
  vacuum->transform()->SetLocalScale(
      {ToolMouseDrag::kVacuumRestingScale, ToolMouseDrag::kVacuumRestingScale, 1});
  vacuum->transform()->SetRotation(
      platform::Quaternion::Euler(0, 0, ToolMouseDrag::kVacuumRestingTurn));
  // At size 2.5 the stars are 0.625 to 1.125 units big and start within a radius of 0.5, 24 of
  // them against 7 for a spot.
  vacuum->sparkle = MakeSparkle(nullptr, {0, -2.2f, 0}, 2.5f, 24);

  // The clock and the score at the top.
  auto* canvas = ui::MakeCanvas("CleanningCanvas", 10);
  platform::Transform* c = canvas->transform();
  auto* clockFace =
      ui::MakePicture(c, "clock", content::kCleaningClock, ui::kCentre, {0, 820}, {300, 200});
  // Lets touches pass through to what lies behind; the digits and the score board do the same.
  clockFace->raycastTarget = false;
  auto* clock = clockFace->gameObject()->AddComponent<CleanningCountDown>();
  // The order matters: entry d must be digit d, since Show uses the digit itself as the index.
  for (int d = 0; d < 10; ++d) clock->numbs.push_back(Picture(content::CleaningDigit(d)));
  // Both digits stand at 0 only until the clock's Start shows the full time.
  clock->firstNum = ui::MakePicture(clockFace->transform(), "FirstNum", content::CleaningDigit(0),
                                    ui::kCentre, {-38, -10}, {70, 96});
  clock->secondNum = ui::MakePicture(clockFace->transform(), "SecondNum", content::CleaningDigit(0),
                                     ui::kCentre, {38, -10}, {70, 96});
  clock->firstNum->raycastTarget = false;
  clock->secondNum->raycastTarget = false;
  clock->control = game;
  // The link goes both ways: the controller starts and stops the clock, and the clock reports the
  // loss to the controller.
  game->Clock = clock;
  auto* board = ui::MakePicture(c, "ScoreBoard", content::kCleaningScoreBoard, ui::kCentre,
                                {394, 580}, {250, 150});
  board->raycastTarget = false;
  auto* label =
      ui::MakeLabel(board->transform(), "Score", "0/35", 64, ui::kCentre, {0, -4}, {240, 110});
  label->alignment = platform::TextAnchor::MiddleCenter;
  label->color = ui::Plum();
  // From its first Update the manager rewrites this text from `kGoal`, so "0/35" is only what
  // stands there before.
  score->scoreText = label;

  MiniGameSceneParts parts = BuildMiniGameParts(MiniGameArt{content::kCleaningHelp});
  parts.ApplyTo(*game);
  game->fireWork = parts.MakeFireworks(camera, {0, 2.2f, 0});
  // Must stay the last step: Start uses the rooms, the clock and the fireworks, so they all have
  // to be set by now.
  controllerGo->SetActive(true);
}

}  // namespace

// Ties the builder to the cleaning game's scene id. The builder ignores the scene it is given and
// makes its objects through GameObject::Create.
void RegisterCleanningScene(platform::SceneManager& scenes) {
  scenes.RegisterScene(TavvoDataManager::MINIGAME_CLEANING, BuildCleanning);
}

}  // namespace salon
