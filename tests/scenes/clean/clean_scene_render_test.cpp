// What the washing room looks like: the character walked in, the tutorial pointing at the soap,
// and the shower raining on the hair; drawn offscreen and kept as pictures for review.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "platform/physics/collider_2d.h"
#include "platform/render/image.h"
#include "scenes/clean/clean_room_fixture.h"
#include "support/headless_render.h"
#include "support/pixel_probe.h"

namespace salon::clean_test {
namespace {

using platform::Color;
using platform::Image;
using platform::Vector2;
using testing_support::HeadlessRender;
using testing_support::MeanAround;
using testing_support::ShotPath;

float Difference(Color a, Color b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

// Pixels of a rectangle (bottom-left corner and size, screen pixels) that changed by more than
// `threshold` in the sum of the three channels (0..765).
int ChangedPixels(const Image& a, const Image& b, Vector2 corner, Vector2 size, int threshold) {
  int n = 0;
  for (int y = 0; y < static_cast<int>(size.y); ++y)
    for (int x = 0; x < static_cast<int>(size.x); ++x) {
      const int px = static_cast<int>(corner.x) + x;
      const int py = a.height - 1 - (static_cast<int>(corner.y) + y);
      if (px < 0 || py < 0 || px >= a.width || py >= a.height) continue;
      const std::uint8_t* p = a.at(px, py);
      const std::uint8_t* q = b.at(px, py);
      const int d = std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]);
      n += d > threshold ? 1 : 0;
    }
  return n;
}

class CleanSceneRenderTest : public CleanRoomTest {
 protected:
  Vector2 WorldToScreen(platform::Vector3 w) const { return rt.WorldToPixels({w.x, w.y}); }
};

TEST_F(CleanSceneRenderTest, RoomWithTheCharacterTheTutorialAndTheShower) {
  HeadlessRender render(rt);
  ASSERT_TRUE(render.ok()) << render.error();
  rt.settings().SetInt(GlobalValue::CurrentToolStepTutorial, 1);
  LoadRoom("char1");
  const Image empty = render.RenderFrame();  // the character is still outside
  ASSERT_TRUE(WaitForArrival());
  rt.RunFrames(30);  // the hair settles
  const Image arrived = render.RenderFrame();
  EXPECT_TRUE(WritePng(ShotPath("clean_scene.png"), arrived));

  // The face is drawn on the mark; the room shows there before.
  const Vector2 face = WorldToScreen(kCleanGirlMark + platform::Vector3{0, 1.4f, 0});
  EXPECT_GT(Difference(MeanAround(arrived, face, 30), MeanAround(empty, face, 30)), 0.15f);
  // The tool bar and its tools are drawn near the bottom.
  const Vector2 soap = ScreenPointOf("Tool_Soap");
  EXPECT_GT(Difference(MeanAround(arrived, soap, 40), MeanAround(arrived, {540, 1300}, 10)), 0.1f);

  // The tutorial: a hand points at the soap, the only tool that is not shaded.
  const Vector2 hand = ScreenPointOf("Hand_Tool_Soap");
  EXPECT_GT(ChangedPixels(arrived, empty, {hand.x - 60, hand.y - 200}, {160, 220}, 60), 2000)
      << "the hand over the soap is drawn";
  EXPECT_TRUE(WritePng(ShotPath("clean_scene_tutorial.png"), arrived));

  // Soap picked: the hand moves from the button to the hair...
  Tap("Tool_Soap");
  const Image picked = render.RenderFrame();
  EXPECT_TRUE(WritePng(ShotPath("clean_scene_soap_picked.png"), picked));
  ASSERT_TRUE(Find("Hand_Hair")->activeSelf());
  const Vector2 hairHand = ScreenPointOf("Hand_Hair");
  EXPECT_GT(ChangedPixels(picked, arrived, {hairHand.x - 60, hairHand.y - 200}, {160, 220}, 60),
            1500)
      << "the hand over the hair is drawn";
  // ...and goes once the soap has touched the hair.
  rt.DragWorld({-1.0f, 1.3f}, {1.0f, 0.9f}, 30);
  rt.RunFrames(2);
  EXPECT_FALSE(Find("Hand_Hair")->activeSelf());
  EXPECT_TRUE(WritePng(ShotPath("clean_scene_soap.png"), render.RenderFrame()));

  // The shower: open it as the tutorial does at its step, then hold it over the head.
  Controller()->SetActiveTools(2);
  rt.RunFrames(2);
  ShowerScript* shower = Shower();
  const platform::Vector3 hook = shower->transform()->position();
  const Vector2 head{hook.x + shower->boxCollider->offset().x,
                     hook.y + shower->boxCollider->offset().y};
  const Image dry = render.RenderFrame();
  rt.PointerDownWorld(head);
  rt.RunFrames(2);
  for (int i = 1; i <= 20; ++i) {
    rt.PointerMoveWorld({head.x - hook.x * static_cast<float>(i) / 20.0f, head.y});
    rt.RunFrames(1);
  }
  rt.RunFrames(30);
  const Image raining = render.RenderFrame();
  EXPECT_TRUE(WritePng(ShotPath("clean_scene_shower.png"), raining));
  // Drops fall in a band under the head, which now hangs over the middle of the screen.
  const Vector2 under = WorldToScreen({0.0f, 1.2f, 0});
  EXPECT_GT(ChangedPixels(raining, dry, {under.x - 100, under.y - 150}, {200, 300}, 60), 400)
      << "water drops under the shower";
  rt.PointerUpWorld({head.x - hook.x, head.y});
  rt.RunFrames(2);
  EXPECT_EQ(SavedStep(), 3);
}

TEST_F(CleanSceneRenderTest, ABoyStandsOnHisOwnMark) {
  HeadlessRender render(rt);
  ASSERT_TRUE(render.ok()) << render.error();
  rt.settings().SetInt(GlobalValue::HasReachCleanScene, 1);
  LoadRoom("char5");
  const Image empty = render.RenderFrame();
  ASSERT_TRUE(WaitForArrival());
  rt.RunFrames(30);
  const Image arrived = render.RenderFrame();
  EXPECT_TRUE(WritePng(ShotPath("clean_scene_boy.png"), arrived));
  const Vector2 face = WorldToScreen(kCleanBoyMark + platform::Vector3{0, 1.4f, 0});
  EXPECT_GT(Difference(MeanAround(arrived, face, 30), MeanAround(empty, face, 30)), 0.15f);
  // A later visit: no hand anywhere, every tool drawn unshaded.
  const Vector2 comb = ScreenPointOf("Tool_Comb");
  const Vector2 soap = ScreenPointOf("Tool_Soap");
  EXPECT_LT(Difference(MeanAround(arrived, comb + Vector2{0, 60}, 8),
                       MeanAround(arrived, soap + Vector2{0, 60}, 8)),
            0.1f)
      << "the rims of two free tools look alike";
}

}  // namespace
}  // namespace salon::clean_test
