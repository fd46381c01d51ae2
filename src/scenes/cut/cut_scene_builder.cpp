#include "scenes/cut/cut_scene_builder.h"

#include "app/animation_state.h"
#include "app/helping_hand.h"
#include "app/scene_controller.h"
#include "app/tab_button_script.h"
#include "app/tool_button_script.h"
#include "app/ui_button_tavvo.h"
#include "app/ui_kit.h"
#include "character/char_scripts.h"
#include "content_paths.h"
#include "hair/touch_controller.h"
#include "hair/touch_controller_setup.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/prefab.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/skeleton/skeleton_graphic.h"
#include "scenes/clean/clean_scene.h"
#include "scenes/cut/cut_scene_controller.h"
#include "scenes/cut/cut_stroke_surface.h"
#include "scenes/cut/select_color.h"
#include "scenes/cut/tool_tab_group.h"
#include "scenes/scene_services.h"
#include "unlock/unlock_popup_layout.h"
#include "unlock/unlock_popup_manager.h"

namespace salon {

using platform::Color;
using platform::GameObject;
using platform::Vector2;
using platform::Vector3;

namespace {

// Canvas layout, reference pixels from the screen centre.
constexpr float kTabRowY = -600;
constexpr float kToolRowY = -800;
constexpr float kToolSpacing = 190;
constexpr float kTabSpacing = 200;
constexpr Vector2 kToolSize{150, 150};
// The padlock of a locked tool: a badge on the button's top-right rim (the picture is 120 x 150).
constexpr Vector2 kToolLockSize{56, 70};
constexpr Vector2 kToolLockAt{50, 42};
// Tabs keep their layout sizes (100 x 105 resting, 100 x 125 chosen) and are drawn larger.
constexpr Vector3 kTabScale{1.6f, 1.2f, 1};
// BackBlock and NextBlock in BuildCutScene repeat these places in scene units and have to move
// with them.
constexpr Vector2 kBackAt{-430, 840}, kNextAt{430, 840};
constexpr float kHandScale = 0.7f;

platform::AudioClipRef Clip(const char* path) {
  return platform::AudioClip::Load(path);
}

// The controller hears these buttons through onClickEvent, whereas PlainButton gives a bare
// platform::Button with onClick.
UIButton_Tavvo* NavButton(platform::Transform* parent, const std::string& name,
                          const std::string& picture, Vector2 at) {
  return ui::MakeTavvoButton(parent, name, picture, ui::kCentre, at, Clip("Sounds/Click"));
}

// The button sits on the picture's own object, so callers can resize it or add their scripts
// through the pointer they get back, as the tabs and swatches do.
platform::Button* PlainButton(platform::Transform* parent, const std::string& name,
                              const std::string& picture, Vector2 at) {
  return ui::MakePicture(parent, name, picture, ui::kCentre, at)
      ->gameObject()
      ->AddComponent<platform::Button>();
}

// A pointing hand for the tutorial, hidden until a step points with it.
GameObject* MakeHand(platform::Transform* parent, const std::string& name, Vector2 at) {
  auto* hand = ui::MakePicture(parent, name, content::HandFrame(0), ui::kCentre, at);
  // The hand lies over the button it points at and must not take the press meant for that button.
  hand->raycastTarget = false;
  // Placed by its fingertip, (70, 24) pixels from the picture's top-left corner.
  hand->rectTransform()->SetPivot({70.0f / 220.0f, 1.0f - 24.0f / 260.0f});
  // The pivot has just moved from where MakePicture put it to about (0.32, 0.91) of the picture,
  // so the position is given again to land the fingertip, not the middle, on the requested point.
  hand->rectTransform()->SetAnchoredPosition(at);
  // Scaling works about the pivot, so the fingertip stays in place while the hand shrinks.
  hand->transform()->SetLocalScale({kHandScale, kHandScale, 1});
  hand->gameObject()->AddComponent<HelpingHand>();
  hand->gameObject()->SetActive(false);
  return hand->gameObject();
}

// The helpers that live across scenes; a later copy removes itself at start-up.
TouchController* BuildSalonHelpers() {
  AddSalonHelpers();
  return MakeTouchController();
}

void BuildRoom() {
  GameObject* cam = GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  // Set back along z so that things lying at z 0, such as the touch blocks, are in front of the
  // camera.
  cam->transform()->SetPosition({0, 0, -10});
  cam->AddComponent<platform::Camera>()->backgroundColor = Color::Hex("#FCE4EC");

  GameObject* room = GameObject::Create("Room");
  auto* sr = room->AddComponent<platform::SpriteRenderer>();
  sr->sprite = platform::Sprite::Load(content::kCutRoom);
  sr->sortingOrder = -100;
  // A missing picture is only logged: the scene is still built, with an empty backdrop.
  if (!sr->sprite) platform::Log::Warning("Missing picture " + std::string(content::kCutRoom));
}

// What BuildToolBar hands back for the controller. Entries of tools and buttons with the same
// index belong to the same tool, boysOnly repeats some of the tools, and tabs follows the order of
// CutToolTabs. colorTool stays null if no entry picks Tool_Colors.
struct ToolBar {
  std::vector<platform::Ref<GameObject>> tools;
  std::vector<platform::Ref<platform::Button>> buttons;
  std::vector<platform::Ref<GameObject>> boysOnly;
  std::vector<platform::Ref<platform::Button>> tabs;
  ToolTabGroup* tabGroup = nullptr;
  platform::Button* colorTool = nullptr;
};

GameObject* MakeTool(platform::Transform* row, const CutToolEntry& entry, Vector2 at,
                     CutSceneController* controller) {
  auto* hit = ui::MakeRect(row, entry.objectName, ui::kCentre, at, kToolSize);
  GameObject* tool = hit->gameObject();
  // The pressable disc is invisible: the animated entry draws the button.
  auto* image = tool->AddComponent<platform::UIImage>();
  image->color = {1, 1, 1, 0};
  auto* button = tool->AddComponent<platform::Button>();

  GameObject* anim =
      ui::MakeRect(tool->transform(), "Anim", ui::kCentre, {0, 0}, kToolSize)->gameObject();
  anim->AddComponent<AnimationState>();
  auto* graphic = anim->AddComponent<platform::SkeletonGraphic>();
  if (!graphic->Initialize(content::ToolSkeleton(entry.skeleton)))
    platform::Log::Warning(std::string("Missing tool skeleton for ") + entry.objectName);
  // A tool the tutorial has not reached yet is drawn in the disabled shade.
  button->targetGraphic = graphic;

  // A small padlock on the top-right rim: the child sees which tool it is and that it is locked.
  // Its clear cover over the whole tool takes the tool's presses while the lock is there (and
  // flies away with it).
  auto* lock = ui::MakePicture(tool->transform(), "Lock", content::kLock, ui::kCentre, kToolLockAt);
  lock->rectTransform()->SetSizeDelta(kToolLockSize);
  lock->preserveAspect = true;
  auto* cover = ui::MakeRect(lock->transform(), "Cover", ui::kCentre, -kToolLockAt, kToolSize);
  cover->gameObject()->AddComponent<platform::UIImage>()->color = {1, 1, 1, 0};
  lock->gameObject()->SetActive(false);

  auto* script = tool->AddComponent<ToolButtonScript>();
  script->toolType = entry.tool;
  script->toolButton = button;
  script->flowController = controller;
  script->hand = MakeHand(tool->transform(), "Hand", {10, -10});
  return tool;
}

ToolBar BuildToolBar(platform::Transform* canvas, CutSceneController* controller) {
  ToolBar bar;
  auto* panel = ui::MakeRect(canvas, "ToolBar", ui::kCentre, {0, -700}, {1080, 520});
  // The whole bar takes the touches that start on it, between the tools too, so a child
  // reaching for a tool never combs or cuts the hair.
  panel->gameObject()->AddComponent<platform::UIImage>()->color = {1, 1, 1, 0};
  bar.tabGroup = panel->gameObject()->AddComponent<ToolTabGroup>();
  bar.tabGroup->controller = controller;
  const auto& tabs = CutToolTabs();
  const float firstTab = -kTabSpacing * static_cast<float>(tabs.size() - 1) / 2;
  for (size_t t = 0; t < tabs.size(); ++t) {
    const CutToolTab& tab = tabs[t];
    auto* tabButton = PlainButton(panel->transform(), std::string("Tab_") + tab.tab,
                                  content::TabButton(tab.tab, false),
                                  {firstTab + kTabSpacing * static_cast<float>(t), kTabRowY + 700});
    tabButton->GetComponent<platform::RectTransform>()->SetSizeDelta({100, 105});
    tabButton->transform()->SetLocalScale(kTabScale);
    auto* tabScript = tabButton->gameObject()->AddComponent<TabButtonScript>();
    tabScript->toolType = tab.tutorialStep;
    tabScript->flowController = controller;
    tabScript->toolButton = tabButton;
    tabScript->hand = MakeHand(tabButton->transform(), "Hand", {0, -10});
    // The tab that is open from the start needs no pointing at.
    tabScript->isActivatedInTutorial = t == 0;
    bar.tabs.emplace_back(tabButton);

    GameObject* row = ui::MakeRect(panel->transform(), std::string("Tools_") + tab.tab, ui::kCentre,
                                   {0, kToolRowY + 700}, {1080, 180})
                          ->gameObject();
    // The row is centred on the tools this character sees (the boys' own tools stand last).
    const bool boy = GlobalValue::isCharacterMale();
    int shown = 0;
    for (const auto& entry : tab.tools) shown += (boy || !entry.boysOnly) ? 1 : 0;
    const float first = -kToolSpacing * static_cast<float>(shown - 1) / 2;
    for (size_t i = 0; i < tab.tools.size(); ++i) {
      const CutToolEntry& entry = tab.tools[i];
      GameObject* tool = MakeTool(row->transform(), entry,
                                  {first + kToolSpacing * static_cast<float>(i), 0}, controller);
      bar.tools.emplace_back(tool);
      bar.buttons.emplace_back(tool->GetComponent<platform::Button>());
      if (entry.boysOnly) bar.boysOnly.emplace_back(tool);
      if (entry.tool == ToolEnum::Tool_Colors)
        bar.colorTool = tool->GetComponent<platform::Button>();
    }
    bar.tabGroup->tabs.push_back({tabButton, row,
                                  platform::Sprite::Load(content::TabButton(tab.tab, false)),
                                  platform::Sprite::Load(content::TabButton(tab.tab, true))});
  }
  return bar;
}

// The colour board "PopUpItemClickedColor" (closed, below the screen) with its dimmer.
GameObject* BuildColorBoard(platform::Transform* canvas, CutSceneController* controller) {
  // Made before the board so that the board is drawn on top of it.
  auto* dim = ui::MakeFill(canvas, "GreyBG", content::kPopupDim);
  controller->GreyBG = dim->gameObject();

  // CutSceneController::Start looks the board up by this name, so the two must match. It begins at
  // the closed height, from which EnablePopupColorCheck slides it up.
  auto* board = ui::MakePicture(canvas, "PopUpItemClickedColor", content::kColorBoard, ui::kCentre,
                                {0, CutSceneController::kPanelClosed}, {920, 760});
  board->type = platform::UIImage::Type::Sliced;
  // Slicing keeps the edges at their drawn size while the middle stretches to fill 920 x 760.
  board->border = {70, 80, 70, 200};
  constexpr int kColumns = 4;
  for (size_t i = 0; i < content::kSwatches.size(); ++i) {
    const auto& s = content::kSwatches[i];
    // Four columns, at -255, -85, 85 and 255, and a new row 170 lower after each fourth swatch.
    // Swatch 5 is in column 1 of row 1, at (-85, -80).
    const float x = -255.0f + 170.0f * static_cast<float>(i % kColumns);
    const float y = 90.0f - 170.0f * static_cast<float>(i / kColumns);
    auto* swatch = PlainButton(board->transform(), s.name, content::SwatchPicture(s), {x, y});
    auto* select = swatch->gameObject()->AddComponent<SelectColor>();
    // Swatch channels run from 0 to 255 and the colour's from 0 to 1, so 51 becomes 0.2.
    select->color = {s.r / 255.0f, s.g / 255.0f, s.b / 255.0f, 1};
  }
  // A child of the board, so it slides in and out with it.
  controller->closeColorPopupBtn =
      NavButton(board->transform(), "CloseColorBoard", content::kPopupClose, {400, 320});
  return board->gameObject();
}

}  // namespace

// The table is built on the first call and shared afterwards. Object names are keys, not labels:
// the controller recognises the dryer by "Tool_Wind2", although its skeleton is "Tool_Wind".
// Adding or reordering tabs shifts the indices the controller uses.
const std::vector<CutToolTab>& CutToolTabs() {
  static const std::vector<CutToolTab> tabs{
      {"Cut",
       ToolEnum::Tool_Scissors_Thining,
       {{"Tool_Scissors_Thining", ToolEnum::Tool_Scissors_Thining, "Tool_Scissors_Thining"},
        {"Tool_Scissors_Straight", ToolEnum::Tool_Scissors_Straight, "Tool_Scissors_Straight"},
        {"Tool_Trimmer", ToolEnum::Tool_Trimmer, "Tool_Trimmer"},
        {"Tool_Razor", ToolEnum::Tool_Razor, "Tool_Razor", true}}},
      {"Style",
       ToolEnum::Tool_Brush,
       {{"Tool_Brush", ToolEnum::Tool_Brush, "Tool_Brush"},
        {"Tool_Spray", ToolEnum::Tool_Spray, "Tool_Spray"},
        {"Tool_Wind2", ToolEnum::Tool_Wind, "Tool_Wind"},
        {"Tool_GrowHair", ToolEnum::Tool_GrowHair, "Tool_GrowHair"}}},
      {"Iron",
       ToolEnum::Tool_Braid,
       {{"Tool_Wavy", ToolEnum::Tool_Wavy, "Tool_Wavy"},
        {"Tool_Straightener", ToolEnum::Tool_Straightener, "Tool_Straightener"},
        {"Tool_Curl", ToolEnum::Tool_Curl, "Tool_Curl"},
        {"Tool_Braid", ToolEnum::Tool_Braid, "Tool_Braid"}}},
      {"Color", ToolEnum::Tool_Colors, {{"Tool_Colors", ToolEnum::Tool_Colors, "Tool_Colors"}}},
      {"Magic",
       ToolEnum::Tool_Magic1,
       {{"Tool_Magic1", ToolEnum::Tool_Magic1, "Tool_Magic1"},
        {"Tool_Magic2", ToolEnum::Tool_Magic2, "Tool_Magic2"}}},
  };
  return tabs;
}

void BuildCutScene(platform::Scene& /*scene*/) {
  BuildRoom();
  TouchController* touch = BuildSalonHelpers();

  GameObject* stand = GameObject::Create("MyCharPos");
  // Where the clean scene leaves the character.
  stand->transform()->SetPosition(GlobalValue::isCharacterMale() ? kCleanBoyMark : kCleanGirlMark);

  // The buttons subscribe to the controller's broadcast at their start, before the controller's
  // own start runs the first tutorial step, so the controller's object comes last.
  GameObject* controllerGo = GameObject::Create("CutSceneController");
  controllerGo->SetActive(false);
  auto* controller = controllerGo->AddComponent<CutSceneController>();
  controller->clips = Clip("Sounds/Wind");
  controller->lockOpen = platform::Sprite::Load(content::kLockOpen);
  controller->characterStand = stand->transform();
  // The hair tools report their lesson steps to this room while it is loaded; a step reported
  // after it has gone reaches nobody.
  touch->toolContext.cutLesson = [room = platform::Ref<CutSceneController>(controller)](int step) {
    if (room) room->SetActiveTools(step);
  };
  touch->toolContext.characterReaction = CharScripts::HairToolReactions();

  auto* canvas = ui::MakeCanvas("Canvas", 0);
  ToolBar bar = BuildToolBar(canvas->transform(), controller);
  controller->ListTool = bar.tools;
  controller->ListTool_UIButton = bar.buttons;
  controller->hiddenObject = bar.boysOnly;
  controller->btnGroup = bar.tabs;

  controller->backBtn = NavButton(canvas->transform(), "BackBtn", content::kNavBack, kBackAt);
  controller->nextBtn = NavButton(canvas->transform(), "NextBtn", content::kNavNext, kNextAt);
  controller->navigationButtons = {controller->backBtn->GetComponent<platform::Button>(),
                                   controller->nextBtn->GetComponent<platform::Button>()};
  controller->hand = MakeHand(canvas->transform(), "HandOnHair", {120, 250});

  auto* popups = ui::MakeCanvas("PopupCanvas", 10);
  GameObject* board = BuildColorBoard(popups->transform(), controller);
  controller->PopupCheckColor = board;
  if (bar.colorTool) {
    platform::Ref<CutSceneController> owner(controller);
    bar.colorTool->onClick.Add([owner] {
      if (!owner) return;
      owner->EnablePopupColorCheck();
      owner->ColorCl();
    });
  }
  UnlockPopupParts popup = BuildUnlockPopup(popups->transform());
  controller->PopupCheckTool = popup.popup->gameObject();
  controller->closeUnlockItemPopupBtn = popup.closeButton;

  auto* surface = controllerGo->AddComponent<CutStrokeSurface>();
  surface->controller = controller;
  surface->touch = touch;
  controllerGo->SetActive(true);
}

// Hands over the builder function itself; nothing is built by registering.
void RegisterCutScene(platform::SceneManager& scenes) {
  scenes.RegisterScene(kCutSceneName, BuildCutScene);
}

}  // namespace salon
