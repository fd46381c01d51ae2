// The gallery: empty, three photos (the newest first and chosen), delete with its counter, the
// way back shown only when the gallery was opened from the booth, the large picture's area, an
// unreadable thumbnail, and saving and sharing through their buttons.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "photo_scene_fixture.h"
#include "platform/render/image.h"
#include "platform/storage/settings_store.h"
#include "scenes/photo/photo_album.h"

namespace {

using namespace platform;
using photo_test::PhotoSceneFixture;
using salon::GalleryController;
using salon::PhotoAlbum;
namespace fs = std::filesystem;

// A kept photo of one colour, both files, as the booth writes them.
void KeepPhoto(const PhotoAlbum& album, const std::string& name, std::uint8_t shade,
               int height = 900) {
  Image photo(558, height, 3);
  // All three channels of every pixel get the same shade, so one sample at any point tells which
  // photo is on screen.
  for (size_t i = 0; i < photo.pixels.size(); ++i) photo.pixels[i] = shade;
  // A failed ASSERT leaves only this helper, not the test that called it, so the test would go on
  // without the photo.
  ASSERT_TRUE(WritePng(album.NormalFile(name), photo));
  ASSERT_TRUE(WritePng(album.SmallFile(name), PhotoAlbum::Small(photo)));
}

// Tests put files into the album first and call Open after, since the gallery lists what it finds
// when its scene loads. Open then points saving and sharing at places the test can inspect.
class GalleryTest : public ::testing::Test {
 protected:
  explicit GalleryTest(int w = 1080, int h = 1920) : f(w, h), album(f.rt.dataDir()) {}
  GalleryController* Open(bool fromHome = true) {
    // Set before the load, so the scene already starts with the right origin: true hides the way
    // back, false shows it.
    salon::GlobalValue::openPicture = fromHome;
    f.rt.LoadScene(salon::kGallerySceneName);
    EXPECT_TRUE(f.WaitForScene(salon::kGallerySceneName));
    f.rt.RunFrames(2);
    GalleryController* g = f.Gallery();
    // These hooks belong to this one controller. When the scene loads again, as after a delete,
    // the new controller does not have them unless Open is called again.
    if (g) {
      g->picturesFolder = [this] { return f.rt.dataDir() / "Pictures"; };
      // Both callbacks report success and only record what they were given, so no outside program
      // starts and the real clipboard is not touched.
      g->share = FileShare(
          [this](const std::vector<std::string>& argv) {
            launched.push_back(argv);
            return true;
          },
          [this](const std::string& text) {
            copied.push_back(text);
            return true;
          });
    }
    return g;
  }
  // The number before the underscore decides the age, so 300_3 is the newest. The shades 40, 120
  // and 220 tell the three apart, and the stored counter matches the three files.
  void KeepThree() {
    KeepPhoto(album, "100_1.png", 40);
    KeepPhoto(album, "200_2.png", 120);
    KeepPhoto(album, "300_3.png", 220);
    f.rt.settings().SetInt("STT_PHOTO", 3);
  }

  // Must stay declared before album: members are initialised in declaration order, and album's
  // folder comes from f.rt.
  PhotoSceneFixture f;
  PhotoAlbum album;
  std::vector<std::vector<std::string>> launched;
  std::vector<std::string> copied;
};

TEST_F(GalleryTest, WithNoPhotosNothingIsChosenAndOnlyTheWayOutWorks) {
  GalleryController* g = Open();
  ASSERT_NE(g, nullptr);
  EXPECT_TRUE(f.rt.Logged("!Exists "));
  EXPECT_TRUE(g->images.empty());
  EXPECT_TRUE(g->selectedFileInfo.empty());
  EXPECT_FALSE(g->DeleteBTN->interactable);
  EXPECT_FALSE(g->shareButton->selfButton->interactable);
  EXPECT_FALSE(g->saveButton->selfButton->interactable);
  EXPECT_TRUE(g->emptySign->activeSelf());
  // A press on share does nothing at all.
  f.Tap(g->shareButton);
  EXPECT_TRUE(launched.empty() && copied.empty());
}

TEST_F(GalleryTest, ThreePhotosLeadWithTheNewestChosenAndShownLarge) {
  KeepThree();
  GalleryController* g = Open();
  ASSERT_NE(g, nullptr);
  ASSERT_EQ(g->images.size(), 3u);
  Transform* content = g->imagePrefabParrent->transform();
  ASSERT_EQ(content->childCount(), 3);
  // Each cell carries its photo's file name, so names show the order: newest first, here 300_3,
  // then 200_2, then 100_1.
  EXPECT_EQ(content->GetChild(0)->gameObject()->name(), "300_3.png");
  EXPECT_EQ(content->GetChild(2)->gameObject()->name(), "100_1.png");
  EXPECT_LT(content->GetChild(0)->position().x, content->GetChild(1)->position().x);
  EXPECT_EQ(g->selectedName(), "300_3.png");
  EXPECT_FLOAT_EQ(content->GetChild(0)->localScale().x, GalleryController::kChosenScale);
  EXPECT_FLOAT_EQ(content->GetChild(1)->localScale().x, 1.0f);
  EXPECT_TRUE(g->DeleteBTN->interactable);
  EXPECT_FALSE(g->emptySign->activeSelf());
  ASSERT_TRUE(g->showImage->sprite);
  EXPECT_EQ(g->saveTexture.at(10, 10)[0], 220) << "the newest photo's own pixels";

  // Another thumbnail, pressed: it is chosen and shown.
  f.Tap(content->GetChild(2)->gameObject());
  EXPECT_EQ(g->selectedName(), "100_1.png");
  // Shade 40 was written only for 100_1, so the large picture has followed the press and not just
  // the highlighted cell.
  EXPECT_EQ(g->saveTexture.at(10, 10)[0], 40);
  EXPECT_FLOAT_EQ(content->GetChild(2)->localScale().x, GalleryController::kChosenScale);
  EXPECT_FLOAT_EQ(content->GetChild(0)->localScale().x, 1.0f);
}

TEST_F(GalleryTest, DeleteRemovesBothFilesLowersTheCounterAndListsTheRest) {
  KeepThree();
  GalleryController* g = Open();
  ASSERT_NE(g, nullptr);
  f.Tap(g->deleteButton);
  EXPECT_FALSE(fs::exists(album.NormalFile("300_3.png")));
  EXPECT_FALSE(fs::exists(album.SmallFile("300_3.png")));
  // One photo removed from three: the counter goes from 3 to 2.
  EXPECT_EQ(f.rt.settings().GetInt("STT_PHOTO", 0), 2);
  // The gallery comes again without it.
  ASSERT_TRUE(f.rt.RunUntil([&] {
    GalleryController* again = f.Gallery();
    // The old controller must not satisfy the wait, so g is compared by address only and never
    // read after the delete.
    return again && again != g && again->images.size() == 2;
  }));
  EXPECT_EQ(f.Gallery()->selectedName(), "200_2.png");
}

// The second Open loads the scene anew, so fromHome is not used after it.
TEST_F(GalleryTest, TheWayBackShowsOnlyWhenOpenedFromTheBooth) {
  GalleryController* fromHome = Open(/*fromHome=*/true);
  ASSERT_NE(fromHome, nullptr);
  EXPECT_FALSE(fromHome->turnBTN->activeSelf());
  GalleryController* fromBooth = Open(/*fromHome=*/false);
  ASSERT_NE(fromBooth, nullptr);
  EXPECT_TRUE(fromBooth->turnBTN->activeSelf());
  f.Tap(fromBooth->backButton);
  EXPECT_TRUE(f.WaitForScene(salon::kPhotoSceneName));
}

TEST_F(GalleryTest, AnUnreadableThumbnailIsSkippedAndAMissingOneIsMadeAgain) {
  KeepThree();
  // The name stays a valid photo name while the content is no PNG, so the failure comes from
  // decoding and not from the name check.
  std::ofstream(album.SmallFile("200_2.png"), std::ios::trunc) << "not a picture";
  std::ofstream(album.SmallFile("250_9.png.tmp")) << "half";
  // The game stopped between a photo's two files: its small one is made again.
  fs::remove(album.SmallFile("100_1.png"));
  GalleryController* g = Open();
  ASSERT_NE(g, nullptr);
  ASSERT_EQ(g->images.size(), 2u);
  // The images list runs oldest first, the reverse of the cells under imagePrefabParrent. With
  // 200_2 skipped, 100_1 and 300_3 remain.
  EXPECT_EQ(g->images[0]->name(), "100_1.png");
  EXPECT_TRUE(ReadPng(album.SmallFile("100_1.png"), 3).has_value());
  EXPECT_FALSE(fs::exists(album.SmallFile("250_9.png.tmp"))) << "a cut-short write is cleared";
  EXPECT_TRUE(f.rt.Logged("Error loading files_ 1"));
  EXPECT_TRUE(f.rt.Logged("Check imagePrefabParrent"));
  EXPECT_EQ(g->selectedName(), "300_3.png");
  EXPECT_TRUE(fs::exists(album.NormalFile("200_2.png"))) << "the photo itself is kept";
}

TEST_F(GalleryTest, SaveAsksFirstThenCopiesUnderAFreeNameAndShareHandsOnThePath) {
  KeepThree();
  const fs::path albumFolder = f.rt.dataDir() / "Pictures" / "Gallerys";
  fs::create_directories(albumFolder);
  // Takes the first name, so the save has to move on to "My img 2.png" and leave this file's text
  // as it was.
  std::ofstream(albumFolder / "My img 1.png") << "an older picture";
  GalleryController* g = Open();
  ASSERT_NE(g, nullptr);

  f.Tap(g->saveButton);
  // The panel slides, so its place is checked after 1.1 seconds: near x = 0 when open, beyond
  // -1000 when closed.
  f.rt.RunSeconds(1.1f);
  EXPECT_TRUE(g->popupShadow->activeSelf());
  EXPECT_NEAR(g->popUpSuccess->anchoredPosition().x, 0, 1);
  f.Tap(g->yesButton);
  EXPECT_EQ(g->lastExport(), albumFolder / "My img 2.png");
  std::ifstream older(albumFolder / "My img 1.png");
  std::string olderText;
  std::getline(older, olderText);
  EXPECT_EQ(olderText, "an older picture");
  const auto saved = ReadPng(albumFolder / "My img 2.png", 3);
  ASSERT_TRUE(saved.has_value());
  // Compared with the full-size file, so saving the small picture by mistake would fail here.
  EXPECT_EQ(saved->pixels, ReadPng(album.NormalFile("300_3.png"), 3)->pixels);
  f.rt.RunSeconds(1.1f);
  EXPECT_FALSE(g->popupShadow->activeSelf());
  EXPECT_LT(g->popUpSuccess->anchoredPosition().x, -1000);

  // Cancel closes the panel without saving.
  f.Tap(g->saveButton);
  f.rt.RunSeconds(1.1f);
  f.Tap(g->cancelButton);
  f.rt.RunSeconds(1.1f);
  // With 1 and 2 taken, 3 is the next free name, the one a save after Cancel would have used.
  EXPECT_FALSE(fs::exists(albumFolder / "My img 3.png"));

  f.Tap(g->shareButton);
  EXPECT_EQ(copied, std::vector<std::string>{album.NormalFile("300_3.png").string()});
  ASSERT_EQ(launched.size(), 1u);
  // The copied text is the photo's own path, while the launched command ends with the folder that
  // holds it.
  EXPECT_EQ(launched[0].back(), album.normalFolder().string());
  EXPECT_FALSE(g->toastText().empty());
  // The note is on screen for the player, and goes away by itself.
  ASSERT_TRUE(g->toast);
  EXPECT_TRUE(g->toast->gameObject()->activeInHierarchy());
  f.rt.RunSeconds(GalleryController::kToastSeconds + 0.5f);
  EXPECT_FALSE(g->toast->gameObject()->activeInHierarchy());
}

// shownH is the smaller of the photo's height and what the screen gives: at 800 by 1280 a 900-row
// photo shows 892 rows, while at 1080 by 1920 an 892-row photo shows its own 892.
struct AreaCase {
  int screenW, screenH, photoH;
  float shownH;
};

class GalleryAreaTest : public GalleryTest, public ::testing::WithParamInterface<AreaCase> {
 protected:
  // GetParam can be used this early because it is static and the parameter is set before the
  // fixture is built.
  GalleryAreaTest() : GalleryTest(GetParam().screenW, GetParam().screenH) {}
};

TEST_P(GalleryAreaTest, TheLargePictureShowsTheAreaThisScreenGivesAndNoMoreThanThePhoto) {
  KeepPhoto(album, "100_1.png", 90, GetParam().photoH);
  GalleryController* g = Open();
  ASSERT_NE(g, nullptr);
  ASSERT_TRUE(g->showImage->sprite);
  // The width stays 558 in all cases; only the height is cut.
  EXPECT_FLOAT_EQ(g->showImage->sprite->rect().width, 558);
  EXPECT_FLOAT_EQ(g->showImage->sprite->rect().height, GetParam().shownH);
}

INSTANTIATE_TEST_SUITE_P(Screens, GalleryAreaTest,
                         ::testing::Values(AreaCase{1080, 1920, 900, 900},    // the whole photo
                                           AreaCase{800, 1280, 892, 892},     // the whole photo
                                           AreaCase{800, 1280, 900, 892},     // taller than here
                                           AreaCase{1080, 1920, 892, 892}));  // shorter

}  // namespace
