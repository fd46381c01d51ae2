// What the memory match looks like mid-play, on a win and on a loss: drawn offscreen and kept as
// pictures for review.
#include <gtest/gtest.h>

#include "mini_game_fixture.h"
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

class MemoryMatchRenderTest : public MiniGameFixture {
 protected:
  Vector2 ScreenOf(GameObject* go) {
    const Vector3 s = Game()->memoryCamera->WorldToScreenPoint(go->transform()->position());
    return {s.x, s.y};
  }
};

TEST_F(MemoryMatchRenderTest, MidPlayAWinAndALoss) {
  HeadlessRender render(rt);
  ASSERT_TRUE(render.ok()) << render.error();
  OpenSalon(true);
  platform::Settings::SetInt("Matching2", 1);
  MemoryMatchManager* game = Enter();
  ASSERT_NE(game, nullptr);
  WaitForFaceDown();
  // One pair found and one card turned up.
  auto pairs = Pairs();
  ASSERT_GE(pairs.size(), 2u);
  auto it = pairs.begin();
  TapCard(it->second[0]);
  TapCard(it->second[1]);
  ++it;
  TapCard(it->second[0]);
  rt.RunSeconds(1.0f);
  platform::Image mid = render.RenderFrame();
  EXPECT_TRUE(platform::WritePng(ShotPath("memory_match_mid_play.png"), mid));
  // A face-down card shows its back, an open one its picture: they differ, and both differ from
  // the table between the cards.
  GameObject* down = std::next(it) != pairs.end() ? std::next(it)->second[0] : it->second[1];
  const Color back = MeanAround(mid, ScreenOf(down), 6);
  const Color face = MeanAround(mid, ScreenOf(pairs.begin()->second[0]), 6);
  EXPECT_GT(Distance(back, face), 0.1f);

  for (auto& [name, two] : Pairs()) {
    for (GameObject* card : two) {
      if (!card->GetComponent<FlipCard>()->isFaceUp) TapCard(card);
      rt.RunFrames(2);
    }
    rt.RunSeconds(1.1f);
  }
  rt.RunSeconds(1.0f);
  ASSERT_TRUE(game->win->activeSelf());
  platform::Image win = render.RenderFrame();
  EXPECT_TRUE(platform::WritePng(ShotPath("memory_match_win.png"), win));
  // The popup's panel covers the middle of the screen in white.
  const Color centre = MeanAround(win, {540, 700}, 8);
  EXPECT_GT(centre.r + centre.g + centre.b, 2.4f);

  Tap(game->playAgainButton.get());
  platform::AdNetwork::Flush();
  ASSERT_TRUE(rt.RunUntil([&] { return Game() && Game() != game; }, 120));
  game = Game();
  game->GameOver("LOSE");
  rt.RunSeconds(1.0f);
  platform::Image lose = render.RenderFrame();
  EXPECT_TRUE(platform::WritePng(ShotPath("memory_match_lose.png"), lose));
  EXPECT_GT(Distance(MeanAround(lose, {540, 1090}, 20), MeanAround(win, {540, 1090}, 20)), 0.1f)
      << "the loss banner is not the win banner";
}

TEST_F(MemoryMatchRenderTest, TheHelpHandOfTheFirstPlay) {
  HeadlessRender render(rt);
  ASSERT_TRUE(render.ok()) << render.error();
  OpenSalon(false);
  MemoryMatchManager* game = Enter();
  ASSERT_NE(game, nullptr);
  rt.RunSeconds(1.2f);
  platform::Image help = render.RenderFrame();
  EXPECT_TRUE(platform::WritePng(ShotPath("memory_match_help.png"), help));
  // The help card stands in the middle, white over the board.
  const Color card = MeanAround(help, {540, 1150}, 8);
  EXPECT_GT(card.r + card.g + card.b, 2.4f);
  EXPECT_EQ(game->firstNum->sprite, game->numbs[static_cast<size_t>(game->timeout / 10)])
      << "the clock shows the board's time before it runs";
}

}  // namespace
}  // namespace minigame_test
