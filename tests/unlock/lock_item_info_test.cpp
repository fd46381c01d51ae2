/*
 * Checks the records of newly unlocked items: reading the number off a name, choosing the settings
 * key, then adding, reading and clearing names. A record is a JSON array of names stored under one
 * key per kind, except that clothes have one for boys and one for girls. Adding appends a name,
 * the flag query turns the names into marked positions, and a reset empties the record. The
 * current character lives in static state, so the fixture resets it before and after each test.
 */
#include "unlock/lock_item_info.h"

#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/storage/settings_store.h"
#include "support/test_runtime.h"
#include "unlock/lock_item_list.h"
#include "unlock/lock_item_manager.h"

using namespace salon;
using platform::GameObject;
using platform::Settings;
using platform::SettingsStore;
using testing_support::TestRuntime;

namespace {

class LockItemInfoTest : public ::testing::Test {
 protected:
  void SetUp() override { GlobalValue::ResetForTests(); }
  void TearDown() override { GlobalValue::ResetForTests(); }
  // GoogleTest builds a new fixture object for each test, so records from one test do not reach
  // the next.
  TestRuntime rt;
};

TEST(LockItemInfoIndex, NumberAtTheEndOfTheName) {
  struct Case {
    const char* name;
    int index;
  };
  // Only digits at the very end count, and leading zeros are dropped: "hat07" gives 7. A name
  // without digits, or with a letter after them, gives -1.
  const Case cases[] = {
      {"flower18", 18},
      {"flower5", 5},
      {"BoysClothes_clothes6", 6},
      {"necklaceBoy39", 39},
      {"bg10", 10},
      {"glasses0", 0},
      {"hat07", 7},
      {"7", 7},
      {"flower", -1},
      {"", -1},
      {"flower5a", -1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(LockItemInfo::GetItemIndexFromItemName(c.name), c.index) << c.name;
}

// The boolean selects the boy's or girl's key for Clothes only; Flower and EarringBoy ignore it.
TEST(LockItemInfoKeys, ClothesAreKeptPerGroup) {
  EXPECT_EQ(LockItemInfo::NewItemKey(ItemType::Flower, false), "NewUnlockedItem_Flower");
  EXPECT_EQ(LockItemInfo::NewItemKey(ItemType::Flower, true), "NewUnlockedItem_Flower");
  EXPECT_EQ(LockItemInfo::NewItemKey(ItemType::EarringBoy, true), "NewUnlockedItem_EarringBoy");
  EXPECT_EQ(LockItemInfo::NewItemKey(ItemType::Clothes, true), "NewUnlockedItem_BoyClothes");
  EXPECT_EQ(LockItemInfo::NewItemKey(ItemType::Clothes, false), "NewUnlockedItem_GirlClothes");
}

TEST_F(LockItemInfoTest, LuckyDrawFlagsMarkTheRecordedNumbers) {
  struct Case {
    const char* record;  // nullptr: absent
    std::vector<int> expectedTrue;
  };
  // With 21 flags the valid numbers are 0 to 20, so flower20 marks the last flag and flower25
  // marks none. Absent and unreadable records still return all 21 flags, each false.
  const Case cases[] = {
      {R"(["flower18","flower5"])", {5, 18}},
      {nullptr, {}},
      {"", {}},
      {R"(["flower25","flower20"])", {20}},  // a number past the shown items is skipped
      {"garbage", {}},
      {R"(["flower5","flower5"])", {5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record ? c.record : "(absent)");
    // Removes the text of the previous case; otherwise the absent case would read it.
    Settings::DeleteKey("NewUnlockedItem_Flower");
    if (c.record) Settings::SetString("NewUnlockedItem_Flower", c.record);
    auto flags = LockItemInfo::GetUnlockItemByLuckyDraw(ItemType::Flower, 21);
    ASSERT_EQ(flags.size(), 21u);
    for (int i = 0; i < 21; ++i) {
      bool expected =
          std::find(c.expectedTrue.begin(), c.expectedTrue.end(), i) != c.expectedTrue.end();
      EXPECT_EQ(flags[static_cast<size_t>(i)], expected) << "index " << i;
    }
  }
}

TEST_F(LockItemInfoTest, NewRecordsAppendAndFlush) {
  LockItemInfo::AddUnlockItemToNewList(ItemType::Hat, "hat7");
  LockItemInfo::AddUnlockItemToNewList(ItemType::Hat, "hat9");
  LockItemInfo::AddUnlockItemToNewList(ItemType::Hat, "hat7");  // repeats are kept
  // A second store opened on the same file sees only what was flushed, so this fails if the name
  // stayed in memory.
  EXPECT_EQ(SettingsStore(rt.settings().file()).GetString("NewUnlockedItem_Hat"),
            R"(["hat7","hat9","hat7"])");
  EXPECT_TRUE(LockItemInfo::HasNewUnlockedItemOfType(ItemType::Hat));
  EXPECT_FALSE(LockItemInfo::HasNewUnlockedItemOfType(ItemType::Flower));

  LockItemInfo::ResetUnlockItemByLuckyDraw(ItemType::Hat);
  // The default "x" would come back if the key were gone: a reset keeps the key and empties its
  // value.
  EXPECT_EQ(SettingsStore(rt.settings().file()).GetString("NewUnlockedItem_Hat", "x"), "");
  EXPECT_FALSE(LockItemInfo::HasNewUnlockedItemOfType(ItemType::Hat));
  // Nothing recorded: nothing written.
  LockItemInfo::ResetUnlockItemByLuckyDraw(ItemType::Flower);
  EXPECT_FALSE(Settings::HasKey("NewUnlockedItem_Flower"));
}

TEST_F(LockItemInfoTest, UnreadableRecordStartsOverWithTheNewItem) {
  Settings::SetString("NewUnlockedItem_Glasses", "{broken");
  LockItemInfo::AddUnlockItemToNewList(ItemType::Glasses, "glasses7");
  // The broken text is replaced here, unlike a corrupt locked list, which an unlock leaves as it
  // stands.
  EXPECT_EQ(Settings::GetString("NewUnlockedItem_Glasses"), R"(["glasses7"])");
  EXPECT_TRUE(rt.Logged("NewUnlockedItem_Glasses"));
}

// A stored list nested without end (or a huge entry in it) is refused with a short log line:
// neither reading nor logging it walks the nesting.
TEST_F(LockItemInfoTest, DeeplyNestedOrHugeStoredListsAreRefusedWithAShortLine) {
  struct Case {
    const char* name;
    std::string text;
    bool read;
  };
  // A parser that calls itself once per bracket would need 100000 nested calls for this text.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  // The "too big" text is four characters over the limit, from its brackets and quotes. In "big
  // entry" the inner array is not a text, so it is skipped and "a" is still read.
  for (const Case& c :
       {Case{"nested", deep, false}, Case{"nested inside", "[\"a\"," + deep + "]", false},
        Case{"too big", "[\"" + std::string(lock_item_list::kMaxListBytes, 'a') + "\"]", false},
        Case{"big entry", "[\"a\",[\"" + std::string(5000, 'b') + "\"]]", true}}) {
    rt.ClearLogs();
    const auto names = lock_item_list::Parse(c.text, "LockedKey");
    ASSERT_EQ(names.has_value(), c.read) << c.name;
    if (c.read) {
      EXPECT_EQ(*names, std::vector<std::string>{"a"}) << c.name;
    }
    // Needed because the length check below would pass on an empty log.
    ASSERT_FALSE(rt.logs().empty()) << c.name;
    for (const auto& line : rt.logs()) EXPECT_LT(line.text.size(), 200u) << c.name;
  }
}

// Adding looks at the name's prefix, reading and resetting at GlobalValue::sttCHAR. The test
// crosses the two on purpose: a girl's item is unlocked while a boy is current.
TEST_F(LockItemInfoTest, ClothesGroupFollowsTheNameWhenAddingAndTheCharacterWhenReading) {
  GameObject::Create("LockItemManager")->AddComponent<LockItemManager>();
  GlobalValue::sttCHAR = "char5";  // a boy
  LockItemManager::instance->UnlockedItem("GirlClothes_clothes8");
  EXPECT_EQ(Settings::GetString("NewUnlockedItem_GirlClothes"), R"(["GirlClothes_clothes8"])");
  EXPECT_FALSE(Settings::HasKey("NewUnlockedItem_BoyClothes"));
  // The boy's record is the one read now, so the girl's item stays invisible until the character
  // changes.
  EXPECT_FALSE(LockItemInfo::HasNewUnlockedItemOfType(ItemType::Clothes));
  EXPECT_FALSE(LockItemInfo::GetUnlockItemByLuckyDraw(ItemType::Clothes, 10)[8]);
  LockItemInfo::ResetUnlockItemByLuckyDraw(ItemType::Clothes);  // the boy's record: none
  EXPECT_EQ(Settings::GetString("NewUnlockedItem_GirlClothes"), R"(["GirlClothes_clothes8"])");

  GlobalValue::sttCHAR = "char1";  // a girl
  EXPECT_TRUE(LockItemInfo::HasNewUnlockedItemOfType(ItemType::Clothes));
  auto flags = LockItemInfo::GetUnlockItemByLuckyDraw(ItemType::Clothes, 10);
  EXPECT_TRUE(flags[8]);
  // Only position 8 is marked, so no other number was picked up from the name.
  EXPECT_EQ(std::count(flags.begin(), flags.end(), true), 1);
  LockItemInfo::ResetUnlockItemByLuckyDraw(ItemType::Clothes);
  EXPECT_FALSE(LockItemInfo::HasNewUnlockedItemOfType(ItemType::Clothes));

  // The girl is still current, yet the name sends this item to the boy's record.
  LockItemManager::instance->UnlockedItem("BoysClothes_clothes4");
  EXPECT_EQ(Settings::GetString("NewUnlockedItem_BoyClothes"), R"(["BoysClothes_clothes4"])");
}

}  // namespace
