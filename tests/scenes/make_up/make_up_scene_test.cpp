// The dressing room's panel, grids, locks, badges, clothes and navigation, through the real
// scene and its buttons.
#include <algorithm>

#include "platform/ui/ui_image.h"
#include "scenes/make_up/make_up_fixture.h"
#include "scenes/make_up/make_up_items.h"
#include "scenes/photo/capture_scene.h"
#include "unlock/lock_item_info.h"
#include "unlock/lock_item_manager.h"
#include "unlock/unlock_popup_manager.h"

namespace make_up_test {
namespace {

// Each test opens the dressing room for a character id, presses the same buttons a player would,
// and then reads the result in three places: the controller's grid records, the cells and badges
// on screen, and the attachments on the character's skeleton. Choices, locks and new marks live in
// state outside the scene, such as GlobalValue, the lock manager and the stored settings, so some
// tests prepare that state first or open the room twice to see what lasts. Grid records belong to
// the kind opened last, so a type button is tapped before they are read. Delayed effects show only
// after the runtime has been run for their length.
class MakeUpSceneTest : public MakeUpFixture {};

// Both ends are included: Numbered("glasses", 5, 14) gives the ten names glasses5 to glasses14. A
// count therefore has to be passed as count - 1 when the numbering starts at 0, and a last below
// first gives an empty list.
std::vector<std::string> Numbered(const std::string& stem, int first, int last) {
  std::vector<std::string> n;
  for (int i = first; i <= last; ++i) n.push_back(stem + std::to_string(i));
  return n;
}

TEST_F(MakeUpSceneTest, FirstVisitLeavesOnlyGlassesPressableAndPointsAtThem) {
  MakeUpController* m = Open("char2", false);
  ASSERT_NE(m, nullptr);
  // The default of 0 would come back if nothing were stored, so 1 shows that the visit was
  // recorded.
  EXPECT_EQ(platform::Settings::GetInt("MakeUpScene", 0), 1);
  EXPECT_TRUE(TypeButtonOf("glasses")->interactable);
  for (const char* other : {"flower", "headBand", "earring", "necklace", "clothes"})
    EXPECT_FALSE(TypeButtonOf(other)->interactable) << other;
  ASSERT_TRUE(m->hand);
  EXPECT_TRUE(m->hand->activeSelf());
  EXPECT_FALSE(m->isPanelOpen());

  Tap(TypeButton("glasses"));
  EXPECT_TRUE(m->isPanelOpen());
  EXPECT_TRUE(m->GreyBG_PopupItem->activeSelf());
  EXPECT_FALSE(GlobalValue::move);
  // Fifteen cells are listed and the last ten are locked, which leaves glasses0 to glasses4 free.
  // The badge checks below take one cell from each side of that border, 7 and 2.
  EXPECT_EQ(Names(), Numbered("glasses", 0, 14));
  EXPECT_EQ(Locked(), Numbered("glasses", 5, 14));
  for (const char* other : {"flower", "headBand", "earring", "necklace", "clothes"})
    EXPECT_TRUE(TypeButtonOf(other)->interactable) << other;
  // The cells in view show the locks as badges.
  GameObject* cell = Cell("glasses7");
  ASSERT_NE(cell, nullptr);
  EXPECT_TRUE(cell->transform()->Find("Lock")->gameObject()->activeSelf());
  EXPECT_FALSE(Cell("glasses2")->transform()->Find("Lock")->gameObject()->activeSelf());
}

TEST_F(MakeUpSceneTest, SecondVisitHasNoHandAndEveryTypeButtonPressable) {
  MakeUpController* m = Open("char2", true);
  // The hand object still exists on later visits and is only inactive, so it is read without a
  // null check.
  EXPECT_FALSE(m->hand->activeSelf());
  for (const char* type : {"glasses", "flower", "headBand", "earring", "necklace", "clothes"})
    EXPECT_TRUE(TypeButtonOf(type)->interactable) << type;
}

TEST_F(MakeUpSceneTest, TypeButtonsWearTheBoysOrTheGirlsFace) {
  for (const char* id : {"char3", "char7"}) {
    Open(id);
    // The sex comes from the game's own state after Open, so it follows the id without a second
    // table here.
    const bool boy = GlobalValue::isCharacterMale();
    for (size_t i = 0; i < c()->listButton.size(); ++i) {
      auto* face = c()->listButton[i]
                       ->transform()
                       ->Find("Background")
                       ->gameObject()
                       ->GetComponent<platform::UIImage>();
      // The picture must exist before the comparison, because two empty sprites would count as
      // equal.
      ASSERT_TRUE(face->sprite) << id << " " << i;
      // One index runs through all three lists, so the boys' and girls' pictures must stay in the
      // order of the buttons.
      EXPECT_EQ(face->sprite, boy ? c()->maleButtons[i] : c()->femaleButtons[i]) << id << " " << i;
    }
  }
}

struct GridCase {
  const char* id;
  // This is the key of the type button and not the stem of the cells: for char5 the headBand
  // button fills the grid with hats.
  const char* button;
  std::vector<std::string> names;
};

TEST_F(MakeUpSceneTest, EachTypeButtonFillsTheGridOfTheCharactersKind) {
  // The girls' earrings start at 1, so ending at EARRING - 1 gives one name fewer than EARRING,
  // while flowers start at 0 and give exactly FLOWER names.
  const GridCase cases[] = {
      {"char5", "headBand", Numbered("hat", 0, 19)},
      {"char5", "earring", Numbered("earringBoy", 1, 20)},
      {"char5", "necklace", Numbered("necklaceBoy", 0, GlobalValue::NECKLACEBOY - 1)},
      {"char1", "headBand", Numbered("headBand", 0, GlobalValue::HEADBAND - 1)},
      {"char1", "earring", Numbered("earring", 1, GlobalValue::EARRING - 1)},
      {"char1", "flower", Numbered("flower", 0, GlobalValue::FLOWER - 1)},
      {"char1", "clothes", Numbered("clothes", 0, 9)},
  };
  for (const GridCase& k : cases) {
    Open(k.id);
    Tap(TypeButton(k.button));
    EXPECT_EQ(Names(), k.names) << k.id << " " << k.button;
    EXPECT_TRUE(c()->isPanelOpen());
    c()->CloseView();
    // Time runs on after closing so that the next character is not opened in the middle of it.
    rt.RunSeconds(0.6f);
  }
}

TEST_F(MakeUpSceneTest, ClothesLocksDependOnTheSex) {
  Open("char4");
  Tap(TypeButton("clothes"));
  // Six outfits are free here, clothes0 to clothes5, but only clothes0 to clothes2 for char8
  // below. The tests that dress a character depend on these borders when they pick a free or a
  // locked cell.
  EXPECT_EQ(Locked(), Numbered("clothes", 6, 9));
  Open("char8");
  Tap(TypeButton("clothes"));
  EXPECT_EQ(Locked(), Numbered("clothes", 3, 9));
}

TEST_F(MakeUpSceneTest, AClothesGridForAnUnknownCharacterStaysEmpty) {
  Open("char2");
  // The id is changed only after the room has opened for a real character, so the unknown one
  // reaches nothing but the direct call that fills the grid.
  GlobalValue::sttCHAR = "char12";
  c()->ResetListItemClothes("clothes");
  EXPECT_TRUE(c()->itemPopup->Data.empty());
}

struct ClothesCase {
  const char* cell;
  bool boy;
  // One attachment number for each clothing slot, three for a girl and five for a boy. An empty
  // list means that the cell dresses nothing.
  std::vector<std::string> wear;
};

TEST(MakeUpClothesTable, EachCellPutsOnItsAttachments) {
  // The attachment number is the cell number plus one, and 0 marks a slot the outfit leaves bare:
  // clothes4 on a girl gives 5, 0, 0. Boys' outfits fill the last two slots only from clothes6 on.
  // The three last rows have no number, a number past the outfits and another kind, and all give
  // an empty list.
  const ClothesCase cases[] = {
      {"clothes0", false, {"1", "0", "0"}},
      {"clothes1", false, {"2", "2", "2"}},
      {"clothes4", false, {"5", "0", "0"}},
      {"clothes5", false, {"6", "6", "6"}},
      {"clothes6", false, {"7", "0", "0"}},
      {"clothes9", false, {"10", "0", "0"}},
      {"clothes0", true, {"1", "1", "1", "0", "0"}},
      {"clothes2", true, {"3", "3", "3", "0", "0"}},
      {"clothes5", true, {"6", "6", "6", "0", "0"}},
      {"clothes6", true, {"7", "7", "7", "7", "7"}},
      {"clothes7", true, {"8", "8", "8", "8", "8"}},
      {"clothes9", true, {"10", "10", "10", "10", "10"}},
      {"clothes", false, {}},
      {"clothes12", true, {}},
      {"glasses1", false, {}},
  };
  for (const ClothesCase& k : cases)
    EXPECT_EQ(ClothesAttachments(k.cell, k.boy), k.wear) << k.cell << (k.boy ? " boy" : " girl");
}

TEST_F(MakeUpSceneTest, ClothesCellsDressTheGirlAndTheBoyAndCloseThePanel) {
  Open("char2");
  Choose("clothes", "clothes4");
  EXPECT_EQ(Attachment("Dress"), "Dress_5");
  EXPECT_EQ(Attachment("L_Dress"), "L_Dress_0");
  EXPECT_EQ(Attachment("R_Dress"), "R_Dress_0");
  EXPECT_EQ(c()->itemOnCharacterDict["clothes"], "clothes4");
  EXPECT_FALSE(c()->isPanelOpen());
  EXPECT_FALSE(c()->GreyBG_PopupItem->activeSelf());
  EXPECT_TRUE(GlobalValue::isPlayAnim);
  Choose("clothes", "clothes5");
  // The second outfit also replaces the sleeves, which the first had set to 0, so nothing of the
  // old choice is left.
  EXPECT_EQ(Attachment("Dress"), "Dress_6");
  EXPECT_EQ(Attachment("R_Dress"), "R_Dress_6");
  // Back to idle 3 s after the last change.
  rt.RunSeconds(3.2f);
  EXPECT_FALSE(GlobalValue::isPlayAnim);

  Open("char7");
  Choose("clothes", "clothes2");
  EXPECT_EQ(Attachment("Shirt_1"), "Shirt_3");
  // The slot's name has a number of its own, 7, which is not the attachment's: clothes2 puts
  // number 0 there.
  EXPECT_EQ(Attachment("L_Shirt_B_7"), "L_Shirt_B_0");
}

TEST_F(MakeUpSceneTest, ALockedCellOpensThePopupOnceAndTheUnlockedItemCanBeWorn) {
  Open("char7");
  auto* locks = LockItemManager::instance.get();
  ASSERT_NE(locks, nullptr);
  // The manager is asked anew on each call, so the same check serves before and after the unlock.
  // Its names carry a prefix for the boys' clothes that the grid cell, plain clothes6, does not
  // have.
  auto locked = [&] {
    auto l = locks->GetLockedItems(ItemType::Clothes);
    return std::find(l.begin(), l.end(), "BoysClothes_clothes6") != l.end();
  };
  ASSERT_TRUE(locked());
  const std::string before = Attachment("Shirt_1");
  Choose("clothes", "clothes6");
  EXPECT_TRUE(c()->isShowingUnlockPopup);
  EXPECT_EQ(GlobalValue::currentItemToUnlock, "BoysClothes_clothes6");
  EXPECT_EQ(Attachment("Shirt_1"), before) << "a locked cell does not dress";
  // A second locked cell while the popup is open changes nothing.
  c()->ShowUnlockPopup("BoysClothes_clothes8", ItemType::Clothes);
  EXPECT_EQ(GlobalValue::currentItemToUnlock, "BoysClothes_clothes6");

  // The rewarded video unlocks it.
  ASSERT_TRUE(c()->unlockPopup->videoButton);
  // The tap adds no waiting time and only two frames follow, so the lock's animation has hardly
  // begun when its closed picture is checked.
  Tap(c()->unlockPopup->videoButton->gameObject(), 0);
  platform::AdNetwork::Flush();
  rt.RunFrames(2);
  EXPECT_FALSE(locked());
  EXPECT_FALSE(c()->isShowingUnlockPopup);
  EXPECT_TRUE(rt.Logged("Item Unlocked"));
  GameObject* cell = Cell("clothes6");
  ASSERT_NE(cell, nullptr);
  GameObject* lock = cell->transform()->Find("Lock")->gameObject();
  auto* lockImage = lock->GetComponent<platform::UIImage>();
  EXPECT_TRUE(lock->activeSelf());
  // Without this check a missing open picture would differ from the closed one and let the next
  // line pass for nothing.
  ASSERT_TRUE(c()->lockOpen);
  EXPECT_NE(lockImage->sprite, c()->lockOpen) << "still closed before 1 s";
  // The steps add up from the unlock: the open picture is there by 1.1 s, the record is free by
  // 1.8 s, the lock is far to the right by 2.3 s and hidden by 2.9 s. Changing one wait shifts all
  // the later checks.
  rt.RunSeconds(1.1f);
  EXPECT_EQ(lockImage->sprite, c()->lockOpen);
  const Vector3 rest = lock->transform()->localPosition();
  rt.RunSeconds(0.7f);
  EXPECT_FALSE(Record("clothes6")->isLocked);
  rt.RunSeconds(0.5f);
  EXPECT_GT(lock->transform()->localPosition().x, rest.x + 200) << "the lock flies off";
  rt.RunSeconds(0.6f);
  EXPECT_FALSE(lock->activeSelf());
  // The panel was never closed, so the same cell is pressed again, and this time it dresses:
  // clothes6 gives number 7.
  Tap(cell);
  EXPECT_EQ(Attachment("Shirt_1"), "Shirt_7");
}

TEST_F(MakeUpSceneTest, NewBadgesShowUntilTheSceneIsEnteredAgainAfterTheKindWasOpened) {
  LockItemInfo::AddUnlockItemToNewList(ItemType::Flower, "flower7");
  // A stored number past the kind's items is skipped.
  LockItemInfo::AddUnlockItemToNewList(ItemType::Flower, "flower99");
  Open("char1");
  GameObject* badge = TypeButton("flower")->transform()->Find("New")->gameObject();
  EXPECT_TRUE(badge->activeSelf());
  EXPECT_FALSE(TypeButton("glasses")->transform()->Find("New")->gameObject()->activeSelf());
  Tap(TypeButton("flower"));
  // Opening the kind empties the stored list, yet the records in the grid keep their mark for this
  // visit. Both have to hold together, or the player would never see which item is new.
  EXPECT_FALSE(LockItemInfo::HasNewUnlockedItemOfType(ItemType::Flower));
  EXPECT_TRUE(Record("flower7")->isNewItem);
  EXPECT_FALSE(Record("flower6")->isNewItem);
  EXPECT_TRUE(Cell("flower7")->transform()->Find("NewImage")->gameObject()->activeSelf());
  EXPECT_FALSE(Cell("flower8")->transform()->Find("NewImage")->gameObject()->activeSelf());

  Open("char1");
  EXPECT_FALSE(TypeButton("flower")->transform()->Find("New")->gameObject()->activeSelf());
  Tap(TypeButton("flower"));
  EXPECT_FALSE(Record("flower7")->isNewItem);
}

TEST_F(MakeUpSceneTest, BackLeadsToTheCutSceneAndNextToThePhotoBoothWithTheChoices) {
  Open("char2");
  Choose("glasses", "glasses1");
  Tap(c()->nextBtn->gameObject(), 0.1f);
  rt.RunFrames(5);
  // The controller goes away with its scene, so after this point c() must be asked again rather
  // than an old pointer kept.
  EXPECT_FALSE(MakeUpController::instance);
  EXPECT_NE(platform::FindObjectOfType<CaptureScene>(), nullptr);
  EXPECT_TRUE(rt.Logged("glasses1"));
  // The glasses travel with the character.
  EXPECT_NE(CharScripts::instance->AccessoriesRoot->transform()->Find("glassesz"), nullptr);
  Tap(GameObject::Find("BackBtn"), 0.1f);
  rt.RunFrames(5);
  ASSERT_TRUE(MakeUpController::instance);
  rt.RunSeconds(0.6f);
  Tap(c()->backBtn->gameObject(), 0.1f);
  rt.RunFrames(5);
  EXPECT_NE(GameObject::Find("CutRoom"), nullptr);
  EXPECT_EQ(GlobalValue::CurrentPickedTool, ToolEnum::None);
}

}  // namespace
}  // namespace make_up_test
