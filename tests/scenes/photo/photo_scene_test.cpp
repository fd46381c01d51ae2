// The photo booth through its buttons: the photo's files for two screen shapes, the first name
// after installation, a locked backdrop, cancel, the first visit's hand, and leaving home
// whatever the advertising says.
#include <gtest/gtest.h>

#include <filesystem>

#include "photo_scene_fixture.h"
#include "platform/render/image.h"
#include "platform/render/sprite_renderer.h"
#include "platform/storage/settings_store.h"
#include "scenes/photo/photo_album.h"
#include "services/ads_bridge_script.h"
#include "support/pixel_probe.h"
#include "unlock/lock_item_button.h"
#include "unlock/unlock_popup_manager.h"

namespace {

using namespace platform;
using photo_test::PhotoSceneFixture;
using salon::PhotoAlbum;
namespace fs = std::filesystem;

// Fifty pairs of small files stand in both folders before the booth opens, so the photo kept here
// is the fifty-first. One has to go: 51 minus the oldest leaves 50, and that one's normal and
// small file must both disappear.
TEST(PhotoSceneTest, KeepingAPhotoBeyondFiftyRemovesTheOldestWithBothItsFiles) {
  PhotoSceneFixture f;
  const PhotoAlbum album(f.rt.dataDir());
  const Image tiny(4, 4, 3);
  for (int i = 1; i <= 50; ++i) {
    // The first number grows with the second, from "100_1.png" and "200_2.png" up to
    // "5000_50.png", so photo 1 is plainly the oldest.
    const std::string name = PhotoAlbum::PhotoName(100LL * i, i);
    ASSERT_TRUE(WritePng(album.NormalFile(name), tiny));
    ASSERT_TRUE(WritePng(album.SmallFile(name), tiny));
  }
  // The counter has to agree with the files written by hand, otherwise the new photo would not be
  // number 51.
  f.rt.settings().SetInt("STT_PHOTO", 50);
  f.OpenPhotoScene();
  f.TakePhoto();
  f.Tap(f.Capture()->okButton);
  ASSERT_TRUE(f.WaitForScene(salon::kGallerySceneName));
  // Joins the background jobs first, so that the folders are listed only after the files are
  // written and removed.
  f.FinishWrites();
  const std::vector<std::string> photos = album.AllPhotos();
  ASSERT_EQ(photos.size(), 50u);
  // Also pins the order of the list: sorted as plain text, "1000_10.png" would come before
  // "200_2.png".
  EXPECT_EQ(photos.front(), "200_2.png");
  // "_51.png" has 7 characters; the size check comes first because size() - 7 is unsigned and
  // would wrap round on a shorter name.
  EXPECT_TRUE(photos.back().size() > 7 &&
              photos.back().compare(photos.back().size() - 7, 7, "_51.png") == 0)
      << photos.back();
  EXPECT_FALSE(fs::exists(album.NormalFile("100_1.png")));
  EXPECT_FALSE(fs::exists(album.SmallFile("100_1.png")));
}

TEST(PhotoSceneTest, TheCaptureMatchesTheCameraRenderAtTheCropRows) {
  PhotoSceneFixture f(1080, 2160);
  f.OpenPhotoScene();
  f.TakePhoto();
  salon::CaptureScene* capture = f.Capture();
  const Image& render = capture->screenImage;
  // The render keeps the screen's shape at a width of 558: 558 * 2160 / 1080 = 1116 rows. Row r
  // from the bottom is therefore row 1115 - r from the top.
  ASSERT_EQ(render.width, 558);
  ASSERT_EQ(render.height, 1116);
  // Rows 116 to 1015 from the bottom are rows 100 to 999 from the top.
  EXPECT_EQ(capture->tmpTexture1.pixels, render.Crop(0, 100, 558, 900).pixels);
}

TEST(PhotoSceneTest, ALockedBackdropOpensThePopupAndChangesOnlyOnceUnlocked) {
  PhotoSceneFixture f;
  f.OpenPhotoScene();
  salon::CaptureScene* capture = f.Capture();
  salon::LockItemButton* space = capture->backgroundButtons.at(4).get();
  ASSERT_EQ(space->gameObject()->name(), "bg4");
  ASSERT_TRUE(space->isLockedItem);
  auto* backdrop = capture->MainBackground->GetComponent<SpriteRenderer>();
  // Kept to compare against twice: neither the tap on the locked button nor the unlocking may
  // change the sprite.
  const SpriteRef before = backdrop->sprite;
  const testing_support::Rgb skyBefore = testing_support::PixelAt(f.render.RenderFrame(), 60, 300);

  f.Tap(space->gameObject());
  EXPECT_TRUE(capture->unlockPopup->isOpen());
  EXPECT_EQ(salon::GlobalValue::currentItemToUnlock, "bg4");
  EXPECT_EQ(backdrop->sprite, before);

  // The popup's video: watched to the end, the lock opens and the popup closes.
  f.Tap(capture->unlockPopup->videoButton);
  // The flush sits inside the condition so that it is repeated at each check while the
  // advertisement plays through and the popup closes.
  ASSERT_TRUE(f.rt.RunUntil([&] {
    AdNetwork::Flush();
    return !space->isLockedItem && !capture->unlockPopup->isOpen();
  }));
  // A further second gives a late change of backdrop time to show up before the sprite is
  // compared.
  f.rt.RunSeconds(1.0f);
  EXPECT_EQ(backdrop->sprite, before) << "unlocking alone does not change the backdrop";

  f.Tap(space->gameObject());
  EXPECT_NE(backdrop->sprite, before);
  EXPECT_FLOAT_EQ(space->transform()->localScale().x, salon::CaptureScene::kChosenScale);
  // Choosing one backdrop must leave the first button at its plain size, so only the chosen one
  // stands out.
  EXPECT_FLOAT_EQ(capture->backgroundButtons.at(0)->transform()->localScale().x, 1.0f);
  const testing_support::Rgb skyAfter = testing_support::PixelAt(f.render.RenderFrame(), 60, 300);
  EXPECT_LT(testing_support::Brightness(skyAfter), testing_support::Brightness(skyBefore) - 200)
      << "the night sky of space replaces the park's day";
}

TEST(PhotoSceneTest, AFingerDraggedAlongTheBackdropsScrollsTheRowAndChoosesNone) {
  PhotoSceneFixture f;
  f.OpenPhotoScene();
  salon::CaptureScene* capture = f.Capture();
  auto* backdrop = capture->MainBackground->GetComponent<SpriteRenderer>();
  const SpriteRef before = backdrop->sprite;
  // The drag starts on a backdrop's picture, where a child puts the finger.
  GameObject* start = capture->backgroundButtons.at(3)->gameObject();
  const Vector3 from = start->transform()->position();
  // Copied before the drag, since the button's own position moves with the row.
  const Vector3 first = capture->backgroundButtons.at(0)->transform()->position();
  f.rt.PointerDown({from.x, from.y});
  f.rt.RunFrames(1);
  // Ten steps of 60 pixels, a frame each, make a drag of 600 pixels to the left. The check below
  // asks for just over 200, so the row need not follow the finger exactly.
  for (int i = 1; i <= 10; ++i) {
    f.rt.PointerMove({from.x - 60.0f * static_cast<float>(i), from.y});
    f.rt.RunFrames(1);
  }
  f.rt.PointerUp({from.x - 600.0f, from.y});
  f.rt.RunFrames(2);
  EXPECT_LT(capture->backgroundButtons.at(0)->transform()->position().x, first.x - 200.0f);
  EXPECT_EQ(backdrop->sprite, before);
  EXPECT_FALSE(capture->unlockPopup->isOpen());
}

TEST(PhotoSceneTest, CancelPutsThePhotoAwayAndKeepsNothing) {
  PhotoSceneFixture f;
  f.OpenPhotoScene();
  f.TakePhoto();
  salon::CaptureScene* capture = f.Capture();
  EXPECT_FALSE(salon::GlobalValue::CanTouchPlayerForAnim);
  f.Tap(capture->cancelButton);
  // Time for the photo to slide away; the checks below expect it more than 1000 units to the side
  // and the camera button usable again.
  f.rt.RunSeconds(1.2f);
  EXPECT_TRUE(salon::GlobalValue::CanTouchPlayerForAnim);
  EXPECT_FALSE(capture->imgShadow->activeSelf());
  EXPECT_GT(RectTransform::Of(capture->BaseSprite.get())->anchoredPosition().x, 1000.0f);
  EXPECT_TRUE(capture->captureButton->selfButton->interactable);
  // Without this join a photo still being written would be missed, and the empty album would prove
  // nothing.
  f.FinishWrites();
  EXPECT_TRUE(PhotoAlbum(f.rt.dataDir()).AllPhotos().empty());
  EXPECT_EQ(f.Active(), salon::kPhotoSceneName);
}

TEST(PhotoSceneTest, TheHandShowsOnTheFirstVisitOnly) {
  PhotoSceneFixture f;
  f.OpenPhotoScene();
  ASSERT_TRUE(f.Capture()->hand);
  EXPECT_TRUE(f.Capture()->hand->activeSelf());
  EXPECT_EQ(f.rt.settings().GetInt("PhoToScene", 0), 1);
  // The same runtime, and so the same settings, serves both visits: the value 1 stored by the
  // first keeps the hand hidden in the second. Capture() is asked again because the scene has been
  // loaded anew.
  f.OpenPhotoScene();
  ASSERT_TRUE(f.Capture()->hand);
  EXPECT_FALSE(f.Capture()->hand->activeSelf());
}

TEST(PhotoSceneTest, HomeWithoutAnyAdvertisementStillLoadsHome) {
  PhotoSceneFixture f(1080, 1920, /*fillRate=*/0);
  f.OpenPhotoScene();
  f.Tap(f.Capture()->homeButton);
  EXPECT_TRUE(f.WaitForScene("HomeScene"));
}

// The parameter is an index into the array of bridge events in the test below.
class InterstitialOutcomeTest : public ::testing::TestWithParam<int> {};

TEST_P(InterstitialOutcomeTest, EveryOutcomeOfTheAdvertisementLeadsHomeOnce) {
  PhotoSceneFixture f;
  int homeLoads = 0;
  // Registered after the fixture's own home scene and under the same name, so that loading home
  // runs this counter instead.
  f.rt.scenes().RegisterScene("HomeScene", [&](Scene&) { ++homeLoads; });
  f.OpenPhotoScene();
  salon::AdsBridgeScript* bridge = salon::AdsBridgeScript::instance.get();
  ASSERT_NE(bridge, nullptr);
  salon::CaptureScene* capture = f.Capture();
  // Called directly, not through Tap, which runs frames: with instant loads the advertisement
  // could then report before the outcome is raised by hand.
  capture->HomeClick(nullptr);
  // The outcome arrives before the advertisement itself reports anything.
  Event<>* outcomes[] = {&bridge->OnSuccessfulWatchAds, &bridge->OnCanceledWatchAds,
                         &bridge->OnNoInternet, &bridge->OnNoAdsAvaiable};
  (*outcomes[GetParam()])();
  ASSERT_TRUE(f.WaitForScene("HomeScene"));
  // Frames before and after the flush let the advertisement's own report arrive and take effect; a
  // second load would make the count 2.
  f.rt.RunFrames(30);
  AdNetwork::Flush();
  f.rt.RunFrames(30);
  EXPECT_EQ(homeLoads, 1) << "the advertisement's own report later loads nothing more";
}

// Range leaves out its end, giving 0, 1, 2 and 3, one for each entry of the outcomes array; a new
// entry needs a higher end here.
INSTANTIATE_TEST_SUITE_P(Outcomes, InterstitialOutcomeTest, ::testing::Range(0, 4));

}  // namespace
