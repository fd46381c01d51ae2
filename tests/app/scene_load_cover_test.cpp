/*
 * Follows the load cover through one scene switch: opaque when the load is requested, half faded
 * after the new scene appears, then gone. Scene B holds a button whose clicks are counted, which
 * shows whether the fading cover blocks input. A second load at the end checks that the same cover
 * object is used again.
 */
#include "app/scene_load_cover.h"

#include <gtest/gtest.h>

#include "app/scene_controller.h"
#include "platform/core/engine.h"
#include "platform/ui/ui_test_scene.h"
#include "support/test_runtime.h"

namespace {

using namespace platform;
using salon::SceneLoadCover;
using testing_support::TestRuntime;

TEST(SceneLoadCoverTest, CoversTheSwitchThenFadesAwayAndLetsTouchesThrough) {
  TestRuntime rt;
  int clicks = 0;
  rt.scenes().RegisterScene("A", [](Scene&) {});
  rt.scenes().RegisterScene("B", [&clicks](Scene&) {
    Canvas* canvas = ui_test::MakeCanvas();
    ui_test::MakeButton(canvas->transform(), "Button", {}, {300, 300}, &clicks);
  });
  rt.LoadScene("A");
  salon::LoadSalonScene("B");
  ASSERT_TRUE(SceneLoadCover::instance);
  SceneLoadCover* cover = SceneLoadCover::instance.get();
  EXPECT_TRUE(cover->isCovering());
  EXPECT_FLOAT_EQ(cover->group->alpha, 1.0f);

  rt.RunFrames(1);  // the load completes
  EXPECT_EQ(rt.scenes().GetActiveScene()->name(), "B");
  EXPECT_EQ(cover->gameObject()->scene(), rt.scenes().persistentScene());
  // Half the fade time leaves alpha strictly between 0 and 1, so the press below happens while the
  // cover is still drawn.
  rt.RunSeconds(SceneLoadCover::kFadeOutTime / 2);
  EXPECT_TRUE(cover->isCovering());
  EXPECT_GT(cover->group->alpha, 0.0f);
  EXPECT_LT(cover->group->alpha, 1.0f);

  // Still fading, yet the new scene's button takes the press.
  rt.PointerDown({540, 960});
  rt.RunFrames(1);
  rt.PointerUp({540, 960});
  rt.RunFrames(1);
  EXPECT_EQ(clicks, 1);

  // A full fade time on top of the half already run takes the cover past its end.
  rt.RunSeconds(SceneLoadCover::kFadeOutTime);
  EXPECT_FALSE(cover->isCovering());

  // One cover serves every later load.
  salon::LoadSalonScene("A");
  EXPECT_EQ(SceneLoadCover::instance.get(), cover);
  EXPECT_TRUE(cover->isCovering());
}

}  // namespace
