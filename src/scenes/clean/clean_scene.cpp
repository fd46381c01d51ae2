#include "scenes/clean/clean_scene.h"

#include <string>
#include <vector>

#include "app/animation_state.h"
#include "app/helping_hand.h"
#include "app/persistent_objects.h"
#include "app/tool_button_script.h"
#include "app/ui_button_tavvo.h"
#include "app/ui_kit.h"
#include "character/char_scripts.h"
#include "content_paths.h"
#include "hair/strand_prefab.h"
#include "hair/texture_manager.h"
#include "hair/touch_controller.h"
#include "hair/touch_controller_setup.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/game_object.h"
#include "platform/core/prefab.h"
#include "platform/core/transform.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/texture.h"
#include "platform/skeleton/skeleton_graphic.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_image.h"
#include "scenes/clean/clean_mode_scripts.h"
#include "scenes/clean/shower_script.h"

namespace salon {

using platform::GameObject;
using platform::Vector2;
using platform::Vector3;

namespace {

// ---- Layout, scene units (the screen is 10 high, 5.625 wide at the reference shape). --------
// The character walks in from beyond the left edge.
constexpr float kEntranceX = -4.6f;
// The shower hangs from above the screen; its head picture sits below the hanging point.
constexpr Vector3 kShowerHook{0.95f, ShowerScript::kHoldHeight, 0.0f};
constexpr Vector2 kShowerHeadOffset{0.0f, -1.75f};
constexpr Vector2 kShowerBox{1.6f, 1.4f};
constexpr Vector2 kRainOffset{-0.1f, -2.45f};
constexpr float kDirtScale = 0.45f;
// Where the hand shows the child to rub the hair.
constexpr Vector3 kHairHandAt{0.75f, 1.55f, 0.0f};

// ---- Layout, canvas units (reference pixels from the screen's centre). ----------------------
constexpr float kRefHalfWidth = 540.0f;
constexpr float kRefHalfHeight = 960.0f;
constexpr float kPixelsPerUnit = 192.0f;
constexpr float kToolBarHeight = 230.0f;
constexpr float kToolSize = 150.0f;
constexpr float kNavSize = 130.0f;
// Navigation in the top corners, below the notch band.
constexpr Vector2 kNavFromTopLeft{30.0f + kNavSize / 2.0f, -(100.0f + 20.0f + kNavSize / 2.0f)};
// The hand's fingertip rests a little above the middle of what it points at.
constexpr Vector2 kHandOnButton{20.0f, 30.0f};

const std::vector<ToolEnum>& BarTools() {
  static const std::vector<ToolEnum> tools{ToolEnum::Tool_Soap, ToolEnum::Tool_Towel,
                                           ToolEnum::Tool_Wind, ToolEnum::Tool_Comb};
  return tools;
}

Vector2 WorldToCanvas(Vector3 world) {
  return {world.x * kPixelsPerUnit, world.y * kPixelsPerUnit};
}

GameObject* WorldPicture(const std::string& name, const std::string& path, Vector3 at, int order,
                         platform::Transform* parent = nullptr) {
  GameObject* go = GameObject::Create(name, parent);
  if (parent)
    go->transform()->SetLocalPosition(at);
  else
    go->transform()->SetPosition(at);
  auto* sr = go->AddComponent<platform::SpriteRenderer>();
  sr->sprite = platform::Sprite::Load(path);
  sr->sortingOrder = order;
  return go;
}

GameObject* UIObject(const std::string& name, platform::Transform* parent, Vector2 at,
                     Vector2 size) {
  return ui::MakeRect(parent, name, ui::kCentre, at, size)->gameObject();
}

// A pointing hand, hidden until the tutorial shows it.
GameObject* Hand(const std::string& name, platform::Transform* canvas, Vector2 fingertip) {
  GameObject* go = UIObject(name, canvas, fingertip, {220, 260});
  auto* graphic = go->AddComponent<platform::SkeletonGraphic>();
  graphic->skeletonDataPath = content::kHandSkeleton;
  graphic->startingAnimation = "Click";
  graphic->startingLoop = true;
  go->SetActive(false);
  return go;
}

// A tool-bar entry: the animated tool picture is itself the press target, so the highlight and
// the disabled shade show on what the child touches.
UIButton_Tavvo* ToolEntry(ToolEnum tool, platform::Transform* canvas, Vector2 at,
                          CleanModeScripts* controller, const platform::AudioClipRef& click) {
  const std::string name = ToString(tool);
  GameObject* go = UIObject(name, canvas, at, {kToolSize, kToolSize});
  auto* graphic = go->AddComponent<platform::SkeletonGraphic>();
  graphic->Initialize(content::ToolSkeleton(name));
  graphic->raycastTarget = true;
  go->AddComponent<AnimationState>();
  auto* button = go->AddComponent<platform::Button>();
  button->targetGraphic = graphic;
  // Nothing can be picked while the character walks in; arrival decides what opens.
  button->interactable = false;
  auto* wrapper = go->AddComponent<UIButton_Tavvo>();
  wrapper->clickSound = click;
  wrapper->UsePunchScale = true;
  wrapper->scaleVector = {0.12f, 0.12f, 0};
  wrapper->scaleDuration = 0.3f;
  wrapper->scaleVibrato = 6;
  auto* script = go->AddComponent<ToolButtonScript>();
  script->toolType = tool;
  script->toolButton = button;
  script->flowController = controller;
  script->hand = Hand("Hand_" + name, canvas, at + kHandOnButton);
  return wrapper;
}

void EnsurePersistentHolders() {
  AddPersistentObjects();
  if (!TextureManager::instance)
    GameObject::Create("TextureManager")->AddComponent<TextureManager>();
  if (!CharScripts::instance) GameObject::Create("CharScripts")->AddComponent<CharScripts>();
}

// A smudge of dirt on a hair node: small beside the strand's width, over the hair.
platform::PrefabRef DirtTemplate(int i) {
  platform::SpriteRef picture = platform::Sprite::Load(content::Dirt(i));
  return platform::MakePrefab("Dirt" + std::to_string(i), [picture](GameObject& go) {
    go.transform()->SetLocalScale({kDirtScale, kDirtScale, 1});
    auto* sr = go.AddComponent<platform::SpriteRenderer>();
    sr->sprite = picture;
    sr->sortingOrder = kFrontHairSortingOrder + 2;
  });
}

platform::ParticleSystem* BuildRain(platform::Transform* shower) {
  GameObject* go = GameObject::Create("Rain", shower);
  go->transform()->SetLocalPosition({kRainOffset.x, kRainOffset.y, 0});
  auto* rain = go->AddComponent<platform::ParticleSystem>();
  rain->playOnAwake = false;
  rain->loop = true;
  rain->rateOverTime = 70;
  rain->startLifetime = {0.7f, 0.9f};
  rain->startSpeed = {5.0f, 6.5f};
  rain->startSize = {0.14f, 0.22f};
  rain->gravityModifier = 0.35f;
  rain->shape = platform::ParticleShape::Box;
  rain->boxSize = {1.4f, 0.05f};
  rain->direction = {0, -1};
  rain->sizeOverLifetime = {{0, 1}, {1, 0.7f}};
  rain->material->SetMainTexture(platform::Texture::Load(content::kWaterDrop));
  rain->sortingOrder = 25;
  return rain;
}

}  // namespace

void BuildCleanScene(platform::Scene& /*scene*/) {
  GameObject* cam = GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  cam->transform()->SetPosition({0, 0, -10});
  cam->AddComponent<platform::Camera>();

  EnsurePersistentHolders();
  TouchController* touch = MakeTouchController();
  const platform::AudioClipRef click = platform::AudioClip::Load("Sounds/Click");

  WorldPicture("Room", content::kCleanRoom, {0, 0, 0}, -100);

  GameObject* girlMark = GameObject::Create("MyCharPos");
  girlMark->transform()->SetPosition(kCleanGirlMark);
  GameObject* boyMark = GameObject::Create("MyCharPos1");
  boyMark->transform()->SetPosition(kCleanBoyMark);

  GameObject* controllerGo = GameObject::Create("CleanModeScripts");
  auto* controller = controllerGo->AddComponent<CleanModeScripts>();
  controller->myCharPos = girlMark->transform();
  controller->myCharPos1 = boyMark->transform();
  controller->entranceX = kEntranceX;
  for (int i = 1; i <= content::kDirtCount; ++i)
    controller->dirtTemplates.push_back(DirtTemplate(i));
  // The hair tools report their lesson steps to this room while it is loaded; a step reported
  // after it has gone reaches nobody.
  touch->toolContext.washLesson = [room = platform::Ref<CleanModeScripts>(controller)](int step) {
    if (room) room->SetActiveTools(step);
  };
  touch->toolContext.characterReaction = CharScripts::HairToolReactions();

  // ---- The shower: a hook above the screen, the head hanging from it. ----
  GameObject* hook = GameObject::Create("PosBeginHoaSen");
  hook->transform()->SetPosition(kShowerHook);
  GameObject* target = GameObject::Create("ShowerTarget");
  target->transform()->SetPosition(kShowerHook);
  GameObject* showerGo = GameObject::Create("Shower");
  showerGo->transform()->SetPosition(kShowerHook);
  WorldPicture("ShowerHead", content::kShowerHead, {kShowerHeadOffset.x, kShowerHeadOffset.y, 0},
               kFrontHairSortingOrder + 5, showerGo->transform());
  auto* box = showerGo->AddComponent<platform::BoxCollider2D>();
  box->SetSize(kShowerBox);
  box->SetOffset(kShowerHeadOffset);
  box->SetIsTrigger(true);
  // Pressable only once arrival (or the tutorial) opens it.
  box->SetEnabled(false);
  auto* shower = showerGo->AddComponent<ShowerScript>();
  shower->target = target->transform();
  shower->posBeginHoaSen = hook->transform();
  shower->parRain = BuildRain(showerGo->transform());
  shower->clip = platform::AudioClip::Load("Sounds/Water");
  shower->sceneController = controller;
  shower->touch = touch;
  shower->boxCollider = box;
  shower->unlockTutorialToolType = ToolEnum::Tool_Towel;
  controller->hoaSen = box;
  touch->listBlockBoxCollider.emplace_back(box);

  // ---- Interface. ----
  platform::Transform* canvas = ui::MakeCanvas("Canvas")->transform();

  ui::MakePicture(canvas, "ToolBar", content::kToolBar, ui::kBottom, {0, kToolBarHeight / 2.0f},
                  {2.0f * kRefHalfWidth, kToolBarHeight});
  // The bar's picture takes the touches that start on it, between the tools too, so they never
  // reach the hair.

  const float toolY = -kRefHalfHeight + kToolBarHeight / 2.0f + 10.0f;
  const float spacing = 220.0f;
  const float firstX = -spacing * (static_cast<float>(BarTools().size()) - 1.0f) / 2.0f;
  for (size_t i = 0; i < BarTools().size(); ++i)
    controller->ListTool.emplace_back(ToolEntry(BarTools()[i], canvas,
                                                {firstX + spacing * static_cast<float>(i), toolY},
                                                controller, click));

  controller->homeBtn = ui::MakeTavvoButton(canvas, "BtnHome", content::kNavHome, ui::kTopLeft,
                                            kNavFromTopLeft, click);
  controller->nextBtn = ui::MakeTavvoButton(canvas, "BtnNext", content::kNavNext, ui::kTopRight,
                                            {-kNavFromTopLeft.x, kNavFromTopLeft.y}, click);

  // Saving the current hair as the character's starting style is a tool for whoever makes the
  // characters' looks, not for players: the button exists but is not shown.
  GameObject* save =
      ui::MakeRect(canvas, "SaveHairData", ui::kTop, {0, kNavFromTopLeft.y}, {kNavSize, kNavSize})
          ->gameObject();
  save->AddComponent<platform::UIImage>();
  controller->SaveHairData = save->AddComponent<platform::Button>();
  save->SetActive(false);

  GameObject* hairHand = Hand("Hand_Hair", canvas, WorldToCanvas(kHairHandAt));
  hairHand->AddComponent<HelpingHand>();
  controller->hand = hairHand;
  GameObject* showerHand =
      Hand("Hand_Shower", canvas,
           WorldToCanvas(kShowerHook +
                         Vector3{kShowerHeadOffset.x - 0.2f, kShowerHeadOffset.y - 0.3f, 0}));
  shower->hand = showerHand->transform();
}

void RegisterCleanScene(platform::SceneManager& scenes) {
  scenes.RegisterScene(kCleanSceneName, BuildCleanScene);
}

}  // namespace salon
