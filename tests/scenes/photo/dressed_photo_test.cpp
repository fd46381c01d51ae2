// From the dressing room to the photo: the character dressed there walks on into the booth with
// what it wears, stands in front of the backdrop, and is on the kept photo.
#include <gtest/gtest.h>

#include <filesystem>

#include "character/character_reference_data.h"
#include "platform/render/image.h"
#include "platform/storage/background_jobs.h"
#include "scenes/make_up/make_up_fixture.h"
#include "scenes/photo/capture_scene.h"
#include "scenes/photo/photo_album.h"
#include "support/headless_render.h"
#include "support/pixel_probe.h"

namespace {

using namespace salon;
using platform::GameObject;

class DressedPhotoTest : public make_up_test::MakeUpFixture {
 protected:
  testing_support::HeadlessRender render{rt};
};

TEST_F(DressedPhotoTest, GlassesChosenInTheDressingRoomAreOnThePhoto) {
  ASSERT_TRUE(render.ok()) << render.error();
  Open("char2");
  Choose("glasses", "glasses1");
  Tap(c()->nextBtn->gameObject(), 0.1f);
  ASSERT_TRUE(rt.RunUntil([] { return platform::FindObjectOfType<CaptureScene>() != nullptr; }));
  rt.RunSeconds(1.5f);
  CaptureScene* capture = platform::FindObjectOfType<CaptureScene>();
  ASSERT_NE(capture, nullptr);
  ASSERT_TRUE(CharScripts::instance && CharScripts::instance->myChar);
  EXPECT_NE(CharScripts::instance->AccessoriesRoot->transform()->Find("glassesz"), nullptr);
  // The character stands in the middle of the booth, in the camera's view.
  const platform::Vector3 at = CharScripts::instance->myChar->transform()->position();
  EXPECT_LT(std::abs(at.x), 2.0f);

  Tap(capture->captureButton->gameObject(), 0.0f);
  ASSERT_TRUE(rt.RunUntil([&] { return capture->imgShadow->activeSelf(); }));
  rt.RunSeconds(0.3f);
  EXPECT_TRUE(platform::WritePng(testing_support::ShotPath("photo_review_dressed.png"),
                                 render.RenderFrame()));
  Tap(capture->okButton->gameObject(), 0.0f);
  platform::BackgroundJobs::Of(rt.runtime()).JoinAll();
  const PhotoAlbum album(rt.dataDir());
  const auto photos = album.AllPhotos();
  ASSERT_EQ(photos.size(), 1u);
  const auto photo = platform::ReadPng(album.NormalFile(photos[0]), 3);
  ASSERT_TRUE(photo.has_value());
  EXPECT_TRUE(platform::WritePng(testing_support::ShotPath("photo_dressed.png"), *photo));
  // The middle column crosses the character: many colour changes from top to bottom.
  int changes = 0;
  for (int y = 1; y < photo->height; y += 7)
    if (!testing_support::Near(testing_support::PixelAt(*photo, 279, y),
                               testing_support::PixelAt(*photo, 279, y - 1), 4))
      ++changes;
  EXPECT_GT(changes, 5);
}

}  // namespace
