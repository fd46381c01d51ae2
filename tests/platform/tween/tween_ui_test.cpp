/*
 * Steps tweens on UI components through a test runtime with 0.1 s frames and reads the animated
 * values back. Linear easing lets the values in mid-flight be worked out by hand. The second part
 * destroys a target while its tween runs and lets time pass the planned end.
 */
#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_image.h"
#include "support/test_runtime.h"

using namespace platform;
using testing_support::TestRuntime;

namespace {

TEST(TweenUiTest, AnchoredPositionColoursAndGroupAlpha) {
  TestRuntime::Options o;
  o.frameTime = 0.1f;
  TestRuntime rt(o);
  GameObject* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<Canvas>();
  GameObject* button = GameObject::Create("BtnSound", canvas->transform());
  auto* rect = RectTransform::Of(button);
  rect->SetAnchoredPosition({-125, 40});
  auto* image = button->AddComponent<UIImage>();
  auto* group = button->AddComponent<CanvasGroup>();
  GameObject* label = GameObject::Create("Label", canvas->transform());
  auto* text = label->AddComponent<Text>();
  text->color = Color::white();

  Tween::AnchorPosX(rect, 125, 0.4f).SetEase(Ease::Linear);
  Tween::Fade(image, 0, 0.4f).SetEase(Ease::Linear);
  Tween::ToColor(text, Color{0, 0, 1, 1}, 0.4f).SetEase(Ease::Linear);
  Tween::Fade(group, 0.2f, 0.4f).SetEase(Ease::Linear);
  // Two frames are 0.2 s of 0.4 s, so each value is half-way: x from -125 to 125 gives 0, group
  // alpha from 1 to 0.2 gives 0.6.
  rt.RunFrames(2);
  EXPECT_NEAR(rect->anchoredPosition().x, 0, 1e-3f);
  EXPECT_EQ(rect->anchoredPosition().y, 40);
  EXPECT_NEAR(image->color.a, 0.5f, 1e-4f);
  EXPECT_NEAR(text->color.r, 0.5f, 1e-4f);
  EXPECT_NEAR(group->alpha, 0.6f, 1e-4f);
  // Now at 0.5 s, past the duration, so values must equal the targets exactly, with no overshoot.
  rt.RunFrames(3);
  EXPECT_EQ(rect->anchoredPosition(), (Vector2{125, 40}));
  EXPECT_EQ(image->color.a, 0);
  EXPECT_EQ(text->color, (Color{0, 0, 1, 1}));
  EXPECT_EQ(group->alpha, 0.2f);

  // A slide on a button that is destroyed half-way ends quietly.
  Tween::AnchorPos(rect, {0, 0}, 1).OnComplete([] { FAIL() << "completed on a dead target"; });
  rt.RunFrames(2);
  Destroy(button);
  // Another 1.5 s outlasts the 1 s tween, so a surviving one would reach its callback.
  rt.RunFrames(15);
  EXPECT_EQ(Tween::ActiveCount(), 0);
}

}  // namespace
