// The recycling item panel's parts: the loader's glasses list, and a cell showing its record.
#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_image.h"
#include "scenes/make_up/decor_item_cell_view.h"
#include "scenes/make_up/decor_item_loader.h"
#include "support/test_runtime.h"

namespace make_up_test {
namespace {

using namespace salon;
using platform::GameObject;

TEST(DecorItemLoaderTest, FillsTheGlassesListWhateverStemIsGiven) {
  testing_support::TestRuntime rt;
  auto* loader = GameObject::Create("Loader")->AddComponent<DecorItemLoader>();
  loader->LoadDecorateItem("glasses");
  // An ASSERT, because the loop below indexes the list up to this count.
  ASSERT_EQ(loader->decorGlassListData.size(), static_cast<size_t>(GlobalValue::GLASSES));
  for (int i = 0; i < GlobalValue::GLASSES; ++i) {
    const DecorItemCellData& d = loader->decorGlassListData[static_cast<size_t>(i)];
    EXPECT_EQ(d.itemName, "glasses" + std::to_string(i));
    EXPECT_EQ(d.itemType, ItemType::Glasses);
    EXPECT_FALSE(d.isNewItem);
    EXPECT_TRUE(d.itemImage) << d.itemName;
  }
  // The field keeps the path built last, for the highest index, so 14 here goes with a count of
  // fifteen.
  EXPECT_EQ(loader->imagePath, "MakeUp/glasses/glasses14");
  // Another stem: still the glasses list and the glasses count, pictures of that stem.
  loader->LoadDecorateItem("flower");
  // An unchanged size shows that the second load replaced the first one's records instead of
  // adding to them.
  ASSERT_EQ(loader->decorGlassListData.size(), static_cast<size_t>(GlobalValue::GLASSES));
  EXPECT_EQ(loader->decorGlassListData[3].itemName, "flower3");
  EXPECT_EQ(loader->decorGlassListData[3].itemType, ItemType::Glasses);
  EXPECT_TRUE(loader->decorFlowerListData.empty());
  // A stem without pictures leaves the records without one.
  loader->LoadDecorateItem("nothing");
  // Reading entry 0 relies on the list still being filled: a missing picture does not drop the
  // record.
  EXPECT_FALSE(loader->decorGlassListData[0].itemImage);
}

TEST(DecorItemCellViewTest, ShowsTheRecordsPictureNameBadgeAndLock) {
  testing_support::TestRuntime rt;
  GameObject* cell = GameObject::Create("Cell");
  // The children carry the names under which the view finds its parts, so they have to exist
  // before CollectViews runs.
  for (const char* part : {"ItemImage", "NewImage", "Lock"})
    GameObject::Create(part, cell->transform())->AddComponent<platform::UIImage>();
  GameObject::Create("ItemName", cell->transform())->AddComponent<platform::Text>();
  auto* view = cell->AddComponent<DecorItemCellView>();
  view->openLock = platform::Sprite::Load("UI/Lock/LockOpen");
  view->CollectViews();
  ASSERT_TRUE(view->itemImage && view->newSpriteImage && view->itemNameText && view->lockImage);

  DecorItemCellData d;
  d.itemName = "hat4";
  d.itemImage = platform::Sprite::Load("MakeUp/hat/hat4");
  d.isNewItem = true;
  view->UpdateViews(d);
  EXPECT_EQ(view->itemNameText->text, "hat4");
  EXPECT_EQ(view->itemImage->sprite, d.itemImage);
  EXPECT_TRUE(view->newSpriteImage->gameObject()->activeSelf());
  EXPECT_FALSE(view->lockImage->gameObject()->activeSelf());

  // The same view gets a changed record, as when a cell is recycled. UpdateViews therefore has to
  // hide what no longer applies as well as show what does.
  d.isNewItem = false;
  d.isLocked = true;
  view->UpdateViews(d);
  EXPECT_FALSE(view->newSpriteImage->gameObject()->activeSelf());
  EXPECT_TRUE(view->lockImage->gameObject()->activeSelf());
  EXPECT_NE(view->lockImage->sprite, view->openLock);
  // The lock stays part of the cell; lockOpen changes which picture it shows.
  d.lockOpen = true;
  view->UpdateViews(d);
  EXPECT_EQ(view->lockImage->sprite, view->openLock);

  // A record without a picture leaves the frame empty.
  d.itemImage = nullptr;
  view->UpdateViews(d);
  // The frame is made fully transparent, so the previous record's picture cannot show through.
  EXPECT_EQ(view->itemImage->color.a, 0.0f);
}

}  // namespace
}  // namespace make_up_test
