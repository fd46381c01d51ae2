// What the title screen looks like: drawn offscreen and kept as a picture for review.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/render/image.h"
#include "scenes/home/home_scene.h"
#include "scenes/home/home_scripts.h"
#include "support/headless_render.h"
#include "support/pixel_probe.h"
#include "support/test_runtime.h"

namespace {

using namespace platform;
using testing_support::HeadlessRender;
using testing_support::MeanAround;
using testing_support::ShotPath;
using testing_support::TestRuntime;

// Adds up the absolute differences of red, green and blue and ignores alpha. A change of 0.1 in
// each of the three gives 0.3, so one strong channel can pass a limit as well as three weak ones.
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
  // The reference patch is taken from the same frame as the button, so the check needs no fixed
  // colour and goes on working when the background art changes.
  const Color background = MeanAround(closed, {540, 1500}, 4);
  // The play button is drawn where it stands; the tucked-away sound button is off screen.
  EXPECT_GT(Distance(MeanAround(closed, {play.x, play.y}, 20), background), 0.3f);
  EXPECT_LT(sound.x, 0.0f);

  // Calling the handler directly avoids a tap, and 0.6 s outlasts the slowest settings slide of
  // 0.4 s.
  home->SettingControl(nullptr);
  rt.RunSeconds(0.6f);
  Image open = render.RenderFrame();
  const Vector3 out = home->BtnSound->transform()->position();
  EXPECT_GT(out.x, 0.0f);
  // Both pictures are sampled at the place where the button came to rest, so whatever the
  // background shows there cancels out and only the button's arrival counts.
  EXPECT_GT(Distance(MeanAround(open, {out.x, out.y}, 10), MeanAround(closed, {out.x, out.y}, 10)),
            0.2f)
      << "the sound button slid into view";

  EXPECT_TRUE(WritePng(ShotPath("home_scene.png"), closed));
  EXPECT_TRUE(WritePng(ShotPath("home_scene_settings.png"), open));

  home->ShowInfoEvent(nullptr);
  rt.RunSeconds(0.5f);
  EXPECT_TRUE(WritePng(ShotPath("home_scene_info.png"), render.RenderFrame()));
}

}  // namespace

// The share message sits on a white backing between the sign and the awning, readable over any
// part of the room behind it, and fades away with it.
TEST(HomeSceneRenderTest, ShareMessageStandsOnItsBacking) {
  TestRuntime rt;
  HeadlessRender render(rt);
  ASSERT_TRUE(render.ok()) << render.error();
  salon::RegisterHomeScene(rt.scenes());
  rt.LoadScene("HomeScene");
  rt.RunFrames(2);
  salon::HomeScripts* home = salon::HomeScripts::instance.get();
  ASSERT_NE(home, nullptr);
  Image before = render.RenderFrame();
  home->ShareEvent(nullptr);
  Image shown = render.RenderFrame();
  EXPECT_TRUE(WritePng(ShotPath("home_scene_share.png"), shown));
  ASSERT_TRUE(home->shareNote);
  const Vector3 at = home->shareNote->transform()->position();
  // Beside the words, inside the backing: white, where the room was not.
  for (float dx : {-420.0f, 420.0f}) {
    SCOPED_TRACE(dx);
    const Color backing = MeanAround(shown, {at.x + dx, at.y}, 4);
    EXPECT_GT(backing.r + backing.g + backing.b, 2.85f);
    EXPECT_GT(Distance(backing, MeanAround(before, {at.x + dx, at.y}, 4)), 0.1f);
  }
  rt.RunSeconds(salon::HomeScripts::kShareNoteTime + 0.6f);
  Image after = render.RenderFrame();
  EXPECT_LT(
      Distance(MeanAround(after, {at.x + 420, at.y}, 4), MeanAround(before, {at.x + 420, at.y}, 4)),
      0.05f)
      << "the backing went with the words";
}
