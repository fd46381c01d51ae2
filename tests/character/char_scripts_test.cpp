/*
 * Drives the CharScripts rig through building a character and its hair, on a template without art
 * whose number of hair anchors each test can choose. A test sets GlobalValue::sttCHAR, calls
 * CreateCHAR for fresh hair or LoadDefaultData for a stored record, and runs frames until
 * hasInitedHair is true; the strands then stand in ListMyRope in the order of the anchors. A rig
 * holds one character at a time, so a test that builds another first destroys the old one and runs
 * a frame. The id, the colours, the pool and the resource root are shared by the whole process,
 * which is why the fixture resets them.
 */
#include "character/char_scripts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "char_test_template.h"
#include "character/character_reference_data.h"
#include "character/save_and_load_data.h"
#include "hair/hair_controller.h"
#include "hair/hair_node.h"
#include "hair/simple_pool.h"
#include "platform/core/engine.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/resources.h"
#include "support/test_runtime.h"

namespace salon {
namespace {

using platform::GameObject;
using platform::Transform;
using testing_character::TestCharacterPrefab;
using testing_support::TestRuntime;

// Supplies the rig and a marker to walk to. The rig keeps its own prefabs until a test calls
// UseTestTemplate, which has to happen before the build request.
class CharScriptsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GlobalValue::ResetForTests();
    SimplePool::ClearPool();
    GameObject* go = GameObject::Create("CharScripts");
    rig = go->AddComponent<CharScripts>();
    marker = GameObject::Create("MyCharPos")->transform();
    marker->SetPosition({0.5f, -0.5f, 0});
  }
  void TearDown() override {
    // Some tests point Resources at a folder inside their own data directory. The real content
    // root is put back and scanned again, so later tests do not look for records there.
    platform::Resources::SetRoot(SALON_CONTENT_DIR);
    platform::Resources::Rescan();
    SimplePool::ClearPool();
    GlobalValue::ResetForTests();
  }
  // Every character id builds the art-free template with `anchors` hair anchors.
  void UseTestTemplate(int anchors) {
    // One template serves all nine ids, so differences between characters in these tests, such as
    // strand length or colours, come from the id and not from the prefab.
    const platform::PrefabRef p = TestCharacterPrefab(anchors);
    for (platform::PrefabRef* t : {&rig->character_1, &rig->character_2, &rig->character_3,
                                   &rig->character_4, &rig->character_5, &rig->character_6,
                                   &rig->character_7, &rig->character_8, &rig->character_9})
      *t = p;
  }
  // Runs the engine until the hair is complete and returns false if that does not happen within
  // the limit, so callers assert on it before they touch the strands.
  bool Built() {
    return rt.RunUntil([&] { return rig->hasInitedHair; }, 200);
  }

  TestRuntime rt;
  CharScripts* rig = nullptr;
  Transform* marker = nullptr;
};

// The first rig keeps the static instance, and a later one removes itself without taking the place
// over.
TEST_F(CharScriptsTest, TheFirstRigIsTheInstanceAndOutlivesSceneLoads) {
  EXPECT_EQ(CharScripts::instance.get(), rig);
  GameObject* second = GameObject::Create("CharScripts");
  // A Ref turns false once its object is destroyed, so the copy's end can be tested without
  // reading a dead pointer.
  platform::Ref<CharScripts> copy = second->AddComponent<CharScripts>();
  rt.RunFrames(1);
  EXPECT_EQ(CharScripts::instance.get(), rig);
  EXPECT_FALSE(copy) << "a later copy destroys its own object";

  rt.scenes().RegisterScene("Other", [](platform::Scene&) {});
  rt.LoadScene("Other");
  EXPECT_TRUE(CharScripts::instance);
  EXPECT_TRUE(rt.FindAny("CharScripts"));
}

// Hair is spread over frames in batches of three: seven anchors give 3, 3 and 1. The flag is
// already set in the frame that adds the last strand, with no extra frame after it.
TEST_F(CharScriptsTest, FreshHairComesThreeStrandsPerFrame) {
  UseTestTemplate(7);
  GlobalValue::sttCHAR = "char2";
  rig->CreateCHAR(marker);
  ASSERT_TRUE(rig->myChar);
  const size_t expected[] = {3, 6, 7};
  for (size_t want : expected) {
    rt.RunFrames(1);
    EXPECT_EQ(rig->ListMyRope.size(), want);
  }
  EXPECT_TRUE(rig->hasInitedHair);
  EXPECT_TRUE(rig->myChar->gameObject()->activeSelf());
  for (auto& strand : rig->ListMyRope) {
    ASSERT_TRUE(strand);
    EXPECT_FALSE(strand->isDisablePhysic) << "fresh hair falls into place";
  }
}

// The first frame adds nothing, then come three strands, a pause, three more, a pause, and the
// seventh: ten frames in all for seven anchors. Changing the rhythm of the loading changes this
// table.
TEST_F(CharScriptsTest, SavedHairComesOneStrandPerFrameWithAPauseEveryThird) {
  UseTestTemplate(7);
  GlobalValue::sttCHAR = "char1";
  rig->LoadDefaultData(marker);
  ASSERT_TRUE(rig->myChar);
  const size_t expected[] = {0, 1, 2, 3, 3, 4, 5, 6, 6, 7};
  for (size_t frame = 0; frame < std::size(expected); ++frame) {
    SCOPED_TRACE(frame);
    // Checked before each frame, so flag and visibility are still false just before the tenth
    // frame and have to change within it.
    EXPECT_FALSE(rig->hasInitedHair);
    EXPECT_FALSE(rig->myChar->gameObject()->activeSelf()) << "shown once the hair is complete";
    rt.RunFrames(1);
    EXPECT_EQ(rig->ListMyRope.size(), expected[frame]);
  }
  EXPECT_TRUE(rig->hasInitedHair);
  EXPECT_TRUE(rig->myChar->gameObject()->activeSelf());
}

// The split counts from the end of the list: front strands are the anchors minus 26, and never
// below zero. So 30 anchors give 4 in front, while 26 and 20 give none.
TEST_F(CharScriptsTest, StrandsTakeTheirAnchorsAndTheLast26HangBehind) {
  struct Case {
    int anchors;
    int front;
  };
  for (Case c : {Case{30, 4}, Case{26, 0}, Case{20, 0}}) {
    SCOPED_TRACE(c.anchors);
    UseTestTemplate(c.anchors);
    GlobalValue::sttCHAR = "char3";
    rig->CreateCHAR(marker);
    ASSERT_TRUE(Built());
    ASSERT_EQ(static_cast<int>(rig->ListMyRope.size()), c.anchors);
    for (int i = 0; i < c.anchors; ++i) {
      HairController* hc = rig->ListMyRope[static_cast<size_t>(i)].get();
      Transform* anchor = rig->myChar->listNodeHairPos[static_cast<size_t>(i)].get();
      EXPECT_EQ(hc->gameObject()->name(), anchor->gameObject()->name());
      // The strand remembers its anchor in parentTransform but is a child of the character, not of
      // the anchor. Code that moves strands has to follow the first link and not rely on the
      // hierarchy.
      EXPECT_EQ(hc->parentTransform.get(), anchor);
      EXPECT_EQ(hc->transform()->parent(), rig->myChar->transform());
      EXPECT_EQ(hc->circlePos.get(), rig->myChar->hairCircleColliderPos.get());
      // The template has a hard radius of 0.8 and a soft one of 0.9; strands take the soft one.
      EXPECT_FLOAT_EQ(hc->circleRadius, 0.9f);
      EXPECT_EQ(hc->isBackHair, i >= c.front) << i;
      // The root node's angle sets the direction in which a strand starts. In front, index 0
      // starts at 90 degrees and index 1 at 270, so neighbours go to opposite sides; back strands
      // start at 0.
      const float root = hc->hairNodeList[0]->transform()->LocalZAngle();
      if (i < c.front)
        EXPECT_NEAR(root, i % 2 == 1 ? 270.0f : 90.0f, 0.01f) << "odd strands lean left " << i;
      else
        EXPECT_NEAR(root, 0.0f, 0.01f) << i;
    }
    // With the old character still there, the next CreateCHAR would change nothing and the test
    // would count the wrong anchors.
    platform::Destroy(rig->myChar->gameObject());
    rt.RunFrames(1);
    ASSERT_FALSE(rig->myChar);
  }
}

// The id alone decides the length: with the same template, char5 gets 7 nodes per strand and char6
// gets 20. It also checks that myRope ends up as the strand built last.
TEST_F(CharScriptsTest, BoysGetShortStrandsAndGirlsLongOnes) {
  for (const char* id : {"char5", "char6"}) {
    SCOPED_TRACE(id);
    UseTestTemplate(3);
    GlobalValue::sttCHAR = id;
    rig->CreateCHAR(marker);
    ASSERT_TRUE(Built());
    const bool boy = std::string(id) == "char5";
    EXPECT_EQ(rig->ListMyRope[0]->hairNodeList.size(), boy ? 7u : 20u);
    EXPECT_EQ(rig->myRope.get(), rig->ListMyRope.back().get());
    platform::Destroy(rig->myChar->gameObject());
    rt.RunFrames(1);
  }
}

// While a character exists, both build requests are ignored, including their target, so the first
// walk goes on undisturbed.
TEST_F(CharScriptsTest, WalksToTheMarkerInThreeSecondsAndASecondRequestChangesNothing) {
  UseTestTemplate(4);
  GlobalValue::sttCHAR = "char4";
  rig->CreateCHAR(marker);
  ASSERT_TRUE(Built());
  CharacterReferenceData* first = rig->myChar.get();
  GameObject* elsewhere = GameObject::Create("Elsewhere");
  // This lies on the other side of the start from the marker, so a walk that had been redirected
  // would fail the check for a positive x.
  elsewhere->transform()->SetPosition({-3, 2, 0});
  rig->LoadDefaultData(elsewhere->transform());
  rig->CreateCHAR(elsewhere->transform());
  rt.RunSeconds(1.5f);
  const platform::Vector3 halfway = first->transform()->position();
  // Only the bounds are checked, so the test does not depend on how the speed changes along the
  // way.
  EXPECT_GT(halfway.x, 0.0f);
  EXPECT_LT(halfway.x, 0.5f);
  // Together with the 1.5 seconds before, this makes 3.1, just past the three-second walk.
  rt.RunSeconds(1.6f);
  EXPECT_EQ(rig->myChar.get(), first);
  EXPECT_EQ(rig->ListMyRope.size(), 4u);
  EXPECT_NEAR(first->transform()->position().x, 0.5f, 1e-4f);
  EXPECT_NEAR(first->transform()->position().y, -0.5f, 1e-4f);
  EXPECT_EQ(first->gameObject()->name(), "MyChar");
}

// Tries both ways of building for an empty id, for the numbers just outside 1 to 9, and for a
// wrong capital. The five frames give work spread over frames time to show itself.
TEST_F(CharScriptsTest, AnIdOutsideTheNineBuildsNothing) {
  UseTestTemplate(4);
  for (const char* id : {"", "char0", "char10", "Char1"}) {
    GlobalValue::sttCHAR = id;
    rig->LoadDefaultData(marker);
    rig->CreateCHAR(marker);
    rt.RunFrames(5);
    EXPECT_FALSE(rig->myChar) << id;
    EXPECT_FALSE(rt.FindAny("MyChar")) << id;
    EXPECT_TRUE(rig->ListMyRope.empty());
  }
}

// A row becomes eight colours that are kept in three places: the GlobalValue colours, each
// strand's gradientColorArray, and the gradient of its line renderer. All three have to agree.
TEST_F(CharScriptsTest, SetAllGradientColoursEveryStrandFromTheCharactersRow) {
  UseTestTemplate(3);
  GlobalValue::sttCHAR = "char9";
  rig->CreateCHAR(marker);
  ASSERT_TRUE(Built());
  // A row holds 24 floats, red, green and blue for each of eight colours; alpha is not stored and
  // becomes 1.
  const platform::Color first{0.429f, 0.21f, 0.64f, 1}, last{0.74f, 0.37f, 1, 1};
  EXPECT_EQ(GlobalValue::color1, first);
  EXPECT_EQ(GlobalValue::color8, last);
  for (auto& strand : rig->ListMyRope) {
    EXPECT_EQ(strand->gradientColorArray[0], first);
    EXPECT_EQ(strand->gradientColorArray[7], last);
    const auto& keys = strand->lineRenderer->colorGradient.colorKeys();
    ASSERT_EQ(keys.size(), 8u);
    // The keys are not evenly spaced: the fourth of eight would then lie at 3/7, about 0.43, and
    // not at 0.45.
    EXPECT_FLOAT_EQ(keys[3].time, 0.45f);
    EXPECT_EQ(keys[4].color, (platform::Color{0.81f, 0.35f, 1, 1}));
    for (const auto& a : strand->lineRenderer->colorGradient.alphaKeys())
      EXPECT_FLOAT_EQ(a.alpha, 1.0f);
  }
  // Rows shared by two characters, and ids without a row.
  std::array<float, 24> a, b;
  ASSERT_TRUE(CharScripts::GradientFor("char3", a));
  ASSERT_TRUE(CharScripts::GradientFor("char7", b));
  EXPECT_EQ(a, b);
  ASSERT_TRUE(CharScripts::GradientFor("char6", a));
  ASSERT_TRUE(CharScripts::GradientFor("char8", b));
  EXPECT_EQ(a, b);
  EXPECT_FALSE(CharScripts::GradientFor("char10", a));
  GlobalValue::sttCHAR = "char10";
  // Cleared first because color1 still holds char9's value; a write by SetAllGradient would now be
  // visible.
  GlobalValue::color1 = {};
  rig->SetAllGradient();
  EXPECT_EQ(GlobalValue::color1, platform::Color{}) << "no row, nothing happens";
}

// Takes a hairstyle through the whole circle: live strands, saved file, default record, and live
// strands again. Any field lost on the way makes the last comparison fail.
TEST_F(CharScriptsTest, SavedHairstyleLoadsBackAsTheSameRecord) {
  UseTestTemplate(7);
  GlobalValue::sttCHAR = "char4";
  rig->CreateCHAR(marker);
  ASSERT_TRUE(Built());
  rt.RunSeconds(3.5f);  // the hair falls and the gravity window closes
  // A shorter curled strand, so the record is not just what a fresh build gives.
  HairDataJson shorter = rig->ListMyRope[2]->GetHairData();
  shorter.HairNodeDataList.resize(5);
  shorter.HairNodeDataList[4].LocalEulerAngleZ = 20;
  shorter.TextureState = HairTextureState::Curl_Normal;
  ASSERT_TRUE(rig->ListMyRope[2]->LoadHairData(shorter));

  rig->SaveCharacterData();
  // Built right after saving, with no frame in between, so the strands have not moved and this
  // record stands for what the file holds.
  const CharacterDataJson saved = rig->BuildCharacterData();
  EXPECT_EQ(saved.CharacterNo, 4);
  ASSERT_EQ(saved.HairDataList.size(), 7u);
  EXPECT_EQ(saved.HairDataList[2].HairNodeDataList.size(), 5u);
  const std::filesystem::path file = rt.dataDir() / "Default_char4.txt";
  ASSERT_TRUE(std::filesystem::exists(file));

  // The saved file becomes the character's default record.
  const std::filesystem::path root = rt.dataDir() / "content";
  // The folder name has to keep exactly this spelling, as the default records are looked up under
  // it.
  std::filesystem::create_directories(root / "CharaterData");
  std::filesystem::copy_file(file, root / "CharaterData" / "Default_char4.txt");
  platform::Resources::SetRoot(root);
  platform::Resources::Rescan();
  platform::Destroy(rig->myChar->gameObject());
  rt.RunFrames(1);
  ASSERT_FALSE(rig->myChar);
  rig->LoadDefaultData(marker);
  ASSERT_TRUE(Built());
  // Two comparisons separate two kinds of error: defaultCharData shows what was read from the
  // file, and BuildCharacterData shows what the strands made of it.
  EXPECT_EQ(rig->BuildCharacterData(), saved);
  EXPECT_EQ(rig->defaultCharData, saved);
  EXPECT_FALSE(rt.Logged("strand records for"));
}

// Records belong to anchors by index. Strand 1 has an unusable record and strands 3 to 6 have
// none, so these five grow fresh, while record 2 still goes to strand 2 and does not move up.
TEST_F(CharScriptsTest, AShortOrMissingDefaultRecordGrowsTheRestFresh) {
  UseTestTemplate(7);
  GlobalValue::sttCHAR = "char2";
  // Three strands in the record for seven anchors, one of them not fitting a strand at all.
  CharacterDataJson record;
  record.CharacterNo = 2;
  HairDataJson strand;
  strand.HairNodeDataList.assign(4, HairNodeDataJson{10});
  strand.HairGradient.colorList.assign(8, 255000000);  // red
  strand.HairGradient.alphaList.assign(8, 1.0f);
  strand.TextureState = HairTextureState::Braid_Normal;
  record.HairDataList = {strand, strand, strand};
  // Forty nodes are more than the 20 this character's strands have, so this record is refused as a
  // whole instead of being cut short.
  record.HairDataList[1].HairNodeDataList.assign(40, HairNodeDataJson{0});
  const std::filesystem::path root = rt.dataDir() / "content";
  std::filesystem::create_directories(root / "CharaterData");
  std::ofstream(root / "CharaterData" / "Default_char2.txt") << record.ToJson();
  platform::Resources::SetRoot(root);
  platform::Resources::Rescan();

  rig->LoadDefaultData(marker);
  ASSERT_TRUE(Built());
  ASSERT_EQ(rig->ListMyRope.size(), 7u);
  std::array<float, 24> row;
  ASSERT_TRUE(CharScripts::GradientFor("char2", row));
  const platform::Color own{row[0], row[1], row[2], 1};
  for (int i = 0; i < 7; ++i) {
    SCOPED_TRACE(i);
    HairController* hc = rig->ListMyRope[static_cast<size_t>(i)].get();
    const bool fromRecord = i == 0 || i == 2;
    EXPECT_EQ(hc->currentHairNodeQty, fromRecord ? 4 : 20);
    EXPECT_EQ(hc->currentTextureState,
              fromRecord ? HairTextureState::Braid_Normal : HairTextureState::Straight_Normal);
    EXPECT_EQ(hc->gradientColorArray[0], fromRecord ? (platform::Color{1, 0, 0, 1}) : own);
    // Strands from a record keep their stored shape with physics off; only fresh ones are left to
    // fall.
    EXPECT_EQ(hc->isDisablePhysic, fromRecord) << "fresh strands fall into place";
  }
  // The message counts the entries in the list, so it says 3 although only two of them could be
  // used.
  EXPECT_TRUE(rt.Logged("has 3 strand records for 7 hair anchors"));

  // No record at all: every strand grows fresh.
  platform::Destroy(rig->myChar->gameObject());
  rt.RunFrames(1);
  // The content folder of this test holds a record for char2 only, so the lookup for char6 finds
  // nothing.
  GlobalValue::sttCHAR = "char6";
  rig->LoadDefaultData(marker);
  ASSERT_TRUE(Built());
  EXPECT_TRUE(rt.Logged("Ko ton tai file: Default_char6"));
  ASSERT_TRUE(CharScripts::GradientFor("char6", row));
  for (auto& hc : rig->ListMyRope) {
    EXPECT_EQ(hc->currentHairNodeQty, 20);
    // The last colour starts at float 7 * 3 = 21 of the row.
    EXPECT_EQ(hc->gradientColorArray[7], (platform::Color{row[21], row[22], row[23], 1}));
  }
}

// After one frame 3 of the 7 strands exist. Five more frames would be enough to finish the hair,
// so a flag that is still false shows that the growing stopped along with the character.
TEST_F(CharScriptsTest, DestroyingTheCharacterWhileItsHairGrowsStopsCleanly) {
  UseTestTemplate(7);
  GlobalValue::sttCHAR = "char1";
  rig->CreateCHAR(marker);
  rt.RunFrames(1);
  platform::Destroy(rig->myChar->gameObject());
  rt.RunFrames(5);
  EXPECT_FALSE(rig->myChar);
  EXPECT_FALSE(rig->hasInitedHair);
  // The next request builds a new character.
  rig->CreateCHAR(marker);
  ASSERT_TRUE(Built());
  // Seven, and not ten: the three strands of the destroyed character are no longer in the list.
  EXPECT_EQ(rig->ListMyRope.size(), 7u);
}

}  // namespace
}  // namespace salon
