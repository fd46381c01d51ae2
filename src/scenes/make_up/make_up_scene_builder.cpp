/*
 * Builds the dressing room in code: camera and backdrop, accessory templates, and three canvases
 * for the buttons, the item panel and the unlock popup. The builders create objects and store
 * references to them in one MakeUpController, which stays inactive until the wiring is finished.
 * Button handlers lead back to that controller through a Ref they test first. Names of type
 * buttons serve as object names, picture keys and lookup keys into the item tables, so the three
 * have to agree.
 */
#include "scenes/make_up/make_up_scene_builder.h"

#include <string>

#include "app/ui_button_tavvo.h"
#include "app/ui_kit.h"
#include "character/char_scripts.h"
#include "content_paths.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/prefab.h"
#include "platform/input/drag_select_tint.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/grid_layout_group.h"
#include "platform/ui/recycling_grid_view.h"
#include "platform/ui/scroll_rect.h"
#include "scenes/clean/clean_scene.h"
#include "scenes/make_up/clicked_item.h"
#include "scenes/make_up/decor_item_cell_view.h"
#include "scenes/make_up/decor_item_popup.h"
#include "scenes/make_up/double_click.h"
#include "scenes/make_up/make_up_controller.h"
#include "scenes/make_up/make_up_item_type_button.h"
#include "scenes/make_up/make_up_items.h"
#include "scenes/scene_services.h"
#include "unlock/unlock_popup_layout.h"
#include "unlock/unlock_popup_manager.h"

namespace salon {

using platform::GameObject;
using platform::Vector2;
using platform::Vector3;

namespace {

// Canvas layout, reference pixels from the screen centre.
constexpr Vector2 kBackAt{-430, 840}, kNextAt{430, 840};
constexpr float kTypeRowY = -815;
// Buttons are 170 wide, so this pitch leaves 8 pixels between neighbours.
constexpr float kTypeSpacing = 178;
constexpr Vector2 kTypeSize{170, 170};
constexpr Vector2 kPanelSize{1000, 1120};
constexpr Vector2 kViewSize{920, 820};
// In panel coordinates the view covers y from -520 to 300, while the panel covers -560 to 560: 260
// pixels stay free above the grid for the close button and 40 below it.
constexpr float kViewY = -110;
constexpr Vector2 kLockBadge{70, 70};
constexpr Vector2 kNewBadge{96, 56};
// The edit bar stands at the right edge; "Point" marks where it slides in to.
constexpr float kEditBarY = 60;
constexpr float kEditBarInX = 445;
constexpr float kEditButtonPitch = 150;
constexpr float kHandScale = 0.7f;
// Accessories and earrings draw above the face and the front hair.
constexpr int kAccessoryOrder = 12;

platform::AudioClipRef Click() {
  return platform::AudioClip::Load("Sounds/Click");
}

void BuildRoom() {
  GameObject* cam = GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  cam->transform()->SetPosition({0, 0, -10});
  cam->AddComponent<platform::Camera>()->backgroundColor = platform::Color::Hex("#F3E5F5");

  GameObject* room = GameObject::Create("Room");
  auto* sr = room->AddComponent<platform::SpriteRenderer>();
  sr->sprite = platform::Sprite::Load(content::kMakeUpRoom);
  sr->sortingOrder = -100;
  // A missing backdrop is only logged; the scene is still built and shows the camera's background
  // colour.
  if (!sr->sprite) platform::Log::Warning("Missing picture " + std::string(content::kMakeUpRoom));
}

// A pointing hand for the first visit, hidden until the controller shows it; it stays until
// the glasses are opened.
GameObject* MakeHand(platform::Transform* parent) {
  auto* hand = ui::MakePicture(parent, "Hand", content::HandFrame(0), ui::kCentre, {0, 0});
  // The hand points at a button, so it must let presses through to what lies beneath it.
  hand->raycastTarget = false;
  // Placed by its fingertip, (70, 24) pixels from the picture's top-left corner.
  hand->rectTransform()->SetPivot({70.0f / 220.0f, 1.0f - 24.0f / 260.0f});
  // Scaling works about the pivot, so the fingertip stays on its target while the 220 x 260
  // picture shrinks to 154 x 182.
  hand->transform()->SetLocalScale({kHandScale, kHandScale, 1});
  hand->gameObject()->SetActive(false);
  return hand->gameObject();
}

// The six type buttons along the bottom, each with its "Background" face and "New" badge.
void BuildTypeButtons(platform::Transform* canvas, MakeUpController* controller) {
  // Centres the row on x = 0: six buttons give -178 * 5 / 2 = -445 for the first and +445 for the
  // last.
  const float first = -kTypeSpacing * static_cast<float>(content::kMakeUpTypes.size() - 1) / 2;
  // The index also addresses the controller's two sprite arrays, which have six slots each, so the
  // type list must not grow past six without enlarging them.
  for (size_t i = 0; i < content::kMakeUpTypes.size(); ++i) {
    const std::string type = content::kMakeUpTypes[i];
    auto* hit = ui::MakeRect(canvas, type, ui::kCentre,
                             {first + kTypeSpacing * static_cast<float>(i), kTypeRowY}, kTypeSize);
    GameObject* go = hit->gameObject();
    // The face starts with the girl's picture; both sets are stored in the controller below, under
    // the same index.
    auto* face = ui::MakePicture(go->transform(), "Background",
                                 content::MakeUpTypeButton(type, false), ui::kCentre, {0, 0});
    face->rectTransform()->SetSizeDelta(kTypeSize);
    auto* button = go->AddComponent<platform::Button>();
    button->targetGraphic = face;
    auto* badge = ui::MakePicture(go->transform(), "New", content::kMakeUpNewBadge, ui::kTopRight,
                                  {-18, -14}, kNewBadge);
    // The badge overlaps the button's corner and would otherwise take presses meant for the
    // button.
    badge->raycastTarget = false;
    // Stays off until MakeUpItemTypeButton::Start asks whether this kind has newly unlocked items.
    badge->gameObject()->SetActive(false);

    auto* typeButton = go->AddComponent<MakeUpItemTypeButton>();
    typeButton->selfButton = button;
    typeButton->newSpriteGO = badge->gameObject();
    // One button can stand for two kinds: "headBand" is Headband for a girl and Hat for a boy.
    // Start chooses between them, so both are filled in here.
    typeButton->itemType_Female = MenuEntryFor(type, false).kind;
    typeButton->itemType_Male = MenuEntryFor(type, true).kind;

    controller->femaleButtons[i] = platform::Sprite::Load(content::MakeUpTypeButton(type, false));
    controller->maleButtons[i] = platform::Sprite::Load(content::MakeUpTypeButton(type, true));
  }
}

// One cell of the item grid: the frame (pressable), the item's picture, its hidden name, the
// lock badge in the top-right corner and the "New" badge in the top-left one.
platform::PrefabRef CellTemplate(platform::SpriteRef closedLock, platform::SpriteRef openLock) {
  // The lambda holds both lock sprites by value, so the template doesn't depend on this function's
  // arguments living on. Child names are part of the cell's contract with the controller:
  // ItemImage, ItemName, Lock and NewImage.
  return platform::MakePrefab("ItemCell", [closedLock, openLock](GameObject& cell) {
    auto* rect = platform::RectTransform::Of(&cell);
    rect->SetSizeDelta({150, 150});
    auto* frame = cell.AddComponent<platform::UIImage>();
    frame->sprite = platform::Sprite::Load(content::kMakeUpCell);
    // Slicing keeps the frame's corners undistorted when cells change shape between kinds. The
    // 40-pixel borders still fit the lowest cell, the glasses' 192 x 100, with 20 pixels left
    // between them.
    frame->type = platform::UIImage::Type::Sliced;
    frame->border = {40, 40, 40, 40};
    auto* button = cell.AddComponent<platform::Button>();
    button->targetGraphic = frame;

    auto* picture = ui::MakeRect(cell.transform(), "ItemImage", ui::kCentre, {0, 0}, {0, 0});
    // Stretched anchors make the size delta relative to the cell, so -28 leaves a 14-pixel margin
    // on each side. A 150 x 150 cell gets a 122 x 122 picture, and a glasses cell one of 164 x 72.
    picture->SetAnchors({0, 0}, {1, 1});
    picture->SetSizeDelta({-28, -28});
    auto* image = picture->gameObject()->AddComponent<platform::UIImage>();
    image->preserveAspect = true;
    // Picture, label and badges ignore raycasts so that a press anywhere on the cell lands on the
    // frame, the button's graphic.
    image->raycastTarget = false;

    auto* name =
        ui::MakeLabel(cell.transform(), "ItemName", "", 24, ui::kBottom, {0, 14}, {150, 30});
    name->raycastTarget = false;
    name->gameObject()->SetActive(false);

    // The offset comes to (-25, -25) from the corner; a 70-pixel badge centred there hangs 10
    // pixels over both edges.
    auto* lock = ui::MakePicture(cell.transform(), "Lock", content::kLock, ui::kTopRight,
                                 {-kLockBadge.x / 2 + 10, -kLockBadge.y / 2 + 10}, kLockBadge);
    lock->rectTransform()->SetSizeDelta(kLockBadge);
    lock->preserveAspect = true;
    lock->raycastTarget = false;
    lock->gameObject()->SetActive(false);

    // Sits in the corner opposite the lock, so the two badges don't cover each other. The offset
    // comes to (36, -16), which lets a centred badge hang over by 12 pixels.
    auto* fresh =
        ui::MakePicture(cell.transform(), "NewImage", content::kMakeUpNewBadge, ui::kTopLeft,
                        {kNewBadge.x / 2 - 12, -kNewBadge.y / 2 + 12}, kNewBadge);
    fresh->rectTransform()->SetSizeDelta(kNewBadge);
    fresh->raycastTarget = false;
    fresh->gameObject()->SetActive(false);

    auto* view = cell.AddComponent<DecorItemCellView>();
    view->closedLock = closedLock;
    view->openLock = openLock;
  });
}

// The item panel: closed below the screen, the dimmer behind it, the grid inside.
void BuildItemPanel(platform::Transform* canvas, MakeUpController* controller) {
  // Created before the panel on the same canvas, so it is drawn behind it.
  auto* dim = ui::MakeFill(canvas, "GreyBG_PopupItem", content::kPopupDim);
  auto* dimButton = dim->gameObject()->AddComponent<platform::Button>();
  // Must be off while the panel is closed: it fills a canvas above the type buttons and would
  // swallow their presses.
  dim->gameObject()->SetActive(false);
  controller->GreyBG_PopupItem = dim->gameObject();

  // With its centre at -1695 and a height of 1120, the closed panel's top edge lies at -1135,
  // below the type buttons, whose lower edge is at -900.
  auto* holder = ui::MakeRect(canvas, "ItemPanel", ui::kCentre,
                              {0, MakeUpController::kPanelClosedY}, kPanelSize);
  auto* board = ui::MakePicture(holder->transform(), "Board", content::kMakeUpPanel, ui::kCentre,
                                {0, 0}, kPanelSize);
  board->rectTransform()->SetSizeDelta(kPanelSize);
  board->type = platform::UIImage::Type::Sliced;
  board->border = {70, 80, 70, 200};

  auto* view =
      ui::MakeRect(holder->transform(), "ItemScrollView", ui::kCentre, {0, kViewY}, kViewSize);
  // Clips cells that have scrolled partly out of the view, so they don't show over the board.
  view->gameObject()->AddComponent<platform::RectMask2D>();
  // The view takes the drags that start between cells.
  view->gameObject()->AddComponent<platform::UIImage>()->color = {1, 1, 1, 0};
  // Height starts at 0 because the number of items depends on which type is opened.
  auto* content = ui::MakeRect(view->transform(), "Content", ui::kTop, {0, 0}, {kViewSize.x, 0});
  auto* scroll = view->gameObject()->AddComponent<platform::ScrollRect>();
  scroll->content = content;
  scroll->horizontal = false;
  // Cells are recycled while scrolling, so a cell object can stand for different items in turn.
  // Identify an item by its record index, not by its cell.
  auto* grid = view->gameObject()->AddComponent<platform::RecyclingGridView>();
  grid->scrollRect = scroll;
  grid->padding = {10, 10, 20, 20};

  auto* popup = view->gameObject()->AddComponent<DecorItemPopup>();
  popup->grid = grid;
  // Reads lockOpen from the controller, which therefore has to be set before this function runs.
  popup->cellTemplate = CellTemplate(platform::Sprite::Load(content::kLock), controller->lockOpen);
  controller->itemScrollRect = scroll;
  controller->itemPopup = popup;
  controller->imagePrefab = popup->cellTemplate;
  controller->imagePrefabParrent = content->gameObject();

  // A child of the holder, so it slides along with the panel; it sits at (430, 490) from the
  // panel's centre.
  auto* close =
      ui::MakeTavvoButton(holder->transform(), "ClosePanel", content::kPopupClose, ui::kCentre,
                          {kPanelSize.x / 2 - 70, kPanelSize.y / 2 - 70}, Click());
  platform::Ref<MakeUpController> owner(controller);
  close->onClickEvent.Add([owner](const platform::AudioClipRef& click) {
    ui::PlayClick(click);
    if (owner) owner->CloseView();
  });
  // A press beside the panel closes it too, without the click sound the close button plays.
  dimButton->onClick.Add([owner] {
    if (owner) owner->CloseView();
  });
}

// The edit bar at the right edge (out of sight until an accessory is touched) and its marker.
void BuildEditBar(platform::Transform* canvas, MakeUpController* controller) {
  // Six buttons at a pitch of 150 give 900; the bar adds 40, leaving 20 pixels beyond the button
  // slots at each end.
  const float height = kEditButtonPitch * static_cast<float>(content::kMakeUpEditButtons.size());
  auto* bar = ui::MakePicture(canvas, "ResizeBar", content::kMakeUpEditBar, ui::kCentre,
                              {MakeUpController::kEditBarClosedX, kEditBarY}, {170, height + 40});
  controller->ResizeBar = bar->gameObject();
  // Shares the bar's parent and y, so sliding the bar to this marker changes x alone, from 1000 to
  // 445.
  ui::MakeRect(canvas, "Point", ui::kCentre, {kEditBarInX, kEditBarY}, {10, 10});

  platform::Ref<MakeUpController> owner(controller);
  using Handler = void (MakeUpController::*)();
  // Matched by position with content::kMakeUpEditButtons: reordering one list without the other
  // gives buttons the wrong action, and a seventh name would read past this array.
  const Handler handlers[] = {&MakeUpController::CloseX,    &MakeUpController::Plus,
                              &MakeUpController::Minus,     &MakeUpController::RoleLeft,
                              &MakeUpController::RoleRight, &MakeUpController::Delete};
  for (size_t i = 0; i < content::kMakeUpEditButtons.size(); ++i) {
    const std::string name = content::kMakeUpEditButtons[i];
    // Centres each button in its slot, counting from the top: index 0 lands at y = 375 and index 5
    // at -375.
    const float y = height / 2 - kEditButtonPitch * (static_cast<float>(i) + 0.5f);
    auto* b = ui::MakeTavvoButton(bar->transform(), name, content::MakeUpEditButton(name),
                                  ui::kCentre, {0, y}, Click());
    const Handler h = handlers[i];
    // The lambda keeps its own copy of the member pointer, since the handler array is gone once
    // this function returns.
    b->onClickEvent.Add([owner, h](const platform::AudioClipRef& click) {
      ui::PlayClick(click);
      if (owner) (owner.get()->*h)();
    });
  }
}

// The accessory templates: a picture that can be selected, dragged and thrown away.
platform::PrefabRef AccessoryTemplate(const std::string& name,
                                      std::shared_ptr<platform::SelectionGroup> group) {
  // Capturing the shared pointer keeps the selection group alive with the template and puts its
  // accessories in one group, so selecting one can release another.
  return platform::MakePrefab(name, [group](GameObject& go) {
    go.AddComponent<platform::SpriteRenderer>()->sortingOrder = kAccessoryOrder;
    go.AddComponent<platform::DragSelectTint>()->group = group;
    go.AddComponent<ClickedItem>();
    go.AddComponent<DoubleClick>();
  });
}

// The two earring pictures, reused for every earring choice.
GameObject* MakeEarPicture(const std::string& name,
                           std::shared_ptr<platform::SelectionGroup> group) {
  GameObject* ear = GameObject::Create(name);
  ear->AddComponent<platform::SpriteRenderer>()->sortingOrder = kAccessoryOrder;
  // As a trigger, the collider can detect touches without pushing other bodies around.
  ear->AddComponent<platform::PolygonCollider2D>()->SetIsTrigger(true);
  ear->AddComponent<platform::DragSelectTint>()->group = std::move(group);
  ear->AddComponent<ClickedItem>();
  // Hidden until earrings are chosen. Unlike the templated accessories, these two are scene
  // objects that exist from the start.
  ear->SetActive(false);
  return ear;
}

}  // namespace

// Order matters here: lockOpen is set before the item panel is built, since the cell template
// copies it, and the controller is activated last. The character's sex is read during the build to
// place the stand.
void BuildMakeUpScene(platform::Scene& /*scene*/) {
  BuildRoom();
  // The helpers that live across scenes; a later copy removes itself at start-up.
  AddSalonHelpers();

  GameObject* stand = GameObject::Create("MyCharPos");
  // Where the cut scene leaves the character.
  stand->transform()->SetPosition(GlobalValue::isCharacterMale() ? kCleanBoyMark : kCleanGirlMark);

  GameObject* controllerGo = GameObject::Create("MakeUpController");
  // Switched off before the component is added, so that the controller's Awake and Start don't run
  // while its references are still empty.
  controllerGo->SetActive(false);
  auto* controller = controllerGo->AddComponent<MakeUpController>();
  controller->lockOpen = platform::Sprite::Load(content::kLockOpen);
  controller->characterStand = stand->transform();
  // Templates and ear pictures receive the controller's own group, so an earring and a pair of
  // glasses can't both stay selected.
  controller->ItemsPrefabLeft = AccessoryTemplate("ImageCloneLeft", controller->selection);
  controller->ItemsPrefabRight = AccessoryTemplate("ImageCloneRight", controller->selection);
  controller->earLeft = MakeEarPicture("EarLeft", controller->selection);
  controller->earRight = MakeEarPicture("EarRight", controller->selection);

  auto* canvas = ui::MakeCanvas("Canvas", 0);
  BuildTypeButtons(canvas->transform(), controller);
  controller->backBtn = ui::MakeTavvoButton(canvas->transform(), "BackBtn", content::kNavBack,
                                            ui::kCentre, kBackAt, Click());
  controller->nextBtn = ui::MakeTavvoButton(canvas->transform(), "NextBtn", content::kNavNext,
                                            ui::kCentre, kNextAt, Click());
  controller->navigationButtons = {controller->backBtn->GetComponent<platform::Button>(),
                                   controller->nextBtn->GetComponent<platform::Button>()};
  // The panel's dimmer covers the type buttons; back and next are switched off as well.
  controller->listBtn = controller->navigationButtons;
  // Bar and hand come after the type buttons on this canvas, so they are drawn over them.
  BuildEditBar(canvas->transform(), controller);
  controller->hand = MakeHand(canvas->transform());

  // Order 5 places the panel and its dimmer above the main canvas at 0; the unlock popup at 10
  // covers both, as it can open over the item grid.
  auto* panels = ui::MakeCanvas("PanelCanvas", 5);
  BuildItemPanel(panels->transform(), controller);

  auto* popups = ui::MakeCanvas("PopupCanvas", 10);
  UnlockPopupParts popup = BuildUnlockPopup(popups->transform());
  controller->unlockPopup = popup.popup;
  // Wiring is complete at this point; fields the controller needs at start-up have to be assigned
  // above this line.
  controllerGo->SetActive(true);
}

// Hands over the builder under the scene's name without running it, so registering creates no
// objects.
void RegisterMakeUpScene(platform::SceneManager& scenes) {
  scenes.RegisterScene(kMakeUpSceneName, BuildMakeUpScene);
}

}  // namespace salon
