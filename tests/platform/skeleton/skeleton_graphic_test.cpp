/*
 * Runs a skeleton as a canvas graphic: the UI system draws it into a draw list, and the runtime's
 * frames advance its animation. The first test builds a canvas with one child, then checks where
 * the quads land, how a group fades them and how a delayed second track starts. The second gives a
 * path that cannot be loaded and expects a log line, an invalid graphic and nothing drawn.
 */
#include "platform/skeleton/skeleton_graphic.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/core/engine.h"
#include "platform/render/image.h"
#include "platform/storage/resources.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"
#include "skeleton/skeleton_fixture.h"
#include "support/test_runtime.h"

using namespace platform;
using testing_support::TestRuntime;

namespace {

// File names must match the attachment paths in the fixture. An ASSERT in here leaves only this
// helper, so the calling test would carry on without the new root.
void WritePictures(const std::filesystem::path& root) {
  std::filesystem::create_directories(root / "Figure");
  for (const char* name : {"Body", "Dress_1", "Eyes_Open", "Eyes_Closed"}) {
    Image img(4, 4, 4);
    std::fill(img.pixels.begin(), img.pixels.end(), 255);
    ASSERT_TRUE(WritePng(root / "Figure" / (std::string(name) + ".png"), img));
  }
  Resources::SetRoot(root);
  Resources::Rescan();
}

TEST(SkeletonGraphicTest, DrawsInsideItsCanvasAndAnimatesWithTheFrame) {
  TestRuntime rt;  // 1080 x 1920: one canvas unit is one pixel
  WritePictures(rt.dataDir() / "content");
  GameObject* canvasGo = GameObject::Create("Canvas");
  canvasGo->AddComponent<Canvas>();
  GameObject* tool = GameObject::Create("Tool_Comb", canvasGo->transform());
  RectTransform::Of(tool)->SetAnchoredPosition({100, -50});
  auto* graphic = tool->AddComponent<SkeletonGraphic>();
  ASSERT_TRUE(graphic->Initialize(skeleton_fixture::Figure()));
  EXPECT_FALSE(graphic->raycastTarget);

  DrawList list;
  UISystem::current()->Draw(list, {1080, 1920});
  ASSERT_EQ(list.commands().size(), 3u);
  // Body's top-left corner: skeleton (-50, 200) from the object at (100, -50) off the centre.
  EXPECT_NEAR(list.vertices()[0].x, 540 + 100 - 50, 0.01f);
  // Canvas y points up and screen y down, so the object's -50 adds 50 and the corner's 200 is
  // taken off: 960 + 50 - 200 = 810.
  EXPECT_NEAR(list.vertices()[0].y, 960 + 50 - 200, 0.01f);

  // Canvas groups fade it like any other graphic.
  tool->AddComponent<CanvasGroup>()->alpha = 0.5f;
  // Without clearing, vertex 0 could still be the unfaded one from the first draw.
  list.Clear();
  UISystem::current()->Draw(list, {1080, 1920});
  // Half of 255 is 127.5, which rounds to 128.
  EXPECT_EQ(list.vertices()[0].a, 128);

  // The highlight pattern: show once on track 0, then idle on track 1 after it.
  int starts = 0;
  graphic->state()->Start.Add([&](TrackEntry& e) {
    if (e.animationName() == "Idle") ++starts;
  });
  graphic->state()->ClearTracks();
  auto show = graphic->state()->SetAnimation(0, "Show", false);
  // The delay is the length of Show, 0.4 seconds, so Idle starts as Show ends although they are on
  // separate tracks.
  graphic->state()->AddAnimation(1, "Idle", true, show->animationDuration());
  // At 0.35 seconds the arm has turned about 30 * 0.35 / 0.4 = 26 degrees and Idle is still
  // waiting. The further 0.1 passes the 0.4 mark.
  rt.RunSeconds(0.35f);
  EXPECT_EQ(starts, 0);
  EXPECT_GT(graphic->FindBone("Arm")->rotation, 20);
  rt.RunSeconds(0.1f);
  EXPECT_EQ(starts, 1);
}

TEST(SkeletonGraphicTest, LoadsItsPathAtStartAndSurvivesABadOne) {
  TestRuntime rt;
  GameObject* canvasGo = GameObject::Create("Canvas");
  canvasGo->AddComponent<Canvas>();
  GameObject* hand = GameObject::Create("Hand", canvasGo->transform());
  auto* graphic = hand->AddComponent<SkeletonGraphic>();
  graphic->skeletonDataPath = "UI/Hand/missing";
  graphic->startingAnimation = "Click";
  // The path is set after AddComponent, so it is the component's start during these frames that
  // tries to load it.
  rt.RunFrames(2);
  EXPECT_FALSE(graphic->valid());
  EXPECT_TRUE(rt.Logged("missing"));
  EXPECT_FALSE(graphic->SetAttachment("Hand", "Hand_1"));
  DrawList list;
  UISystem::current()->Draw(list, {1080, 1920});
  EXPECT_TRUE(list.empty());
}

}  // namespace
