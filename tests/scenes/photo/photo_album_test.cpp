// The photo files on their own: the crop of a render, the small picture, the names and their
// order, the newest-fifty rule and removing a photo's two files together.
#include "scenes/photo/photo_album.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/render/image.h"
#include "support/test_runtime.h"

namespace {

using platform::Image;
using salon::PhotoAlbum;
using testing_support::TestRuntime;
namespace fs = std::filesystem;

// A render whose every row says which row it is, counted from the bottom (red low byte, green
// high byte), the way the renderer's rows are numbered.
Image RowNumbered(int width, int height) {
  Image img(width, height, 3);
  for (int y = 0; y < height; ++y) {
    const int fromBottom = height - 1 - y;
    for (int x = 0; x < width; ++x) {
      std::uint8_t* p = img.at(x, y);
      p[0] = static_cast<std::uint8_t>(fromBottom & 0xFF);
      p[1] = static_cast<std::uint8_t>(fromBottom >> 8);
      p[2] = static_cast<std::uint8_t>(x & 0xFF);
    }
  }
  return img;
}

int RowFromBottom(const Image& img, int yFromTop) {
  const std::uint8_t* p = img.at(0, yFromTop);
  return p[0] | (p[1] << 8);
}

struct ScreenCase {
  int screenW, screenH;
  int renderH;
  int photoH;
  int lowestRow, highestRow;  // kept rows of the render, counted from the bottom
  int smallW, smallH;
};

class PhotoCropTest : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(PhotoCropTest, KeepsTheRowsTheScreenGivesAndAQuarterSizedSmallPicture) {
  const ScreenCase c = GetParam();
  ASSERT_EQ(PhotoAlbum::RenderHeight(c.screenW, c.screenH), c.renderH);
  const Image render = RowNumbered(558, c.renderH);
  const Image photo = PhotoAlbum::Crop(render);
  ASSERT_EQ(photo.width, 558);
  ASSERT_EQ(photo.height, c.photoH);
  EXPECT_EQ(RowFromBottom(photo, photo.height - 1), c.lowestRow);
  EXPECT_EQ(RowFromBottom(photo, 0), c.highestRow);
  EXPECT_EQ(photo.at(557, 10)[2], 557 & 0xFF) << "all 558 columns are kept";
  const Image small = PhotoAlbum::Small(photo);
  EXPECT_EQ(small.width, c.smallW);
  EXPECT_EQ(small.height, c.smallH);
}

INSTANTIATE_TEST_SUITE_P(Screens, PhotoCropTest,
                         ::testing::Values(ScreenCase{1080, 2160, 1116, 900, 116, 1015, 139, 225},
                                           ScreenCase{800, 1280, 892, 892, 0, 891, 139, 223},
                                           ScreenCase{1080, 1920, 992, 900, 0, 899, 139, 225}));

TEST(PhotoAlbumTest, NamesHoldTheTimeAndTheCounterAndNothingElseIsAPhoto) {
  EXPECT_EQ(PhotoAlbum::PhotoName(638712345678901234, 7), "638712345678901234_7.png");
  const auto parts = PhotoAlbum::ParseName("638712345678901234_7.png");
  ASSERT_TRUE(parts.has_value());
  EXPECT_EQ(parts->ticks, 638712345678901234);
  EXPECT_EQ(parts->count, 7);
  for (const char* other : {"638712345678901234_7.png.tmp", "_7.png", "12_.png", "12_7.jpg",
                            "a12_7.png", "12_7x.png", ".png", "12-7.png", "12_-1.png"})
    EXPECT_FALSE(PhotoAlbum::ParseName(other).has_value()) << other;
}

TEST(PhotoAlbumTest, LocalTicksCountFromTheStartOfYearOne) {
  // 2020-01-01 is 637134336000000000 ticks; any clock this test runs on is later.
  const std::int64_t now = PhotoAlbum::LocalTicks();
  EXPECT_GT(now, 637134336000000000);
  EXPECT_LT(now, 637134336000000000 + 100LL * 365 * 86400 * 10000000);
}

void Touch(const fs::path& file) {
  fs::create_directories(file.parent_path());
  std::ofstream(file) << "x";
}

TEST(PhotoAlbumTest, ListsPhotosOldestFirstAndKeepsOnlyTheNewest) {
  TestRuntime rt;
  const PhotoAlbum album(rt.dataDir());
  // Ticks decide the order, then the counter; temporary and foreign files are not photos.
  for (const char* name : {"300_3.png", "100_1.png", "200_2.png", "200_10.png"}) {
    Touch(album.NormalFile(name));
    Touch(album.SmallFile(name));
  }
  Touch(album.SmallFile("400_4.png"));  // a photo whose big file is gone still counts
  Touch(album.NormalFile("500_5.png.tmp"));
  Touch(album.NormalFile("notes.txt"));
  EXPECT_EQ(PhotoAlbum::List(album.normalFolder()),
            (std::vector<std::string>{"100_1.png", "200_2.png", "200_10.png", "300_3.png"}));
  EXPECT_EQ(album.AllPhotos(), (std::vector<std::string>{"100_1.png", "200_2.png", "200_10.png",
                                                         "300_3.png", "400_4.png"}));

  EXPECT_EQ(album.KeepNewest(3), (std::vector<std::string>{"100_1.png", "200_2.png"}));
  EXPECT_FALSE(fs::exists(album.NormalFile("100_1.png")));
  EXPECT_FALSE(fs::exists(album.SmallFile("100_1.png")));
  EXPECT_FALSE(fs::exists(album.SmallFile("200_2.png")));
  EXPECT_TRUE(fs::exists(album.NormalFile("200_10.png")));
  EXPECT_TRUE(fs::exists(album.NormalFile("500_5.png.tmp"))) << "only photos are removed";
  EXPECT_TRUE(album.KeepNewest(3).empty());

  EXPECT_TRUE(album.Remove("300_3.png"));
  EXPECT_FALSE(fs::exists(album.NormalFile("300_3.png")));
  EXPECT_FALSE(fs::exists(album.SmallFile("300_3.png")));
  EXPECT_FALSE(album.Remove("300_3.png"));
}

TEST(PhotoAlbumTest, AMissingFolderListsNothing) {
  TestRuntime rt;
  const PhotoAlbum album(rt.dataDir() / "nowhere");
  EXPECT_TRUE(album.AllPhotos().empty());
  EXPECT_TRUE(album.KeepNewest(0).empty());
}

}  // namespace
