/*
 * Checks how LockItemManager keeps the names of still-locked items, one JSON list per item kind in
 * Settings. Starting the manager seeds the lists and sets a flag, unlocking takes a name out of
 * its list and flushes the store, and later starts leave stored lists alone. The tests read
 * results back through the manager, through Settings for the values in memory, and through a
 * second store opened on the same file for what was really flushed. Damaged lists, repeated
 * managers, pending unlocks and the mapping from item name to kind are covered too.
 */
#include "unlock/lock_item_manager.h"

#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/storage/settings_store.h"
#include "support/test_runtime.h"
#include "unlock/lock_item_list.h"

using namespace salon;
using platform::GameObject;
using platform::Settings;
using platform::SettingsStore;
using testing_support::TestRuntime;

namespace {

// Both ends are included and numbers are not padded: Range("bg", 3, 10) gives the eight names bg3
// to bg10. A first above last gives an empty list.
std::vector<std::string> Range(const std::string& stem, int first, int last) {
  std::vector<std::string> v;
  for (int i = first; i <= last; ++i) v.push_back(stem + std::to_string(i));
  return v;
}

class LockItemManagerTest : public ::testing::Test {
 protected:
  // The runtime is a member of the fixture, so it is already built when this runs and still alive
  // in TearDown.
  void SetUp() override { GlobalValue::ResetForTests(); }
  void TearDown() override { GlobalValue::ResetForTests(); }
  // The lists are ready as soon as AddComponent returns; the tests read them without running a
  // frame first.
  LockItemManager* Start() {
    GameObject* go = GameObject::Create("LockItemManager");
    return go->AddComponent<LockItemManager>();
  }
  // What the file on disk holds (what a later run would read).
  SettingsStore OnDisk() { return SettingsStore(rt.settings().file()); }
  // Each test gets its own runtime with a fresh data folder, so the first Start in a test finds no
  // flag and no lists unless the test stored some beforehand.
  TestRuntime rt;
};

// The names are compared in order, and an empty list stands for a kind that gets no stored key at
// all.
struct SeedCase {
  ItemType type;
  std::vector<std::string> names;
};

TEST_F(LockItemManagerTest, FirstStartSeedsEveryListButToolsAndRings) {
  LockItemManager* m = Start();
  EXPECT_EQ(LockItemManager::instance.get(), m);
  // Not in number order: the comparison below is by position, so this must follow the order in
  // which the manager seeds clothes.
  const std::vector<std::string> clothes = {
      "GirlClothes_clothes7", "GirlClothes_clothes8", "GirlClothes_clothes9",
      "GirlClothes_clothes6", "BoysClothes_clothes6", "BoysClothes_clothes4",
      "BoysClothes_clothes3", "BoysClothes_clothes5", "BoysClothes_clothes7",
      "BoysClothes_clothes8", "BoysClothes_clothes9"};
  const SeedCase cases[] = {
      {ItemType::Flower, Range("flower", 5, 20)},
      {ItemType::Glasses, Range("glasses", 5, 14)},
      {ItemType::Hat, Range("hat", 5, 19)},
      {ItemType::Headband, Range("headBand", 5, 29)},
      {ItemType::Eardrop, Range("earring", 6, 30)},
      {ItemType::EarringBoy, Range("earringBoy", 6, 20)},
      {ItemType::Necklace, Range("necklace", 5, 20)},
      {ItemType::NecklaceBoy, Range("necklaceBoy", 5, 39)},
      {ItemType::Clothes, clothes},
      {ItemType::Background, Range("bg", 3, 10)},
      {ItemType::Tool, {}},
      {ItemType::Ring, {}},
  };
  for (const SeedCase& c : cases) {
    SCOPED_TRACE(ToString(c.type));
    EXPECT_EQ(m->GetLockedItems(c.type), c.names);
    // Tools and rings must read as empty because their key is absent, not because an empty list
    // was written for them.
    bool stored = c.type != ItemType::Tool && c.type != ItemType::Ring;
    EXPECT_EQ(Settings::HasKey(ToString(c.type) + "_locked_item_list_key"), stored);
  }
  // Compact JSON exactly.
  EXPECT_EQ(Settings::GetString("Background_locked_item_list_key"),
            R"(["bg3","bg4","bg5","bg6","bg7","bg8","bg9","bg10"])");
  EXPECT_EQ(Settings::GetInt("initial_locked_item"), 1);
  // Seeding does not flush by itself.
  EXPECT_TRUE(rt.settings().dirty());
  // The flag is set in memory but has not reached the file; the first unlock's flush carries it
  // there along with the seeded lists.
  EXPECT_FALSE(OnDisk().HasKey("initial_locked_item"));
}

TEST_F(LockItemManagerTest, AllLockedWithoutBackgroundsIsTheHundredSixtyEightNames) {
  LockItemManager* m = Start();
  // Kind by kind in ItemType order: flower, glasses, (ring), hat, headband, eardrop, necklace,
  // clothes, necklaceBoy, earringBoy.
  std::vector<std::string> expected;
  for (auto part : {Range("flower", 5, 20), Range("glasses", 5, 14), Range("hat", 5, 19),
                    Range("headBand", 5, 29), Range("earring", 6, 30), Range("necklace", 5, 20),
                    m->lockedClothesItems, Range("necklaceBoy", 5, 39), Range("earringBoy", 6, 20)})
    expected.insert(expected.end(), part.begin(), part.end());
  auto all = m->GetAllLockedItem_NoBackground();
  // By kind: 16 flowers, 10 glasses, 15 hats, 25 headbands, 25 earrings, 16 necklaces, 11 clothes,
  // 35 boys' necklaces and 15 boys' earrings make 168. Changing a seeded range changes this total
  // and the one in the corrupt-list test.
  EXPECT_EQ(all.size(), 168u);
  EXPECT_EQ(all, expected);
  EXPECT_EQ(all.front(), "flower5");
  EXPECT_EQ(all.back(), "earringBoy20");
  for (auto& n : all) EXPECT_EQ(n.find("bg"), std::string::npos) << n;
}

TEST_F(LockItemManagerTest, LaterStartsRewriteNothingEvenWhenListsAreEmpty) {
  LockItemManager* m = Start();
  // Takes out all 16 flowers one by one, which leaves a stored "[]" and not a missing key. That
  // difference is what keeps the next start from seeding flowers again.
  for (auto& name : Range("flower", 5, 20)) m->UnlockedItem(ItemType::Flower, name);
  Settings::SetString("Glasses_locked_item_list_key", "");
  Settings::SetString("Hat_locked_item_list_key", "[]");
  std::string flowers = Settings::GetString("Flower_locked_item_list_key");
  EXPECT_EQ(flowers, "[]");
  Destroy(m->gameObject());
  // The destroyed manager has to be gone before the next Start, or the new one would count as a
  // later copy and remove itself.
  rt.RunFrames(1);
  LockItemManager* again = Start();
  EXPECT_EQ(LockItemManager::instance.get(), again);
  EXPECT_EQ(Settings::GetString("Flower_locked_item_list_key"), "[]");
  EXPECT_EQ(Settings::GetString("Glasses_locked_item_list_key"), "");
  EXPECT_TRUE(again->GetLockedItems(ItemType::Glasses).empty());
  EXPECT_EQ(again->GetLockedItems(ItemType::Background).size(), 8u);
}

TEST_F(LockItemManagerTest, ALostFirstStartFlagLocksNothingAgain) {
  // A damaged store gave back the lists but not the flag: what was unlocked stays unlocked, and
  // only a list that is not there at all is seeded.
  Settings::SetString("Flower_locked_item_list_key", R"(["flower9"])");
  // Stored before Start, so the manager meets existing lists without the flag. Glasses has no key
  // here and therefore gets its full seed, 5 to 14.
  Settings::SetString("Hat_locked_item_list_key", "[]");
  LockItemManager* m = Start();
  EXPECT_EQ(m->GetLockedItems(ItemType::Flower), std::vector<std::string>{"flower9"});
  EXPECT_TRUE(m->GetLockedItems(ItemType::Hat).empty());
  EXPECT_EQ(m->GetLockedItems(ItemType::Glasses), Range("glasses", 5, 14));
  EXPECT_EQ(Settings::GetInt("initial_locked_item"), 1);
  EXPECT_TRUE(
      rt.Logged("kept as they are: 'Flower_locked_item_list_key', 'Hat_locked_item_list_key'"));
}

TEST_F(LockItemManagerTest, ALaterCopyDestroysItselfAndTheFirstStaysInstance) {
  LockItemManager* first = Start();
  LockItemManager* second = Start();
  // The copy is still a valid pointer when Start returns; its removal is only looked for after a
  // frame has run.
  rt.RunFrames(1);
  EXPECT_EQ(LockItemManager::instance.get(), first);
  EXPECT_EQ(rt.FindAny("LockItemManager"), first->gameObject());
  (void)second;  // gone with its object
  int managers = 0;
  for (auto* s : rt.scenes().AllScenes())
    for (auto& o : s->objects()) managers += o->GetComponent<LockItemManager>() ? 1 : 0;
  EXPECT_EQ(managers, 1);
}

struct TypeCase {
  const char* name;
  ItemType type;
};

TEST(LockItemManagerTypes, StemGivesTheKind) {
  // The longer stems must win over the shorter ones they contain: "necklaceBoy7" also contains
  // "necklace", and "earringBoy3" contains "earring". A name with no known stem falls back to
  // Tool, as the empty name does.
  const TypeCase cases[] = {
      {"necklaceBoy7", ItemType::NecklaceBoy},
      {"earringBoy3", ItemType::EarringBoy},
      {"headBand12", ItemType::Headband},
      {"BoysClothes_clothes6", ItemType::Clothes},
      {"GirlClothes_clothes0", ItemType::Clothes},
      {"bg4", ItemType::Background},
      {"Tool_Magic3", ItemType::Tool},
      {"flower0", ItemType::Flower},
      {"glasses14", ItemType::Glasses},
      {"hat19", ItemType::Hat},
      {"earring30", ItemType::Eardrop},
      {"necklace2", ItemType::Necklace},
      {"Flower3", ItemType::Tool},  // letter case counts
      {"HeadBand1", ItemType::Tool},
      {"flowerhat", ItemType::Flower},  // first stem in the order wins
      {"", ItemType::Tool},
  };
  for (const TypeCase& c : cases) EXPECT_EQ(LockItemManager::GetItemType(c.name), c.type) << c.name;
}

TEST(LockItemManagerTypes, KindNamesReadBack) {
  // Relies on the kinds having the consecutive values 0 to 11; a kind added after them is not
  // covered until this bound grows.
  for (int i = 0; i <= 11; ++i) {
    ItemType t = static_cast<ItemType>(i), back;
    ASSERT_TRUE(LockItemManager::ParseItemType(ToString(t), back));
    EXPECT_EQ(back, t);
  }
  ItemType ignored;
  // Kind names are matched with their letter case: "Flower" is a kind, while "flower" is only an
  // item stem.
  EXPECT_FALSE(LockItemManager::ParseItemType("flower", ignored));
  EXPECT_FALSE(LockItemManager::ParseItemType("", ignored));
}

TEST_F(LockItemManagerTest, UnlockingRemovesTheNameWritesAndFlushes) {
  LockItemManager* m = Start();
  struct Case {
    const char* name;
    // Chooses the overload: true calls the one that takes just the name, works out the kind itself
    // and records the item as new; false passes the kind and records nothing.
    bool luckyDraw;
    ItemType type;
    const char* listKey;
    const char* newKey;
  };
  const Case cases[] = {
      {"glasses7", true, ItemType::Glasses, "Glasses_locked_item_list_key",
       "NewUnlockedItem_Glasses"},
      {"glasses8", false, ItemType::Glasses, "Glasses_locked_item_list_key", nullptr},
      {"bg3", false, ItemType::Background, "Background_locked_item_list_key", nullptr},
      {"necklaceBoy39", true, ItemType::NecklaceBoy, "NecklaceBoy_locked_item_list_key",
       "NewUnlockedItem_NecklaceBoy"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Read again for each case because the cases share one manager: glasses go from 10 to 9 with
    // glasses7, then to 8 with glasses8.
    auto before = m->GetLockedItems(c.type);
    if (c.luckyDraw)
      m->UnlockedItem(c.name);
    else
      m->UnlockedItem(c.type, c.name);
    auto after = m->GetLockedItems(c.type);
    ASSERT_EQ(after.size() + 1, before.size());
    EXPECT_EQ(std::find(after.begin(), after.end(), c.name), after.end());
    SettingsStore disk = OnDisk();
    EXPECT_EQ(disk.GetString(c.listKey), lock_item_list::Write(after));
    EXPECT_EQ(disk.GetInt("initial_locked_item"), 1);  // the seed went out with the flush
    if (c.newKey) {
      // Exactly one name is expected, since the table has only one lucky-draw unlock for each
      // kind.
      EXPECT_EQ(disk.GetString(c.newKey), std::string("[\"") + c.name + "\"]");
    }
  }
  EXPECT_FALSE(Settings::HasKey("NewUnlockedItem_Background"));
  // glasses8 went through the scene path: not marked new.
  EXPECT_EQ(Settings::GetString("NewUnlockedItem_Glasses"), R"(["glasses7"])");
}

TEST_F(LockItemManagerTest, UnlockingWhatIsNotLockedRewritesTheListUnchanged) {
  LockItemManager* m = Start();
  Settings::SetString("Hat_locked_item_list_key", R"(["hat5", "hat6"])");  // with spaces
  m->UnlockedItem(ItemType::Hat, "hat9");
  // hat9 was not in the list, yet the spaces are gone: the list is written out again and flushed
  // even when nothing was removed.
  EXPECT_EQ(OnDisk().GetString("Hat_locked_item_list_key"), R"(["hat5","hat6"])");
  m->UnlockedItem(ItemType::Hat, "hat5");
  m->UnlockedItem(ItemType::Hat, "hat6");
  EXPECT_EQ(OnDisk().GetString("Hat_locked_item_list_key"), "[]");
  // Only the first of repeated names goes.
  Settings::SetString("Hat_locked_item_list_key", R"(["hat5","hat5"])");
  m->UnlockedItem(ItemType::Hat, "hat5");
  EXPECT_EQ(m->GetLockedItems(ItemType::Hat), std::vector<std::string>{"hat5"});
  // Tools have no stored list until one is unlocked: then [] is written.
  m->UnlockedItem(ItemType::Tool, "Tool_Magic3");
  EXPECT_EQ(Settings::GetString("Tool_locked_item_list_key"), "[]");
}

TEST_F(LockItemManagerTest, PendingItemIsUnlockedLater) {
  LockItemManager* m = Start();
  // Only notes the kind and the name in two settings; the necklace stays locked until
  // UnlockCurrentItem reads them back.
  m->UpdateItemToUnlock(ItemType::Necklace, "necklace9");
  EXPECT_EQ(Settings::GetString("item_to_unlock_type_key"), "Necklace");
  EXPECT_EQ(Settings::GetString("item_to_unlock_name_key"), "necklace9");
  EXPECT_FALSE(OnDisk().HasKey("item_to_unlock_name_key"));  // not flushed yet
  m->UnlockCurrentItem();
  auto left = m->GetLockedItems(ItemType::Necklace);
  EXPECT_EQ(std::find(left.begin(), left.end(), "necklace9"), left.end());
  // Necklaces 5 to 20 are 16 names, so one fewer is 15.
  EXPECT_EQ(left.size(), 15u);
  EXPECT_FALSE(Settings::HasKey("NewUnlockedItem_Necklace"));
}

TEST_F(LockItemManagerTest, PendingItemMissingOrOfUnknownKindDoesNothing) {
  LockItemManager* m = Start();
  std::string before = Settings::GetString("Flower_locked_item_list_key");
  m->UnlockCurrentItem();
  EXPECT_TRUE(rt.Logged("no pending item"));
  Settings::SetString("item_to_unlock_type_key", "Sparkles");
  // flower5 really is locked, so the unchanged list at the end shows that an unknown kind is not
  // replaced by one worked out from the name.
  Settings::SetString("item_to_unlock_name_key", "flower5");
  m->UnlockCurrentItem();
  EXPECT_TRUE(rt.Logged("unknown item kind 'Sparkles'"));
  EXPECT_EQ(Settings::GetString("Flower_locked_item_list_key"), before);
}

TEST_F(LockItemManagerTest, CorruptStoredListReadsAsEmptyIsLoggedAndKept) {
  LockItemManager* m = Start();
  // Broken JSON as well as valid JSON that is not an array: an object, a text and a number.
  const char* corrupt[] = {"not json", R"({"flower5":1})", R"(["flower5","flower6")", "\"flower5\"",
                           "17"};
  for (const char* text : corrupt) {
    SCOPED_TRACE(text);
    // Without this, the message logged for an earlier text would satisfy the check for the next
    // one.
    rt.ClearLogs();
    Settings::SetString("Flower_locked_item_list_key", text);
    EXPECT_TRUE(m->GetLockedItems(ItemType::Flower).empty());
    EXPECT_TRUE(rt.Logged("Flower_locked_item_list_key"));
    // Only the 16 flowers drop out of the total, leaving 152; one unreadable list does not spoil
    // the others.
    EXPECT_EQ(m->GetAllLockedItem_NoBackground().size(), 168u - 16u);
    m->UnlockedItem(ItemType::Flower, "flower5");
    // Unlike a readable list, an unreadable one is not rewritten by an unlock, so its text is not
    // lost to "[]".
    EXPECT_EQ(Settings::GetString("Flower_locked_item_list_key"), text);
    // The other kinds are untouched.
    EXPECT_EQ(m->GetLockedItems(ItemType::Glasses).size(), 10u);
  }
  // Entries that are not texts are skipped; the rest of the list still counts.
  Settings::SetString("Flower_locked_item_list_key", R"(["flower5",3,null,"flower6"])");
  // The number and the null are dropped while the texts around them keep their order.
  EXPECT_EQ(m->GetLockedItems(ItemType::Flower), (std::vector<std::string>{"flower5", "flower6"}));
  EXPECT_TRUE(rt.Logged("non-text entry"));
}

TEST_F(LockItemManagerTest, ReturnedListIsACopy) {
  LockItemManager* m = Start();
  auto list = m->GetLockedItems(ItemType::Background);
  // Emptying the caller's list must not unlock anything: the manager still reports all eight
  // backgrounds.
  list.clear();
  EXPECT_EQ(m->GetLockedItems(ItemType::Background).size(), 8u);
}

}  // namespace
