#include "platform/ui/text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "platform/ui/ui_test_scene.h"
#include "support/test_runtime.h"

namespace {

using namespace platform;
using testing_support::TestRuntime;

// How many pixels of the picture have any coverage, and the colour of the most opaque one.
struct Ink {
  int pixels = 0;
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
};
Ink Measure(const Texture& t) {
  Ink ink;
  const auto& px = t.pixels();
  for (size_t i = 0; i + 3 < px.size(); i += 4) {
    if (px[i + 3] == 0) continue;
    ++ink.pixels;
    // The comparison is strict, so among equally opaque pixels the first one found is kept. The
    // whole struct is replaced, which is why the running count has to be passed back in.
    if (px[i + 3] > ink.a) ink = {ink.pixels, px[i], px[i + 1], px[i + 2], px[i + 3]};
  }
  return ink;
}

TEST(TextTest, RendersInDarkPlumQuicksandAndCachesUntilSomethingChanges) {
  TestRuntime rt;
  auto* canvas = ui_test::MakeCanvas();
  auto* text = ui_test::MakeRect(canvas->transform(), "Label", {}, {600, 100})
                   ->gameObject()
                   ->AddComponent<Text>();
  text->text = "Hello";
  EXPECT_EQ(text->color, Color::Hex("#5B3A5E"));
  EXPECT_NE(text->font.find("Quicksand-Bold"), std::string::npos);

  TextureRef first = text->RenderTexture(40, 0);
  ASSERT_TRUE(first);
  EXPECT_GT(first->width(), 40);
  EXPECT_GE(first->height(), 40);
  const Ink ink = Measure(*first);
  EXPECT_GT(ink.pixels, 100);
  EXPECT_NEAR(ink.r, 0x5B, 2);
  EXPECT_NEAR(ink.g, 0x3A, 2);
  EXPECT_NEAR(ink.b, 0x5E, 2);

  // Nothing has changed since the first call, so the very same texture object is expected, not
  // merely an equal picture.
  EXPECT_EQ(text->RenderTexture(40, 0), first);
  // Each change makes a new picture; a bigger size makes a bigger one.
  TextureRef bigger = text->RenderTexture(80, 0);
  EXPECT_NE(bigger, first);
  EXPECT_GT(bigger->width(), first->width());
  text->color = Color::white();
  TextureRef white = text->RenderTexture(80, 0);
  EXPECT_NE(white, bigger);
  EXPECT_EQ(Measure(*white).r, 255);
  text->text = "Hello there";
  EXPECT_GT(text->RenderTexture(80, 0)->width(), white->width());
  // Wrapping at a narrow width makes it taller.
  const int oneLine = text->RenderTexture(80, 0)->height();
  EXPECT_GT(text->RenderTexture(80, 200)->height(), oneLine);

  text->text.clear();
  EXPECT_FALSE(text->RenderTexture(80, 0));
}

TEST(TextTest, MissingFontIsLoggedOnceAndDrawsNothing) {
  TestRuntime rt;
  auto* canvas = ui_test::MakeCanvas();
  auto* text = ui_test::MakeRect(canvas->transform(), "Label", {}, {600, 100})
                   ->gameObject()
                   ->AddComponent<Text>();
  text->text = "Hi";
  text->font = "/nonexistent/font.ttf";
  EXPECT_FALSE(text->RenderTexture(40, 0));
  EXPECT_FALSE(text->RenderTexture(40, 0));
  // Two failed renders leave one log entry, so a label that is redrawn does not flood the log.
  EXPECT_EQ(rt.CountLogged("cannot open font"), 1);
  DrawList list;
  UIDrawContext ctx;
  text->Populate(list, ctx);
  EXPECT_TRUE(list.vertices().empty());
}

}  // namespace

// The blank columns between runs of ink, from left to right.
std::vector<int> InkGaps(const Texture& t) {
  std::vector<int> gaps;
  int blank = -1;
  for (int x = 0; x < t.width(); ++x) {
    bool ink = false;
    for (int y = 0; y < t.height() && !ink; ++y)
      ink = t.pixels()[(static_cast<size_t>(y) * t.width() + x) * 4 + 3] > 40;
    if (!ink && blank >= 0) ++blank;
    if (ink) {
      if (blank > 0) gaps.push_back(blank);
      blank = 0;
    }
  }
  return gaps;
}

TEST(TextTest, EvenDigitsSpaceEveryPairAlikeWhateverTheFontsBearings) {
  TestRuntime rt;
  auto* canvas = ui_test::MakeCanvas();
  auto* text = ui_test::MakeRect(canvas->transform(), "Clock", {}, {600, 100})
                   ->gameObject()
                   ->AddComponent<Text>();
  struct Case {
    const char* pair;
    int pixelSize;
  };
  for (bool even : {false, true}) {
    text->evenDigits = even;
    std::vector<int> gaps;
    for (const Case c : {Case{"44", 44}, Case{"33", 44}, Case{"44", 22}, Case{"33", 22}}) {
      text->text = c.pair;
      TextureRef tex = text->RenderTexture(c.pixelSize, 0);
      ASSERT_TRUE(tex) << c.pair;
      const std::vector<int> g = InkGaps(*tex);
      // Glyphs that touch leave no gap.
      ASSERT_LE(g.size(), 1u) << c.pair << " at " << c.pixelSize;
      gaps.push_back(g.empty() ? 0 : g[0]);
    }
    if (even) {
      // The same gap inside "44" as inside "33".
      EXPECT_LE(std::abs(gaps[0] - gaps[1]), 1);
      EXPECT_LE(std::abs(gaps[2] - gaps[3]), 1);
    } else {
      // The font's own advances open "44" wider: why clocks ask for even digits.
      EXPECT_GE(gaps[0] - gaps[1], 3);
    }
  }
  // A whole clock keeps its glyphs in order and its colons.
  text->text = "23:33:44";
  TextureRef clock = text->RenderTexture(44, 0);
  ASSERT_TRUE(clock);
  const std::vector<int> g = InkGaps(*clock);
  EXPECT_EQ(g.size(), 7u);  // 8 glyphs
  for (int gap : g) EXPECT_LE(gap, 5);
}
