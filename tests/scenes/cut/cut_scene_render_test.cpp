// What the cut scene looks like mid-styling and with the colour board open: drawn offscreen
// and kept as pictures for review.
#include <gtest/gtest.h>

#include <cstdio>

#include "character/character_template.h"
#include "hair/cut_piece.h"
#include "platform/render/image.h"
#include "platform/ui/ui_system.h"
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

// Hair cut on the character, straight, curled and braided, with the scissors and the trimmer:
// the cut pieces fall at their strands' depth (front locks in front of the character, back hair
// behind it), are seen falling and are gone soon after.
TEST_F(CutSceneRenderTest, CutHairFallsAtItsDepthAndIsGone) {
  HeadlessRender render(rt);
  ASSERT_TRUE(render.ok()) << render.error();
  ASSERT_NE(Open(true), nullptr);
  const Vector2 mid = MidHair();
  OpenAndPick("Tool_Curl");
  rt.DragWorld({-1.3f, mid.y + 0.6f}, {-1.3f, mid.y - 1.2f}, 30);
  OpenAndPick("Tool_Braid");
  rt.DragWorld({1.2f, mid.y + 0.6f}, {1.2f, mid.y - 1.2f}, 30);
  rt.RunSeconds(0.5f);
  EXPECT_TRUE(platform::WritePng(ShotPath("cut_pieces_0_before.png"), render.RenderFrame()));

  // Pixels the falling pieces change, against the same frame without them.
  auto piecesSeen = [&](const platform::Image& with) {
    const std::vector<CutPiece*> pieces = platform::FindObjectsOfType<CutPiece>();
    // Drawn again as things stand, without running a frame.
    for (CutPiece* p : pieces) p->line()->SetEnabled(false);
    render.system().Render(rt.runtime());
    const platform::Image bare = render.Capture();
    for (CutPiece* p : pieces) p->line()->SetEnabled(true);
    int n = 0;
    for (int y = 0; y < with.height; ++y)
      for (int x = 0; x < with.width; ++x) {
        const std::uint8_t* a = with.at(x, y);
        const std::uint8_t* b = bare.at(x, y);
        n += std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) > 60;
      }
    return n;
  };
  struct Stroke {
    const char* tool;
    float dy;  // from the middle of the hair
    const char* shot;
  };
  for (const Stroke& stroke : {Stroke{"Tool_Scissors_Straight", -0.3f, "cut_pieces_scissors"},
                               Stroke{"Tool_Trimmer", 0.6f, "cut_pieces_trimmer"}}) {
    SCOPED_TRACE(stroke.tool);
    OpenAndPick(stroke.tool);
    rt.DragWorld({-1.9f, mid.y + stroke.dy}, {1.9f, mid.y + stroke.dy}, 24);
    const std::vector<CutPiece*> pieces = platform::FindObjectsOfType<CutPiece>();
    ASSERT_FALSE(pieces.empty());
    int front = 0, back = 0;
    for (CutPiece* p : pieces)
      (p->line()->sortingOrder > kCharacterSortingOrder ? front : back) += 1;
    EXPECT_GT(front, 0) << "front locks fall in front of the character";
    EXPECT_GT(back, 0) << "back hair falls behind it";
    rt.RunSeconds(0.25f);
    const platform::Image falling = render.RenderFrame();
    EXPECT_TRUE(platform::WritePng(ShotPath(std::string(stroke.shot) + "_falling.png"), falling));
    EXPECT_GT(piecesSeen(falling), 2000) << "the pieces are seen falling";
    rt.RunSeconds(CutPiece::kLifetime);
    EXPECT_TRUE(platform::FindObjectsOfType<CutPiece>().empty()) << "and then gone";
    EXPECT_TRUE(platform::WritePng(ShotPath(std::string(stroke.shot) + "_after.png"),
                                   render.RenderFrame()));
  }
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

// The interface is asked for its layout before each raycast and each draw; a frame where
// nothing in it changed lays it out at most once (zero times when it stands still), and a
// press still lands on the tool bar that the frames before put in place.
TEST_F(CutSceneRenderTest, IdleFramesLayTheInterfaceOutAtMostOnce) {
  HeadlessRender render(rt);
  ASSERT_TRUE(render.ok()) << render.error();
  ASSERT_NE(Open(true), nullptr);
  rt.RunFrames(30);
  platform::UISystem* ui = platform::UISystem::current();
  ASSERT_NE(ui, nullptr);
  constexpr int kFrames = 120;
  const long long before = ui->layoutPassCount();
  rt.RunFrames(kFrames);
  const long long passes = ui->layoutPassCount() - before;
  EXPECT_LE(passes, kFrames);
  std::printf("layout passes over %d idle cut-scene frames: %lld\n", kFrames, passes);
  OpenAndPick("Tool_Curl");
  EXPECT_EQ(GlobalValue::CurrentPickedTool, ToolEnum::Tool_Curl);
}

}  // namespace
}  // namespace cut_test
