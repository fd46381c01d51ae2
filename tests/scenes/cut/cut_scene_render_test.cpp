// What the cut scene looks like mid-styling and with the colour board open: drawn offscreen
// and kept as pictures for review.
#include <gtest/gtest.h>

#include "platform/render/image.h"
#include "scenes/cut/cut_scene_fixture.h"
#include "support/headless_render.h"
#include "support/pixel_probe.h"

namespace cut_test {
namespace {

using platform::Color;
using testing_support::HeadlessRender;
using testing_support::MeanAround;
using testing_support::ShotPath;

float Distance(Color a, Color b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

class CutSceneRenderTest : public CutSceneFixture {};

TEST_F(CutSceneRenderTest, MidStylingAndTheColourBoard) {
  HeadlessRender render(rt);
  ASSERT_TRUE(render.ok()) << render.error();
  CutSceneController* c = Open(true, R"(["Tool_Straightener"])");
  ASSERT_NE(c, nullptr);

  // Curl the hair on one side and cut it on the other.
  OpenAndPick("Tool_Curl");
  const Vector2 mid = MidHair();
  rt.DragWorld({-1.3f, mid.y + 0.6f}, {-1.3f, mid.y - 1.2f}, 30);
  rt.DragWorld({-0.9f, mid.y + 0.6f}, {-0.9f, mid.y - 1.2f}, 30);
  OpenAndPick("Tool_Scissors_Straight");
  rt.DragWorld({0.4f, mid.y - 0.4f}, {1.6f, mid.y - 0.4f}, 20);
  OpenAndPick("Tool_Wavy");
  rt.PointerDownWorld({0.9f, mid.y});
  rt.RunFrames(1);
  rt.PointerMoveWorld({1.0f, mid.y - 0.2f});
  platform::Image styling = render.RenderFrame();
  // The hair hangs over the room between the shoulders; the tool bar is drawn at the bottom.
  const Vector2 hairPx = rt.WorldToPixels({-1.1f, mid.y});
  const Vector2 roomPx = rt.WorldToPixels({-2.6f, 1.0f});
  EXPECT_GT(Distance(MeanAround(styling, hairPx, 6), MeanAround(styling, roomPx, 6)), 0.15f);
  EXPECT_TRUE(platform::WritePng(ShotPath("cut_scene_styling.png"), styling));
  rt.PointerUpWorld({1.0f, mid.y - 0.2f});
  rt.RunFrames(2);

  OpenAndPick("Tool_Colors");
  platform::Image board = render.RenderFrame();
  const platform::Vector3 red = c->PopupCheckColor->transform()->Find("Red")->position();
  const Color swatch = MeanAround(board, {red.x, red.y}, 12);
  EXPECT_GT(swatch.r, 0.7f) << "the red swatch shows on the open board";
  EXPECT_LT(swatch.g, 0.45f);
  EXPECT_TRUE(platform::WritePng(ShotPath("cut_scene_color_board.png"), board));

  Tap(c->PopupCheckColor->transform()->Find("Sky")->gameObject());
  rt.RunSeconds(0.5f);
  rt.DragWorld({-1.4f, mid.y - 0.8f}, {1.4f, mid.y - 0.8f}, 30);
  EXPECT_TRUE(platform::WritePng(ShotPath("cut_scene_coloured.png"), render.RenderFrame()));

  // The locked straightener shows its lock, and the popup opens over the scene.
  OpenTabOf("Tool_Straightener");
  rt.RunSeconds(0.6f);
  EXPECT_TRUE(platform::WritePng(ShotPath("cut_scene_locked_tool.png"), render.RenderFrame()));
  OpenAndPick("Tool_Straightener");
  rt.RunSeconds(0.5f);
  EXPECT_TRUE(platform::WritePng(ShotPath("cut_scene_unlock_popup.png"), render.RenderFrame()));
}

// Bubbles blown off by the dryer are seen rising over the room, clear of the face.
TEST_F(CutSceneRenderTest, BubblesBlownOffTheHairRiseInSight) {
  HeadlessRender render(rt);
  ASSERT_TRUE(render.ok()) << render.error();
  ASSERT_NE(Open(true), nullptr);
  const std::vector<platform::Ref<GameObject>> bubbles = SoapTheHair(16);
  ASSERT_FALSE(bubbles.empty());
  OpenAndPick("Tool_Wind2");
  const platform::Image before = render.RenderFrame();
  BlowFromBelow(50);
  const platform::Image after = render.RenderFrame();
  EXPECT_TRUE(platform::WritePng(ShotPath("cut_scene_dryer_bubbles.png"), after));
  // The highest floating bubble, now above where any bubble was, is drawn there.
  GameObject* top = nullptr;
  for (auto& b : bubbles)
    if (b && b->activeSelf() && b->transform()->parent() == nullptr &&
        (!top || b->transform()->position().y > top->transform()->position().y))
      top = b.get();
  ASSERT_NE(top, nullptr);
  const Vector2 px = rt.WorldToPixels(top->transform()->position().xy());
  EXPECT_GT(Distance(MeanAround(after, px, 5), MeanAround(before, px, 5)), 0.1f);
  rt.PointerUpWorld(MidHair());
  rt.RunFrames(2);
}

TEST_F(CutSceneRenderTest, FirstVisitPointsAtTheThinningScissors) {
  HeadlessRender render(rt);
  ASSERT_TRUE(render.ok()) << render.error();
  Open(false);
  GameObject* hand = Tool("Tool_Scissors_Thining")->transform()->Find("Hand")->gameObject();
  ASSERT_TRUE(hand->activeInHierarchy());
  platform::Image shot = render.RenderFrame();
  // The hand is drawn above the tool, where the bar would otherwise show its bricks.
  const platform::Vector3 at = hand->transform()->position();
  const platform::Vector3 other = Tool("Tool_Trimmer")->transform()->position();
  EXPECT_GT(Distance(MeanAround(shot, {at.x, at.y}, 8), MeanAround(shot, {other.x, at.y}, 8)),
            0.2f);
  EXPECT_TRUE(platform::WritePng(ShotPath("cut_scene_tutorial.png"), shot));
}

}  // namespace
}  // namespace cut_test
