// What the title screen looks like: drawn offscreen and kept as a picture for review.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/render/image.h"
#include "scenes/home/home_scene.h"
#include "scenes/home/home_scripts.h"
#include "support/headless_render.h"
#include "support/test_runtime.h"

namespace {

using namespace platform;
using testing_support::HeadlessRender;
using testing_support::TestRuntime;

// Mean colour of a square of the frame around a point given from the bottom-left.
Color MeanAround(const Image& img, Vector2 p, int half) {
  double r = 0, g = 0, b = 0;
  int n = 0;
  const int cx = static_cast<int>(p.x), cy = img.height - 1 - static_cast<int>(p.y);
  for (int y = cy - half; y <= cy + half; ++y)
    for (int x = cx - half; x <= cx + half; ++x) {
      if (x < 0 || y < 0 || x >= img.width || y >= img.height) continue;
      const uint8_t* px = img.at(x, y);
      r += px[0];
      g += px[1];
      b += px[2];
      ++n;
    }
  return {static_cast<float>(r / n / 255), static_cast<float>(g / n / 255),
          static_cast<float>(b / n / 255), 1};
}

float Distance(Color a, Color b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

TEST(HomeSceneRenderTest, TitleScreenShowsItsButtonsAndTheOpenedSettings) {
  TestRuntime rt;
  HeadlessRender render(rt);
  ASSERT_TRUE(render.ok()) << render.error();
  salon::RegisterHomeScene(rt.scenes());
  rt.LoadScene("HomeScene");
  rt.RunFrames(2);
  salon::HomeScripts* home = salon::HomeScripts::instance.get();
  ASSERT_NE(home, nullptr);

  Image closed = render.RenderFrame();
  const Vector3 play = home->BtnPlay->transform()->position();
  const Vector3 sound = home->BtnSound->transform()->position();
  const Color background = MeanAround(closed, {540, 1500}, 4);
  // The play button is drawn where it stands; the tucked-away sound button is off screen.
  EXPECT_GT(Distance(MeanAround(closed, {play.x, play.y}, 20), background), 0.3f);
  EXPECT_LT(sound.x, 0.0f);

  home->SettingControl(nullptr);
  rt.RunSeconds(0.6f);
  Image open = render.RenderFrame();
  const Vector3 out = home->BtnSound->transform()->position();
  EXPECT_GT(out.x, 0.0f);
  EXPECT_GT(Distance(MeanAround(open, {out.x, out.y}, 10), MeanAround(closed, {out.x, out.y}, 10)),
            0.2f)
      << "the sound button slid into view";

  const std::filesystem::path dir = std::filesystem::path(SALON_CONTENT_DIR).parent_path();
  EXPECT_TRUE(WritePng(dir / "home_scene.png", closed));
  EXPECT_TRUE(WritePng(dir / "home_scene_settings.png", open));

  home->ShowInfoEvent(nullptr);
  rt.RunSeconds(0.5f);
  EXPECT_TRUE(WritePng(dir / "home_scene_info.png", render.RenderFrame()));
}

}  // namespace
