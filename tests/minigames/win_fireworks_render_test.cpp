// The fireworks of a win in every mini game, drawn by the real renderer: they must shine above
// the dimming layer the popup brings, around the popup and never over it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "mini_game_fixture.h"
#include "minigames/catching/catching_scene.h"
#include "minigames/cleaning/cleanning_scene.h"
#include "minigames/cutting/cutting_game_scene.h"
#include "minigames/mini_game_controller.h"
#include "minigames/mini_game_info.h"
#include "platform/core/time.h"
#include "platform/render/image.h"
#include "platform/ui/rect_transform.h"
#include "support/headless_render.h"
#include "support/pixel_probe.h"

namespace minigame_test {
namespace {

using testing_support::HeadlessRender;
using testing_support::PixelAt;
using testing_support::Rgb;
using testing_support::ShotPath;

// Screen rectangle in pixels from the top-left.
struct Box {
  float x0, y0, x1, y1;
  bool Contains(int x, int y, float margin) const {
    const auto fx = static_cast<float>(x), fy = static_cast<float>(y);
    return fx >= x0 - margin && fx <= x1 + margin && fy >= y0 - margin && fy <= y1 + margin;
  }
};

Box ScreenBox(const platform::RectTransform* rt, int screenHeight) {
  const platform::Rect r = rt->rect();
  const platform::Transform* t = rt->transform();
  const platform::Vector3 a = t->TransformPoint({r.xMin(), r.yMin(), 0});
  const platform::Vector3 b = t->TransformPoint({r.xMax(), r.yMax(), 0});
  const auto h = static_cast<float>(screenHeight);
  return {std::min(a.x, b.x), h - std::max(a.y, b.y), std::max(a.x, b.x), h - std::min(a.y, b.y)};
}

struct Counts {
  int brightOutside = 0;  // firework pixels around the popup at full strength
  int inside = 0;         // pixels of the popup the fireworks changed
};

// Compares a frame with the fireworks and the same frame without them.
Counts FireworkPixels(const platform::Image& with, const platform::Image& without, Box panel) {
  Counts c;
  for (int y = 0; y < with.height; ++y)
    for (int x = 0; x < with.width; ++x) {
      const Rgb p = PixelAt(with, x, y), q = PixelAt(without, x, y);
      const int diff = std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
      if (diff <= 60) continue;
      if (panel.Contains(x, y, -60)) ++c.inside;  // clear of the rounded corners
      // Both firework colours are full red; under the dim they are far from it.
      else if (!panel.Contains(x, y, 24) && p.r >= 235)
        ++c.brightOutside;
    }
  return c;
}

class WinFireworksTest : public MiniGameFixture,
                         public ::testing::WithParamInterface<const MiniGameInfo*> {
 protected:
  void SetUp() override {
    MiniGameFixture::SetUp();
    RegisterCuttingGameScene(rt.scenes());
    RegisterCatchingScene(rt.scenes());
    RegisterCleanningScene(rt.scenes());
  }
  MiniGameController* Playing() const {
    for (auto* game : platform::FindObjectsOfType<MiniGameController>(false))
      if (game->isActiveAndEnabled() && !game->IsDestroyRequested()) return game;
    return nullptr;
  }
};

TEST_P(WinFireworksTest, ShineAboveTheDimAndAroundThePopup) {
  const MiniGameInfo& info = *GetParam();
  HeadlessRender render(rt);
  ASSERT_TRUE(render.ok()) << render.error();
  for (const char* key : {info.firstPlayKey, "Matching2", "playSpawn", "timeFirrstCount"})
    platform::Settings::SetInt(key, 1);
  OpenSalon(true);
  UnlockPopupManager::instance->LoadMinigame(info.sceneName);
  ASSERT_TRUE(rt.RunUntil([this] { return Playing() != nullptr; }, 300));
  rt.RunFrames(3);
  MiniGameController* game = Playing();
  // The memory match lights its fireworks in its result panel, just before the game is over.
  if (auto* match = dynamic_cast<MemoryMatchManager*>(game)) match->ShowResultPanel(true);
  game->GameOver("WIN");
  rt.RunSeconds(0.9f);  // the popup is in, the first bursts are out
  ASSERT_TRUE(game->fireWork && game->fireWork->isActiveAndEnabled());
  ASSERT_GT(game->fireWork->particleCount(), 0);

  // Everything stands still while the fireworks are taken away.
  platform::Time::SetTimeScale(0);
  const platform::Image with = render.RenderFrame();
  EXPECT_TRUE(
      platform::WritePng(ShotPath(std::string("win_fireworks_") + info.logName + ".png"), with));
  game->fireWork->gameObject()->SetActive(false);
  const platform::Image without = render.RenderFrame();
  platform::Time::SetTimeScale(1);

  GameObject* panel = game->popUpParrent->Find("BackgroundPanel")->gameObject();
  const Counts c =
      FireworkPixels(with, without, ScreenBox(platform::RectTransform::Of(panel), with.height));
  EXPECT_GT(c.brightOutside, 400) << "the fireworks shine around the popup";
  EXPECT_EQ(c.inside, 0) << "the popup's banner and buttons stay clear";
}

INSTANTIATE_TEST_SUITE_P(EveryGame, WinFireworksTest,
                         ::testing::Values(&kPuzzleGame, &kMatchingGame, &kCuttingGame,
                                           &kCatchingGame, &kCleaningGame),
                         [](const ::testing::TestParamInfo<const MiniGameInfo*>& p) {
                           return std::string(p.param->logName);
                         });

}  // namespace
}  // namespace minigame_test
