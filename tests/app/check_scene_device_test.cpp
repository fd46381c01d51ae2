/*
 * Checks two layout helpers against a simulated screen: CheckSceneDevice turns the safe area into
 * anchors given as fractions of the screen, and ProtectShadowScripts sizes its rect to cover
 * everything, in canvas units or in pixels.
 */
#include "app/check_scene_device.h"

#include <gtest/gtest.h>

#include "app/protect_shadow_scripts.h"
#include "platform/core/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "support/test_runtime.h"

namespace {

using namespace platform;
using salon::CheckSceneDevice;
using testing_support::TestRuntime;

TEST(CheckSceneDeviceTest, AnchorsFollowTheSafeArea) {
  TestRuntime rt;
  ScreenState& screen = rt.runtime().screen();
  // Position, then size. On a 1080 x 1920 screen the lower anchor is 54/1080 = 96/1920 = 0.05, and
  // the upper one is (54 + 972)/1080 = (96 + 1728)/1920 = 0.95.
  screen.safeArea = {54, 96, 972, 1728};
  screen.safeAreaOverridden = true;
  GameObject* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<Canvas>();
  GameObject* panel = GameObject::Create("SafePanel", canvas->transform());
  auto* device = panel->AddComponent<CheckSceneDevice>();
  RectTransform* rect = RectTransform::Of(panel);
  EXPECT_EQ(device->safeAreaTransform.get(), rect);
  EXPECT_EQ(rect->anchorMin(), (Vector2{0.05f, 0.05f}));
  EXPECT_EQ(rect->anchorMax(), (Vector2{0.95f, 0.95f}));

  // The device turns or the notch moves: the next size report re-applies it.
  screen.safeArea = {0, 0, 1080, 1800};
  device->OnRectTransformDimensionsChange();
  EXPECT_EQ(rect->anchorMin(), (Vector2{0, 0}));
  EXPECT_FLOAT_EQ(rect->anchorMax().y, 1800.0f / 1920.0f);
  // Later frames must keep the new anchors, not bring back the first ones.
  rt.RunFrames(2);
  EXPECT_FLOAT_EQ(rect->anchorMax().y, 1800.0f / 1920.0f);
}

TEST(ProtectShadowScriptsTest, CoversTheWholeScreen) {
  struct Case {
    int w, h;
    bool underCanvas;
    Vector2 expected;  // in the units of its parent
  };
  const Case cases[] = {
      {1080, 1920, true, {1080, 1920}},
      {720, 1280, false, {720, 1280}},  // no canvas: screen pixels
      {540, 960, true, {1080, 1920}},   // a small window still covers the whole layout
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.w);
    TestRuntime::Options o;
    o.screenWidth = c.w;
    o.screenHeight = c.h;
    // The screen size is fixed when the runtime is built, so each case needs its own.
    TestRuntime rt(o);
    Transform* parent = nullptr;
    // With no parent the shadow is a root object and its size stays in pixels. Under the canvas a
    // 540 x 960 window is half the layout's size, so the shadow must measure 1080 x 1920.
    if (c.underCanvas) parent = GameObject::Create("Canvas")->AddComponent<Canvas>()->transform();
    GameObject* shadow = GameObject::Create("ProtectShadow", parent);
    shadow->AddComponent<salon::ProtectShadowScripts>();
    rt.RunFrames(1);
    EXPECT_EQ(RectTransform::Of(shadow)->sizeDelta(), c.expected);
  }
}

}  // namespace
