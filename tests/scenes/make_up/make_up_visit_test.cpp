// A girl and a boy each dressed through the real dressing room: clothes and one accessory of
// every kind, chosen with the type buttons and the grid, judged on the drawn pictures (each
// accessory must show on screen, not hidden under hair or the body), and kept as pictures with
// the panel open and with the edit bar in.
#include <cmath>
#include <ostream>

#include "platform/render/image.h"
#include "platform/render/sprite_renderer.h"
#include "platform/skeleton/skeleton_animation.h"
#include "scenes/make_up/make_up_fixture.h"
#include "support/headless_render.h"
#include "support/pixel_probe.h"

namespace make_up_test {
namespace {

using platform::Image;
using testing_support::HeadlessRender;
using testing_support::ShotPath;

struct Visitor {
  const char* id;
  const char* clothes = "";
  const char* glasses = "";
  const char* flower = "";
  const char* head = "";  // headband for girls, hat for boys
  const char* headWorn = "";
  const char* earring = "";
  const char* necklace = "";
};

void PrintTo(const Visitor& v, std::ostream* os) {
  *os << v.id;
}

// Pixels that differ clearly between two frames inside a screen box (pixels from the top).
int Changed(const Image& a, const Image& b, int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = std::max(0, y0); y < std::min(a.height, y1); ++y)
    for (int x = std::max(0, x0); x < std::min(a.width, x1); ++x) {
      const std::uint8_t* p = a.at(x, y);
      const std::uint8_t* q = b.at(x, y);
      if (std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 40) ++n;
    }
  return n;
}

class MakeUpVisitTest : public MakeUpFixture, public ::testing::WithParamInterface<Visitor> {
 protected:
  // The share of an accessory's own screen box that shows it: drawn once with and once without
  // its pictures.
  float ShownShare(HeadlessRender& render, std::vector<GameObject*> parts) {
    const Image with = render.RenderFrame();
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (GameObject* part : parts) {
      auto* sr = part->GetComponent<platform::SpriteRenderer>();
      const platform::Rect r = sr->WorldBounds();
      const Vector2 a = rt.WorldToPixels({r.xMin(), r.yMin()});
      const Vector2 b = rt.WorldToPixels({r.xMax(), r.yMax()});
      x0 = std::min({x0, a.x, b.x}), x1 = std::max({x1, a.x, b.x});
      y0 = std::min({y0, a.y, b.y}), y1 = std::max({y1, a.y, b.y});
      sr->SetEnabled(false);
    }
    const Image without = render.RenderFrame();
    for (GameObject* part : parts) part->GetComponent<platform::SpriteRenderer>()->SetEnabled(true);
    const int h = with.height;
    const int top = h - static_cast<int>(y1), bottom = h - static_cast<int>(y0);
    const float area = (x1 - x0) * (y1 - y0);
    return area > 0 ? static_cast<float>(Changed(with, without, static_cast<int>(x0), top,
                                                 static_cast<int>(x1), bottom)) /
                          area
                    : 0.0f;
  }
};

TEST_P(MakeUpVisitTest, DressedInClothesAndOneAccessoryOfEveryKind) {
  const Visitor& v = GetParam();
  HeadlessRender render(rt);
  ASSERT_TRUE(render.ok()) << render.error();
  Open(v.id);
  const Image before = render.RenderFrame();

  // The clothes change what the body shows below the neck.
  Choose("clothes", v.clothes);
  rt.RunSeconds(3.2f);
  auto* anim = CharScripts::instance->skeletonAnimation.get();
  const Vector3 neck = anim->BoneWorldPosition(*anim->FindBone("Neck"));
  const Vector2 a = rt.WorldToPixels({neck.x - 0.5f, neck.y - 0.3f});
  const Vector2 b = rt.WorldToPixels({neck.x + 0.5f, neck.y - 1.2f});
  const Image dressed = render.RenderFrame();
  const int body =
      Changed(before, dressed, static_cast<int>(a.x), before.height - static_cast<int>(a.y),
              static_cast<int>(b.x), before.height - static_cast<int>(b.y));
  EXPECT_GT(body, static_cast<int>((b.x - a.x) * (a.y - b.y) * 0.15f)) << "the new outfit shows";

  Choose("glasses", v.glasses);
  Choose("flower", v.flower);
  Choose("headBand", v.head);
  Choose("earring", v.earring);
  Choose("necklace", v.necklace);
  // Every choice was free and closed the panel behind it.
  EXPECT_FALSE(c()->isPanelOpen());
  rt.RunSeconds(0.5f);
  for (const char* worn : {"glassesz", "flowerz", v.headWorn, "necklacez"}) {
    GameObject* item = WornItem(worn);
    ASSERT_NE(item, nullptr) << worn;
    EXPECT_GT(ShownShare(render, {item}), 0.2f) << worn << " is seen";
  }
  EXPECT_GT(ShownShare(render, {c()->earLeft.get()}), 0.1f) << "left earring is seen";
  EXPECT_GT(ShownShare(render, {c()->earRight.get()}), 0.1f) << "right earring is seen";
  EXPECT_EQ(c()->itemOnCharacterDict.size(), 5u);
  EXPECT_TRUE(platform::WritePng(ShotPath(std::string("make_up_") + v.id + "_dressed.png"),
                                 render.RenderFrame()));

  // The edit bar slides in for a touched accessory.
  TapWorld(WornItem("flowerz"), 0.7f);
  const Image bar = render.RenderFrame();
  const Vector3 plus = c()->ResizeBar->transform()->Find("Plus")->position();
  const platform::Color mint = testing_support::MeanAround(bar, {plus.x, plus.y + 40}, 4);
  EXPECT_GT(mint.g, 0.7f) << "the mint plus button shows at the right edge";
  EXPECT_LT(mint.r, 0.5f);
  EXPECT_TRUE(platform::WritePng(ShotPath(std::string("make_up_") + v.id + "_edit_bar.png"), bar));

  // The panel open over the room, with the grid of the kind.
  Tap(TypeButton("necklace"), 0.7f);
  const Image panel = render.RenderFrame();
  GameObject* cell = c()->itemPopup->CellOf(0);
  ASSERT_NE(cell, nullptr);
  const Vector3 at = cell->transform()->position();
  EXPECT_LT(std::abs(at.y - 960), 700) << "the first row is on screen";
  EXPECT_TRUE(platform::WritePng(ShotPath(std::string("make_up_") + v.id + "_panel.png"), panel));
}

INSTANTIATE_TEST_SUITE_P(GirlAndBoy, MakeUpVisitTest,
                         ::testing::Values(Visitor{"char2", "clothes5", "glasses1", "flower2",
                                                   "headBand3", "headBandz", "earring3",
                                                   "necklace2"},
                                           Visitor{"char7", "clothes2", "glasses3", "flower4",
                                                   "hat3", "hatz", "earringBoy2", "necklaceBoy4"}),
                         [](const ::testing::TestParamInfo<Visitor>& i) { return i.param.id; });

}  // namespace
}  // namespace make_up_test

namespace make_up_test {
namespace {

// Every kind worn by each of the nine characters: each accessory shows on screen where the
// child can see it (not hidden under the hair or off the head).
class MakeUpEveryCharacterTest : public MakeUpVisitTest {};

TEST_P(MakeUpEveryCharacterTest, EveryKindShowsOnTheCharacter) {
  const std::string id = GetParam().id;
  HeadlessRender render(rt);
  ASSERT_TRUE(render.ok()) << render.error();
  Open(id);
  const bool boy = GlobalValue::isCharacterMale();
  for (const char* cell : {"glasses2", "flower1"}) c()->ClickButtonItem(cell);
  c()->ClickButtonItem(boy ? "hat2" : "headBand1");
  c()->ClickButtonItem(boy ? "earringBoy3" : "earring2");
  c()->ClickButtonItem(boy ? "necklaceBoy2" : "necklace3");
  rt.RunSeconds(0.6f);
  for (const char* worn : {"glassesz", "flowerz", boy ? "hatz" : "headBandz", "necklacez"}) {
    GameObject* item = WornItem(worn);
    ASSERT_NE(item, nullptr) << worn;
    // A necklace is a thin chain, and a hat stands at the bottom of its picture: less of
    // their boxes is drawn.
    const std::string name = worn;
    const float least = name == "necklacez" ? 0.05f : name == "hatz" ? 0.1f : 0.2f;
    EXPECT_GT(ShownShare(render, {item}), least) << id << ": " << worn << " is seen";
  }
  EXPECT_GT(ShownShare(render, {c()->earLeft.get(), c()->earRight.get()}), 0.05f)
      << id << ": the earrings are seen";
  EXPECT_TRUE(
      platform::WritePng(ShotPath("make_up_every_kind_" + id + ".png"), render.RenderFrame()));
}

INSTANTIATE_TEST_SUITE_P(NineCharacters, MakeUpEveryCharacterTest,
                         ::testing::Values(Visitor{"char1"}, Visitor{"char3"}, Visitor{"char4"},
                                           Visitor{"char5"}, Visitor{"char6"}, Visitor{"char8"},
                                           Visitor{"char9"}),
                         [](const ::testing::TestParamInfo<Visitor>& i) { return i.param.id; });

}  // namespace
}  // namespace make_up_test
