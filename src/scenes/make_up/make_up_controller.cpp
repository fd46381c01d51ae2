/*
 * Runs the dressing room from entry to exit: a type button fills the item grid and opens the
 * panel, and a cell press then either puts the item on or, when it is locked, brings up the unlock
 * popup. The outcome of the popup comes back through GlobalValue, which Update polls every frame
 * and turns into a routine that opens the lock in the grid. Start gathers flags and buttons before
 * it builds the first list, because that list needs both. Back and next both leave through
 * LeaveScene.
 */
#include "scenes/make_up/make_up_controller.h"

#include <algorithm>

#include "app/game_logger.h"
#include "app/scene_controller.h"
#include "app/ui_button_tavvo.h"
#include "app/ui_kit.h"
#include "character/char_scripts.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/particle_system.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/storage/settings_store.h"
#include "platform/tween/tween.h"
#include "platform/ui/grid_layout_group.h"
#include "platform/ui/recycling_grid_view.h"
#include "platform/ui/ui_image.h"
#include "scenes/cut/cut_scene_controller.h"
#include "scenes/make_up/decor_item_popup.h"
#include "scenes/make_up/make_up_items.h"
#include "unlock/lock_item_info.h"
#include "unlock/lock_item_manager.h"
#include "unlock/unlock_popup_manager.h"

namespace salon {

using platform::GameObject;
using platform::Ref;
using platform::Settings;

namespace {

constexpr const char* kLinkTag = "Link";
constexpr float kLinkGravity = 20.0f;

}  // namespace

// The first controller to wake becomes the shared instance; a later one leaves it alone.
void MakeUpController::Awake() {
  if (!instance) {
    instance = this;
    isPrimary_ = true;
  }
}

void MakeUpController::OnDestroy() {
  Unsubscribe();
  // Only the controller that set the shared instance clears it, so a second one going away does
  // not take it from the first.
  if (isPrimary_) instance = nullptr;
}

// Takes off the handlers put on in Start and InitScrollView. Any of the senders may be gone
// already, so each is tested first.
void MakeUpController::Unsubscribe() {
  for (UIButton_Tavvo* button : {backBtn.get(), nextBtn.get()})
    if (button) button->onClickEvent.RemoveAll(this);
  if (unlockPopup) unlockPopup->OnCloseUnlockPopup.Remove(closePopupToken_);
  if (itemPopup) itemPopup->onCellClicked.Remove(cellToken_);
  for (auto& press : typePresses_)
    if (press.button) press.button->onClick.Remove(press.token);
  typePresses_.clear();
}

void MakeUpController::Start() {
  // The character walks in from the cut scene; entered directly, the default one is made here.
  if (CharScripts* chars = CharScripts::instance.get(); chars && !chars->myChar && characterStand) {
    // The id has to be set before the character is loaded, and the clothes list and accessory
    // positions read it later too.
    if (GlobalValue::sttCHAR.empty()) GlobalValue::sttCHAR = "char1";
    chars->LoadDefaultData(characterStand.get());
  }
  if (backBtn) backBtn->onClickEvent.Add(this, &MakeUpController::BackClick);
  if (nextBtn) nextBtn->onClickEvent.Add(this, &MakeUpController::NextClick);

  // Must come before InitScrollView, whose first list already shows the "new" badges.
  LoadNewItemFlags();

  GlobalValue::openPicture = false;
  GlobalValue::currentScene = SceneType::MAKE_UP_SCENE;

  PrepareHairLinks();

  // The character may still be in its selfie from the cut scene: it settles back to idle.
  StartRoutine(IdleReturn());

  // A button that is not found still takes its place as null. This keeps the positions matched to
  // the button pictures and leaves glasses at index 0, which the first visit relies on.
  listButton.clear();
  for (const std::string& name : MakeUpTypeButtonNames()) {
    GameObject* button = GameObject::Find(name);
    if (!button) platform::Log::Warning("MakeUpController: no type button " + name);
    listButton.emplace_back(button);
  }
  // Needs the finished button list, since it attaches a press handler to each entry.
  InitScrollView();

  // An anchor found in the scene wins; the character's own is used only when there is none.
  if (GameObject* root = GameObject::Find("AccessoriesRoot"))
    AccessoriesRoot = root;
  else if (CharScripts* chars = CharScripts::instance.get())
    AccessoriesRoot = chars->AccessoriesRoot;
  GlobalValue::TOOL_USING = "";
  // A true left over from elsewhere would make the first Update treat an old request as a fresh
  // unlock.
  GlobalValue::itemUnlocked = false;
  // The panel starts closed, and a closed panel lets a touched accessory bring the edit bar in
  // (accessories worn since an earlier visit can be touched before any panel was opened).
  GlobalValue::move = true;

  const bool boy = GlobalValue::isCharacterMale();
  for (size_t i = 0; i < listButton.size() && i < maleButtons.size(); ++i) {
    if (!listButton[i]) continue;
    platform::Transform* background = listButton[i]->transform()->Find("Background");
    auto* image =
        background ? background->gameObject()->GetComponent<platform::UIImage>() : nullptr;
    // Without a "Background" child or an image on it, the button keeps the picture it has.
    if (image) image->sprite = boy ? maleButtons[i] : femaleButtons[i];
  }

  // First visit: all type buttons but glasses are switched off and the hand points at the glasses.
  // Pressing glasses in ClickButtonMenuItem switches the others on again.
  if (Settings::GetInt(MakeupScene, 0) == 0) {
    for (size_t i = 1; i < listButton.size(); ++i)
      if (listButton[i])
        if (auto* b = listButton[i]->GetComponent<platform::Button>()) b->interactable = false;
    if (hand && !listButton.empty() && listButton[0]) {
      hand->SetActive(true);
      auto* handRect = platform::RectTransform::Of(hand.get());
      auto* glassesRect = platform::RectTransform::Of(listButton[0].get());
      // The hand is placed from the button's anchored position, so it goes where the layout has
      // put the button, shifted by `handOffset`.
      handRect->SetAnchoredPosition(glassesRect->anchoredPosition() + handOffset);
    }
    // Stored on entry and not on the press, so the next visit starts with all buttons on even if
    // glasses were never pressed.
    Settings::SetInt(MakeupScene, 1);
  }

  if (unlockPopup) {
    Ref<MakeUpController> self(this);
    // The handler holds a Ref and tests it, so a popup closing after this controller has gone
    // calls nothing.
    closePopupToken_ = unlockPopup->OnCloseUnlockPopup.Add([self] {
      if (self) self->OnDisablePopupCheck();
    });
  }
}

// Reads one list of flags per kind, indexed by item number. They are read once per visit, and the
// grid lists take their badges from these copies.
void MakeUpController::LoadNewItemFlags() {
  newItemFlowerArray =
      LockItemInfo::GetUnlockItemByLuckyDraw(ItemType::Flower, GlobalValue::FLOWER);
  newItemGlassArray =
      LockItemInfo::GetUnlockItemByLuckyDraw(ItemType::Glasses, GlobalValue::GLASSES);
  newItemHatArray = LockItemInfo::GetUnlockItemByLuckyDraw(ItemType::Hat, GlobalValue::HAT);
  newItemHeadbandArray =
      LockItemInfo::GetUnlockItemByLuckyDraw(ItemType::Headband, GlobalValue::HEADBAND);
  newItemEardropArray =
      LockItemInfo::GetUnlockItemByLuckyDraw(ItemType::Eardrop, GlobalValue::EARRING);
  newItemNecklaceArray =
      LockItemInfo::GetUnlockItemByLuckyDraw(ItemType::Necklace, GlobalValue::NECKLACE);
  // The same ten that ResetListItemClothes lists; the two numbers belong together.
  newItemClothesArray = LockItemInfo::GetUnlockItemByLuckyDraw(ItemType::Clothes, 10);
  newItemNecklaceBoyArray =
      LockItemInfo::GetUnlockItemByLuckyDraw(ItemType::NecklaceBoy, GlobalValue::NECKLACEBOY);
  newItemEarringBoyArray =
      LockItemInfo::GetUnlockItemByLuckyDraw(ItemType::EarringBoy, GlobalValue::EARRINGBOY);
}

// Collects the tagged links and sets up those that carry particles. With `is20` they get strong
// gravity; otherwise they become weightless, their particles stop and their circle collider is
// switched off.
void MakeUpController::PrepareHairLinks() {
  ListLink.clear();
  for (GameObject* link : GameObject::FindGameObjectsWithTag(kLinkTag)) {
    ListLink.emplace_back(link);
    // A link without particles stays in the list but is not changed.
    if (!link->GetComponent<platform::ParticleSystem>()) continue;
    auto* body = link->GetComponent<platform::Rigidbody2D>();
    if (GlobalValue::is20) {
      if (body) body->SetGravityScale(kLinkGravity);
    } else {
      if (body) body->SetGravityScale(0);
      link->GetComponent<platform::ParticleSystem>()->Stop();
      if (platform::CircleCollider2D* c = CutSceneController::LinkCollider(link))
        c->SetEnabled(false);
    }
  }
}

// Connects the type buttons and the grid to this controller and fills the grid with glasses, so
// the panel has content before the first press.
void MakeUpController::InitScrollView() {
  // Old handlers come off first; after a second call each press would otherwise run twice.
  for (auto& press : typePresses_)
    if (press.button) press.button->onClick.Remove(press.token);
  typePresses_.clear();
  Ref<MakeUpController> self(this);
  for (auto& typeButton : listButton) {
    if (!typeButton) continue;
    auto* button = typeButton->GetComponent<platform::Button>();
    if (!button) continue;
    // The handler carries its own copy of the name, which tells ClickButtonMenuItem the kind.
    const std::string name = typeButton->name();
    typePresses_.push_back({button, button->onClick.Add([self, name] {
                              if (self) self->ClickButtonMenuItem(name);
                            })});
  }
  // The token doubles as a mark that the cell handler is attached, so it is added only once.
  if (itemPopup && !cellToken_)
    cellToken_ = itemPopup->onCellClicked.Add([self](int index) {
      if (self) self->OnCellClicked(index);
    });
  ResetListItem(GlobalValue::GLASSES, "glasses", ItemType::Glasses);
}

// Waits for the unlock flag in GlobalValue; until it is set, a frame costs one test.
void MakeUpController::Update() {
  if (!GlobalValue::itemUnlocked) return;
  // Lets cell presses through again, since ClickButtonItem and ShowUnlockPopup ignore them while
  // this is set.
  isShowingUnlockPopup = false;
  platform::Log::Info("Item Unlocked");
  platform::Log::Info("Tool name: " + GlobalValue::currentItemToUnlock);
  platform::Log::Info("Item type: " + ToString(GlobalValue::currentItemTypeToUnlock));
  LockItemManager::StoreReportedUnlock("MakeUpController");
  // Name and kind are handed over as copies, because GlobalValue may hold the next request before
  // the routine has finished waiting.
  StartRoutine(UnlockItem(GlobalValue::currentItemToUnlock, GlobalValue::currentItemTypeToUnlock));
}

// Looks up what a type button stands for, refills the grid and opens the panel. The wearer's sex
// goes into the lookup, so one button can lead to different lists. An unknown name still opens the
// panel, with the list it had before.
void MakeUpController::ClickButtonMenuItem(const std::string& nameBtn) {
  const MakeUpMenuEntry entry = MenuEntryFor(nameBtn, GlobalValue::isCharacterMale());
  if (entry.known) {
    if (entry.clothes) {
      ResetListItemClothes("clothes");
    } else {
      // This press ends the first visit's lesson; on later visits the buttons are already on and
      // it changes nothing.
      if (nameBtn == "glasses") {
        for (size_t i = 1; i < listButton.size(); ++i)
          if (listButton[i])
            if (auto* b = listButton[i]->GetComponent<platform::Button>()) b->interactable = true;
        // The first visit's hand has shown the way.
        if (hand) hand->SetActive(false);
      }
      ResetListItem(entry.count, entry.stem, entry.kind);
    }
  }
  // While the panel is open, a touched accessory must not bring in the edit bar.
  GlobalValue::move = false;
  OpenPanel();
}

// The scroll area's parent is what slides, so everything else under that parent moves along with
// the list.
void MakeUpController::OpenPanel() {
  if (itemScrollRect && itemScrollRect->transform()->parent())
    platform::Tween::LocalMoveY(itemScrollRect->transform()->parent(), kPanelOpenY,
                                kPanelSlideSeconds);
  // The buttons in `listBtn` stay off until ClosePanel turns them on again.
  OnOffBtn(false);
  if (GreyBG_PopupItem) GreyBG_PopupItem->SetActive(true);
  panelOpen_ = true;
}

// Undoes OpenPanel step by step: panel back down its path, buttons on, grey background off.
void MakeUpController::ClosePanel() {
  if (itemScrollRect && itemScrollRect->transform()->parent())
    platform::Tween::LocalMoveY(itemScrollRect->transform()->parent(), kPanelClosedY,
                                kPanelSlideSeconds);
  OnOffBtn(true);
  if (GreyBG_PopupItem) GreyBG_PopupItem->SetActive(false);
  panelOpen_ = false;
}

void MakeUpController::OnOffBtn(bool x) {
  for (auto& button : listBtn)
    if (button) button->interactable = x;
}

// Returns a pointer to the member itself, or null for a kind that has no flags, so callers must
// test it.
std::vector<bool>* MakeUpController::NewItemArrayOf(ItemType itemType) {
  switch (itemType) {
    case ItemType::Flower:
      return &newItemFlowerArray;
    case ItemType::Glasses:
      return &newItemGlassArray;
    case ItemType::Hat:
      return &newItemHatArray;
    case ItemType::Headband:
      return &newItemHeadbandArray;
    case ItemType::Eardrop:
      return &newItemEardropArray;
    case ItemType::Necklace:
      return &newItemNecklaceArray;
    case ItemType::Clothes:
      return &newItemClothesArray;
    case ItemType::NecklaceBoy:
      return &newItemNecklaceBoyArray;
    case ItemType::EarringBoy:
      return &newItemEarringBoyArray;
    default:
      return nullptr;
  }
}

// Builds the records of one kind and shows them from the top. Names are the stem plus a number,
// such as "hat3", and that name is looked up in the locked list, so both must be spelled alike.
void MakeUpController::ResetListItem(int typeCount, const std::string& type, ItemType itemType) {
  std::vector<std::string> locked;
  // Without a lock manager the list stays empty and every item shows as unlocked.
  if (LockItemManager* locks = LockItemManager::instance.get())
    locked = locks->GetLockedItems(itemType);
  if (std::vector<bool>* flags = NewItemArrayOf(itemType)) currentNewItemArray = *flags;

  std::vector<DecorItemCellData> cells;
  const bool earrings = itemType == ItemType::Eardrop || itemType == ItemType::EarringBoy;
  // Earrings are numbered from 1: a count of 5 gives items 1 to 4, so a cell's index is one less
  // than its item's number. Presses go by the record's name and are not affected.
  for (int i = earrings ? 1 : 0; i < typeCount; ++i) {
    DecorItemCellData cell;
    cell.itemName = type + std::to_string(i);
    cell.unlockName = cell.itemName;
    cell.itemType = itemType;
    cell.itemImage = platform::Sprite::Load(MakeUpIconPath(itemType, type, i));
    cell.isLocked = std::find(locked.begin(), locked.end(), cell.itemName) != locked.end();
    // A record longer than the kind's items is never read past its end.
    cell.isNewItem = static_cast<size_t>(i) < currentNewItemArray.size() &&
                     currentNewItemArray[static_cast<size_t>(i)];
    cells.push_back(std::move(cell));
  }
  if (itemPopup && itemPopup->grid) {
    // The layout is chosen by a sample name such as "hat0" and set before the records go in, so
    // the grid is laid out with the new sizes.
    const GridCellLayout layout = GridLayoutForCell(type + "0");
    itemPopup->grid->cellSize = layout.cellSize;
    itemPopup->grid->spacing = layout.spacing;
  }
  if (itemPopup) itemPopup->SetItemsAndUpdate(cells);
  // Each kind opens at its first row.
  if (itemPopup && itemPopup->grid) itemPopup->grid->ScrollToItem(0);
}

// The clothes version of ResetListItem: always ten items, pictures and lock names that depend on
// the wearer's group, and a fixed cell size.
void MakeUpController::ResetListItemClothes(const std::string& type) {
  currentNewItemArray = newItemClothesArray;
  const std::string& id = GlobalValue::sttCHAR;
  int n = 0;
  // Accepts exactly "char1" to "char9". Any other id leaves `n` at 0 and the grid empty; beyond
  // that the number itself is not used.
  if (id.size() == 5 && id.compare(0, 4, "char") == 0 && id[4] >= '1' && id[4] <= '9')
    n = id[4] - '0';
  std::vector<std::string> locked;
  if (LockItemManager* locks = LockItemManager::instance.get())
    locked = locks->GetLockedItems(ItemType::Clothes);
  std::vector<DecorItemCellData> cells;
  if (n != 0) {
    const bool boy = GlobalValue::isCharacterMale();
    const std::string group = ClothesGroup(boy);
    for (int i = 0; i < 10; ++i) {
      DecorItemCellData cell;
      cell.itemName = type + std::to_string(i);
      // Locks are kept per group, so the lookup uses "BoysClothes_clothes6" while the cell and the
      // press use the short "clothes6".
      cell.unlockName = group + "_" + cell.itemName;
      cell.itemType = ItemType::Clothes;
      cell.itemImage = platform::Sprite::Load(ClothesIconPath(boy, i));
      cell.isLocked = std::find(locked.begin(), locked.end(), cell.unlockName) != locked.end();
      cell.isNewItem = static_cast<size_t>(i) < newItemClothesArray.size() &&
                       newItemClothesArray[static_cast<size_t>(i)];
      cells.push_back(std::move(cell));
    }
  }
  if (itemPopup && itemPopup->grid) {
    itemPopup->grid->cellSize = {150, 150};
    itemPopup->grid->spacing = {50, 50};
  }
  if (itemPopup) itemPopup->SetItemsAndUpdate(cells);
  if (itemPopup && itemPopup->grid) itemPopup->grid->ScrollToItem(0);
}

// Sends a press on by what the record says: a locked item goes to the popup whatever its kind,
// clothes change the character's outfit, and the rest are placed as accessories.
void MakeUpController::OnCellClicked(int index) {
  if (!itemPopup || index < 0 || index >= static_cast<int>(itemPopup->Data.size())) return;
  // A copy, so the record stays valid even if the calls below lead to the grid being refilled.
  const DecorItemCellData cell = itemPopup->Data[static_cast<size_t>(index)];
  if (cell.isLocked) {
    ShowUnlockPopup(cell.unlockName, cell.itemType);
  } else if (cell.itemType == ItemType::Clothes) {
    ClickButtonItemClothes(cell.itemName);
  } else {
    ClickButtonItem(cell.itemName);
  }
}

// Leaves the request in GlobalValue, where Update finds it once the unlock is reported. A second
// press while the popup is up is ignored, so the pending name cannot be swapped for another.
void MakeUpController::ShowUnlockPopup(const std::string& name, ItemType itemType) {
  if (isShowingUnlockPopup) return;
  isShowingUnlockPopup = true;
  GlobalValue::currentItemToUnlock = name;
  GlobalValue::currentItemTypeToUnlock = itemType;
  // Cleared before the popup opens, so that a true afterwards belongs to this request.
  GlobalValue::itemUnlocked = false;
  GlobalValue::move = false;
  EnablePopupCheck();
}

void MakeUpController::EnablePopupCheck() {
  if (unlockPopup) unlockPopup->EnablePopupCheck();
  for (auto& button : listBtn)
    if (button) button->interactable = false;
}

// Runs whenever the popup closes, with or without an unlock. The item panel is still open behind
// it, so the grey background comes back.
void MakeUpController::OnDisablePopupCheck() {
  isShowingUnlockPopup = false;
  if (GreyBG_PopupItem) GreyBG_PopupItem->SetActive(true);
}

void MakeUpController::ClickButtonItemClothes(const std::string& nameBtn) {
  itemOnCharacterDict["clothes"] = nameBtn;
  if (isShowingUnlockPopup) return;
  const bool boy = GlobalValue::isCharacterMale();
  // A boy's outfit takes five attachments and a girl's three; the empty check comes before they
  // are read by index.
  const std::vector<std::string> at = ClothesAttachments(nameBtn, boy);
  if (at.empty()) {
    platform::Log::Warning("MakeUpController: '" + nameBtn + "' is not a clothes cell");
    return;
  }
  if (CharScripts* chars = CharScripts::instance.get()) {
    if (boy)
      chars->ChangeClothes1(at[0], at[1], at[2], at[3], at[4]);
    else
      chars->ChangeClothes(at[0], at[1], at[2]);
  }
  StartIdleReturn();
  ClosePanel();
}

// Restarts the return to idle. A running one is stopped first: it would otherwise clear
// `isPlayAnim` in the middle of the newer outfit's animation.
void MakeUpController::StartIdleReturn() {
  GlobalValue::isPlayAnim = true;
  if (curCoroutine.running()) StopRoutine(curCoroutine);
  curCoroutine = StartRoutine(IdleReturn());
}

// Closes the panel without wearing anything and lets touched accessories bring in the edit bar
// again.
void MakeUpController::CloseView() {
  GlobalValue::move = true;
  ClosePanel();
}

// Unlike CloseView, this leaves the panel where it is and only removes the grey background.
void MakeUpController::Move() {
  if (GreyBG_PopupItem) GreyBG_PopupItem->SetActive(false);
  GlobalValue::move = true;
}

// Plays the unlock in the grid: after a wait the lock shows its open picture, after another the
// record is unlocked and the lock flies away. The name is taken by value because the routine goes
// on long after its caller has returned.
platform::Routine MakeUpController::UnlockItem(std::string toolName, ItemType itemType) {
  static constexpr size_t kGroupPrefix = 12;  // "BoysClothes_" / "GirlClothes_"
  // Grid records have the short name, so "BoysClothes_clothes6" is cut to "clothes6"; both group
  // prefixes are 12 characters long.
  if (itemType == ItemType::Clothes && toolName.size() > kGroupPrefix)
    toolName = toolName.substr(kGroupPrefix);
  if (!itemPopup) co_return;
  // Records are walked by index: the grid may be refilled with another kind meanwhile, and then
  // the name no longer matches.
  auto recordOf = [this, &toolName](size_t i) -> DecorItemCellData* {
    if (!itemPopup || i >= itemPopup->Data.size()) return nullptr;
    DecorItemCellData& d = itemPopup->Data[i];
    return d.itemName == toolName ? &d : nullptr;
  };
  for (size_t i = 0; itemPopup && i < itemPopup->Data.size(); ++i) {
    if (!recordOf(i)) continue;
    co_await platform::Wait{kWaitBeforeLockOpens};
    // Looked up again after each wait: a refill replaces the records, and a pointer from before it
    // would be invalid.
    if (DecorItemCellData* d = recordOf(i)) {
      d->lockOpen = true;
      itemPopup->RefreshCells();
    }
    co_await platform::Wait{kOpenLockShown};
    DecorItemCellData* d = recordOf(i);
    // The grid now shows something else at this index, so the search simply goes on.
    if (!d) continue;
    // No RefreshCells follows here: binding the cell with both flags off would hide the lock
    // before it could fly.
    d->isLocked = false;
    d->lockOpen = false;
    // The cell in view keeps its lock on screen while it flies off; a cell bound later shows
    // the item unlocked.
    GameObject* cell = itemPopup->CellOf(static_cast<int>(i));
    platform::Transform* lock = cell ? cell->transform()->Find("Lock") : nullptr;
    // Nothing flies if the item has scrolled out of view or its lock is already hidden.
    if (lock && lock->gameObject()->activeSelf()) {
      Ref<GameObject> lockObject(lock->gameObject());
      // The move is relative: 1000 right and 500 up from where the lock is, in one second.
      // UpdateViews puts it back when the cell is next bound.
      platform::Tween::LocalMove(lock, {1000, 500, 0}, 1.0f).SetRelative().OnComplete([lockObject] {
        if (lockObject) lockObject->SetActive(false);
      });
    }
  }
}

// Waits twice for the same time: the first lets the current animation play before idle takes over,
// the second passes before `isPlayAnim` is cleared. The flag thus stays set for two waits from the
// start.
platform::Routine MakeUpController::IdleReturn() {
  co_await platform::Wait{kIdleReturnWait};
  // Looked up after the wait, since the character may have changed or gone by then.
  if (CharScripts* chars = CharScripts::instance.get())
    if (chars->skeletonAnimation && chars->skeletonAnimation->state())
      chars->skeletonAnimation->state()->SetAnimation(0, "Idle_1", true);
  co_await platform::Wait{kIdleReturnWait};
  GlobalValue::isPlayAnim = false;
}

// Routines stop first, so no unlock or idle step runs while the next scene loads. The buttons go
// off so that a second press cannot ask for another load.
void MakeUpController::LeaveScene(const std::string& sceneName) {
  StopAllRoutines();
  for (auto& button : navigationButtons)
    if (button) button->interactable = false;
  GlobalValue::CurrentPickedTool = ToolEnum::None;
  LoadSalonScene(sceneName);
}

void MakeUpController::BackClick(platform::AudioClipRef clickSound) {
  ui::PlayClick(clickSound);
  // The opposite button is switched off too, so back and next cannot both take effect.
  if (nextBtn) nextBtn->SetInteractable(false);
  LeaveScene("CutScene");
}

void MakeUpController::NextClick(platform::AudioClipRef clickSound) {
  ui::PlayClick(clickSound);
  if (backBtn) backBtn->SetInteractable(false);
  // Logged before leaving, while the worn list still belongs to this visit.
  GameLogger::LogChooseItem(itemOnCharacterDict, GlobalValue::isCharacterMale());
  LeaveScene("PhotoScene");
}

}  // namespace salon
