// The house ads the local ad network shows: a child-directed ad leads nowhere, so nothing on the
// picture may look like a button to press; only the overlay's own close button closes it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "content_paths.h"
#include "platform/storage/resources.h"
#include "rgba_picture.h"

namespace salon {
namespace {

namespace paths = salon::content;
using platform::Resources;
using testing::ReadRgba;

struct Rgb {
  float r, g, b;
};

TEST(HouseAdsTest, NoHouseAdDrawsAButtonToPress) {
  Resources::SetRoot(SALON_CONTENT_DIR);
  // The bright pill each ad once drew low in the middle, in its accent colour, that did nothing.
  struct Case {
    int ad;
    Rgb pill;
  };
  const Case cases[] = {{1, {1.0f, 0.435f, 0.659f}},    // pink
                        {2, {0.302f, 0.839f, 0.651f}},  // mint
                        {3, {1.0f, 0.788f, 0.302f}}};   // sunflower
  for (const Case& c : cases) {
    SCOPED_TRACE(paths::HouseAd(c.ad));
    const auto file = Resources::FindTexture(paths::HouseAd(c.ad));
    ASSERT_TRUE(file);
    const auto picture = ReadRgba(*file);
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->width, 1080);
    ASSERT_EQ(picture->height, 1920);
    int inBand = 0, pillColoured = 0;
    for (int y = 1610; y < 1760; y += 2)
      for (int x = 300; x < 780; x += 2) {
        const float* p = picture->At(x, y);
        ++inBand;
        const float d =
            std::fabs(p[0] - c.pill.r) + std::fabs(p[1] - c.pill.g) + std::fabs(p[2] - c.pill.b);
        pillColoured += d < 0.12f;
      }
    EXPECT_LT(pillColoured, inBand / 20)
        << pillColoured << " of " << inBand << " pixels of the band wear the button's colour";
  }
}

}  // namespace
}  // namespace salon
