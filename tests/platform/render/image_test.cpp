/*
 * Pushes small in-memory images through PNG encoding, decoding, files, scaling and cropping, and
 * compares the bytes that come back. Most tests start from seeded noise, where a swapped channel
 * or shifted row would show, while the scaling and cropping tests also use hand-made values whose
 * results can be worked out on paper. Tests that touch files take their folder from a TestRuntime,
 * which has to exist before the paths are built.
 */
#include "platform/render/image.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "platform/storage/data_folder.h"
#include "support/forged_png.h"
#include "support/test_runtime.h"

namespace {

using namespace platform;

// The same seed gives the same pixels on every platform, since the mt19937 sequence is fixed by
// the standard. Each byte keeps the low 8 bits of one draw.
Image RandomImage(int w, int h, int ch, unsigned seed) {
  Image img(w, h, ch);
  std::mt19937 rng(seed);
  for (auto& b : img.pixels) b = static_cast<std::uint8_t>(rng());
  return img;
}

TEST(ImageTest, PngRoundTripsExactly) {
  for (int ch : {3, 4}) {
    // Odd sizes catch row padding: with 3 channels a row is 37 * 3 = 111 bytes, not a multiple of
    // 4.
    Image img = RandomImage(37, 23, ch, 5u + ch);
    auto bytes = EncodePng(img);
    ASSERT_FALSE(bytes.empty());
    auto back = DecodePng(bytes.data(), bytes.size(), ch);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->width, 37);
    EXPECT_EQ(back->height, 23);
    EXPECT_EQ(back->channels, ch);
    EXPECT_EQ(back->pixels, img.pixels);
  }
}

TEST(ImageTest, RgbPngIsEightBitRgbWithoutAlpha) {
  auto bytes = EncodePng(RandomImage(4, 4, 3, 1));
  // Guards the fixed offsets below. The 8-byte signature, chunk length and type (4 + 4), then
  // width and height (4 + 4) put the bit depth at byte 24.
  ASSERT_GT(bytes.size(), 26u);
  // IHDR: bit depth at byte 24, colour type at byte 25 (2 = RGB).
  EXPECT_EQ(bytes[24], 8);
  EXPECT_EQ(bytes[25], 2);
}

TEST(ImageTest, FilesRoundTripAndBadInputIsRefused) {
  testing_support::TestRuntime t;
  Image img = RandomImage(16, 9, 3, 3);
  auto file = t.dataDir() / "Normal" / "photo.png";
  ASSERT_TRUE(WritePng(file, img));
  auto back = ReadPng(file, 3);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->pixels, img.pixels);

  // Starts like a PNG but departs from the signature at the fifth byte.
  const std::uint8_t junk[] = {0x89, 'P', 'N', 'G', 1, 2, 3, 4, 5, 6, 7, 8, 9};
  EXPECT_FALSE(DecodePng(junk, sizeof junk).has_value());
  EXPECT_FALSE(DecodePng(nullptr, 0).has_value());
  auto bytes = EncodePng(img);
  // Noise hardly compresses, so half the file still holds the whole header and the refusal has to
  // come from the incomplete pixel data.
  bytes.resize(bytes.size() / 2);  // cut short
  EXPECT_FALSE(DecodePng(bytes.data(), bytes.size()).has_value());
  EXPECT_FALSE(ReadPng(t.dataDir() / "missing.png").has_value());
  EXPECT_TRUE(t.Logged("missing.png"));
  EXPECT_TRUE(EncodePng(Image()).empty());
}

TEST(ImageTest, SizeIsReadFromTheHeaderAlone) {
  testing_support::TestRuntime t;
  const auto file = t.dataDir() / "size.png";
  ASSERT_TRUE(WritePng(file, RandomImage(300, 7, 4, 1)));
  int w = 0, h = 0;
  ASSERT_TRUE(ReadPngSize(file, w, h));
  EXPECT_EQ(w, 300);
  EXPECT_EQ(h, 7);
  // The header is enough: a file cut after it still tells its size.
  std::string bytes;
  ASSERT_TRUE(ReadFile(file, bytes));
  const auto cut = t.dataDir() / "cut.png";
  // 24 bytes end exactly after the height. The 20-byte cut below keeps the width but loses the
  // height.
  ASSERT_TRUE(WriteFileAtomic(cut, bytes.substr(0, 24)));
  EXPECT_TRUE(ReadPngSize(cut, w, h));
  ASSERT_TRUE(WriteFileAtomic(cut, bytes.substr(0, 20)));
  EXPECT_FALSE(ReadPngSize(cut, w, h)) << "shorter than the header";
  // Longer than 24 bytes, so it must be refused for its content and not for its length.
  ASSERT_TRUE(WriteFileAtomic(cut, "not a picture, but long enough to have a header"));
  EXPECT_FALSE(ReadPngSize(cut, w, h));
  EXPECT_FALSE(ReadPngSize(t.dataDir() / "missing.png", w, h));
}

// A real PNG whose header claims another size.
std::vector<std::uint8_t> PngClaiming(std::uint32_t width, std::uint32_t height) {
  return testing_support::WithClaimedSize(EncodePng(RandomImage(1, 1, 4, 3)), width, height);
}

TEST(ImageTest, PicturesLargerThanTheGameUsesAreRefusedFromTheHeader) {
  testing_support::TestRuntime t;
  struct Case {
    std::uint32_t width, height;
    bool sizeRead;
  };
  // The limit is 4096 on each side, not an area: 4097 x 1 is refused although it has far fewer
  // pixels than 4096 x 4096, which passes.
  for (const Case& c : {Case{16384, 16384, false}, Case{4097, 1, false}, Case{1, 4097, false},
                        Case{4096, 4096, true}, Case{1, 1, true}}) {
    const auto bytes = PngClaiming(c.width, c.height);
    const auto file = t.dataDir() / "claim.png";
    ASSERT_TRUE(WriteFileAtomic(file, std::string(bytes.begin(), bytes.end())));
    int w = 0, h = 0;
    EXPECT_EQ(ReadPngSize(file, w, h), c.sizeRead) << c.width << "x" << c.height;
    // Decoding is checked only for refused sizes. The 4096 x 4096 file carries data for a single
    // pixel, so only its header means anything.
    if (!c.sizeRead) {
      EXPECT_FALSE(DecodePng(bytes.data(), bytes.size()).has_value()) << c.width << "x" << c.height;
    }
  }
  // The checksum is right: the real size still decodes.
  const auto one = PngClaiming(1, 1);
  EXPECT_TRUE(DecodePng(one.data(), one.size()).has_value());
}

TEST(ImageTest, BilinearScaleKeepsAndBlendsColours) {
  // Same size: the same pixels.
  Image img = RandomImage(8, 5, 3, 9);
  EXPECT_EQ(ScaleBilinear(img, 8, 5).pixels, img.pixels);
  // A flat colour stays flat at any size.
  Image flat(10, 10, 4);
  // Channels hold 40, 41, 42 and 43, so reading channel 1 as 41 also shows that scaling does not
  // mix channels.
  for (size_t i = 0; i < flat.pixels.size(); ++i)
    flat.pixels[i] = static_cast<std::uint8_t>(40 + i % 4);
  Image up = ScaleBilinear(flat, 23, 7);
  for (int y = 0; y < up.height; ++y)
    for (int x = 0; x < up.width; ++x) ASSERT_EQ(up.at(x, y)[1], 41);
  // Two pixels, black and white: halving averages them, doubling ramps between them.
  Image two(2, 1, 3);
  two.at(1, 0)[0] = two.at(1, 0)[1] = two.at(1, 0)[2] = 200;
  EXPECT_EQ(ScaleBilinear(two, 1, 1).at(0, 0)[0], 100);
  // Pixel centres are what line up: the four outputs fall at source positions -0.25, 0.25, 0.75
  // and 1.25. The outer two clamp to 0 and 200, and the inner two blend to 50 and 150.
  Image four = ScaleBilinear(two, 4, 1);
  EXPECT_EQ(four.at(0, 0)[0], 0);
  EXPECT_EQ(four.at(1, 0)[0], 50);
  EXPECT_EQ(four.at(2, 0)[0], 150);
  EXPECT_EQ(four.at(3, 0)[0], 200);
  // Quarter-size photo, as the gallery keeps.
  EXPECT_EQ(ScaleBilinear(RandomImage(558, 900, 3, 2), 139, 225).width, 139);
}

TEST(ImageTest, CropsRowsFromTheTopAndClamps) {
  Image img(4, 3, 3);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 4; ++x) img.at(x, y)[0] = static_cast<std::uint8_t>(10 * y + x);
  // Asks for 5 rows from row 1 of a 3-row image, so only 2 remain. Values are 10 * y + x, which
  // makes the first pixel 11 and the last 22.
  Image c = img.Crop(1, 1, 2, 5);
  ASSERT_EQ(c.width, 2);
  ASSERT_EQ(c.height, 2);
  EXPECT_EQ(c.at(0, 0)[0], 11);
  EXPECT_EQ(c.at(1, 1)[0], 22);
}

}  // namespace
