// What the hair-cutting game looks like mid-play and on a win: drawn offscreen and kept as
// pictures for review.
#include <gtest/gtest.h>

#include "cutting_game_fixture.h"
#include "platform/render/image.h"
#include "support/headless_render.h"
#include "support/pixel_probe.h"

namespace minigame_test {
namespace {

using platform::Color;
using testing_support::HeadlessRender;
using testing_support::MeanAround;
using testing_support::ShotPath;

float Distance(Color a, Color b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

TEST_F(CuttingGameFixture, CuttingMidPlayAndAWin) {
  HeadlessRender render(rt);
  ASSERT_TRUE(render.ok()) << render.error();
  CuttingGameController* game = EnterCutting(true);
  ASSERT_NE(game, nullptr);
  TapScissors();
  rt.RunSeconds(3.2f);  // the first groups are falling
  // The scissors out in the room, one lock just cut, one heart spent.
  Grab();
  MoveTo({1.1f, -0.6f}, 8);
  DropOnto(false, Edge());
  DropOnto(true, Body());
  rt.RunFrames(12);
  platform::Image mid = render.RenderFrame();
  EXPECT_TRUE(platform::WritePng(ShotPath("cutting_mid_play.png"), mid));
  // A full heart and the spent one look different; the scissors show where the finger is.
  Hearts* hearts = rt.FindAny("Hearts")->GetComponent<Hearts>();
  ASSERT_EQ(hearts->heartList.size(), 3u);
  auto heartAt = [&](size_t i) {
    const Vector3 p = hearts->heartList[i]->transform()->position();
    return MeanAround(mid, {p.x, p.y}, 4);
  };
  EXPECT_GT(Distance(heartAt(0), heartAt(2)), 0.3f);
  const Color wall = MeanAround(mid, rt.WorldToPixels({-2.0f, 1.5f}), 3);
  const Vector3 pivot = Scissors()->transform()->position();
  const Color scissors = MeanAround(mid, rt.WorldToPixels({pivot.x, pivot.y}), 2);
  EXPECT_GT(Distance(wall, scissors), 0.2f);
  EXPECT_EQ(game->scoreManager->digitText(), "1/15");

  for (int i = Score(); i < game->scoreManager->winScore; ++i) {
    DropOnto(false, Edge());
    rt.RunFrames(2);
  }
  Lift();
  rt.RunSeconds(1.0f);  // the popup slides in, the fireworks burst
  ASSERT_TRUE(game->win->activeSelf());
  platform::Image won = render.RenderFrame();
  EXPECT_TRUE(platform::WritePng(ShotPath("cutting_win.png"), won));
  const Vector3 banner = game->win->transform()->position();
  EXPECT_GT(Distance(MeanAround(won, {banner.x, banner.y + 60}, 6), wall), 0.2f)
      << "the win banner covers the room";
}

}  // namespace
}  // namespace minigame_test
