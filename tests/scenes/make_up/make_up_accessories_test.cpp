// Accessories on the character: one of each kind (flowers add up), where each kind sits, the
// earring pair, selecting and the edit bar, delete and the double-tap throw.
#include "platform/input/drag_select_tint.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/sprite_renderer.h"
#include "scenes/make_up/double_click.h"
#include "scenes/make_up/make_up_fixture.h"

namespace make_up_test {
namespace {

// Adds a shortcut for putting accessories on. Most tests select an item by setting the static
// ClickedItems themselves, then call the edit methods and look at the children of the accessories
// anchor.
class MakeUpAccessoriesTest : public MakeUpFixture {
 protected:
  // Calls the click handler with the cell's name, without opening the kind's panel first as Choose
  // does. Use WornItem afterwards to get at the object.
  GameObject* Wear(const std::string& cell) {
    c()->ClickButtonItem(cell);
    rt.RunFrames(1);
    return nullptr;
  }
  // Looked up through the current controller on each call, so it also gives the right bar after
  // the room has been loaded again.
  platform::Transform* Bar() const { return c()->ResizeBar->transform(); }
};

TEST_F(MakeUpAccessoriesTest, GlassesTwiceLeaveOnePairOnTheGlassesBone) {
  Open("char2");
  Choose("glasses", "glasses1");
  Choose("glasses", "glasses3");
  rt.RunFrames(1);
  // Worn leaves out objects already marked for destruction, so the replaced pair does not count
  // even if it has not been removed yet.
  EXPECT_EQ(Worn("glassesz"), 1);
  EXPECT_EQ(c()->itemOnCharacterDict["glasses"], "glasses3");
  GameObject* glasses = WornItem("glassesz");
  auto* sr = glasses->GetComponent<platform::SpriteRenderer>();
  ASSERT_TRUE(sr->sprite);
  EXPECT_EQ(sr->sortingOrder, c()->glassessSortingOrder);
  // On the bone, one unit nearer the camera.
  auto* anim = CharScripts::instance->skeletonAnimation.get();
  // Compared in world space, because the glasses hang under the accessories anchor while the bone
  // belongs to the skeleton.
  const Vector3 bone = anim->BoneWorldPosition(*anim->FindBone("Glasses"));
  const Vector3 at = glasses->transform()->position();
  EXPECT_NEAR(at.x, bone.x, 0.02f);
  EXPECT_NEAR(at.y, bone.y, 0.02f);
  EXPECT_NEAR(at.z, bone.z - 1, 0.02f);
}

TEST_F(MakeUpAccessoriesTest, ThreeFlowersAddUpAndADeletedOneFallsAndIsGoneAfterASecond) {
  Open("char2");
  for (const char* f : {"flower1", "flower2", "flower3"}) Wear(f);
  EXPECT_EQ(Worn("flowerz"), 3);
  EXPECT_EQ(c()->itemOnCharacterDict.count("flower"), 0u) << "flowers have no slot";
  // All three flowers share this name, and WornItem returns the first one found among the anchor's
  // children.
  GameObject* flower = WornItem("flowerz");
  EXPECT_NEAR(flower->transform()->localPosition().x, 1, 1e-4);
  EXPECT_NEAR(flower->transform()->localPosition().y, 0.5f, 1e-4);
  // Delete acts on this static selection, which a tap would normally set.
  MakeUpController::ClickedItems = flower;
  const float y0 = flower->transform()->position().y;
  c()->Delete();
  rt.RunSeconds(0.5f);
  ASSERT_NE(flower->GetComponent<platform::Rigidbody2D>(), nullptr);
  EXPECT_LT(flower->transform()->position().y, y0 - 0.3f) << "it falls";
  // Half a second after the delete the flower is falling but still counts as worn. The next 0.6 s
  // bring the total to 1.1 s, just past the second after which it is destroyed.
  EXPECT_EQ(Worn("flowerz"), 3);
  rt.RunSeconds(0.6f);
  EXPECT_EQ(Worn("flowerz"), 2);
}

// One row per character and item. `cell` is the name that is pressed and `worn` the name of the
// object it creates; `at` is a local position and is ignored when `placed` is false.
struct PlaceCase {
  const char* id;
  const char* cell;
  const char* worn;
  bool placed;  // false: left where the template made it
  Vector3 at;
};

TEST_F(MakeUpAccessoriesTest, EachKindSitsAtItsPlaceForGirlsAndBoys) {
  const PlaceCase cases[] = {
      {"char3", "flower4", "flowerz", true, {1, 0.5f, -1}},
      {"char8", "flower4", "flowerz", true, {1, 1, -1}},
      {"char1", "headBand2", "headBandz", true, {0, 0.89f, -1}},
      {"char5", "headBand2", "headBandz", false, {}},
      {"char5", "hat3", "hatz", true, {0.05f, 1.8f, -1}},
      {"char9", "hat3", "hatz", false, {}},
  };
  for (const PlaceCase& k : cases) {
    // A new id removes the previous character along with what it wore. The two char5 rows share
    // one character, so the headband may still be there when the hat is checked; looking items up
    // by name keeps them apart.
    Open(k.id);
    Wear(k.cell);
    GameObject* item = WornItem(k.worn);
    ASSERT_NE(item, nullptr) << k.id << " " << k.cell;
    const Vector3 p = item->transform()->localPosition();
    // An item that is not placed must still be at the local origin.
    const Vector3 want = k.placed ? k.at : Vector3{0, 0, 0};
    EXPECT_NEAR(p.x, want.x, 1e-4) << k.id << " " << k.cell;
    EXPECT_NEAR(p.y, want.y, 1e-4) << k.id << " " << k.cell;
    EXPECT_NEAR(p.z, want.z, 1e-4) << k.id << " " << k.cell;
    EXPECT_TRUE(item->GetComponent<platform::SpriteRenderer>()->sprite) << k.cell;
  }
}

TEST_F(MakeUpAccessoriesTest, TheNecklaceHangsUnderTheNeckBone) {
  for (const char* id : {"char6", "char7"}) {
    Open(id);
    // Chosen after Open has set the character, since the boys' necklaces have names of their own.
    Wear(GlobalValue::isCharacterMale() ? "necklaceBoy4" : "necklace4");
    GameObject* necklace = WornItem("necklacez");
    ASSERT_NE(necklace, nullptr) << id;
    auto* anim = CharScripts::instance->skeletonAnimation.get();
    const Vector3 neck = anim->BoneWorldPosition(*anim->FindBone("Neck"));
    const Vector3 at = necklace->transform()->position();
    EXPECT_NEAR(at.x, neck.x, 0.02f) << id;
    EXPECT_NEAR(at.y, neck.y - 0.2f, 0.02f) << id;
  }
}

TEST_F(MakeUpAccessoriesTest, EarringsComeBackAsAStillPairAfterOneWasDeleted) {
  Open("char4");
  Wear("earring3");
  // These pointers stay in use after the delete below, which is possible because the pair is
  // reused and not destroyed.
  GameObject* left = c()->earLeft.get();
  GameObject* right = c()->earRight.get();
  EXPECT_TRUE(left->activeSelf());
  EXPECT_EQ(left->name(), "earringz");
  EXPECT_TRUE(right->CompareTag("Earing"));
  EXPECT_NEAR(left->transform()->localPosition().x, -0.8f, 1e-4);
  EXPECT_NEAR(right->transform()->localPosition().x, 0.95f, 1e-4);
  // The right earring is the left one's mirror image, turned half way round the vertical axis.
  EXPECT_NEAR(right->transform()->localEulerAngles().y, 180, 0.01f);
  // The two names add up to one: whichever of them is used, a single holder hangs under the anchor
  // for both earrings.
  EXPECT_EQ(Worn("ImageCloneLeft(Clone)") + Worn("ImageCloneRight(Clone)"), 1);

  MakeUpController::ClickedItems = left;
  c()->Delete();
  EXPECT_EQ(c()->itemOnCharacterDict.count("earring"), 0u);
  // Longer than the second after which a deleted flower is gone, so an earring that still exists
  // has really been spared.
  rt.RunSeconds(1.5f);
  ASSERT_NE(left->GetComponent<platform::Rigidbody2D>(), nullptr);
  // Taken while the earring exists. It turns false if the object is destroyed, so it can be
  // checked before the plain pointer is used again.
  platform::Ref<GameObject> leftRef(left);
  EXPECT_FALSE(left->IsDestroyRequested()) << "an earring is not destroyed";

  Wear("earring5");
  rt.RunFrames(3);
  ASSERT_TRUE(leftRef);
  EXPECT_FALSE(left->IsDestroyRequested()) << "the picture is reused";
  // With the body still attached, the earring would go on falling from its restored place.
  EXPECT_EQ(left->GetComponent<platform::Rigidbody2D>(), nullptr);
  EXPECT_NEAR(left->transform()->localPosition().x, -0.8f, 1e-4);
  EXPECT_NEAR(left->transform()->localPosition().y, -0.35f, 1e-4);
  EXPECT_EQ(Worn("ImageCloneLeft(Clone)") + Worn("ImageCloneRight(Clone)"), 1);
  // The earring sits inside the holder and the holder under the anchor, so the fall and the return
  // have not changed its parents.
  EXPECT_EQ(left->transform()->parent()->parent(), c()->AccessoriesRoot->transform());
}

// The boys' ears lie further out: -0.9 and 1.05 here, against -0.8 and 0.95 for a girl.
TEST_F(MakeUpAccessoriesTest, BoysEarringsSitAtTheBoysEars) {
  Open("char5");
  Wear("earringBoy2");
  EXPECT_NEAR(c()->earLeft->transform()->localPosition().x, -0.9f, 1e-4);
  EXPECT_NEAR(c()->earRight->transform()->localPosition().x, 1.05f, 1e-4);
  EXPECT_NEAR(c()->earRight->transform()->localPosition().y, -0.2f, 1e-4);
}

TEST_F(MakeUpAccessoriesTest, PlusAndMinusStopAtTheirBounds) {
  Open("char2");
  Wear("flower1");
  GameObject* flower = WornItem("flowerz");
  MakeUpController::ClickedItems = flower;
  // Twenty steps of 0.1 are more than enough to reach the upper bound of 2. The range up to 2.1
  // allows for one more step when rounding leaves the scale just under 2.
  for (int i = 0; i < 20; ++i) c()->Plus();
  const float big = flower->transform()->localScale().x;
  EXPECT_GE(big, 2.0f - 1e-4);
  EXPECT_LT(big, 2.1f + 1e-4);
  // From at most 2.1 down to 0.5 takes about 16 steps, so thirty are sure to meet the lower bound;
  // again one extra step is tolerated.
  for (int i = 0; i < 30; ++i) c()->Minus();
  const float small = flower->transform()->localScale().x;
  EXPECT_LE(small, 0.5f + 1e-4);
  EXPECT_GT(small, 0.4f - 1e-4);
  c()->RoleLeft();
  c()->RoleLeft();
  c()->RoleRight();
  // Two turns to the left and one to the right leave one turn of 10 degrees, with left counting as
  // positive.
  EXPECT_NEAR(flower->transform()->LocalZAngle(), 10, 0.01f);
}

TEST_F(MakeUpAccessoriesTest, EditButtonsWithNothingSelectedOrTheSelectionGoneDoNothing) {
  Open("char2");
  MakeUpController::ClickedItems = nullptr;
  const float barX = Bar()->localPosition().x;
  rt.ClearLogs();
  c()->Plus();
  c()->Minus();
  c()->RoleLeft();
  c()->Delete();
  rt.RunSeconds(1.0f);
  EXPECT_EQ(Bar()->localPosition().x, barX) << "the bar stays where it is";
  Wear("flower2");
  GameObject* flower = WornItem("flowerz");
  MakeUpController::ClickedItems = flower;
  // The selection still refers to the flower when it is destroyed. After the frame, the edit
  // methods must treat it as if nothing were selected.
  platform::Destroy(flower);
  rt.RunFrames(1);
  c()->Plus();
  c()->Delete();
  rt.RunFrames(1);
  // Leaving out the first letter matches both "Error" and "error".
  EXPECT_FALSE(rt.Logged("rror"));
}

TEST_F(MakeUpAccessoriesTest, ASecondDeleteWithinASecondSparesTheFirstFlowerFromDestruction) {
  Open("char2");
  Wear("flower1");
  Wear("glasses2");
  GameObject* flower = WornItem("flowerz");
  GameObject* glasses = WornItem("glassesz");
  MakeUpController::ClickedItems = flower;
  c()->Delete();
  // Half way through the flower's second. Deleting the glasses now stops the routine that would
  // have destroyed the flower, and the long wait below shows that it does not resume.
  rt.RunSeconds(0.5f);
  MakeUpController::ClickedItems = glasses;
  c()->Delete();
  EXPECT_EQ(c()->itemOnCharacterDict.count("glasses"), 0u);
  rt.RunSeconds(2.0f);
  platform::Ref<GameObject> stillThere(flower);
  EXPECT_TRUE(stillThere) << "the flower's routine was stopped";
  EXPECT_NE(glasses->GetComponent<platform::Rigidbody2D>(), nullptr);
}

TEST_F(MakeUpAccessoriesTest, DeletingAFallingAccessoryAgainKeepsItsFallAndSlidesTheBarOut) {
  Open("char2");
  Wear("glasses2");
  GameObject* glasses = WornItem("glassesz");
  MakeUpController::ClickedItems = glasses;
  c()->Delete();
  rt.RunSeconds(0.3f);
  // Kept to compare identity: the second delete must leave the same body in place, not attach a
  // new one.
  auto* body = glasses->GetComponent<platform::Rigidbody2D>();
  // Moves the bar into view by hand, so that its slide back to the closed position can be seen.
  Bar()->SetLocalPosition({0, Bar()->localPosition().y, 0});
  c()->Delete();
  rt.RunSeconds(1.0f);
  EXPECT_EQ(glasses->GetComponent<platform::Rigidbody2D>(), body);
  EXPECT_NEAR(Bar()->localPosition().x, MakeUpController::kEditBarClosedX, 1);
}

TEST_F(MakeUpAccessoriesTest, TouchingAnAccessorySelectsItAndSlidesTheEditBarIn) {
  Open("char2");
  Wear("flower3");
  GameObject* flower = WornItem("flowerz");
  rt.RunFrames(2);
  const float pointX = GameObject::Find("Point")->transform()->localPosition().x;
  // Makes sure that the bar starts somewhere else; otherwise finding it at the point later would
  // prove nothing.
  ASSERT_NE(Bar()->localPosition().x, pointX);
  TapWorld(flower, 0.6f);
  EXPECT_EQ(MakeUpController::ClickedItems.get(), flower);
  EXPECT_NEAR(Bar()->localPosition().x, pointX, 0.5f);
  auto* sr = flower->GetComponent<platform::SpriteRenderer>();
  EXPECT_LT(sr->color.g, 1.0f) << "tinted while selected";
  // The edit bar's buttons work on it.
  const float before = flower->transform()->localScale().x;
  GameObject* plus = Bar()->Find("Plus")->gameObject();
  Tap(plus);
  // One press of the button adds 0.1 to the scale.
  EXPECT_NEAR(flower->transform()->localScale().x, before + 0.1f, 1e-4);
  // A drag moves it with the finger.
  const Vector3 p = flower->transform()->position();
  // The drag starts at the accessory's present position so that the press lands on it.
  rt.DragWorld({p.x, p.y}, {p.x - 0.5f, p.y - 0.3f}, 10);
  EXPECT_NEAR(flower->transform()->position().x, p.x - 0.5f, 0.05f);
  Tap(Bar()->Find("CloseX")->gameObject(), 0.9f);
  EXPECT_NEAR(Bar()->localPosition().x, MakeUpController::kEditBarClosedX, 1);
}

TEST_F(MakeUpAccessoriesTest, AnAccessoryFromAnEarlierVisitIsSelectedAtOnceAndAloneOnTheNext) {
  Open("char2");
  Wear("flower3");
  GameObject* flower = WornItem("flowerz");
  // Leaves for the next scene and comes back, which gives the room a new controller while the
  // character and its flower persist.
  Tap(c()->nextBtn->gameObject(), 0.1f);
  rt.RunFrames(5);
  Tap(GameObject::Find("BackBtn"), 0.1f);
  rt.RunFrames(5);
  ASSERT_TRUE(MakeUpController::instance);
  // Waits out the idle return with which the scene starts, as Open does after loading.
  rt.RunSeconds(3.1f);
  ASSERT_EQ(WornItem("flowerz"), flower) << "the flower came along";

  TapWorld(flower, 0.6f);
  EXPECT_EQ(MakeUpController::ClickedItems.get(), flower);
  // Looked up anew, because the room has been loaded again and the marker belongs to the present
  // visit.
  const float pointX = GameObject::Find("Point")->transform()->localPosition().x;
  EXPECT_NEAR(Bar()->localPosition().x, pointX, 0.5f) << "the bar of this visit slides in";

  Wear("glasses1");
  GameObject* glasses = WornItem("glassesz");
  TapWorld(glasses, 0.1f);
  auto* flowerTint = flower->GetComponent<platform::DragSelectTint>();
  EXPECT_FALSE(flowerTint->isSelected()) << "one accessory is selected at a time";
  EXPECT_TRUE(glasses->GetComponent<platform::DragSelectTint>()->isSelected());
}

TEST_F(MakeUpAccessoriesTest, TwoTapsWithinTheDoubleTapWindowThrowTheAccessoryAway) {
  struct Case {
    float gap;
    bool thrown;
  };
  // The two gaps lie on either side of the double-tap window: 0.3 s is inside it and 0.4 s
  // outside.
  for (const Case k : {Case{0.3f, true}, Case{0.4f, false}}) {
    Open("char2");
    Wear("glasses4");
    GameObject* glasses = WornItem("glassesz");
    auto* dbl = glasses->GetComponent<DoubleClick>();
    ASSERT_NE(dbl, nullptr);
    // TapWorld itself runs two frames, one after the press and one after the release. Taking them
    // off the settling time makes the distance from the first press to the second exactly `gap`.
    TapWorld(glasses, k.gap - 2 * rt.frameTime());
    TapWorld(glasses, 0.0f);
    EXPECT_EQ(dbl->isThrown(), k.thrown) << k.gap;
    if (k.thrown) {
      rt.RunSeconds(0.75f);
      EXPECT_NEAR(glasses->transform()->position().x, 5, 0.05f);
      platform::Ref<GameObject> ref(glasses);
      // With the 0.75 s above this makes 5.25 s since the throw, just past the 5 s after which the
      // object is gone.
      rt.RunSeconds(4.5f);
      EXPECT_FALSE(ref) << "gone 5 s after the throw";
    } else {
      // The second tap opened a new window: a third tap soon after throws it.
      EXPECT_TRUE(dbl->click);
      TapWorld(glasses, 0.0f);
      EXPECT_TRUE(dbl->isThrown());
    }
  }
}

}  // namespace
}  // namespace make_up_test
