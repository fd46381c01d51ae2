/*
 * Runs the hair lab as a player would see it, with real frames, scripted pointer input and
 * rendered pictures. The fixture resets the global tool state and the object pool around each
 * test, and each test registers and loads the scene itself. One test waits for the hair to fall
 * and samples pixels for it; the other checks that a tool change leaves the hair untouched, then
 * combs it. Both write pictures for people to open.
 */
#include "labs/hair_lab_scene.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "hair/hair_controller.h"
#include "hair/hair_node.h"
#include "hair/simple_pool.h"
#include "hair/touch_controller.h"
#include "hair_lab_shots.h"
#include "platform/core/engine.h"
#include "platform/render/image.h"
#include "support/headless_render.h"
#include "support/test_runtime.h"

namespace salon {
namespace {

using platform::Image;
using testing_support::HeadlessRender;
using testing_support::TestRuntime;

using salon::testing::LabScreen;
using salon::testing::LabShotPath;

bool IsBackground(const std::uint8_t* p) {
  // The camera clears with blush #FCE4EC.
  return std::abs(p[0] - 0xFC) < 6 && std::abs(p[1] - 0xE4) < 6 && std::abs(p[2] - 0xEC) < 6;
}

class HairLabSceneTest : public ::testing::Test {
 protected:
  // Picked tool and pooled objects are global, so a test would otherwise start with what the last
  // one left.
  void SetUp() override {
    GlobalValue::ResetForTests();
    SimplePool::ClearPool();
  }
  void TearDown() override {
    GlobalValue::ResetForTests();
    SimplePool::ClearPool();
  }
  // Declared before the renderer, which is built from it and so must be destroyed first.
  TestRuntime rt{LabScreen()};
  HeadlessRender render{rt};
};

TEST_F(HairLabSceneTest, StrandsFallIntoPlaceAndAreDrawnBelowTheHead) {
  ASSERT_TRUE(render.ok()) << render.error();
  RegisterHairLabScene(rt.scenes());
  rt.LoadScene(kHairLabSceneName);
  auto* lab = platform::FindObjectOfType<HairLabScene>();
  ASSERT_TRUE(lab);
  ASSERT_EQ(lab->strands.size(), 25u);
  HairController* front = lab->strands[0].get();
  EXPECT_FALSE(front->isDisablePhysic) << "the hair falls into place first";
  rt.RunSeconds(3.5f);
  EXPECT_TRUE(front->isDisablePhysic) << "the gravity window has closed";
  // A front strand that started sideways now hangs: its tip lies well below its root.
  const platform::Vector3 root = front->NodePosition(0);
  const platform::Vector3 tip = front->NodePosition(front->currentHairNodeQty);
  EXPECT_LT(tip.y, root.y - 1.5f);

  Image shot = render.RenderFrame();
  ASSERT_GT(shot.width, 0);
  platform::WritePng(LabShotPath("hair_lab_hanging.png"), shot);
  // Below the chin, beside the neck, there is hair rather than background.
  const auto px = [&](platform::Vector2 w) {
    const platform::Vector2 p = rt.WorldToPixels(w);
    // Image rows run opposite to the window's y, so y = 0 reads row height - 1.
    return shot.at(static_cast<int>(p.x), shot.height - 1 - static_cast<int>(p.y));
  };
  // Five rows of about fifteen samples; more than 10 of those roughly 75 must differ from the
  // blush.
  int hairPixels = 0;
  for (float y = 0.5f; y >= -0.5f; y -= 0.25f)
    for (float x = -1.4f; x <= 1.4f; x += 0.2f) hairPixels += IsBackground(px({x, y})) ? 0 : 1;
  EXPECT_GT(hairPixels, 10);
  EXPECT_TRUE(IsBackground(px({-2.6f, -4.5f}))) << "nothing in the bottom corner";
}

TEST_F(HairLabSceneTest, CornerClickCyclesToolsAndNeverTouchesTheHair) {
  RegisterHairLabScene(rt.scenes());
  rt.LoadScene(kHairLabSceneName);
  rt.RunFrames(1);
  EXPECT_EQ(GlobalValue::CurrentPickedTool, ToolEnum::Tool_Comb);
  const platform::Vector2 corner = HairLabScene::kPickerCentre;
  rt.PointerDownWorld(corner);
  rt.RunFrames(1);
  EXPECT_EQ(GlobalValue::CurrentPickedTool, ToolEnum::Tool_Brush);
  // The press changed the tool, yet the touch controller must not take it as a stroke on the hair.
  EXPECT_FALSE(TouchController::instance->isTouching);
  rt.PointerUpWorld(corner);
  rt.RunFrames(1);

  // A comb stroke through the hair: the lab records what it looks like afterwards.
  GlobalValue::CurrentPickedTool = ToolEnum::Tool_Comb;
  // Longer than the gravity window, so the comb meets hair at rest.
  rt.RunSeconds(3.5f);
  rt.DragWorld({-1.0f, 0.5f}, {0.6f, -1.5f}, 20);
  EXPECT_FALSE(TouchController::instance->isTouching);
  // The tool checks above also run where nothing can be rendered; just the picture is skipped.
  if (render.ok()) {
    Image shot = render.RenderFrame();
    platform::WritePng(LabShotPath("hair_lab_after_comb.png"), shot);
  }
}

}  // namespace
}  // namespace salon
