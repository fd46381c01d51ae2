// The dressing room's controller: six item-type buttons open a sliding panel with a grid of
// pictures (glasses, flowers, headbands or hats, earrings, necklaces, clothes; boys have their own
// sets); a picture dresses the character or puts an accessory on it, a locked one opens the unlock
// popup and its lock flies away once the item is earned, and items the lucky draw unlocked wear a
// "New" badge. The placing and editing half (accessories on the character, the edit bar, delete)
// lives in make_up_accessories.cpp. Back returns to the cut scene, next goes on to the photos.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/global_value.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/prefab.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/input/drag_select_tint.h"
#include "platform/render/sprite.h"
#include "platform/ui/button.h"
#include "platform/ui/scroll_rect.h"

namespace salon {

class UIButton_Tavvo;
class UnlockPopupManager;
class DecorItemPopup;

class MakeUpController : public platform::Component {
 public:
  static inline platform::Ref<MakeUpController> instance;

  // The panel's parent slides between these local heights.
  static constexpr float kPanelOpenY = 220.0f;
  static constexpr float kPanelClosedY = -1695.0f;
  static constexpr float kPanelSlideSeconds = 0.5f;
  static constexpr float kWaitBeforeLockOpens = 1.0f;
  static constexpr float kOpenLockShown = 0.7f;
  static constexpr float kIdleReturnWait = 1.5f;
  // The edit bar slides out to this local x.
  static constexpr float kEditBarClosedX = 1000.0f;
  static constexpr float kEditBarOutSeconds = 0.8f;
  static constexpr float kEditBarInSeconds = 0.5f;
  static constexpr float kDeleteGravity = 2.0f;
  static constexpr float kFlowerGoneAfter = 1.0f;

  // ---- Scene content. ----
  platform::Ref<UIButton_Tavvo> backBtn, nextBtn;
  // One grid cell (children ItemImage, ItemName, Lock, NewImage); the grid's content holds the
  // cells in view.
  platform::PrefabRef imagePrefab;
  platform::Ref<platform::GameObject> imagePrefabParrent;
  platform::Ref<platform::ScrollRect> itemScrollRect;
  platform::Ref<DecorItemPopup> itemPopup;
  platform::Ref<platform::GameObject> GreyBG_PopupItem;
  std::vector<platform::Ref<platform::GameObject>> listButton;
  std::array<platform::SpriteRef, 6> maleButtons, femaleButtons;
  std::vector<platform::Ref<platform::Button>> listBtn;
  std::vector<platform::Ref<platform::Button>> navigationButtons;
  platform::Ref<UnlockPopupManager> unlockPopup;
  platform::Ref<platform::GameObject> AccessoriesRoot;
  platform::SpriteRef lockOpen;
  platform::Ref<platform::GameObject> hand;
  // Where a character is made when the scene is entered without one.
  platform::Ref<platform::Transform> characterStand;
  // Where the first-visit hand points from, relative to the glasses button (canvas units).
  platform::Vector2 handOffset{20, 30};
  std::string MakeupScene = "MakeUpScene";
  std::vector<platform::Ref<platform::GameObject>> ListLink;

  // ---- Visit state. ----
  std::vector<bool> newItemFlowerArray, newItemGlassArray, newItemHatArray, newItemHeadbandArray,
      newItemEardropArray, newItemNecklaceArray, newItemClothesArray, newItemNecklaceBoyArray,
      newItemEarringBoyArray;
  std::vector<bool> currentNewItemArray;
  bool isShowingUnlockPopup = false;
  std::map<std::string, std::string> itemOnCharacterDict;
  platform::RoutineHandle curCoroutine;

  // ---- Accessory placement and editing. ----
  platform::PrefabRef ItemsPrefabLeft, ItemsPrefabRight, ItemsPrefab;
  // Drawn above the face and the front hair, so glasses always show.
  int glassessSortingOrder = 12;
  int earringSortingOrder = 12;
  platform::Ref<platform::GameObject> earLeft, earRight;
  static inline platform::Ref<platform::GameObject> ClickedItems;
  platform::Ref<platform::GameObject> CurItem;
  platform::Ref<platform::GameObject> ResizeBar;
  platform::RoutineHandle curCo;
  platform::Ref<platform::GameObject> destroyItem;
  // Every accessory shares it: one of them is selected at a time.
  std::shared_ptr<platform::SelectionGroup> selection =
      std::make_shared<platform::SelectionGroup>();

  // ---- Lifecycle. ----
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // ---- The item panel (make_up_controller.cpp). ----
  void InitScrollView();
  void ClickButtonMenuItem(const std::string& nameBtn);
  void OnOffBtn(bool x);
  void ShowUnlockPopup(const std::string& name, ItemType itemType);
  void EnablePopupCheck();
  void OnDisablePopupCheck();
  void ClickButtonItemClothes(const std::string& nameBtn);
  void CloseView();
  void Move();
  void BackClick(platform::AudioClipRef clickSound);
  void NextClick(platform::AudioClipRef clickSound);
  void ResetListItem(int typeCount, const std::string& type, ItemType itemType);
  void ResetListItemClothes(const std::string& type);
  platform::Routine UnlockItem(std::string toolName, ItemType itemType);
  platform::Routine IdleReturn();
  // A press on the grid's cell showing record `index`.
  void OnCellClicked(int index);
  bool isPanelOpen() const { return panelOpen_; }

  // ---- Accessories (make_up_accessories.cpp). ----
  void ClickButtonItem(const std::string& nameBtn);
  void ChangeAccessories(const std::string& boneName, platform::GameObject* items,
                         platform::Vector3 x);
  void Plus();
  void Minus();
  void RoleLeft();
  void RoleRight();
  void Delete();
  void CloseX();
  platform::Routine DestroyItems();

 private:
  void LoadNewItemFlags();
  void PrepareHairLinks();
  void OpenPanel();
  void ClosePanel();
  std::vector<bool>* NewItemArrayOf(ItemType itemType);
  void DressEarrings(platform::GameObject* item, const std::string& nameBtn);
  void StartIdleReturn();
  void LeaveScene(const std::string& sceneName);
  void Unsubscribe();

  bool isPrimary_ = false;
  bool panelOpen_ = false;
  platform::EventToken closePopupToken_ = 0;
  platform::EventToken cellToken_ = 0;
  struct TypeButtonPress {
    platform::Ref<platform::Button> button;
    platform::EventToken token = 0;
  };
  std::vector<TypeButtonPress> typePresses_;
};

}  // namespace salon
