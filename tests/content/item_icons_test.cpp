// The make-up item pictures as a child sees them in the item grid: each one is there at its size,
// shows something, differs from every other picture of its set, and the clothes icons wear the
// colour of the outfit they dress the character with.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "content_paths.h"
#include "platform/storage/resources.h"
#include "rgba_picture.h"

namespace salon {
namespace {

namespace paths = salon::content;
using platform::Resources;
using testing::ReadRgba;
using testing::RgbaPicture;

class ItemIconsTest : public ::testing::Test {
 protected:
  void SetUp() override { Resources::SetRoot(SALON_CONTENT_DIR); }

  static std::optional<RgbaPicture> Load(const std::string& path) {
    const auto file = Resources::FindTexture(path);
    if (!file) return std::nullopt;
    return ReadRgba(*file);
  }
};

// The share of the item's area (pixels either picture covers) where the two pictures show
// clearly different colours: 0 (same) .. 1.
double DifferentArea(const RgbaPicture& a, const RgbaPicture& b) {
  int covered = 0, different = 0;
  const size_t pixels = a.rgba.size() / 4;
  for (size_t i = 0; i < pixels; ++i) {
    const float* p = &a.rgba[i * 4];
    const float* q = &b.rgba[i * 4];
    if (std::max(p[3], q[3]) < 0.1f) continue;
    ++covered;
    float most = std::fabs(p[3] - q[3]);
    for (int c = 0; c < 3; ++c) most = std::max(most, std::fabs(p[c] * p[3] - q[c] * q[3]));
    different += most > 0.15f;
  }
  return covered ? static_cast<double>(different) / covered : 0;
}

// Opaque pixels by colour, in steps of 1/16 per channel.
using Colour = std::tuple<int, int, int>;
std::map<Colour, int> ColourCounts(const RgbaPicture& picture, int* opaque) {
  std::map<Colour, int> counts;
  *opaque = 0;
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x) {
      const float* p = picture.At(x, y);
      if (p[3] < 0.99f) continue;
      ++*opaque;
      ++counts[{static_cast<int>(p[0] * 15 + 0.5f), static_cast<int>(p[1] * 15 + 0.5f),
                static_cast<int>(p[2] * 15 + 0.5f)}];
    }
  return counts;
}

TEST_F(ItemIconsTest, EveryPictureHasItsSizeAndShowsSomething) {
  std::vector<paths::MakeUpItemSet> sets(paths::kMakeUpItemSets.begin(),
                                         paths::kMakeUpItemSets.end());
  sets.insert(sets.end(), paths::kWornEarringSets.begin(), paths::kWornEarringSets.end());
  for (const paths::MakeUpItemSet& set : sets)
    for (int n = set.first; n <= set.last; ++n) {
      const std::string path = paths::MakeUpItemPicture(set, n);
      SCOPED_TRACE(path);
      const auto picture = Load(path);
      ASSERT_TRUE(picture);
      EXPECT_EQ(picture->width, set.width);
      EXPECT_EQ(picture->height, set.height);
      // A picture sits on a clear ground and covers a good part of it.
      int opaque = 0;
      for (int y = 0; y < picture->height; ++y)
        for (int x = 0; x < picture->width; ++x) opaque += picture->Alpha(x, y) > 0.5f;
      const double cover = static_cast<double>(opaque) / (picture->width * picture->height);
      EXPECT_GT(cover, 0.12);
      EXPECT_LT(cover, 0.9);
      EXPECT_LT(picture->Alpha(0, picture->height / 2) + picture->Alpha(picture->width / 2, 0),
                0.5f)
          << "the ground around the item is clear";
    }
}

TEST_F(ItemIconsTest, NoTwoPicturesOfASetLookAlike) {
  for (const paths::MakeUpItemSet& set : paths::kMakeUpItemSets) {
    std::vector<RgbaPicture> pictures;
    for (int n = set.first; n <= set.last; ++n) {
      auto picture = Load(paths::MakeUpItemPicture(set, n));
      ASSERT_TRUE(picture) << paths::MakeUpItemPicture(set, n);
      pictures.push_back(std::move(*picture));
    }
    for (size_t a = 0; a < pictures.size(); ++a)
      for (size_t b = a + 1; b < pictures.size(); ++b)
        EXPECT_GT(DifferentArea(pictures[a], pictures[b]), 0.1)
            << set.name << set.first + static_cast<int>(a) << " and " << set.name
            << set.first + static_cast<int>(b) << " look alike";
  }
}

// The item grid asks for the clothes under "MakeUp/clothes/...", the lucky draw under
// "MakeUp/Clothes/...": both find the same picture.
TEST_F(ItemIconsTest, ClothesIconsAreFoundInBothLetterCases) {
  const auto upper = Resources::FindTexture("MakeUp/Clothes/GirlClothes/clothes4");
  const auto lower = Resources::FindTexture("MakeUp/clothes/BoysClothes/clothes7");
  ASSERT_TRUE(upper);
  ASSERT_TRUE(lower);
  EXPECT_EQ(Resources::FindTexture("MakeUp/clothes/GirlClothes/clothes4"), upper);
  EXPECT_EQ(Resources::FindTexture("MakeUp/Clothes/BoysClothes/clothes7"), lower);
}

// Clothes cell n dresses the character with outfit n + 1: girls with Dress_(n+1) of char1,
// boys with Shirt_(n+1) of char5.
TEST_F(ItemIconsTest, ClothesIconsWearTheColourOfTheirOutfit) {
  struct Group {
    const char* set;
    const char* character;
    const char* attachment;
  };
  for (const Group& g : {Group{"GirlClothes_clothes", "char1", "Dress_"},
                         Group{"BoysClothes_clothes", "char5", "Shirt_"}}) {
    const paths::MakeUpItemSet* set = nullptr;
    for (const auto& s : paths::kMakeUpItemSets)
      if (std::string(s.name) == g.set) set = &s;
    ASSERT_NE(set, nullptr) << g.set;
    for (int n = set->first; n <= set->last; ++n) {
      const auto icon = Load(paths::MakeUpItemPicture(*set, n));
      const std::string worn =
          std::string("Characters/") + g.character + "/" + g.attachment + std::to_string(n + 1);
      const auto outfit = Load(worn);
      ASSERT_TRUE(icon && outfit) << paths::MakeUpItemPicture(*set, n) << " / " << worn;
      // The colour the character wears most covers a good part of the icon too.
      int wornPixels = 0, iconPixels = 0;
      const auto wornColours = ColourCounts(*outfit, &wornPixels);
      const auto iconColours = ColourCounts(*icon, &iconPixels);
      Colour most{};
      int count = 0;
      for (const auto& [colour, pixels] : wornColours)
        if (pixels > count) count = pixels, most = colour;
      const auto found = iconColours.find(most);
      const double share =
          found == iconColours.end() ? 0.0 : found->second / static_cast<double>(iconPixels);
      EXPECT_GT(share, 0.1) << g.set << n << " against " << worn;
    }
  }
}

}  // namespace
}  // namespace salon
