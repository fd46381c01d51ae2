// A visit through the real buttons: pick a backdrop, take a photo and keep it, look at it in the
// gallery, go back for two more, save one into the pictures folder and delete one. Pictures of
// the review (the flash gone) and of the gallery with three photos are kept for a look.
#include <gtest/gtest.h>

#include <filesystem>

#include "photo_scene_fixture.h"
#include "platform/render/image.h"
#include "platform/render/sprite_renderer.h"
#include "scenes/photo/photo_album.h"
#include "support/pixel_probe.h"
#include "unlock/lock_item_button.h"

namespace {

using namespace platform;
using photo_test::PhotoSceneFixture;
using salon::PhotoAlbum;
using testing_support::ShotPath;
namespace fs = std::filesystem;

TEST(PhotoVisitTest, BackdropPhotoGalleryAndBackTwiceThenSaveAndDelete) {
  PhotoSceneFixture f;
  const PhotoAlbum album(f.rt.dataDir());
  const fs::path pictures = f.rt.dataDir() / "Pictures";
  salon::GlobalValue::openPicture = false;  // coming from the dressing room

  const int backdrops[3] = {1, 2, 0};  // beach, bedroom, park: open from the start
  for (int shot = 0; shot < 3; ++shot) {
    f.OpenPhotoScene();
    salon::CaptureScene* capture = f.Capture();
    salon::LockItemButton* pick = capture->backgroundButtons.at(backdrops[shot]).get();
    ASSERT_FALSE(pick->isLockedItem);
    f.Tap(pick->gameObject());
    EXPECT_FLOAT_EQ(pick->transform()->localScale().x, salon::CaptureScene::kChosenScale);
    f.TakePhoto();
    f.rt.RunSeconds(0.3f);
    const Image review = f.render.RenderFrame();
    if (shot == 0) {
      EXPECT_TRUE(WritePng(ShotPath("photo_review.png"), review));
    }
    // The flash is gone: the frame around the photo is its own white, not a white screen.
    EXPECT_FALSE(testing_support::Near(testing_support::PixelAt(review, 20, 20), {255, 255, 255}))
        << "the corner is dimmed, not flashed";
    f.Tap(capture->okButton);
    ASSERT_TRUE(f.WaitForScene(salon::kGallerySceneName));
    salon::GalleryController* gallery = f.Gallery();
    ASSERT_EQ(gallery->images.size(), static_cast<size_t>(shot + 1));
    EXPECT_TRUE(gallery->turnBTN->activeSelf());
    if (shot < 2) {
      f.Tap(gallery->backButton);
      ASSERT_TRUE(f.WaitForScene(salon::kPhotoSceneName));
    }
  }

  salon::GalleryController* gallery = f.Gallery();
  gallery->picturesFolder = [&] { return pictures; };
  gallery->share = FileShare([](const std::vector<std::string>&) { return false; },
                             [](const std::string&) { return false; });
  f.rt.RunSeconds(0.5f);
  EXPECT_TRUE(WritePng(ShotPath("gallery_three_photos.png"), f.render.RenderFrame()));
  const std::string newest = gallery->selectedName();
  EXPECT_EQ(newest, album.AllPhotos().back());

  f.Tap(gallery->saveButton);
  f.rt.RunSeconds(1.1f);
  EXPECT_TRUE(WritePng(ShotPath("gallery_save_panel.png"), f.render.RenderFrame()));
  f.Tap(gallery->yesButton);
  EXPECT_TRUE(fs::exists(pictures / "Gallerys" / "My img 1.png"));
  f.rt.RunSeconds(1.1f);

  f.Tap(gallery->deleteButton);
  ASSERT_TRUE(f.rt.RunUntil([&] {
    salon::GalleryController* again = f.Gallery();
    return again && again != gallery && again->images.size() == 2;
  }));
  EXPECT_EQ(f.rt.settings().GetInt("STT_PHOTO", 0), 2);
  EXPECT_FALSE(fs::exists(album.NormalFile(newest)));
  EXPECT_TRUE(fs::exists(pictures / "Gallerys" / "My img 1.png")) << "the saved copy stays";

  // Home from the gallery: the character the booth moved out of sight is back in its place.
  GameObject* chars = GameObject::Find("CharScripts");
  ASSERT_NE(chars, nullptr);
  f.Tap(f.Gallery()->homeButton);
  ASSERT_TRUE(f.WaitForScene("HomeScene"));
  EXPECT_NEAR(chars->transform()->position().x, 0.0f, 0.01f);
}

}  // namespace
