// Canvases drawn by the real renderer, offscreen: sampled pixels, no reference pictures.
#include <gtest/gtest.h>

#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/ui_test_scene.h"
#include "support/headless_render.h"
#include "support/test_runtime.h"

namespace {

using namespace platform;
using testing_support::HeadlessRender;
using testing_support::TestRuntime;

struct Rgb {
  int r, g, b;
};
Rgb At(const Image& img, int x, int yFromTop) {
  const std::uint8_t* p = img.at(x, yFromTop);
  return {p[0], p[1], p[2]};
}
bool Near(Rgb a, Rgb b, int tol = 6) {
  return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}

TestRuntime::Options HalfSize() {
  TestRuntime::Options o;
  o.screenWidth = 540;
  o.screenHeight = 960;
  return o;
}

TEST(UIRenderTest, ButtonAppearsWhereItsAnchorsPutIt) {
  TestRuntime rt(HalfSize());
  HeadlessRender render(rt);
  ASSERT_TRUE(render.ok()) << render.error();
  auto* canvas = ui_test::MakeCanvas();
  // A full-screen mint background, and a pink 150-unit button 40 units in from the top-right.
  auto* bg =
      ui_test::MakeImage(canvas->transform(), "Background", {}, {0, 0}, Color::Hex("#E0F7F1"));
  bg->rectTransform()->Stretch();
  auto* button = ui_test::MakeButton(canvas->transform(), "Next", {-40, -40}, {150, 150});
  button->GetComponent<UIImage>()->color = Color::Hex("#FF6FA8");
  auto* rtf = button->GetComponent<RectTransform>();
  rtf->SetAnchors({1, 1}, {1, 1});
  rtf->SetPivot({1, 1});

  const Image frame = render.RenderFrame();
  ASSERT_EQ(frame.width, 540);
  // Canvas scale 0.5: the button covers x 445..520, y 20..95 from the top.
  const Rgb pink{0xFF, 0x6F, 0xA8}, mint{0xE0, 0xF7, 0xF1};
  EXPECT_TRUE(Near(At(frame, 482, 57), pink));
  EXPECT_TRUE(Near(At(frame, 447, 22), pink));
  EXPECT_TRUE(Near(At(frame, 518, 93), pink));
  EXPECT_TRUE(Near(At(frame, 440, 57), mint));
  EXPECT_TRUE(Near(At(frame, 482, 100), mint));
  EXPECT_TRUE(Near(At(frame, 525, 57), mint));
  EXPECT_TRUE(Near(At(frame, 270, 480), mint));

  // Held down, the button is shaded and shrinks about its top-right pivot.
  rt.PointerDown({482, 960 - 57});
  const Image pressed = render.RenderFrame();
  const Rgb shaded{static_cast<int>(0xFF * 0.78f + 0.5f), static_cast<int>(0x6F * 0.78f + 0.5f),
                   static_cast<int>(0xA8 * 0.78f + 0.5f)};
  EXPECT_TRUE(Near(At(pressed, 482, 57), shaded));
  EXPECT_TRUE(Near(At(pressed, 448, 57), mint));  // 150 * 0.92 = 138 units: starts at x 451
}

TEST(UIRenderTest, HigherCanvasDrawsOnTopAndTextShowsItsInk) {
  TestRuntime rt(HalfSize());
  HeadlessRender render(rt);
  ASSERT_TRUE(render.ok()) << render.error();
  auto* top = ui_test::MakeCanvas("Popup", 10);
  auto* low = ui_test::MakeCanvas("Main", 0);
  auto* white = ui_test::MakeImage(top->transform(), "Panel", {}, {600, 400}, Color::white());
  ui_test::MakeImage(low->transform(), "Under", {}, {1000, 1000}, Color::Hex("#4FB3FF"));
  auto* label = ui_test::MakeRect(white->transform(), "Title", {}, {600, 400})
                    ->gameObject()
                    ->AddComponent<Text>();
  label->text = "WWWW";
  label->fontSize = 120;
  label->alignment = TextAnchor::MiddleCenter;

  const Image frame = render.RenderFrame();
  // The panel spans x 120..420, y 380..580 from the top; the blue square shows around it.
  EXPECT_TRUE(Near(At(frame, 125, 385), {255, 255, 255}));
  EXPECT_TRUE(Near(At(frame, 100, 480), {0x4F, 0xB3, 0xFF}));
  // Somewhere along the middle row of the panel the letters are dark plum.
  int plum = 0;
  for (int x = 130; x < 410; ++x)
    for (int y = 460; y < 500; ++y) plum += Near(At(frame, x, y), {0x5B, 0x3A, 0x5E}, 20) ? 1 : 0;
  EXPECT_GT(plum, 200);

  // Faded to nothing, the popup shows what lies under it.
  top->gameObject()->AddComponent<CanvasGroup>()->alpha = 0;
  const Image faded = render.RenderFrame();
  EXPECT_TRUE(Near(At(faded, 125, 385), {0x4F, 0xB3, 0xFF}));
}

}  // namespace
