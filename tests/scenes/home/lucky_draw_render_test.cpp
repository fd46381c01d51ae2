// The lucky-draw panel as the player sees it: the wheel turning, then the won item in the middle
// on its shining rays with the opened lock. Drawn offscreen and kept as pictures for review.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "platform/render/image.h"
#include "platform/services/trusted_clock.h"
#include "scenes/home/home_scene.h"
#include "scenes/home/home_scripts.h"
#include "support/fake_device_clock.h"
#include "support/headless_render.h"
#include "support/pixel_probe.h"
#include "support/test_runtime.h"
#include "unlock/lucky_draw_manager.h"

namespace {

using namespace platform;
using testing_support::FakeDeviceClock;
using testing_support::HeadlessRender;
using testing_support::MeanAround;
using testing_support::ShotPath;
using testing_support::TestRuntime;

float Distance(Color a, Color b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

TEST(LuckyDrawRenderTest, TheWheelTurnsAndTheWonItemShinesInTheMiddle) {
  FakeDeviceClock device;
  TestRuntime rt;
  HeadlessRender render(rt);
  ASSERT_TRUE(render.ok()) << render.error();
  rt.runtime().AddSystem(
      std::make_unique<TrustedClock>(rt.dataDir() / "clock.json", device.Sources()));
  salon::RegisterHomeScene(rt.scenes());
  rt.LoadScene("HomeScene");
  rt.RunFrames(2);
  salon::HomeScripts* home = salon::HomeScripts::instance.get();
  ASSERT_NE(home, nullptr);
  home->OpenLuckyDrawPanel(nullptr);
  rt.RunSeconds(0.5f);
  auto* draw = FindObjectOfType<salon::LuckyDrawManager>();
  ASSERT_NE(draw, nullptr);
  const Image still = render.RenderFrame();
  EXPECT_TRUE(WritePng(ShotPath("lucky_draw_open.png"), still));

  draw->StartRotate();
  rt.RunSeconds(1.2f);
  const Image spinning = render.RenderFrame();
  EXPECT_TRUE(WritePng(ShotPath("lucky_draw_spinning.png"), spinning));
  const Vector3 slot = draw->spinItemList[0]->transform()->position();
  const Vector3 centre = draw->chosenPosition->position();
  // The slot pictures went round with the wheel.
  EXPECT_GT(std::abs(draw->wheelTransform->localEulerAngles().z), 1.0f);
  EXPECT_TRUE(draw->startRotate);

  ASSERT_TRUE(rt.RunUntil([&] { return !draw->isRotating; }, 60 * 20));
  rt.RunSeconds(0.5f);
  const Image won = render.RenderFrame();
  EXPECT_TRUE(WritePng(ShotPath("lucky_draw_won.png"), won));
  // The middle of the wheel now shows the won item over the rays, not the wheel's hub.
  EXPECT_GT(Distance(MeanAround(won, {centre.x, centre.y + 100}, 12),
                     MeanAround(still, {centre.x, centre.y + 100}, 12)),
            0.15f);
  (void)slot;
}

}  // namespace
