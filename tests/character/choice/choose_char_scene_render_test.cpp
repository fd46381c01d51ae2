// What the character choice looks like: drawn offscreen and kept as a picture for review.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <vector>

#include "character/choice/choose_char_controller.h"
#include "character/choice/choose_char_scene.h"
#include "platform/render/camera.h"
#include "platform/render/image.h"
#include "platform/ui/rect_transform.h"
#include "support/headless_render.h"
#include "support/pixel_probe.h"
#include "support/test_runtime.h"

namespace {

using namespace platform;
using testing_support::HeadlessRender;
using testing_support::TestRuntime;

// Counts the pixels that differ inside x0..x1 and y0..y1, the far edges excluded. The three
// channel differences are added and must pass 60, so slight shading changes are ignored: 20 in
// each channel does not count, 21 in each does. Nothing is clamped here; callers keep the
// rectangle inside both images.
int Differing(const Image& a, const Image& b, int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const uint8_t* p = a.at(x, y);
      const uint8_t* q = b.at(x, y);
      if (std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 60) ++n;
    }
  return n;
}

// The hand is never looked up in a picture directly. It is drawn while it presses, the same screen
// is drawn again once it has gone, and wherever the two differ is taken to be the hand.
TEST(ChooseCharSceneRenderTest, NineCardsAndTheHintHandOnTheFirstVisit) {
  TestRuntime rt;
  HeadlessRender render(rt);
  ASSERT_TRUE(render.ok()) << render.error();
  salon::RegisterChooseCharScene(rt.scenes());
  rt.LoadScene("ChooseCharScene");
  rt.RunFrames(1);
  auto* c = FindObjectOfType<salon::ChooseCharController>();
  ASSERT_NE(c, nullptr);
  rt.RunSeconds(0.8f);  // the hand is placed and pressing
  Image withHand = render.RenderFrame();

  // Each card shows its own character: the pictures differ from card to card.
  Camera* cam = Camera::main();
  // Gives the middle of a card's picture in image coordinates, with y turned to count from the top
  // row.
  auto box = [&](int i) {
    const Vector3 s = cam->WorldToScreenPoint(c->listImage[i]->position());
    return Vector2{s.x, static_cast<float>(withHand.height) - s.y};
  };
  for (int i = 1; i < 9; ++i) {
    const Vector2 a = box(0), b = box(i);
    int differ = 0;
    // A 200 by 200 pixel square sampled every 4 pixels gives 2500 samples, of which more than 50,
    // or 2 percent, must differ from the first card.
    for (int dy = -100; dy < 100; dy += 4)
      for (int dx = -100; dx < 100; dx += 4) {
        const uint8_t* p = withHand.at(static_cast<int>(a.x) + dx, static_cast<int>(a.y) + dy);
        const uint8_t* q = withHand.at(static_cast<int>(b.x) + dx, static_cast<int>(b.y) + dy);
        if (std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 60) ++differ;
      }
    EXPECT_GT(differ, 50) << "card " << i + 1 << " looks like card 1";
  }

  // The hand through one press of its tap, as frames to compare with the plain screen.
  std::vector<Image> pressing;
  // Six pictures 0.15 s apart follow the moving hand over 0.9 s, so the checks below cover its
  // path and not just one pose.
  for (int i = 0; i < 6; ++i) {
    rt.RunSeconds(0.15f);
    pressing.push_back(render.RenderFrame());
  }

  rt.RunSeconds(4.0f);  // the hand has gone
  Image plain = render.RenderFrame();
  // The plain picture is the reference for every check below. A hand still in it would cancel
  // itself out of the differences.
  ASSERT_FALSE(c->hand->activeSelf());

  // Where the hand shows in any of those frames.
  auto handAtPixel = [&](int x, int y) {
    for (const Image& f : pressing)
      if (Differing(f, plain, x, y, x + 1, y + 1)) return true;
    return false;
  };
  auto screenRect = [&](const Transform* t) {
    const RectTransform* r = RectTransform::Of(t->gameObject());
    const Rect local = r->rect();
    // The rect's y points up, so yMax is the top edge and becomes the smaller row after the flip.
    // That gives left, top, right, bottom in the order the loops need.
    const Vector3 a = cam->WorldToScreenPoint(t->TransformPoint({local.xMin(), local.yMax(), 0}));
    const Vector3 b = cam->WorldToScreenPoint(t->TransformPoint({local.xMax(), local.yMin(), 0}));
    const int h = plain.height;
    return std::array<int, 4>{static_cast<int>(a.x), h - static_cast<int>(a.y),
                              static_cast<int>(b.x), h - static_cast<int>(b.y)};
  };
  for (int i = 0; i < 9; ++i) {
    // listImage is the face picture, which must stay clear, while listButton further down is the
    // card, which the finger has to touch.
    const auto [x0, y0, x1, y1] = screenRect(c->listImage[i].get());
    int covered = 0;
    for (int y = std::max(0, y0); y < std::min(plain.height, y1); ++y)
      for (int x = std::max(0, x0); x < std::min(plain.width, x1); ++x)
        covered += handAtPixel(x, y);
    EXPECT_EQ(covered, 0) << "the hand hides the face on card " << i + 1;
  }
  {
    const auto [x0, y0, x1, y1] = screenRect(c->listButton[8]->transform());
    int onCard = 0;
    for (int y = std::max(0, y0); y < std::min(plain.height, y1); ++y)
      for (int x = std::max(0, x0); x < std::min(plain.width, x1); ++x) onCard += handAtPixel(x, y);
    EXPECT_GT(onCard, 300) << "the finger presses on the ninth card";
  }
  // A hand pixel in the top or bottom row would mean that the picture runs on past that edge.
  int cutOff = 0;
  for (int x = 0; x < plain.width; ++x)
    cutOff += handAtPixel(x, 0) + handAtPixel(x, plain.height - 1);
  EXPECT_EQ(cutOff, 0) << "the whole hand is on the screen";
  const Vector3 handAt =
      cam->WorldToScreenPoint(c->hand->transform()->Find("HandPicture")->position());
  // The hand is inactive by now, but its transform still gives the place. The box around it, 220
  // by 260 pixels, is clamped to the image before the pixels are read.
  const int hx = static_cast<int>(handAt.x), hy = plain.height - static_cast<int>(handAt.y);
  EXPECT_GT(Differing(withHand, plain, std::max(0, hx - 110), std::max(0, hy - 130),
                      std::min(plain.width, hx + 110), std::min(plain.height, hy + 130)),
            500)
      << "the hand was drawn";

  EXPECT_TRUE(WritePng(testing_support::ShotPath("choose_char_scene_hint.png"), withHand));
  EXPECT_TRUE(WritePng(testing_support::ShotPath("choose_char_scene.png"), plain));
}

}  // namespace
