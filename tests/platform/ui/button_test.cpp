/*
 * Feeds simulated pointer events to buttons and checks clicks, shading, scale and which object
 * takes a press. Scenes are built after the runtime and given a frame before the first press.
 * Click tests go through a shared helper that plays a whole tap and then read counters filled by
 * the buttons, while the shading test sends press and release itself so that it can look at the
 * button in between.
 */
#include "platform/ui/button.h"

#include <gtest/gtest.h>

#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_test_scene.h"
#include "support/test_runtime.h"

namespace {

using namespace platform;
using testing_support::TestRuntime;

// A 200 x 200 button at the centre of a 1080 x 1920 screen.
constexpr Vector2 kCentre{540, 960};

// Runs a frame after each pointer step, so that press, move and release are handled in separate
// frames. Passing the same point twice gives a plain tap; different points give a slide.
void Tap(TestRuntime& rt, Vector2 down, Vector2 up) {
  rt.PointerDown(down);
  rt.RunFrames(1);
  rt.PointerMove(up);
  rt.RunFrames(1);
  rt.PointerUp(up);
  rt.RunFrames(1);
}

TEST(ButtonTest, ClickRaisesOnClickOnlyWhenPressableAndReleasedOverIt) {
  struct Case {
    const char* name;
    bool interactable;
    bool groupInteractable;
    bool enabled;
    Vector2 releaseAt;
    int clicks;
  };
  // The button reaches 100 px to each side of the centre, x 440 to 640. Releasing at x = 840 is
  // therefore outside it, while the wobble to (570, 980) is still inside.
  const Case cases[] = {
      {"tap", true, true, true, kCentre, 1},
      {"slide off before release", true, true, true, kCentre + Vector2{300, 0}, 0},
      {"small wobble stays a tap", true, true, true, kCentre + Vector2{30, 20}, 1},
      {"not interactable", false, true, true, kCentre, 0},
      {"group not interactable", true, false, true, kCentre, 0},
      {"button component disabled", true, true, false, kCentre, 0},
  };
  for (const auto& c : cases) {
    TestRuntime rt;
    auto* canvas = ui_test::MakeCanvas();
    // The group sits on the canvas, not on the button, so its case shows that a button obeys a
    // group further up the hierarchy.
    auto* group = canvas->gameObject()->AddComponent<CanvasGroup>();
    group->interactable = c.groupInteractable;
    int clicks = 0;
    auto* b = ui_test::MakeButton(canvas->transform(), "Play", {}, {200, 200}, &clicks);
    b->interactable = c.interactable;
    b->SetEnabled(c.enabled);
    rt.RunFrames(1);
    Tap(rt, kCentre, c.releaseAt);
    EXPECT_EQ(clicks, c.clicks) << c.name;
  }
}

TEST(ButtonTest, PressShadesAndShrinksUntilRelease) {
  TestRuntime rt;
  auto* canvas = ui_test::MakeCanvas();
  auto* b = ui_test::MakeButton(canvas->transform(), "Tool", {}, {150, 150});
  auto* img = b->GetComponent<UIImage>();
  // Starting from scale 2 tells a relative shrink from an absolute one: a press must give 2 * 0.92
  // = 1.84, and a release must bring back 2 rather than 1.
  b->transform()->SetLocalScale({2, 2, 1});
  rt.RunFrames(1);
  EXPECT_EQ(img->tint, b->normalColor);

  rt.PointerDown(kCentre);
  rt.RunFrames(1);
  EXPECT_TRUE(b->isPressed());
  EXPECT_EQ(img->tint, b->pressedColor);
  EXPECT_NEAR(b->transform()->localScale().x, 2 * 0.92f, 1e-5f);

  rt.PointerUp(kCentre);
  rt.RunFrames(1);
  EXPECT_FALSE(b->isPressed());
  EXPECT_EQ(img->tint, b->normalColor);
  EXPECT_EQ(b->transform()->localScale(), (Vector3{2, 2, 1}));

  // Switched off: drawn in the disabled shade, and a press does nothing.
  b->interactable = false;
  // The field is written directly, so a frame has to run before the new shade is checked.
  rt.RunFrames(1);
  EXPECT_EQ(img->tint, b->disabledColor);
  rt.PointerDown(kCentre);
  rt.RunFrames(1);
  EXPECT_FALSE(b->isPressed());
  EXPECT_EQ(b->transform()->localScale(), (Vector3{2, 2, 1}));
}

TEST(ButtonTest, PressOnAChildPictureReachesTheButton) {
  TestRuntime rt;
  auto* canvas = ui_test::MakeCanvas();
  int clicks = 0;
  auto* b = ui_test::MakeButton(canvas->transform(), "Home", {}, {200, 200}, &clicks);
  // The 120 x 120 icon covers the centre, where the tap lands, so the press meets the child's
  // image before the button's own.
  ui_test::MakeImage(b->transform(), "Icon", {}, {120, 120});
  rt.RunFrames(1);
  Tap(rt, kCentre, kCentre);
  EXPECT_EQ(clicks, 1);
}

TEST(ButtonTest, TopmostButtonTakesThePress) {
  TestRuntime rt;
  auto* low = ui_test::MakeCanvas("Low", 0);
  auto* high = ui_test::MakeCanvas("High", 5);
  int lowClicks = 0, highClicks = 0, siblingClicks = 0;
  // Created first but on the higher canvas: still on top.
  ui_test::MakeButton(high->transform(), "HighButton", {}, {200, 200}, &highClicks);
  // Larger than the other button and covering the same point, so the order of the canvases alone
  // decides who gets the press.
  ui_test::MakeButton(low->transform(), "LowButton", {}, {400, 400}, &lowClicks);
  rt.RunFrames(1);
  Tap(rt, kCentre, kCentre);
  EXPECT_EQ(highClicks, 1);
  EXPECT_EQ(lowClicks, 0);

  // Among siblings the later one is drawn on top.
  ui_test::MakeButton(low->transform(), "Later", {0, 150}, {400, 100}, &siblingClicks);
  // This point is at y = 1110. "Later" covers 1060 to 1160 and "LowButton" 760 to 1160, so both
  // compete for it, while "HighButton" ends at 1060 and stays out of the way.
  Tap(rt, kCentre + Vector2{0, 150}, kCentre + Vector2{0, 150});
  EXPECT_EQ(siblingClicks, 1);
  EXPECT_EQ(lowClicks, 0);

  // A high canvas faded out with blocksRaycasts off lets presses through.
  high->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
  Tap(rt, kCentre, kCentre);
  // Counters run on through the test: the high button keeps the 1 from the first tap, and the low
  // one gets its first click here.
  EXPECT_EQ(lowClicks, 1);
  EXPECT_EQ(highClicks, 1);
}

}  // namespace
