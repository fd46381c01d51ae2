// Reactions, clothes and the accessories anchor on a real character template.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "character/char_scripts.h"
#include "character/character_reference_data.h"
#include "character/click_anim.h"
#include "hair/simple_pool.h"
#include "platform/core/engine.h"
#include "platform/skeleton/animation_state.h"
#include "platform/skeleton/skeleton.h"
#include "platform/skeleton/skeleton_animation.h"
#include "support/test_runtime.h"

namespace salon {
namespace {

using platform::GameObject;
using testing_support::TestRuntime;

// Every test drives one rig inside its own runtime. The chosen character id, the touch flag and
// the hair pool are reached through statics, so they outlive a test; SetUp and TearDown both reset
// them, and a test starts from the same state whatever ran before it.
class CharReactionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GlobalValue::ResetForTests();
    SimplePool::ClearPool();
    rig = GameObject::Create("CharScripts")->AddComponent<CharScripts>();
  }
  void TearDown() override {
    SimplePool::ClearPool();
    GlobalValue::ResetForTests();
  }
  // The rig takes the character from GlobalValue::sttCHAR, so the id has to be set before
  // CreateCHAR. The hair is not ready when that call returns, which is why the runtime is run
  // until hasInitedHair holds.
  void Build(const char* id) {
    GlobalValue::sttCHAR = id;
    rig->CreateCHAR(nullptr);
    ASSERT_TRUE(rig->myChar) << id;
    ASSERT_TRUE(rig->skeletonAnimation);
    ASSERT_TRUE(rt.RunUntil([&] { return rig->hasInitedHair; }, 100));
  }
  // Reads track 0, where the reactions and idles play. An empty track gives an empty string, so a
  // comparison fails with a readable message instead of reaching through null.
  std::string Playing() {
    auto entry = rig->skeletonAnimation->state()->GetCurrent(0);
    return entry ? entry->animationName() : "";
  }
  // The tests compare this pointer to tell an animation that plays on from one started again; a
  // random pick can land on the same name twice, so the name alone would not show it. The pointer
  // is borrowed and is null when the track is empty.
  platform::TrackEntry* Entry() { return rig->skeletonAnimation->state()->GetCurrent(0).get(); }
  // A missing slot gives its own text, which keeps it apart from a slot that is there but wears
  // nothing.
  std::string Wearing(const char* slot) {
    platform::Slot* s = rig->skeletonAnimation->skeleton()->FindSlot(slot);
    return s ? s->attachmentName() : "(no slot)";
  }

  // A member rather than a local of SetUp: the runtime exists before SetUp creates the first
  // object and is still there while TearDown clears the pool.
  TestRuntime rt;
  CharScripts* rig = nullptr;
};

TEST_F(CharReactionsTest, ABuiltCharacterStartsInTheFirstIdle) {
  Build("char1");
  EXPECT_EQ(Playing(), "Idle_1");
  EXPECT_TRUE(Entry()->loop);
  EXPECT_EQ(rig->currentToolEnum, ToolEnum::None);
}

TEST_F(CharReactionsTest, ARequestWithTheLastToolKeyIsIgnored) {
  Build("char1");
  rig->PlaySoapAnim();
  platform::TrackEntry* soap = Entry();
  const std::string first = Playing();
  EXPECT_TRUE(first == "Climax_2" || first == "Climax_3") << first;
  EXPECT_FALSE(soap->loop);
  EXPECT_EQ(rig->currentToolEnum, ToolEnum::Tool_Soap);
  // All five calls carry the key that the first soap call stored, so each is dropped before a new
  // animation is picked.
  for (int i = 0; i < 5; ++i) rig->PlaySoapAnim();
  EXPECT_EQ(Entry(), soap) << "the soap reaction starts once";

  // The shower and the towel share one key: the second of the two plays nothing.
  rig->PlayShowerAnim();
  platform::TrackEntry* shower = Entry();
  EXPECT_NE(shower, soap);
  EXPECT_TRUE(shower->loop) << "the shower's reactions are idles";
  rig->PlayTowelAnim();
  EXPECT_EQ(Entry(), shower);
  // The shower had already stored this key, which is why the towel's request counted as a repeat.
  EXPECT_EQ(rig->currentToolEnum, ToolEnum::Tool_Towel);
}

// The animations named in these tests come to 13 (three idles, four blinks, three climaxes, three
// wows), and 0 and 14 are the numbers just either side of 1 to 13. The key is stored even when
// nothing plays, so it still blocks the next request that carries it.
TEST_F(CharReactionsTest, ANumberOutsideTheTableStoresTheKeyAndPlaysNothing) {
  Build("char2");
  platform::TrackEntry* idle = Entry();
  rig->PlayAnim(0, ToolEnum::Tool_Comb);
  EXPECT_EQ(Entry(), idle);
  EXPECT_EQ(rig->currentToolEnum, ToolEnum::Tool_Comb);
  // Each call uses a different key. With Tool_Comb again, the request would be dropped as a repeat
  // and the number 14 would never be tried.
  rig->PlayAnim(14, ToolEnum::Tool_Wind);
  EXPECT_EQ(Entry(), idle);
  EXPECT_EQ(rig->currentToolEnum, ToolEnum::Tool_Wind);
  rig->PlayAnim(AnimEnum::Wow_3, ToolEnum::Tool_Magic2);
  EXPECT_EQ(Playing(), "Wow_3");
  EXPECT_FALSE(Entry()->loop);
}

TEST_F(CharReactionsTest, EveryReactionPicksOnlyAmongItsOwnAnimations) {
  Build("char3");
  // One row for each reaction: the method as a member pointer, so that one loop can call them all,
  // the key it must store, and the full set of animations it may pick from.
  struct Case {
    void (CharScripts::*play)();
    ToolEnum key;
    std::set<std::string> choices;
  };
  const Case cases[] = {
      {&CharScripts::PlaySelfieAnim, ToolEnum::Click, {"Blink_1", "Blink_2", "Wow_1", "Wow_2"}},
      {&CharScripts::PlaySoapAnim, ToolEnum::Tool_Soap, {"Climax_2", "Climax_3"}},
      {&CharScripts::PlayShowerAnim, ToolEnum::Tool_Towel, {"Idle_1", "Idle_2", "Idle_3"}},
      {&CharScripts::PlayTowelAnim, ToolEnum::Tool_Towel, {"Idle_1", "Idle_2", "Idle_3"}},
      {&CharScripts::PlayWindAnim,
       ToolEnum::Tool_Wind,
       {"Wow_1", "Wow_2", "Climax_1", "Climax_2", "Climax_3"}},
      {&CharScripts::PlayCombAnim, ToolEnum::Tool_Comb, {"Idle_1", "Idle_2", "Idle_3"}},
      {&CharScripts::PlayCurlAnim, ToolEnum::Tool_Curl, {"Climax_1", "Climax_2", "Climax_3"}},
      {&CharScripts::PlayMagicAnim,
       ToolEnum::Tool_Magic1,
       {"Blink_1", "Blink_2", "Blink_3", "Blink_4", "Climax_1", "Climax_2", "Climax_3", "Wow_1",
        "Wow_2", "Wow_3"}},
  };
  CharScripts& r = *rig;
  for (const Case& c : cases) {
    std::set<std::string> seen;
    // The pick is random, so the reaction is asked 60 times; the longest list, that of the magic
    // tool, has ten names.
    for (int i = 0; i < 60; ++i) {
      // Without this reset only the first of the 60 calls would be accepted, and the set would end
      // up with a single name.
      r.currentToolEnum = ToolEnum::None;
      (r.*c.play)();
      EXPECT_EQ(r.currentToolEnum, c.key);
      seen.insert(Playing());
    }
    // Equal sets check both ways: nothing foreign was played, and each listed animation turned up
    // at least once.
    EXPECT_EQ(seen, c.choices) << ToString(c.key);
  }
  // Growing and colouring have no reaction.
  rig->currentToolEnum = ToolEnum::Tool_Soap;
  platform::TrackEntry* before = Entry();
  rig->PlayGrowHairAnim();
  rig->PlayColorAnim();
  // Unlike a number outside the table, these two leave the stored key alone as well as the track.
  EXPECT_EQ(Entry(), before);
  EXPECT_EQ(rig->currentToolEnum, ToolEnum::Tool_Soap);
}

TEST_F(CharReactionsTest, AtTheEndOfAReactionARandomIdleLoopsWithNoToolKey) {
  Build("char4");
  rig->PlayAnim(AnimEnum::Wow_1, ToolEnum::Tool_Wind);
  // Read before time runs on, because by then the entry on the track is the idle. The extra 0.1 s
  // takes the clock past the end of the reaction, where the idle is started.
  const float length = Entry()->animationDuration();
  rt.RunSeconds(length + 0.1f);
  const std::string idle = Playing();
  EXPECT_TRUE(idle == "Idle_1" || idle == "Idle_2" || idle == "Idle_3") << idle;
  EXPECT_TRUE(Entry()->loop);
  EXPECT_EQ(rig->currentToolEnum, ToolEnum::None);
  // Every loop completes and asks again with the key None: the idle plays on, not restarted.
  platform::TrackEntry* loop = Entry();
  rt.RunSeconds(2 * loop->animationDuration() + 0.1f);
  EXPECT_EQ(Entry(), loop);
  // Track time is not wrapped at each loop, so a value above one duration shows that the same
  // entry has gone round. A restart would have brought a new entry.
  EXPECT_GT(loop->trackTime(), loop->animationDuration());
  // The same tool key is accepted again after the reset.
  rig->PlayAnim(AnimEnum::Wow_2, ToolEnum::Tool_Wind);
  EXPECT_EQ(Playing(), "Wow_2");
}

TEST_F(CharReactionsTest, HairToolsReachTheReactionsThroughTheRoomsToolContext) {
  Build("char1");
  // The callback is taken once and used to the end of the test, even after the character is
  // destroyed, so it must not depend on a rig that is still there.
  const std::function<void(HairReaction)> react = CharScripts::HairToolReactions();
  react(HairReaction::Curl);
  EXPECT_EQ(rig->currentToolEnum, ToolEnum::Tool_Curl);
  react(HairReaction::Magic);
  EXPECT_EQ(rig->currentToolEnum, ToolEnum::Tool_Magic1);
  react(HairReaction::Color);
  // The key is still the one left by the magic reaction just before.
  EXPECT_EQ(rig->currentToolEnum, ToolEnum::Tool_Magic1) << "colouring plays nothing";
  platform::Destroy(rig->gameObject());
  rt.RunFrames(1);
  ASSERT_FALSE(CharScripts::instance);
  react(HairReaction::Comb);  // no character: the reaction reaches nobody
}

TEST_F(CharReactionsTest, EachCharacterWearsItsDefaultClothes) {
  struct Case {
    const char* id;
    std::vector<std::pair<const char*, const char*>> wear;
  };
  // Each pair is a slot and the attachment expected in it. The number in a slot's name is part of
  // the name and does not follow what is worn: char7 wears Shirt_2 in the slot Shirt_1. Sleeves
  // are numbered apart from the dress, as with char6, which has Dress_5 with L_Dress_0.
  const Case cases[] = {
      {"char1", {{"Dress", "Dress_6"}, {"L_Dress", "L_Dress_6"}, {"R_Dress", "R_Dress_6"}}},
      {"char2", {{"Dress", "Dress_3"}, {"L_Dress", "L_Dress_3"}, {"R_Dress", "R_Dress_3"}}},
      {"char3", {{"Dress", "Dress_2"}, {"L_Dress", "L_Dress_2"}, {"R_Dress", "R_Dress_2"}}},
      {"char4", {{"Dress", "Dress_4"}, {"L_Dress", "L_Dress_4"}, {"R_Dress", "R_Dress_4"}}},
      {"char5",
       {{"Shirt_1", "Shirt_1"},
        {"L_Shirt_1", "L_Shirt_1"},
        {"R_Shirt_1", "R_Shirt_1"},
        {"L_Shirt_B_7", "L_Shirt_B_0"},
        {"R_Shirt_B_7", "R_Shirt_B_0"}}},
      {"char6", {{"Dress", "Dress_5"}, {"L_Dress", "L_Dress_0"}, {"R_Dress", "R_Dress_0"}}},
      {"char7",
       {{"Shirt_1", "Shirt_2"},
        {"L_Shirt_1", "L_Shirt_2"},
        {"R_Shirt_1", "R_Shirt_2"},
        {"L_Shirt_B_7", "L_Shirt_B_0"},
        {"R_Shirt_B_7", "R_Shirt_B_0"}}},
      {"char8",
       {{"Shirt_1", "Shirt_3"},
        {"L_Shirt_1", "L_Shirt_3"},
        {"R_Shirt_1", "R_Shirt_3"},
        {"L_Shirt_B_7", "L_Shirt_B_0"},
        {"R_Shirt_B_7", "R_Shirt_B_0"}}},
      {"char9", {{"Dress", "Dress_1"}, {"L_Dress", "L_Dress_0"}, {"R_Dress", "R_Dress_0"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    GlobalValue::sttCHAR = c.id;
    rig->CreatePrefabChar();
    ASSERT_TRUE(rig->myChar);
    // Only the prefab is created here, without the hair, so the test hands the rig the skeleton
    // that Wearing reads.
    rig->skeletonAnimation = rig->myChar->GetComponent<platform::SkeletonAnimation>();
    for (const auto& [slot, attachment] : c.wear) EXPECT_EQ(Wearing(slot), attachment) << slot;
    // The old character goes, and a frame passes, before the next one is made, so the rig is
    // looked at with one character at a time.
    platform::Destroy(rig->myChar->gameObject());
    rt.RunFrames(1);
  }
}

TEST_F(CharReactionsTest, ChangingClothesDressesTheSlotsAndPlaysASelfie) {
  Build("char1");
  // The numbers are for the dress, the left sleeve and the right sleeve, in that order, and each
  // slot is changed on its own. The second call below shows it: "2", "99", "0" changes the dress
  // and the right sleeve while the left keeps its 7.
  rig->ChangeClothes("7", "7", "7");
  EXPECT_EQ(Wearing("Dress"), "Dress_7");
  EXPECT_EQ(Wearing("L_Dress"), "L_Dress_7");
  EXPECT_EQ(Wearing("R_Dress"), "R_Dress_7");
  EXPECT_EQ(rig->currentToolEnum, ToolEnum::Click);
  const std::set<std::string> selfie = {"Blink_1", "Blink_2", "Wow_1", "Wow_2"};
  EXPECT_TRUE(selfie.count(Playing())) << Playing();
  // A sleeve that does not exist leaves the slot as it was.
  rig->ChangeClothes("2", "99", "0");
  EXPECT_EQ(Wearing("Dress"), "Dress_2");
  EXPECT_EQ(Wearing("L_Dress"), "L_Dress_7");
  EXPECT_EQ(Wearing("R_Dress"), "R_Dress_0");

  platform::Destroy(rig->myChar->gameObject());
  rt.RunFrames(1);
  Build("char8");
  rig->ChangeClothes1("9", "9", "9", "9", "0");
  EXPECT_EQ(Wearing("Shirt_1"), "Shirt_9");
  EXPECT_EQ(Wearing("L_Shirt_1"), "L_Shirt_9");
  EXPECT_EQ(Wearing("R_Shirt_1"), "R_Shirt_9");
  EXPECT_EQ(Wearing("L_Shirt_B_7"), "L_Shirt_B_9");
  EXPECT_EQ(Wearing("R_Shirt_B_7"), "R_Shirt_B_0");
  EXPECT_EQ(rig->currentToolEnum, ToolEnum::Click);
}

TEST_F(CharReactionsTest, TheAccessoriesAnchorAndTheHairFollowTheHead) {
  Build("char2");
  ASSERT_TRUE(rig->AccessoriesRoot);
  EXPECT_EQ(rig->AccessoriesRoot->transform()->parent(), rig->myChar->transform());
  EXPECT_EQ(rig->AccessoriesRoot->name(), "AccessoriesRoot");
  // Away from the origin, a local position mistaken for a world one would show up in the checks
  // below.
  rig->myChar->transform()->SetPosition({1, -1, 0});
  rig->PlayAnim(AnimEnum::Wow_1, ToolEnum::Tool_Wind);  // squashes and turns the head
  platform::Bone* glasses = rig->skeletonAnimation->FindBone("Glasses");
  ASSERT_TRUE(glasses);
  float widest = 0;
  const platform::Vector3 start = rig->AccessoriesRoot->transform()->position();
  for (int frame = 0; frame < 50; ++frame) {
    rt.RunFrames(1);
    const platform::Vector3 at = rig->AccessoriesRoot->transform()->position();
    const platform::Vector3 want = rig->skeletonAnimation->BoneWorldPosition(*glasses);
    EXPECT_NEAR(at.x, want.x, 1e-4f);
    EXPECT_NEAR(at.y, want.y, 1e-4f);
    // The bone's angle is 90 degrees ahead of the anchor's, so a bone at 95 means an anchor at 5.
    // DeltaAngle compares round the circle, where 359.995 and 0 are only 0.005 apart.
    EXPECT_NEAR(platform::mathf::DeltaAngle(rig->AccessoriesRoot->transform()->WorldZAngle(),
                                            glasses->WorldRotationX() - 90.0f),
                0, 0.01f);
    // Keeps the farthest the anchor got from its start. The comparisons in this loop would also
    // hold for a head that never moved, so the check after it needs proof of movement.
    widest = std::max(widest, (at - start).magnitude());
    // The hair moves with the head in the same frame.
    for (size_t i : {size_t{0}, rig->ListMyRope.size() - 1}) {
      // Strand i hangs from anchor i; the first and the last stand for the whole row.
      const platform::Vector3 root = rig->ListMyRope[i]->transform()->position();
      const platform::Vector3 anchor = rig->myChar->listNodeHairPos[i]->position();
      EXPECT_NEAR(root.x, anchor.x, 1e-4f);
      EXPECT_NEAR(root.y, anchor.y, 1e-4f);
    }
  }
  EXPECT_GT(widest, 0.01f) << "the reaction moved the head, and the anchor with it";
}

TEST_F(CharReactionsTest, ATapPlaysASelfieOnlyInThePhotoSceneAndWhenAllowed) {
  // The scenes are empty because the tap depends on which scene is loaded, not on what is in it.
  rt.scenes().RegisterScene("PhotoScene", [](platform::Scene&) {});
  rt.scenes().RegisterScene("MakeUpScene", [](platform::Scene&) {});
  Build("char5");
  // Calls the handler directly, so no collider, camera or pointer position takes part.
  auto tap = [&] {
    GameObject* go = GameObject::Create("Tap");
    auto* click = go->AddComponent<ClickAnim>();
    click->OnMouseDown();
  };
  rt.LoadScene("MakeUpScene");
  ASSERT_TRUE(rig->myChar) << "the character survives scene loads";
  tap();
  EXPECT_EQ(rig->currentToolEnum, ToolEnum::None);
  rt.LoadScene("PhotoScene");
  GlobalValue::CanTouchPlayerForAnim = false;
  tap();
  EXPECT_EQ(rig->currentToolEnum, ToolEnum::None) << "not while a photo is taken";
  GlobalValue::CanTouchPlayerForAnim = true;
  tap();
  EXPECT_EQ(rig->currentToolEnum, ToolEnum::Click);
  platform::TrackEntry* selfie = Entry();
  tap();
  // The selfie stored the key Click, so the second tap is dropped as a repeat, like a second soap.
  EXPECT_EQ(Entry(), selfie) << "a second tap during the selfie is ignored";
}

}  // namespace
}  // namespace salon
