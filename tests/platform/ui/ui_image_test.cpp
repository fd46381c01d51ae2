/*
 * Fills draw lists by calling UIImage::Populate directly, with no frame run and no renderer, and
 * checks where the vertices land. Context supplies what a canvas would pass down, while Xs and Us
 * reduce the vertices to sets of distinct coordinates, so vertex order and columns shared by
 * several quads do not matter. Expected positions are counted from the screen centre at x = 540.
 */
#include "platform/ui/ui_image.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/ui/ui_test_scene.h"
#include "support/test_runtime.h"

namespace {

using namespace platform;
using testing_support::TestRuntime;

// The context of an unscaled 1080 x 1920 root canvas.
UIDrawContext Context(Canvas* canvas) {
  UIDrawContext ctx;
  ctx.root = canvas->transform();
  ctx.rootRect = RectTransform::Of(canvas->gameObject())->rect();
  ctx.scale = canvas->scaleFactor();
  ctx.screenSize = {1080, 1920};
  return ctx;
}

std::set<float> Xs(const DrawList& list) {
  std::set<float> xs;
  for (auto& v : list.vertices()) xs.insert(v.x);
  return xs;
}
std::set<float> Us(const DrawList& list) {
  std::set<float> us;
  for (auto& v : list.vertices()) us.insert(v.u);
  return us;
}

TEST(UIImageTest, NativeSizeAndSimpleQuadCoverTheSpriteRect) {
  TestRuntime rt;
  auto* canvas = ui_test::MakeCanvas();
  auto* img = ui_test::MakeImage(canvas->transform(), "Icon", {0, 0}, {10, 10});
  auto tex = std::make_shared<Texture>(256, 128, std::vector<std::uint8_t>(256 * 128 * 4, 255));
  // The right half of the texture.
  img->sprite = Sprite::Create(tex, {128, 0, 128, 128});
  // The rect leaves its 10 x 10 size for the sprite's 128 x 128, not the texture's 256 x 128. The
  // sprite starts at texel 128 of 256, hence u from 0.5 to 1.
  img->SetNativeSize();
  EXPECT_EQ(img->rectTransform()->sizeDelta(), (Vector2{128, 128}));

  DrawList list;
  img->Populate(list, Context(canvas));
  ASSERT_EQ(list.vertices().size(), 4u);
  EXPECT_EQ(Xs(list), (std::set<float>{540 - 64, 540 + 64}));
  EXPECT_EQ(Us(list), (std::set<float>{0.5f, 1.0f}));
  EXPECT_EQ(list.commands().front().state.texture, tex);
}

TEST(UIImageTest, SlicedKeepsCornersAtTheirSizeAndShrinksThemWhenTooSmall) {
  struct Case {
    float width;
    std::set<float> xs;  // screen columns of the nine slices
  };
  // Borders 20 left, 30 right on a 100-pixel picture.
  const Case cases[] = {
      {400, {340, 360, 710, 740}},
      // 40 units wide: the 50 units of border shrink to 16 + 24.
      {40, {340, 356, 380}},
  };
  for (const auto& c : cases) {
    TestRuntime rt;
    auto* canvas = ui_test::MakeCanvas();
    auto* img = ui_test::MakeImage(canvas->transform(), "Panel", {0, 0}, {c.width, 200});
    // With the pivot on the left edge, the position -200 puts that edge at 540 - 200 = 340
    // whatever the width. At 400 wide the cuts fall at 340 + 20 = 360 and 740 - 30 = 710. At 40
    // wide both cuts meet at 356, so the set holds three columns instead of four.
    img->rectTransform()->SetPivot({0, 0.5f});
    img->rectTransform()->SetAnchoredPosition({-200, 0});
    auto tex = std::make_shared<Texture>(100, 100, std::vector<std::uint8_t>(100 * 100 * 4, 255));
    img->sprite = Sprite::Create(tex, {0, 0, 100, 100});
    img->type = UIImage::Type::Sliced;
    img->border = {20, 10, 30, 10};
    DrawList list;
    img->Populate(list, Context(canvas));
    std::set<float> xs;
    // A set keeps floats that differ in the last bit as separate entries, so the columns are
    // rounded to thousandths before they are compared.
    for (float x : Xs(list)) xs.insert(std::round(x * 1000) / 1000);
    EXPECT_EQ(xs, c.xs) << c.width;
    // Shrinking the borders moves the cuts on screen but not in the picture: u stays cut at 20 /
    // 100 and 1 - 30 / 100 for both widths.
    EXPECT_EQ(Us(list), (std::set<float>{0, 0.2f, 0.7f, 1})) << c.width;
  }
}

TEST(UIImageTest, PreserveAspectFitsInsideTheRect) {
  TestRuntime rt;
  auto* canvas = ui_test::MakeCanvas();
  auto* img = ui_test::MakeImage(canvas->transform(), "Photo", {0, 0}, {400, 100});
  auto tex = std::make_shared<Texture>(200, 100, std::vector<std::uint8_t>(200 * 100 * 4, 255));
  img->sprite = Sprite::Create(tex, {0, 0, 200, 100});
  img->preserveAspect = true;
  DrawList list;
  img->Populate(list, Context(canvas));
  // 2:1 picture in a 4:1 box: 200 x 100, centred.
  EXPECT_EQ(Xs(list), (std::set<float>{440, 640}));
}

}  // namespace
