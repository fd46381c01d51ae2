/*
 * Checks how picture files become shared textures and sprites, and when their pixels are held in
 * memory. The fixture writes a good and a broken picture below a content folder of its own, points
 * the resource lookup there and puts the old root back afterwards. Its tests load by name one at a
 * time, in a batch or after a prefetch, then release pixels and read them back from the file.
 * Sharing depends on a texture still being held, so the tests keep or drop references on purpose.
 * The last tests make textures in memory and need no files.
 */
#include "platform/render/texture.h"

#include <gtest/gtest.h>

#include "platform/render/image.h"
#include "platform/render/sprite.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/resources.h"
#include "support/test_runtime.h"

namespace {

using namespace platform;
using testing_support::TestRuntime;

class TextureLoadTest : public ::testing::Test {
 protected:
  TestRuntime t;
  // Read while the fixture is being built, before SetUp changes the root, so TearDown can restore
  // it.
  std::filesystem::path saved = Resources::Root();
  std::filesystem::path root = t.dataDir() / "content";
  void SetUp() override {
    std::filesystem::create_directories(root / "MakeUp" / "glasses");
    // 3 x 2: an opaque red pixel at the top-left, the rest fully transparent black.
    Image img(3, 2, 4);
    img.at(0, 0)[0] = 255, img.at(0, 0)[3] = 255;
    ASSERT_TRUE(WritePng(root / "MakeUp" / "glasses" / "Glasses3.png", img));
    // This file is found by name but cannot be decoded, which is a different failure from a name
    // that does not exist.
    ASSERT_TRUE(WriteFileAtomic(root / "MakeUp" / "glasses" / "broken.png", "not a picture"));
    Resources::SetRoot(root);
    Resources::Rescan();
  }
  void TearDown() override {
    Resources::SetRoot(saved);
    Resources::Rescan();
  }
};

TEST_F(TextureLoadTest, LoadsByResourcePathSharedWhileHeld) {
  // The name has no extension and differs in case from "Glasses3.png" on disk, yet it must match.
  TextureRef a = Texture::Load("makeup/GLASSES/glasses3");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->width(), 3);
  EXPECT_EQ(a->height(), 2);
  EXPECT_EQ(a->pixels()[0], 255);
  EXPECT_EQ(a->pixels()[3], 255);
  // The transparent neighbours take the shape's colour so filtered edges do not darken.
  EXPECT_EQ(a->pixels()[4], 255);
  // Bytes 4 to 7 are the second pixel. Its red is filled in, but its alpha must stay 0 or the
  // shape would grow by a pixel.
  EXPECT_EQ(a->pixels()[7], 0);
  EXPECT_EQ(a->pixels()[8], 0) << "two pixels away stays as it was";
  // `a` is still held, so the lookup returns the same object even though the name is written
  // differently.
  EXPECT_EQ(Texture::Load("MakeUp/glasses/glasses3"), a);

  SpriteRef s = Sprite::Load("MakeUp/glasses/glasses3", 100);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->texture(), a);
  // 3 px at 100 px a unit is 0.03 units.
  EXPECT_FLOAT_EQ(s->size().x, 0.03f);
  EXPECT_EQ(s->pivot(), Vector2(0.5f, 0.5f));
}

TEST_F(TextureLoadTest, BrokenPictureIsLoggedAndGivesNothing) {
  EXPECT_EQ(Texture::Load("MakeUp/glasses/broken"), nullptr);
  EXPECT_TRUE(t.Logged("MakeUp/glasses/broken"));
}

TEST_F(TextureLoadTest, LoadManyDecodesSideBySideLikeLoadOneByOne) {
  Image other(2, 2, 4);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 2; ++x) other.at(x, y)[1] = other.at(x, y)[3] = 200;
  ASSERT_TRUE(WritePng(root / "MakeUp" / "glasses" / "glasses4.png", other));
  // The picture was written after SetUp scanned the folder, so a new scan is needed before it can
  // be found.
  Resources::Rescan();
  // Held across the batch so that the batch has an already loaded picture to share.
  TextureRef held = Texture::Load("MakeUp/glasses/glasses3");

  const std::vector<TextureRef> many = Texture::LoadMany(
      {"MakeUp/glasses/glasses4", "MakeUp/glasses/missing", "makeup/glasses/GLASSES4",
       "MakeUp/glasses/glasses3", "MakeUp/glasses/broken"});
  // There is one result for each name, in the order given; a name that fails leaves a null in its
  // place, so positions still match.
  ASSERT_EQ(many.size(), 5u);
  ASSERT_NE(many[0], nullptr);
  EXPECT_EQ(many[0]->width(), 2);
  EXPECT_EQ(many[0]->pixels()[1], 200);
  EXPECT_EQ(many[1], nullptr);
  EXPECT_EQ(many[2], many[0]) << "one picture named twice is one texture";
  EXPECT_EQ(many[3], held) << "a picture already loaded is shared";
  EXPECT_EQ(many[4], nullptr);
  EXPECT_TRUE(t.Logged("MakeUp/glasses/missing"));
  EXPECT_TRUE(t.Logged("MakeUp/glasses/broken"));
  // What was decoded on the workers is the cached picture from then on.
  EXPECT_EQ(Texture::Load("MakeUp/glasses/glasses4"), many[0]);
}

TEST_F(TextureLoadTest, PrefetchedPicturesAreTakenDecodedByLoadAndLoadMany) {
  Image green(2, 2, 4);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 2; ++x) green.at(x, y)[1] = green.at(x, y)[3] = 200;
  ASSERT_TRUE(WritePng(root / "MakeUp" / "glasses" / "glasses4.png", green));
  Resources::Rescan();
  // Without a prefetch, Load only reads the size.
  EXPECT_FALSE(Texture::Load("MakeUp/glasses/glasses4")->hasCpuPixels());

  // The list holds names that will fail as well; nothing is reported for the missing one until it
  // is loaded.
  Texture::Prefetch({"MakeUp/glasses/glasses4", "MakeUp/glasses/glasses3", "MakeUp/glasses/missing",
                     "MakeUp/glasses/broken"});
  // glasses4 was dropped above, so it was prefetched again: Load takes the decoded pixels.
  TextureRef one = Texture::Load("MakeUp/glasses/glasses4");
  ASSERT_NE(one, nullptr);
  // Checked before pixels(), which would itself read the file and hide a prefetch that did
  // nothing.
  EXPECT_TRUE(one->hasCpuPixels()) << "decoded by the prefetch, not read lazily";
  EXPECT_EQ(one->pixels()[1], 200);
  const std::vector<TextureRef> many =
      Texture::LoadMany({"MakeUp/glasses/glasses3", "MakeUp/glasses/glasses4"});
  ASSERT_NE(many[0], nullptr);
  EXPECT_EQ(many[0]->width(), 3);
  EXPECT_EQ(many[0]->pixels()[0], 255);
  // `one` is still held, so the batch hands back that texture instead of making a second.
  EXPECT_EQ(many[1], one);
  // A missing or broken picture is said when it is loaded, as without a prefetch.
  EXPECT_FALSE(t.Logged("MakeUp/glasses/missing"));
  EXPECT_EQ(Texture::Load("MakeUp/glasses/broken"), nullptr);
  EXPECT_TRUE(t.Logged("MakeUp/glasses/broken"));
}

TEST_F(TextureLoadTest, PictureFromAFileLetsGoOfItsPixelsAndReadsThemAgainOnRequest) {
  TextureRef a = Texture::Load("MakeUp/glasses/glasses3");
  ASSERT_NE(a, nullptr);
  // A copy, because the texture's own buffer is about to be released.
  const std::vector<std::uint8_t> read = a->pixels();
  a->ReleaseCpuPixels();
  EXPECT_FALSE(a->hasCpuPixels());
  // pixels() fills the buffer again when it is empty, which is why the next check finds the pixels
  // present.
  EXPECT_EQ(a->pixels(), read) << "read again from the file, edges bled as at the first read";
  EXPECT_TRUE(a->hasCpuPixels());

  a->KeepPixels(true);
  a->ReleaseCpuPixels();
  EXPECT_TRUE(a->hasCpuPixels()) << "kept on request";
  a->KeepPixels(false);

  // Changed pixels no longer match the file, so they stay.
  a->mutablePixels()[0] = 7;
  // Dropping the buffer now would lose the edit, since a new read would bring back 255 instead of
  // 7.
  a->ReleaseCpuPixels();
  EXPECT_TRUE(a->hasCpuPixels());
  EXPECT_EQ(a->pixels()[0], 7);
}

TEST_F(TextureLoadTest, PixelsWhoseFileIsGoneComeBackBlankAndLogged) {
  TextureRef a = Texture::Load("MakeUp/glasses/glasses3");
  ASSERT_NE(a, nullptr);
  a->ReleaseCpuPixels();
  std::filesystem::remove(root / "MakeUp" / "glasses" / "Glasses3.png");
  // The buffer keeps its full size of 3 * 2 * 4 = 24 bytes, all zero, so code that indexes by
  // width and height stays in range.
  EXPECT_EQ(a->pixels(), std::vector<std::uint8_t>(3 * 2 * 4, 0));
  EXPECT_TRUE(t.Logged("could not read its pixels again"));
}

TEST(TextureTest, PicturesMadeInMemoryKeepTheirPixels) {
  auto solid = Texture::Solid(2, 1, 0x11223344);
  // There is no file to read from again, so the release must leave the pixels alone.
  solid->ReleaseCpuPixels();
  EXPECT_TRUE(solid->hasCpuPixels());
  EXPECT_EQ(solid->pixels()[0], 0x11);
}

TEST(TextureTest, PixelBuffersAlwaysMatchTheSizeAndEditsMarkThemStale) {
  Texture short_(4, 4, std::vector<std::uint8_t>(10, 7));
  // Ten bytes are given for a 4 x 4 picture; the buffer is brought to 4 * 4 * 4 = 64.
  EXPECT_EQ(short_.pixels().size(), 64u);
  auto solid = Texture::Solid(2, 1, 0x11223344);
  EXPECT_EQ(solid->pixels(),
            (std::vector<std::uint8_t>{0x11, 0x22, 0x33, 0x44, 0x11, 0x22, 0x33, 0x44}));
  auto v = solid->version();
  solid->mutablePixels()[0] = 0;
  // Asking for writable pixels raises the version, which lets a holder of an older copy see that
  // it is out of date.
  EXPECT_GT(solid->version(), v);
  auto target = Texture::CreateRenderTarget(558, 992);
  EXPECT_TRUE(target->isRenderTarget());
  EXPECT_EQ(target->width(), 558);
  // Sprite rectangles are kept inside their picture.
  auto sp = Sprite::Create(solid, Rect(1, 0, 5, 3));
  // The picture is 2 x 1, so from x = 1 there is one column left: width 5 becomes 1 and height 3
  // becomes 1.
  EXPECT_EQ(sp->rect(), Rect(1, 0, 1, 1));
}

}  // namespace
