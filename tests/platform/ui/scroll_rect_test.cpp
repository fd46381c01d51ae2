#include "platform/ui/scroll_rect.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/input/event_system.h"
#include "platform/ui/grid_layout_group.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/ui_test_scene.h"
#include "support/test_runtime.h"

namespace {

using namespace platform;
using testing_support::TestRuntime;

// A 600 x 400 viewport at the screen centre with a content 600 x 1400 hung from its top.
struct VerticalList {
  ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;

  VerticalList() {
    auto* canvas = ui_test::MakeCanvas();
    auto* view = ui_test::MakeImage(canvas->transform(), "Scroll", {}, {600, 400});
    view->gameObject()->AddComponent<RectMask2D>();
    scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    content = RectTransform::Of(GameObject::Create("Content", view->transform()));
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 1400});
    content->SetAnchoredPosition({0, 0});
    scroll->content = content;
  }
};

// Screen centre of a 1080 x 1920 test screen.
constexpr Vector2 kCentre{540, 960};

TEST(ScrollRectTest, DragMovesContentAndFlingDeceleratesUntilItStops) {
  TestRuntime rt;
  VerticalList list;
  rt.RunFrames(1);
  rt.PointerDown(kCentre);
  rt.RunFrames(1);
  // Swipe up 300 px over 5 frames, then let go while moving.
  for (int i = 1; i <= 5; ++i) {
    rt.PointerMove(kCentre + Vector2{0, 60.0f * i});
    rt.RunFrames(1);
  }
  EXPECT_TRUE(list.scroll->isDragging());
  // The drag takes over once past the threshold (the first 60 px step), then follows.
  EXPECT_NEAR(list.content->anchoredPosition().y, 240, 1e-3f);
  EXPECT_NEAR(list.content->anchoredPosition().x, 0, 1e-6f);
  rt.PointerUp(kCentre + Vector2{0, 300});
  rt.RunFrames(1);
  EXPECT_FALSE(list.scroll->isDragging());
  const float speed = list.scroll->velocity().y;
  EXPECT_GT(speed, 1000);

  // The fling carries on, ever slower, and ends.
  float last = list.content->anchoredPosition().y, lastStep = 1e9f;
  int frames = 0;
  while (list.scroll->velocity().y != 0 && frames < 600) {
    rt.RunFrames(1);
    const float y = list.content->anchoredPosition().y;
    const float step = y - last;
    EXPECT_GE(step, 0);
    EXPECT_LE(step, lastStep + 1e-3f);
    last = y, lastStep = step;
    ++frames;
  }
  EXPECT_LT(frames, 600) << "the fling never stopped";
  EXPECT_GT(last, 240);
  EXPECT_LE(last, 1000 + 1e-3f);  // content 1400 in a 400 view scrolls at most 1000
}

TEST(ScrollRectTest, ContentIsClampedAtBothEnds) {
  TestRuntime rt;
  VerticalList list;
  rt.RunFrames(1);
  // Pulling down at the top goes nowhere.
  rt.PointerDown(kCentre);
  rt.RunFrames(1);
  for (int i = 1; i <= 4; ++i) {
    rt.PointerMove(kCentre - Vector2{0, 50.0f * i});
    rt.RunFrames(1);
  }
  rt.PointerUp(kCentre - Vector2{0, 200});
  rt.RunFrames(30);
  EXPECT_NEAR(list.content->anchoredPosition().y, 0, 1e-3f);
  EXPECT_NEAR(list.scroll->verticalNormalizedPosition(), 1, 1e-4f);

  // A hard fling upwards stops at the bottom end.
  list.scroll->SetVelocity({0, 20000});
  rt.RunFrames(120);
  EXPECT_NEAR(list.content->anchoredPosition().y, 1000, 1e-3f);
  EXPECT_EQ(list.scroll->velocity().y, 0);
  EXPECT_NEAR(list.scroll->verticalNormalizedPosition(), 0, 1e-4f);

  list.scroll->SetVerticalNormalizedPosition(0.5f);
  EXPECT_NEAR(list.content->anchoredPosition().y, 500, 1e-3f);
}

TEST(ScrollRectTest, ContentSmallerThanTheViewRestsAtItsStart) {
  TestRuntime rt;
  VerticalList list;
  list.content->SetSizeDelta({0, 100});
  list.content->SetAnchoredPosition({0, -150});
  rt.RunFrames(2);
  EXPECT_NEAR(list.content->anchoredPosition().y, 0, 1e-3f);
}

TEST(ScrollRectTest, MaskedContentIsNotHitOutsideTheViewport) {
  TestRuntime rt;
  VerticalList list;
  // An item of the content below the viewport's bottom edge.
  auto* item = ui_test::MakeImage(list.content->transform(), "Far", {0, -600}, {200, 100});
  item->rectTransform()->SetAnchors({0.5f, 1}, {0.5f, 1});
  item->rectTransform()->SetAnchoredPosition({0, -500});
  rt.RunFrames(1);
  auto* ui = UISystem::current();
  // The item's centre: 500 below the content top (the viewport top, y = 960 + 200).
  EXPECT_EQ(ui->Raycast({540, 1160 - 500}), nullptr);
  EXPECT_EQ(ui->Raycast({540, 960}), list.scroll->gameObject());
  list.scroll->SetVerticalNormalizedPosition(0.5f);  // content up by 500
  EXPECT_EQ(ui->Raycast({540, 1130}), item->gameObject());
}

}  // namespace
