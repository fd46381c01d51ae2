/*
 * Tests the wrapper that adds a double-press guard, a click sound and punch animations to a
 * platform button. Presses come either as pointer taps, which pass through the platform button and
 * the subscription made at Start, or as direct calls to OnClickButton. The guard compares real
 * time with the last accepted press, and the punches are tweens on the wrapper's transform. The
 * fixture counts handler calls and keeps the clips they receive, and the tests advance simulated
 * time between presses.
 */
#include "app/ui_button_tavvo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/tween/tween.h"
#include "platform/ui/ui_test_scene.h"
#include "support/test_runtime.h"

namespace {

using namespace platform;
using salon::UIButton_Tavvo;
using testing_support::TestRuntime;

// The point where taps land, inside the 200 by 200 button the fixture builds.
constexpr Vector2 kCentre{540, 960};

struct Fixture {
  TestRuntime rt;
  Button* button = nullptr;
  UIButton_Tavvo* tavvo = nullptr;
  int handled = 0;
  std::vector<AudioClipRef> clips;

  // Handlers are optional so that a test can check a press nobody listens to. The handler captures
  // this, so a Fixture has to stay where it was built.
  explicit Fixture(bool withHandler = true) {
    Canvas* canvas = ui_test::MakeCanvas();
    button = ui_test::MakeButton(canvas->transform(), "Btn", {}, {200, 200});
    tavvo = button->gameObject()->AddComponent<UIButton_Tavvo>();
    tavvo->disableDoubleClickTime = 0.5f;
    if (withHandler)
      tavvo->onClickEvent.Add([this](AudioClipRef c) {
        ++handled;
        clips.push_back(c);
      });
    rt.RunFrames(1);  // Start subscribes to the button
  }

  // A whole tap through the pointer: down and up on the button in one frame each.
  void Tap() {
    rt.PointerDown(kCentre);
    rt.RunFrames(1);
    rt.PointerUp(kCentre);
    rt.RunFrames(1);
  }
};

TEST(UIButtonTavvoTest, QuickSecondPressIsIgnoredAndALaterOneRunsAgain) {
  Fixture f;
  f.Tap();
  EXPECT_EQ(f.handled, 1);
  // The time of the accepted press, from which the waits below are measured.
  const float first = f.tavvo->timer;
  EXPECT_GE(first, 0.0f);

  // 0.1 s after the accepted press.
  f.rt.RunSeconds(0.1f - 2 * f.rt.frameTime());
  // The wait was shortened by two frames because the tap takes two of its own, which puts the
  // release about 0.1 s after the first press, inside the 0.5 s guard.
  f.Tap();
  EXPECT_EQ(f.handled, 1);
  EXPECT_FLOAT_EQ(f.tavvo->timer, first) << "an ignored press must not move the guard";

  // 0.6 s after the first accepted press.
  f.rt.RunSeconds(0.6f - (Time::realtimeSinceStartup() - first) - f.rt.frameTime());
  f.Tap();
  // Accepted because the guard counts from the first press and not from the ignored one.
  EXPECT_EQ(f.handled, 2);
}

TEST(UIButtonTavvoTest, GuardFollowsRealTimeNotGameTime) {
  Fixture f;
  Time::SetTimeScale(0);
  // Called directly, so nothing but the guard decides whether the press counts.
  f.tavvo->OnClickButton();
  f.rt.RunSeconds(0.6f);
  f.tavvo->OnClickButton();
  // The time scale is static, so it is put back for whatever runs next.
  Time::SetTimeScale(1);
  EXPECT_EQ(f.handled, 2) << "a paused game still takes presses once the guard time has passed";
}

TEST(UIButtonTavvoTest, HandlersGetTheClickSound) {
  Fixture f;
  auto clip = std::make_shared<AudioClip>("Click", 0.04f);
  f.tavvo->clickSound = clip;
  f.tavvo->OnClickButton();
  ASSERT_EQ(f.clips.size(), 1u);
  EXPECT_EQ(f.clips[0], clip);
}

TEST(UIButtonTavvoTest, PressWithoutHandlersStillPunches) {
  // Each row switches on one punch, while all three vectors are filled in. A punch that ignored
  // its switch would therefore show up in the other rows.
  struct Case {
    const char* name;
    bool move, rotate, scale;
  };
  const Case cases[] = {
      {"move", true, false, false},
      {"rotate", false, true, false},
      {"scale", false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f(false);
    UIButton_Tavvo* t = f.tavvo;
    t->UsePunchMove = c.move;
    t->moveVector = {30, 0, 0};
    t->UsePunchRotate = c.rotate;
    t->rotateVector = {0, 0, 20};
    t->UsePunchScale = c.scale;
    t->scaleVector = {0.2f, 0.2f, 0};
    t->moveDuration = t->rotateDuration = t->scaleDuration = 0.4f;
    Transform* tr = t->transform();
    const Vector3 restPos = tr->localPosition();
    const Vector3 restScale = tr->localScale();
    const float restAngle = tr->localEulerAngles().z;

    // Confirms that no tween is running beforehand, so any movement below comes from the press.
    ASSERT_EQ(Tween::Kill(tr), 0);
    t->OnClickButton();
    // The largest swing seen while the punch runs.
    float moved = 0, scaled = 0, turned = 0;
    // A punch swings back and forth through rest, so a single sample could read zero. The loop
    // keeps the largest distance over 20 frames instead.
    for (int i = 0; i < 20; ++i) {
      f.rt.RunFrames(1);
      moved = std::max(moved, (tr->localPosition() - restPos).magnitude());
      scaled = std::max(scaled, (tr->localScale() - restScale).magnitude());
      float angle = tr->localEulerAngles().z - restAngle;
      // Turns an angle past the half circle into a negative one: 350 becomes -10, which counts as
      // a swing of 10 degrees.
      if (angle > 180) angle -= 360;
      turned = std::max(turned, std::abs(angle));
    }
    // Compares both ways: the enabled punch must move and the disabled ones must not.
    EXPECT_EQ(moved > 1.0f, c.move) << moved;
    EXPECT_EQ(turned > 1.0f, c.rotate) << turned;
    EXPECT_EQ(scaled > 0.01f, c.scale) << scaled;

    // Together with the 20 frames this outlasts the 0.4 s punch, so position and scale must be
    // back at rest.
    f.rt.RunSeconds(0.5f);
    EXPECT_NEAR((tr->localPosition() - restPos).magnitude(), 0.0f, 1e-3f);
    EXPECT_NEAR((tr->localScale() - restScale).magnitude(), 0.0f, 1e-4f);
  }
}

TEST(UIButtonTavvoTest, PunchDelayHoldsTheSwingBack) {
  Fixture f;
  f.tavvo->UsePunchScale = true;
  f.tavvo->scaleVector = {0.2f, 0.2f, 0};
  f.tavvo->scaleDuration = 0.3f;
  f.tavvo->scaleDelay = 0.25f;
  f.tavvo->OnClickButton();
  f.rt.RunSeconds(0.15f);
  EXPECT_FLOAT_EQ(f.tavvo->transform()->localScale().x, 1.0f);
  // The total is now 0.35 s, which is 0.1 s into the 0.3 s swing that began after the 0.25 s
  // delay.
  f.rt.RunSeconds(0.2f);
  EXPECT_NE(f.tavvo->transform()->localScale().x, 1.0f);
}

TEST(UIButtonTavvoTest, RepeatedPunchesComeBackToTheRestPlace) {
  Fixture f;
  // No guard time, so presses 0.07 s apart are all accepted.
  f.tavvo->disableDoubleClickTime = 0;
  f.tavvo->UsePunchMove = true;
  f.tavvo->moveVector = {40, 0, 0};
  f.tavvo->moveDuration = 0.5f;
  const Vector3 rest = f.tavvo->transform()->localPosition();
  // Each press lands while the 0.5 s punch before it is still running. If a new punch took the
  // displaced position as its rest, the button would drift further with every round.
  for (int i = 0; i < 4; ++i) {
    f.tavvo->OnClickButton();
    f.rt.RunSeconds(0.07f);
  }
  f.rt.RunSeconds(1.0f);
  EXPECT_NEAR((f.tavvo->transform()->localPosition() - rest).magnitude(), 0.0f, 1e-3f);
}

TEST(UIButtonTavvoTest, SetInteractableBlocksThePlatformButton) {
  Fixture f;
  f.tavvo->SetInteractable(false);
  // A real tap is needed, because calling OnClickButton directly would pass by the platform button
  // that does the blocking.
  f.Tap();
  EXPECT_EQ(f.handled, 0);
  f.tavvo->SetInteractable(true);
  // Counts at once, so the blocked tap did not start the guard time.
  f.Tap();
  EXPECT_EQ(f.handled, 1);
}

TEST(UIButtonTavvoTest, DestroyedWrapperLeavesTheButtonAlone) {
  Fixture f;
  // Destroys the component only; its game object and the platform button stay, and the listener
  // must be gone from onClick.
  Destroy(f.tavvo);
  f.rt.RunFrames(1);
  EXPECT_EQ(f.button->onClick.Count(), 0);
}

}  // namespace
