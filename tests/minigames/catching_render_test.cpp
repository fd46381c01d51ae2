// What the bug-catching game looks like mid-play (a bug held at the tweezers' tips on its way to
// the bin) and on a win: drawn offscreen and kept as pictures for review.
#include <gtest/gtest.h>

#include "catching_fixture.h"
#include "platform/render/image.h"
#include "support/headless_render.h"
#include "support/pixel_probe.h"

namespace minigame_test {
namespace {

using platform::Color;
using testing_support::HeadlessRender;
using testing_support::MeanAround;
using testing_support::ShotPath;

TEST_F(CatchingFixture, MidPlayAndAWin) {
  HeadlessRender render(rt);
  ASSERT_TRUE(render.ok()) << render.error();
  CatchingController* game = Enter(true);
  ASSERT_NE(game, nullptr);
  // Two bugs binned, a red one held half way to the bin.
  for (int n = 0; n < 2; ++n) CatchAndBin(WaitForBug());
  GameObject* red = nullptr;
  ASSERT_TRUE(rt.RunUntil(
      [&] {
        for (GameObject* bug : Bugs())
          if (bug->name() == "BugRed(Clone)" && bug->transform()->position().x < 3.0f)
            return (red = bug) != nullptr;
        return false;
      },
      600));
  const platform::Ref<GameObject> target(red);
  Press();
  // Up the middle first, between the green bugs, so the tweezers meet no other bug on the way.
  SteerFingerTo([] { return Vector3{0, 0, 0}; });
  ASSERT_FALSE(Point()->loaded());
  SteerFingerTo([&] { return target ? target->transform()->position() : Vector3{}; });
  ASSERT_TRUE(Point()->loaded());
  ASSERT_EQ(Point()->carriedSkin(), "Red");
  SteerTipsTo([] { return Vector3{0.6f, 0.4f, 0}; });
  rt.RunSeconds(0.3f);
  platform::Image mid = render.RenderFrame();
  EXPECT_TRUE(platform::WritePng(ShotPath("catching_mid_play.png"), mid));
  // The held bug's red shell shows at the tips, beside the garden's green.
  const Vector3 tips = Follow()->CacthPoint->transform()->position();
  const Color shell = MeanAround(mid, Screen({tips.x, tips.y - 0.15f, 0}), 3);
  EXPECT_GT(shell.r, shell.g + 0.25f) << "red at the tips";
  const Color garden = MeanAround(mid, Screen({-3.5f, -6.6f, 0}), 3);
  EXPECT_GT(garden.g, garden.r);
  ReleaseAt(FingerFor({0.6f, 0.4f, 0}));
  EXPECT_EQ(IconCount(), 2);

  // The rest to a win.
  for (int n = Score()->score; n < game->config.BugNumber; ++n) {
    GameObject* bug = WaitForBug();
    ASSERT_NE(bug, nullptr);
    CatchAndBin(bug);
  }
  rt.RunSeconds(1.0f);
  ASSERT_TRUE(game->win->activeSelf());
  platform::Image won = render.RenderFrame();
  EXPECT_TRUE(platform::WritePng(ShotPath("catching_win.png"), won));
  // The win banner's gold stars in the popup.
  const Vector3 banner = game->win->transform()->position();
  const Color star = MeanAround(won, {banner.x, banner.y + 60}, 4);
  EXPECT_GT(star.r + star.g, 1.5f);
  EXPECT_LT(star.b, 0.5f);
}

}  // namespace
}  // namespace minigame_test
