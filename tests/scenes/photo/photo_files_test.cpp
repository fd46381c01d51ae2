// The photo's two files for two screen shapes, checked on their pixels: the crop, the quarter
// size, the first name after installation.
#include <gtest/gtest.h>

#include <filesystem>

#include "photo_scene_fixture.h"
#include "platform/render/image.h"
#include "scenes/photo/photo_album.h"
#include "support/pixel_probe.h"

// The booth is opened with no advertisement to show, so OK leads straight on to the gallery.

namespace {

using namespace platform;
using photo_test::PhotoSceneFixture;
using salon::PhotoAlbum;
namespace fs = std::filesystem;

struct ShotCase {
  int screenW, screenH;
  int photoH, smallW, smallH;
};

class PhotoFilesTest : public ::testing::TestWithParam<ShotCase> {};

TEST_P(PhotoFilesTest, OkWritesTheCroppedPhotoAndItsQuarterThenOpensTheGallery) {
  const ShotCase c = GetParam();
  PhotoSceneFixture f(c.screenW, c.screenH, /*fillRate=*/0);
  f.OpenPhotoScene();
  const PhotoAlbum album(f.rt.dataDir());
  EXPECT_TRUE(fs::is_directory(album.normalFolder())) << "made at the first start";
  EXPECT_TRUE(fs::is_directory(album.smallFolder()));
  f.TakePhoto();
  salon::CaptureScene* capture = f.Capture();
  EXPECT_EQ(capture->resHeight, PhotoAlbum::RenderHeight(c.screenW, c.screenH));
  f.Tap(capture->okButton);  // the booth may be gone once the tap is over
  ASSERT_TRUE(f.WaitForScene(salon::kGallerySceneName));
  f.FinishWrites();
  const std::vector<std::string> photos = album.AllPhotos();
  ASSERT_EQ(photos.size(), 1u);
  const std::string& name = photos[0];

  // The first photo after installation is number 1; the counter says so too.
  EXPECT_TRUE(name.size() > 6 && name.compare(name.size() - 6, 6, "_1.png") == 0) << name;
  EXPECT_EQ(f.rt.settings().GetInt("STT_PHOTO", 0), 1);
  EXPECT_EQ(PhotoAlbum::List(album.normalFolder()), std::vector<std::string>{name});
  EXPECT_EQ(PhotoAlbum::List(album.smallFolder()), std::vector<std::string>{name});

  const auto photo = ReadPng(album.NormalFile(name), 3);
  const auto small = ReadPng(album.SmallFile(name), 3);
  ASSERT_TRUE(photo && small);
  EXPECT_EQ(photo->width, 558);
  EXPECT_EQ(photo->height, c.photoH);
  EXPECT_EQ(small->width, c.smallW);
  EXPECT_EQ(small->height, c.smallH);
  // The small file is the photo scaled down; the photo shows the backdrop and the character,
  // not an empty render.
  EXPECT_EQ(small->pixels, ScaleBilinear(*photo, c.smallW, c.smallH).pixels);
  int changes = 0;
  for (int y = 1; y < photo->height; y += 7)
    if (!testing_support::Near(testing_support::PixelAt(*photo, 279, y),
                               testing_support::PixelAt(*photo, 279, y - 1), 4))
      ++changes;
  EXPECT_GT(changes, 5) << "the middle column of the photo crosses hair, face and dress";
  EXPECT_TRUE(WritePng(testing_support::ShotPath("photo_" + std::to_string(c.screenW) + "x" +
                                                 std::to_string(c.screenH) + ".png"),
                       *photo));
  // The gallery's own start-up work (advertising, pictures) settles before the test ends.
  f.rt.RunSeconds(1.0f);
  AdNetwork::Flush();
}

INSTANTIATE_TEST_SUITE_P(Screens, PhotoFilesTest,
                         ::testing::Values(ShotCase{1080, 2160, 900, 139, 225},
                                           ShotCase{800, 1280, 892, 139, 223}));

}  // namespace
