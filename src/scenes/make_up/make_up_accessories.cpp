// The placing and editing half of the dressing room: an accessory cell puts its accessory on the
// character (one of each kind, flowers add up), the earrings are a mirrored pair at the ears,
// and the edit bar makes the selected accessory bigger or smaller, turns it or lets it drop.
#include <string>

#include "app/global_value.h"
#include "character/char_scripts.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/runtime.h"
#include "platform/core/scene.h"
#include "platform/core/transform.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/sprite_renderer.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/tween/tween.h"
#include "scenes/make_up/clicked_item.h"
#include "scenes/make_up/make_up_controller.h"
#include "scenes/make_up/make_up_items.h"

namespace salon {

using platform::GameObject;
using platform::Vector3;

namespace {

constexpr const char* kEarringTag = "Earing";
constexpr int kOnTopSibling = 100;
constexpr float kPlusLimit = 2.0f, kMinusLimit = 0.5f, kScaleStep = 0.1f;
constexpr float kTurnStep = 10.0f;

bool Contains(const std::string& s, const char* part) {
  return s.find(part) != std::string::npos;
}

// Girls and boys by character id; neither for an id outside the nine.
enum class Wearer { Girl, Boy, Unknown };
// The whole id is compared, so "char10" is Unknown and does not pass for "char1".
Wearer WearerOf(const std::string& id) {
  for (const char* g : {"char1", "char2", "char3", "char4", "char6", "char9"})
    if (id == g) return Wearer::Girl;
  for (const char* b : {"char5", "char7", "char8"})
    if (id == b) return Wearer::Boy;
  return Wearer::Unknown;
}

void ShowPicture(GameObject* item, const std::string& path, int sortingOrder = 0,
                 bool setOrder = false) {
  auto* sr = item->GetComponent<platform::SpriteRenderer>();
  if (!sr) sr = item->AddComponent<platform::SpriteRenderer>();
  // A missing picture leaves the accessory without one; the item still behaves.
  sr->sprite = platform::Sprite::Load(path);
  // Without `setOrder` the renderer keeps the sorting order it already has.
  if (setOrder) sr->sortingOrder = sortingOrder;
}

platform::PolygonCollider2D* TriggerPolygon(GameObject* item) {
  auto* poly = item->GetComponent<platform::PolygonCollider2D>();
  if (!poly) poly = item->AddComponent<platform::PolygonCollider2D>();
  poly->SetIsTrigger(true);
  return poly;
}

// Looks at direct children only and compares full names; a null root means there is nothing to
// remove.
void DestroyChildrenNamed(GameObject* root, std::initializer_list<const char*> names) {
  if (!root) return;
  for (platform::Transform* child : root->transform()->children())
    for (const char* n : names)
      if (child->gameObject()->name() == n) {
        platform::Destroy(child->gameObject());
        break;
      }
}

// A missing runtime or active scene counts as being elsewhere.
bool InMakeUpScene() {
  platform::Runtime* rt = platform::Runtime::Current();
  platform::Scene* active = rt ? rt->scenes().GetActiveScene() : nullptr;
  return active && active->name() == EnumExtension::SceneName(SceneType::MAKE_UP_SCENE);
}

}  // namespace

// The kind is read from the cell's name by substring, first to clear the worn item and again to
// dress the new one. For "hat2" the slot "hat" becomes "hat2", children named "hatz" are
// destroyed, and the new object is itself named "hatz", which is how the next hat finds it. Those
// fixed object names must therefore stay the same in both halves.
void MakeUpController::ClickButtonItem(const std::string& nameBtn) {
  if (isShowingUnlockPopup) return;
  GameObject* root = AccessoriesRoot.get();

  // 1. One of each kind: the worn one of the same kind goes (flowers add up).
  if (Contains(nameBtn, "glasses")) {
    // These slots are what NextClick logs, and Delete takes an item out of them again.
    itemOnCharacterDict["glasses"] = nameBtn;
    DestroyChildrenNamed(root, {"glassesz"});
  } else if (Contains(nameBtn, "headBand")) {
    itemOnCharacterDict["headBand"] = nameBtn;
    DestroyChildrenNamed(root, {"headBandz"});
  } else if (Contains(nameBtn, "earring")) {
    itemOnCharacterDict["earring"] = nameBtn;
    // The two pictures are reused: they leave the old holder before it goes (a destroyed
    // object takes its children with it).
    for (GameObject* ear : {earLeft.get(), earRight.get()})
      if (ear && root) ear->transform()->SetParent(root->transform(), true);
    // The holder is never renamed, so it still has its template's name plus "(Clone)". Either
    // template may have been drawn last time, hence both names.
    DestroyChildrenNamed(root, {"ImageCloneLeft(Clone)", "ImageCloneRight(Clone)"});
  } else if (Contains(nameBtn, "hat")) {
    itemOnCharacterDict["hat"] = nameBtn;
    DestroyChildrenNamed(root, {"hatz"});
  } else if (Contains(nameBtn, "necklace")) {
    itemOnCharacterDict["necklace"] = nameBtn;
    DestroyChildrenNamed(root, {"necklacez"});
  }

  // 2. The panel closes.
  GlobalValue::move = true;
  ClosePanel();

  // 3.-4. The new accessory, from one of the two templates.
  ItemsPrefab = platform::Random::Range(0, 2) == 1 ? ItemsPrefabLeft : ItemsPrefabRight;
  if (!root || !ItemsPrefab) {
    platform::Log::Warning("MakeUpController: no accessories anchor or template for " + nameBtn);
    return;
  }
  GameObject* item = platform::Instantiate(ItemsPrefab, root->transform());
  if (!item) return;

  // 5. Dressed by kind.
  const Wearer who = WearerOf(GlobalValue::sttCHAR);
  // Glasses and necklaces are placed at a bone of the character, while flowers, headbands and hats
  // get a fixed local position under the accessories anchor.
  if (Contains(nameBtn, "glasses")) {
    ShowPicture(item, "MakeUp/glasses/" + nameBtn, glassessSortingOrder, true);
    // Glasses get a plain box of 1.5 by 0.6 as their touch area, where the other single-object
    // kinds use a polygon.
    auto* box = item->AddComponent<platform::BoxCollider2D>();
    box->SetIsTrigger(true);
    box->SetSize({1.5f, 0.6f});
    item->SetName("glassesz");
    ChangeAccessories("Glasses", item, {0, 0, 1});
  } else if (Contains(nameBtn, "flower")) {
    ShowPicture(item, "MakeUp/flower/" + nameBtn);
    TriggerPolygon(item);
    item->SetName("flowerz");
    item->transform()->SetSiblingIndex(kOnTopSibling);
    // For an id that is neither girl nor boy the flower stays where the template put it.
    if (who == Wearer::Girl) item->transform()->SetLocalPosition({1, 0.5f, -1});
    if (who == Wearer::Boy) item->transform()->SetLocalPosition({1, 1, -1});
  } else if (Contains(nameBtn, "headBand")) {
    ShowPicture(item, "MakeUp/headBand/" + nameBtn);
    TriggerPolygon(item);
    item->SetName("headBandz");
    item->transform()->SetSiblingIndex(kOnTopSibling);
    // Only girls have a position for headbands; on anyone else it stays at the template's own
    // place.
    if (who == Wearer::Girl) item->transform()->SetLocalPosition({0, 0.89f, -1});
  } else if (Contains(nameBtn, "earring")) {
    DressEarrings(item, nameBtn);
  } else if (Contains(nameBtn, "hat")) {
    ShowPicture(item, "MakeUp/hat/" + nameBtn);
    TriggerPolygon(item);
    item->SetName("hatz");
    item->transform()->SetSiblingIndex(kOnTopSibling);
    // Hats are the reverse of headbands: only boys have a position set here.
    if (who == Wearer::Boy) item->transform()->SetLocalPosition({0.05f, 1.8f, -1});
  } else if (Contains(nameBtn, "necklace")) {
    // The folder depends on isCharacterMale and not on `who`, so a picture is chosen even for an
    // id WearerOf does not know.
    const bool boy = GlobalValue::isCharacterMale();
    ShowPicture(item, (boy ? "MakeUp/necklaceBoy/" : "MakeUp/necklace/") + nameBtn);
    TriggerPolygon(item);
    ChangeAccessories("Neck", item, {0, 0.2f, 1});
    item->SetName("necklacez");
  }
}

// Moves the scene's two earring pictures under the new holder and resets what an earlier wearing
// may have left on them: size, turn, collider, name and falling body. ClickButtonItem must have
// taken them off the old holder first, or they would be destroyed along with it.
void MakeUpController::DressEarrings(GameObject* item, const std::string& nameBtn) {
  GameObject* left = earLeft.get();
  GameObject* right = earRight.get();
  if (!left || !right) {
    platform::Log::Warning("MakeUpController: no earring pictures in this scene");
    return;
  }
  // The holder stays an empty object under its template's name; its own picture is not shown.
  if (auto* sr = item->GetComponent<platform::SpriteRenderer>()) sr->SetEnabled(false);
  if (auto* own = item->GetComponent<platform::Collider2D>()) own->SetEnabled(false);
  for (GameObject* ear : {left, right}) {
    // Plus and Minus may have resized the pair, so it starts again at full size; turn and place
    // are set further down.
    ear->transform()->SetLocalScale({1, 1, 1});
    ear->transform()->SetParent(item->transform(), true);
  }
  const bool boy = GlobalValue::isCharacterMale();
  const std::string picture = (boy ? "MakeUp/earringBoy/item/" : "MakeUp/earring/item/") + nameBtn;
  for (GameObject* ear : {left, right}) ShowPicture(ear, picture, earringSortingOrder, true);
  if (!left->GetComponent<platform::PolygonCollider2D>() ||
      !right->GetComponent<platform::PolygonCollider2D>()) {
    for (GameObject* ear : {left, right}) ear->AddComponent<platform::PolygonCollider2D>();
  }
  for (GameObject* ear : {left, right}) {
    ear->SetActive(true);
    auto* poly = ear->GetComponent<platform::PolygonCollider2D>();
    // As a trigger the earring can be touched without pushing other bodies about.
    poly->SetIsTrigger(true);
    // The outline follows the new picture.
    if (auto* sr = ear->GetComponent<platform::SpriteRenderer>(); sr && sr->sprite)
      poly->SetFromSprite(*sr->sprite);
    poly->SetEnabled(true);
    if (auto* drag = ear->GetComponent<platform::DragSelectTint>()) drag->SetEnabled(true);
    if (auto* clicked = ear->GetComponent<ClickedItem>()) clicked->SetEnabled(true);
  }
  // One picture serves both ears: half a turn about the y axis shows it mirrored on the right.
  right->transform()->SetLocalEulerAngles({0, 180, 0});
  left->transform()->SetLocalEulerAngles({0, 0, 0});
  for (GameObject* ear : {left, right}) {
    ear->SetName("earringz");
    ear->SetTag(kEarringTag);
    ear->transform()->SetSiblingIndex(kOnTopSibling);
    // A deleted earring is still falling with its body: it comes back still.
    if (auto* body = ear->GetComponent<platform::Rigidbody2D>()) {
      // Still at once: the removal itself waits for the end of the frame.
      body->SetVelocity({});
      body->SetBodyType(platform::RigidbodyType2D::Static);
      platform::Destroy(body);
    }
  }
  // Positions are relative to the holder. The girls' pair is 1.75 apart (-0.8 to 0.95) and the
  // boys' 1.95 (-0.9 to 1.05), both centred on 0.075. For an unknown id the pair keeps the place
  // it had when it joined the holder.
  switch (WearerOf(GlobalValue::sttCHAR)) {
    case Wearer::Girl:
      left->transform()->SetLocalPosition({-0.8f, -0.35f, -1});
      right->transform()->SetLocalPosition({0.95f, -0.35f, -1});
      break;
    case Wearer::Boy:
      left->transform()->SetLocalPosition({-0.9f, -0.2f, -1});
      right->transform()->SetLocalPosition({1.05f, -0.2f, -1});
      break;
    case Wearer::Unknown:
      break;
  }
}

// Puts an item at a bone's world position less the offset `x`. With the necklace's {0, 0.2, 1} and
// a bone at (0, 1, 0) the item lands at (0, 0.8, -1), so a positive offset moves it down and to a
// lower z. If the character, its skeleton or the bone is missing, the item stays where it is.
void MakeUpController::ChangeAccessories(const std::string& boneName, GameObject* items,
                                         Vector3 x) {
  CharScripts* chars = CharScripts::instance.get();
  if (!items || !chars || !chars->skeletonAnimation) return;
  platform::Bone* b = chars->skeletonAnimation->FindBone(boneName);
  if (!b) {
    platform::Log::Warning("MakeUpController: the character has no bone " + boneName);
    return;
  }
  // The bone is read once, at the moment of dressing; nothing here makes the item follow it
  // afterwards.
  const Vector3 at = chars->skeletonAnimation->BoneWorldPosition(*b);
  items->transform()->SetPosition({at.x - x.x, at.y - x.y, at.z - x.z});
}

// Grows the selected item one step while both axes are under the limit. The test comes before the
// step, so a scale of 1.95 still goes to 2.05 and the next press does nothing. The z scale is left
// alone.
void MakeUpController::Plus() {
  CurItem = ClickedItems;
  if (!CurItem) return;
  platform::Transform* t = CurItem->transform();
  const Vector3 s = t->localScale();
  if (s.x < kPlusLimit && s.y < kPlusLimit)
    t->SetLocalScale({s.x + kScaleStep, s.y + kScaleStep, s.z});
}

// Mirrors Plus: 0.55 still shrinks to 0.45 and then stops, which keeps the item well away from
// zero or a negative, flipped scale.
void MakeUpController::Minus() {
  CurItem = ClickedItems;
  if (!CurItem) return;
  platform::Transform* t = CurItem->transform();
  const Vector3 s = t->localScale();
  if (s.x > kMinusLimit && s.y > kMinusLimit)
    t->SetLocalScale({s.x - kScaleStep, s.y - kScaleStep, s.z});
}

// Each press adds ten degrees about z with no limit, so 36 presses make a full turn.
void MakeUpController::RoleLeft() {
  CurItem = ClickedItems;
  if (CurItem) CurItem->transform()->Rotate({0, 0, kTurnStep});
}

// One press here takes back one press of RoleLeft.
void MakeUpController::RoleRight() {
  CurItem = ClickedItems;
  if (CurItem) CurItem->transform()->Rotate({0, 0, -kTurnStep});
}

// Forgets the selected item in the worn list, lets it drop and slides the edit bar out. Outside
// the dressing room it does nothing.
void MakeUpController::Delete() {
  if (!InMakeUpScene()) return;
  CurItem = ClickedItems;
  if (!CurItem) return;  // nothing selected (or it is gone): the bar stays as it is
  // The slot comes from the object's name; an empty one means the item has no entry to forget.
  const std::string slot = WearSlotOf(CurItem->name());
  if (!slot.empty()) itemOnCharacterDict.erase(slot);
  if (curCo.running()) StopRoutine(curCo);
  curCo = StartRoutine(DestroyItems());
  CloseX();
}

// Slides the bar out along x only, and leaves the selection as it is.
void MakeUpController::CloseX() {
  if (ResizeBar)
    platform::Tween::LocalMoveX(ResizeBar->transform(), kEditBarClosedX, kEditBarOutSeconds);
}

// Gives the item a body so that gravity pulls it down. Only a flower is destroyed after the wait.
// Other kinds stay as objects until a new one of their kind replaces them, and the earrings must
// survive because DressEarrings uses the same two pictures again.
platform::Routine MakeUpController::DestroyItems() {
  GameObject* item = CurItem.get();
  if (!item) co_return;
  // An accessory already falling keeps its fall.
  if (item->GetComponent<platform::Rigidbody2D>()) co_return;
  // The body is also the mark of a falling item, which the check above looks for.
  item->AddComponent<platform::Rigidbody2D>()->SetGravityScale(kDeleteGravity);
  // Kept apart from CurItem, since another accessory may be selected during the wait.
  destroyItem = item;
  if (item->name() != "flowerz") co_return;
  co_await platform::Wait{kFlowerGoneAfter};
  // The flower may already be gone by other means when the wait ends.
  if (destroyItem) platform::Destroy(destroyItem.get());
}

}  // namespace salon
