// What the room-cleaning game looks like mid-play and on a win: drawn offscreen and kept as
// pictures for review.
#include <gtest/gtest.h>

#include <cmath>

#include "cleaning_player.h"
#include "mini_game_fixture.h"
#include "minigames/cleaning/cleanning_scene.h"
#include "platform/render/image.h"
#include "support/headless_render.h"
#include "support/pixel_probe.h"

namespace minigame_test {
namespace {

using cleaning_test::CleaningPlayer;
using platform::Color;
using testing_support::HeadlessRender;
using testing_support::MeanAround;
using testing_support::ShotPath;

float Grey(const Color& c) {
  return (c.r + c.g + c.b) / 3;
}

TEST_F(MiniGameFixture, CleaningMidPlayAndAWin) {
  HeadlessRender render(rt);
  ASSERT_TRUE(render.ok()) << render.error();
  RegisterCleanningScene(rt.scenes());
  platform::Settings::SetInt("Cleaning", 1);
  OpenSalon(true);
  UnlockPopupManager::instance->LoadMinigame(TavvoDataManager::MINIGAME_CLEANING);
  ASSERT_TRUE(rt.RunUntil([] { return CleaningPlayer::Game() != nullptr; }, 300));
  rt.RunFrames(3);
  CleanRoomController* game = CleaningPlayer::Game();
  CleaningPlayer finger(rt);

  // One smudge wiped away, a second one half wiped, a tool back on the shelf, a stain sprayed,
  // some clumps gone, and the vacuum held over the floor.
  std::vector<Clean*> smudges = CleaningPlayer::Spots(true);
  const Vector3 wiped = smudges[0]->transform()->position();
  const Vector3 dirty = smudges[2]->transform()->position();
  finger.Wipe(smudges[0], game->cleanMirrorTime + 0.1f);
  finger.Wipe(smudges[1], game->cleanMirrorTime * 0.5f);
  MoveTool* tool = CleaningPlayer::FloorTools()[0];
  finger.PutOn(tool, CleaningPlayer::OutlineOf(tool->toolName));
  finger.Spray(CleaningPlayer::Spots(false)[0]);
  std::vector<Vector3> clumps;
  for (Del* d : CleaningPlayer::Clumps())
    if (clumps.size() < 6) clumps.push_back(d->transform()->position());
  finger.Vacuum(clumps);
  finger.Press(CleaningPlayer::Tool(ToolMouseDrag::kVacuum));
  finger.MoveTo({0.4f, -2.0f, 0}, 3);
  rt.RunSeconds(0.5f);
  platform::Image mid = render.RenderFrame();
  EXPECT_TRUE(platform::WritePng(ShotPath("cleaning_mid_play.png"), mid));
  finger.Release();
  // Where a smudge was wiped the mirror shows its light glass; a smudge still there is greyer.
  const Color clean = MeanAround(mid, finger.Screen(wiped), 4);
  const Color smudged = MeanAround(mid, finger.Screen(dirty), 4);
  EXPECT_GT(Grey(clean), Grey(smudged) + 0.08f);
  EXPECT_GE(CleaningPlayer::Score()->score, 9);

  finger.CleanEverything([] { return CleaningPlayer::Game()->isOver(); });
  rt.RunSeconds(1.5f);  // the popup slides in, fireworks burst
  ASSERT_TRUE(game->win->activeSelf());
  platform::Image won = render.RenderFrame();
  EXPECT_TRUE(platform::WritePng(ShotPath("cleaning_win.png"), won));
  // The popup covers the room: where the mirror showed, the panel is drawn now.
  const Color covered = MeanAround(won, finger.Screen(dirty), 4);
  EXPECT_GT(std::fabs(covered.r - smudged.r) + std::fabs(covered.g - smudged.g) +
                std::fabs(covered.b - smudged.b),
            0.1f);
}

}  // namespace
}  // namespace minigame_test

namespace minigame_test {
namespace {

TEST_F(MiniGameFixture, CleaningTheWashingCorner) {
  HeadlessRender render(rt);
  ASSERT_TRUE(render.ok()) << render.error();
  RegisterCleanningScene(rt.scenes());
  platform::Settings::SetInt("Cleaning", 1);
  OpenSalon(true);
  // Later games pick either room: play until the washing corner comes up.
  CleanRoomController* game = nullptr;
  for (int tries = 0; tries < 20 && !(game && game->roomIndex() == 1); ++tries) {
    if (game) {
      game->isBackHome();
      rt.RunFrames(3);
    }
    UnlockPopupManager::instance->LoadMinigame(TavvoDataManager::MINIGAME_CLEANING);
    ASSERT_TRUE(rt.RunUntil([] { return CleaningPlayer::Game() != nullptr; }, 300));
    rt.RunFrames(3);
    game = CleaningPlayer::Game();
  }
  ASSERT_EQ(game->roomIndex(), 1);
  CleaningPlayer finger(rt);
  std::vector<Clean*> smudges = CleaningPlayer::Spots(true);
  ASSERT_EQ(smudges.size(), 8u);
  const Vector3 wiped = smudges[2]->transform()->position();
  finger.Wipe(smudges[2], game->cleanMirrorTime + 0.1f);
  rt.RunSeconds(0.5f);
  platform::Image shot = render.RenderFrame();
  EXPECT_TRUE(platform::WritePng(ShotPath("cleaning_washing_corner.png"), shot));
  const Color clean = MeanAround(shot, finger.Screen(wiped), 4);
  const Color smudged = MeanAround(shot, finger.Screen(smudges[3]->transform()->position()), 4);
  EXPECT_GT(Grey(clean), Grey(smudged) + 0.08f);
}

}  // namespace
}  // namespace minigame_test
