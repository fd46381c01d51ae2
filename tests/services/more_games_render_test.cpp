// The more-games wall drawn by the real renderer, offscreen: the shipped games on their cards with
// the "new" and "hot" badges, and the grown-up check over it. Kept as pictures for a look.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "app/ui_kit.h"
#include "platform/render/camera.h"
#include "platform/render/image.h"
#include "services/more_games_layout.h"
#include "services/parental_gate.h"
#include "services/promotional_wall.h"
#include "support/headless_render.h"
#include "support/pixel_probe.h"
#include "support/test_runtime.h"

namespace {

using namespace platform;
using namespace salon;
using namespace testing_support;

float Distance(Color a, Color b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

TEST(MoreGamesRenderTest, TheShippedGamesWithTheirBadgesAndTheGrownUpCheck) {
  TestRuntime rt;
  HeadlessRender render(rt);
  ASSERT_TRUE(render.ok()) << render.error();
  GameObject::Create("Main Camera")->AddComponent<Camera>()->backgroundColor =
      Color::Hex("#FCE4EC");
  Transform* canvas = ui::MakeCanvas("Canvas")->transform();
  MoreGamesOptions options;
  options.language = "English";
  options.openWebPage = [](const std::string&) {};
  MoreGamesParts parts = BuildMoreGames(canvas, options);
  rt.RunFrames(2);
  ASSERT_EQ(parts.wall->transform()->childCount(), 3);

  const Image wall = render.RenderFrame();
  EXPECT_TRUE(WritePng(ShotPath("more_games_wall.png"), wall));
  // Each badge is drawn where its picture stands: hiding it changes what is there.
  std::vector<Transform*> badges;
  for (int i = 0; i < 3; ++i)
    badges.push_back(parts.wall->transform()->GetChild(i)->Find("LogoImg")->Find("TypeImg"));
  EXPECT_TRUE(badges[0]->gameObject()->activeSelf());
  EXPECT_TRUE(badges[1]->gameObject()->activeSelf());
  EXPECT_FALSE(badges[2]->gameObject()->activeSelf()) << "the third game has no badge";
  badges[0]->gameObject()->SetActive(false);
  badges[1]->gameObject()->SetActive(false);
  const Image bare = render.RenderFrame();
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    const Vector3 at = badges[static_cast<size_t>(i)]->position();
    EXPECT_GT(Distance(MeanAround(wall, {at.x, at.y}, 30), MeanAround(bare, {at.x, at.y}, 30)),
              0.15f);
    badges[static_cast<size_t>(i)]->gameObject()->SetActive(true);
  }

  parts.wall->transform()->GetChild(0)->gameObject()->GetComponent<Button>()->onClick.Raise();
  rt.RunFrames(1);
  ASSERT_TRUE(parts.gate->isAsking());
  EXPECT_TRUE(WritePng(ShotPath("more_games_gate.png"), render.RenderFrame()));
}

}  // namespace
