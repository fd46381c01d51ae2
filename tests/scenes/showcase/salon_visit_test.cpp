// A whole salon visit as a player makes it, for one girl and one boy in their default
// hairstyles: through the washing room (soap, shower, comb, dryer) and on to the styling room (a
// cut, curls, a colour from the board, an ice finish), every tool picked with a tap on its button
// and used with finger strokes on the hair. Each step is drawn before and after (kept as pictures
// in SALON_SHOT_DIR when it is set) and judged on the pictures: the hair must change the way the
// player expects from the tool.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/global_value.h"
#include "character/char_scripts.h"
#include "hair/hair_controller.h"
#include "hair/simple_pool.h"
#include "hair/texture_manager.h"
#include "platform/core/engine.h"
#include "platform/render/image.h"
#include "platform/services/ad_network.h"
#include "platform/services/network.h"
#include "platform/storage/settings_store.h"
#include "scenes/clean/clean_scene.h"
#include "scenes/clean/shower_script.h"
#include "scenes/cut/cut_scene_builder.h"
#include "scenes/cut/cut_scene_controller.h"
#include "scenes/make_up/make_up_scene_builder.h"
#include "support/headless_render.h"
#include "support/pixel_probe.h"
#include "support/test_runtime.h"

namespace salon {
namespace {

using platform::Color;
using platform::GameObject;
using platform::Image;
using platform::Vector2;
using platform::Vector3;
using testing_support::HeadlessRender;
using testing_support::TestRuntime;

// A rendered frame and which of its pixels the hair strands drew (the pixels that change when
// the strands are hidden).
struct HairPicture {
  Image frame;
  std::vector<bool> hair;

  bool IsHair(int x, int yFromTop) const {
    return hair[static_cast<size_t>(yFromTop) * static_cast<size_t>(frame.width) +
                static_cast<size_t>(x)];
  }
};

// A box of screen pixels, from the bottom-left like the pointer.
struct PixelBox {
  int x0, y0, x1, y1;
};

struct Visitor {
  const char* id;
  Vector3 mark;  // where the character stands in both rooms
  bool boy;
  float hairBottom;  // how low the hair hangs at the sides once cut, above the mark
};

void PrintTo(const Visitor& v, std::ostream* os) {
  *os << v.id;
}

class SalonVisitTest : public ::testing::TestWithParam<Visitor> {
 protected:
  void SetUp() override {
    GlobalValue::ResetForTests();
    SimplePool::ClearPool();
    platform::AdNetworkSettings ads;
    ads.loadSeconds = 0;
    ads.fillRate = 1;
    platform::AdNetwork::SetSettings(ads);
    platform::Network::SetReachableOverride(1);
    RegisterCleanScene(rt.scenes());
    RegisterCutScene(rt.scenes());
    RegisterMakeUpScene(rt.scenes());
    rt.scenes().RegisterScene("ChooseCharScene", [](platform::Scene&) {});
    // A returning player: no tutorial hands, every tool free.
    rt.settings().SetInt(GlobalValue::HasReachCleanScene, 1);
    rt.settings().SetInt(GlobalValue::HasReachCutScene, 1);
    rt.settings().SetString("Tool_locked_item_list_key", "[]");
  }
  void TearDown() override {
    platform::AdNetwork::Flush();
    platform::Network::SetReachableOverride(-1);
    platform::AdNetwork::Shutdown();
    GlobalValue::ResetForTests();
    SimplePool::ClearPool();
  }

  const Visitor& who() const { return GetParam(); }
  // A point given relative to where the character stands.
  Vector2 OnChar(float dx, float dy) const { return {who().mark.x + dx, who().mark.y + dy}; }

  // ---- Looking. ----
  HairPicture Look(const std::string& step) {
    HairPicture p;
    p.frame = render.RenderFrame();
    std::vector<HairController*> shown;
    for (auto& s : CharScripts::instance->ListMyRope)
      if (s && s->lineRenderer->enabled()) {
        s->lineRenderer->SetEnabled(false);
        shown.push_back(s.get());
      }
    const Image bare = render.RenderFrame();
    for (HairController* s : shown) s->lineRenderer->SetEnabled(true);
    p.hair.assign(static_cast<size_t>(p.frame.width) * static_cast<size_t>(p.frame.height), false);
    for (int y = 0; y < p.frame.height; ++y)
      for (int x = 0; x < p.frame.width; ++x) {
        const std::uint8_t* a = p.frame.at(x, y);
        const std::uint8_t* b = bare.at(x, y);
        const int d = std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
        p.hair[static_cast<size_t>(y) * static_cast<size_t>(p.frame.width) +
               static_cast<size_t>(x)] = d > 24;
      }
    if (std::getenv("SALON_SHOT_DIR"))
      platform::WritePng(
          testing_support::ShotPath(std::string("visit_") + who().id + "_" + step + ".png"),
          p.frame);
    return p;
  }
  // The screen box of a box in scene units given relative to the character's mark.
  PixelBox Box(Vector2 lo, Vector2 hi) const {
    const Vector2 a = rt.WorldToPixels(OnChar(lo.x, lo.y));
    const Vector2 b = rt.WorldToPixels(OnChar(hi.x, hi.y));
    return {static_cast<int>(a.x), static_cast<int>(a.y), static_cast<int>(b.x),
            static_cast<int>(b.y)};
  }
  template <class F>
  static void ForEachPixel(const HairPicture& p, PixelBox box, F&& f) {
    for (int y = std::max(0, box.y0); y < std::min(p.frame.height, box.y1); ++y)
      for (int x = std::max(0, box.x0); x < std::min(p.frame.width, box.x1); ++x)
        f(x, p.frame.height - 1 - y);
  }
  static int HairPixels(const HairPicture& p, PixelBox box) {
    int n = 0;
    ForEachPixel(p, box, [&](int x, int y) { n += p.IsHair(x, y) ? 1 : 0; });
    return n;
  }
  // Mean colour of the hair pixels in the box; alpha 0 when the box holds no hair.
  static Color MeanHair(const HairPicture& p, PixelBox box) {
    double r = 0, g = 0, b = 0;
    int n = 0;
    ForEachPixel(p, box, [&](int x, int y) {
      if (!p.IsHair(x, y)) return;
      const std::uint8_t* c = p.frame.at(x, y);
      r += c[0];
      g += c[1];
      b += c[2];
      ++n;
    });
    if (n == 0) return {0, 0, 0, 0};
    return {static_cast<float>(r / n / 255), static_cast<float>(g / n / 255),
            static_cast<float>(b / n / 255), 1};
  }
  // Pixels in the box near white that the hair strands did not draw (foam, snow).
  static int WhiteOffHair(const HairPicture& p, PixelBox box) {
    int n = 0;
    ForEachPixel(p, box, [&](int x, int y) {
      const std::uint8_t* c = p.frame.at(x, y);
      n += (!p.IsHair(x, y) && c[0] > 235 && c[1] > 235 && c[2] > 235) ? 1 : 0;
    });
    return n;
  }
  // Mean position (screen pixels from the left, and from the top) of the hair pixels in the box.
  static Vector2 HairCentre(const HairPicture& p, PixelBox box) {
    double sx = 0, sy = 0;
    int n = 0;
    ForEachPixel(p, box, [&](int x, int y) {
      if (!p.IsHair(x, y)) return;
      sx += x;
      sy += y;
      ++n;
    });
    if (n == 0) return {0, 0};
    return {static_cast<float>(sx / n), static_cast<float>(sy / n)};
  }
  // How much the picture's lightness changes from one pixel to the one a few rows below, on
  // average over the box: straight hair runs smooth from the scalp down, curls are rings of
  // light and shade. Taken over the whole box, so that the character moving a little does not
  // change it much.
  static float Ripple(const HairPicture& p, PixelBox box) {
    constexpr int kStep = 4;
    double sum = 0;
    int n = 0;
    ForEachPixel(p, box, [&](int x, int y) {
      if (y + kStep >= p.frame.height) return;
      const std::uint8_t* a = p.frame.at(x, y);
      const std::uint8_t* b = p.frame.at(x, y + kStep);
      sum += std::abs(a[0] + a[1] + a[2] - b[0] - b[1] - b[2]) / 765.0;
      ++n;
    });
    return n == 0 ? 0.0f : static_cast<float>(sum / n);
  }
  static float Lightness(Color c) { return c.r + c.g + c.b; }
  static float Distance(Color a, Color b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
  }

  // ---- Doing. ----
  // A press and release on a UI object, held a frame, then past the buttons' double-press guard.
  void Tap(GameObject* go) {
    ASSERT_NE(go, nullptr);
    const Vector3 p = go->transform()->position();
    rt.PointerDown({p.x, p.y});
    rt.RunFrames(2);
    rt.PointerUp({p.x, p.y});
    rt.RunFrames(2);
    rt.RunSeconds(0.55f);
  }
  void TapNamed(const std::string& name) { Tap(rt.FindAny(name)); }
  // A stroke in scene units relative to the character's mark, then the finger lifts.
  void Stroke(Vector2 from, Vector2 to, int frames = 24) {
    rt.DragWorld(OnChar(from.x, from.y), OnChar(to.x, to.y), frames);
    rt.RunFrames(2);
  }
  // In the styling room: open the tab that holds the tool, then press the tool.
  void PickStylingTool(const std::string& name) {
    const auto& tabs = CutToolTabs();
    for (size_t t = 0; t < tabs.size(); ++t)
      for (const auto& e : tabs[t].tools)
        if (name == e.objectName) Tap(CutSceneController::instance->btnGroup[t]->gameObject());
    for (auto& tool : CutSceneController::instance->ListTool)
      if (tool && tool->name() == name) Tap(tool.get());
  }

  TestRuntime rt;
  HeadlessRender render{rt};
};

TEST_P(SalonVisitTest, WashCombCutCurlColourAndIce) {
  ASSERT_TRUE(render.ok()) << render.error();
  GlobalValue::sttCHAR = who().id;
  rt.LoadScene(kCleanSceneName);
  ASSERT_TRUE(rt.RunUntil([] { return GlobalValue::hasReachStablePosition; }, 1200))
      << "the character walks in";
  ASSERT_TRUE(rt.RunUntil(
      [] { return CharScripts::instance && CharScripts::instance->hasInitedHair; }, 300));
  rt.RunSeconds(1.0f);  // the hair settles

  // The whole head and the hair around and below it.
  const PixelBox head = Box({-1.8f, -1.6f}, {1.8f, 3.0f});

  // ---- Soap: foam appears on the hair. ----
  const HairPicture dry = Look("01_arrived");
  ASSERT_GT(HairPixels(dry, head), 5000) << "the default hairstyle is drawn";
  TapNamed("Tool_Soap");
  ASSERT_EQ(GlobalValue::CurrentPickedTool, ToolEnum::Tool_Soap);
  Stroke({-1.3f, 2.0f}, {1.3f, 2.0f});
  Stroke({-1.0f, 2.4f}, {-1.2f, -0.6f});
  Stroke({1.0f, 2.4f}, {1.2f, -0.6f});
  Stroke({-1.3f, 1.0f}, {1.3f, 1.0f});
  const HairPicture soaped = Look("02_soaped");
  EXPECT_GT(WhiteOffHair(soaped, head), WhiteOffHair(dry, head) + 2000) << "white foam on the hair";

  // ---- Shower: the water runs over the head, washes the foam off and darkens the hair. ----
  auto* shower = rt.FindAny("Shower")->GetComponent<ShowerScript>();
  ASSERT_NE(shower, nullptr);
  const Vector3 hook = shower->transform()->position();
  const Vector2 grip{hook.x + shower->boxCollider->offset().x,
                     hook.y + shower->boxCollider->offset().y};
  rt.PointerDownWorld(grip);
  rt.RunFrames(2);
  // Over to the left side of the head, then slowly across to the right and back to the middle.
  const std::vector<Vector2> path = {{grip.x, grip.y},
                                     {who().mark.x - 1.4f, grip.y},
                                     {who().mark.x + 1.4f, grip.y},
                                     {who().mark.x, grip.y}};
  for (size_t leg = 1; leg < path.size(); ++leg)
    for (int f = 1; f <= 60; ++f) {
      const float t = static_cast<float>(f) / 60.0f;
      rt.PointerMoveWorld(path[leg - 1] + (path[leg] - path[leg - 1]) * t);
      rt.RunFrames(1);
    }
  rt.RunSeconds(1.5f);
  Look("03_showering");
  rt.PointerUpWorld(path.back());
  rt.RunSeconds(1.0f);
  const HairPicture wet = Look("04_washed");
  // The face keeps its own white (the eyes, the collar) in view through the wash: the foam is
  // what the soap added to the dry look's white.
  const int dryWhite = WhiteOffHair(dry, head);
  EXPECT_LT(WhiteOffHair(wet, head) - dryWhite, (WhiteOffHair(soaped, head) - dryWhite) / 3)
      << "the foam is gone";
  const PixelBox crown = Box({-1.2f, 1.6f}, {1.2f, 2.8f});
  // The wet tint darkens every hair colour by the same share, dark hair included.
  EXPECT_LT(Lightness(MeanHair(wet, crown)), 0.87f * Lightness(MeanHair(dry, crown)))
      << "wet hair looks darker";

  // ---- Comb: the left side follows the teeth out (a girl's long hair down as well); the right
  // side, left alone, shows how much the hair sways by itself. ----
  TapNamed("Tool_Comb");
  ASSERT_EQ(GlobalValue::CurrentPickedTool, ToolEnum::Tool_Comb);
  if (who().boy) {
    Stroke({-0.5f, 1.9f}, {-1.8f, 1.2f}, 30);
    Stroke({-0.8f, 1.7f}, {-1.9f, 1.0f}, 30);
  } else {
    Stroke({-0.8f, 1.8f}, {-1.6f, -0.6f}, 30);
    Stroke({-1.0f, 1.6f}, {-1.7f, -0.4f}, 30);
  }
  const HairPicture combed = Look("05_combed");
  const PixelBox leftHalf = Box({-1.9f, -1.6f}, {-0.2f, 3.0f});
  const PixelBox rightHalf = Box({0.2f, -1.6f}, {1.9f, 3.0f});
  // Sideways, the combed side follows the comb out to the left; the other side only sways.
  const float combedShift = HairCentre(combed, leftHalf).x - HairCentre(wet, leftHalf).x;
  const float swayShift = HairCentre(combed, rightHalf).x - HairCentre(wet, rightHalf).x;
  EXPECT_LT(combedShift - swayShift, -10.0f)
      << "the combed side moved " << combedShift << " px, the other side " << swayShift;

  // ---- Dryer: blown from below on the right, the hair lifts away, and it is dry again. ----
  TapNamed("Tool_Wind");
  ASSERT_EQ(GlobalValue::CurrentPickedTool, ToolEnum::Tool_Wind);
  rt.PointerDownWorld(OnChar(1.6f, -0.8f));
  rt.RunFrames(1);
  for (int f = 1; f <= 60; ++f) {
    rt.PointerMoveWorld(OnChar(1.6f - 3.2f * static_cast<float>(f) / 60.0f, -0.8f));
    rt.RunFrames(1);
  }
  Look("06_drying");
  rt.PointerUpWorld(OnChar(-1.6f, -0.8f));
  rt.RunSeconds(3.5f);  // the hair falls back and rests
  const HairPicture dried = Look("07_dried");
  // Dry hair is light again: nearer its first dry look than its wet one (it hangs elsewhere
  // now, combed and blown, so it need not match the first look exactly).
  const float wetLight = Lightness(MeanHair(wet, crown));
  const float driedLight = Lightness(MeanHair(dried, crown));
  const float dryLight = Lightness(MeanHair(dry, crown));
  EXPECT_GT(driedLight, 1.08f * wetLight) << "dry hair is light again";
  EXPECT_LT(std::abs(driedLight - dryLight), std::abs(driedLight - wetLight))
      << "dried " << driedLight << ", first dry " << dryLight << ", wet " << wetLight;

  // ---- On to the styling room, the character and its hair come along. ----
  TapNamed("BtnNext");
  ASSERT_TRUE(rt.RunUntil([] { return static_cast<bool>(CutSceneController::instance); }, 60));
  rt.RunSeconds(1.5f);
  const HairPicture arrivedCut = Look("08_styling_room");
  ASSERT_GT(HairPixels(arrivedCut, head), 5000);

  // ---- Cut: a girl's long hair with the scissors across, a boy's sides with the trimmer. ----
  HairPicture cut = arrivedCut;
  if (!who().boy) {
    const PixelBox belowCut = Box({-1.8f, -1.6f}, {1.8f, 0.6f});
    const int longBefore = HairPixels(arrivedCut, belowCut);
    ASSERT_GT(longBefore, 2000) << "the long hair hangs below the line first";
    PickStylingTool("Tool_Scissors_Straight");
    ASSERT_EQ(GlobalValue::CurrentPickedTool, ToolEnum::Tool_Scissors_Straight);
    Stroke({-2.2f, 0.7f}, {2.2f, 0.7f}, 48);
    rt.RunSeconds(1.5f);  // the cut ends fall away
    cut = Look("09_cut");
    EXPECT_LT(HairPixels(cut, belowCut), longBefore / 3) << "little hangs below the cut";
  } else {
    const PixelBox trimmedSide = Box({-1.6f, 0.6f}, {-0.7f, 2.4f});
    const int sideBefore = HairPixels(arrivedCut, trimmedSide);
    ASSERT_GT(sideBefore, 1000) << "hair on the left side first";
    PickStylingTool("Tool_Trimmer");
    ASSERT_EQ(GlobalValue::CurrentPickedTool, ToolEnum::Tool_Trimmer);
    Stroke({-1.2f, 2.4f}, {-1.2f, 0.8f}, 30);
    Stroke({-0.9f, 2.6f}, {-0.9f, 0.8f}, 30);
    rt.RunSeconds(1.5f);
    cut = Look("09_cut");
    EXPECT_LT(HairPixels(cut, trimmedSide), sideBefore * 2 / 3) << "the trimmer took hair off";
  }

  // ---- Curl: the stroked strands take the curly look. ----
  PickStylingTool("Tool_Curl");
  ASSERT_EQ(GlobalValue::CurrentPickedTool, ToolEnum::Tool_Curl);
  Stroke({0.4f, 2.2f}, {1.4f, 1.8f}, 30);
  Stroke({0.7f, 2.6f}, {0.9f, 0.4f}, 30);
  Stroke({1.2f, 2.4f}, {1.3f, 0.4f}, 30);
  rt.RunSeconds(1.5f);  // the character's reaction is over: the head stands still again
  const HairPicture curled = Look("10_curled");
  // The right side was curled; the left one was not, and shows what the character's own
  // movement alone changes.
  const PixelBox rightSide = Box({0.3f, who().hairBottom}, {1.6f, 2.6f});
  const PixelBox leftSide = Box({-1.6f, who().hairBottom}, {-0.3f, 2.6f});
  const float curledRipple = Ripple(curled, rightSide) - Ripple(cut, rightSide);
  const float restRipple = Ripple(curled, leftSide) - Ripple(cut, leftSide);
  EXPECT_GT(curledRipple - restRipple, 0.004f)
      << "the curled side ripples more by " << curledRipple << ", the other side by " << restRipple;

  // ---- Colour: a swatch from the board, then the hair takes it where the finger goes. ----
  PickStylingTool("Tool_Colors");
  ASSERT_TRUE(GlobalValue::IsOpenColorBoard);
  Look("11_colour_board");
  Tap(CutSceneController::instance->PopupCheckColor->transform()->Find("Blue")->gameObject());
  ASSERT_TRUE(GlobalValue::HasPickedColor);
  const Color blue = TextureManager::instance->colorForColorTouch;
  rt.RunSeconds(0.5f);
  const HairPicture beforeColour = Look("12_colour_picked");
  for (float y = 2.6f; y >= 0.6f; y -= 0.3f) Stroke({-1.5f, y}, {1.5f, y - 0.1f}, 20);
  rt.RunSeconds(0.5f);
  const HairPicture coloured = Look("13_coloured");
  const PixelBox hairBand = Box({-1.6f, 0.6f}, {1.6f, 2.8f});
  const Color meanBefore = MeanHair(beforeColour, hairBand);
  const Color meanAfter = MeanHair(coloured, hairBand);
  EXPECT_LT(Distance(meanAfter, blue), Distance(meanBefore, blue) - 0.25f)
      << "the hair turned towards the picked blue";
  EXPECT_GT(meanAfter.b, meanAfter.r) << "blue now leads in the hair";

  // ---- Ice: the stroked hair goes pale and frosty. ----
  PickStylingTool("Tool_Magic1");
  ASSERT_EQ(GlobalValue::CurrentPickedTool, ToolEnum::Tool_Magic1);
  for (float y = 2.6f; y >= 0.6f; y -= 0.3f) Stroke({-1.5f, y}, {1.5f, y - 0.1f}, 20);
  rt.RunSeconds(0.3f);
  const HairPicture iced = Look("14_iced");
  const Color iceMean = MeanHair(iced, hairBand);
  EXPECT_GT(Lightness(iceMean), Lightness(meanAfter) + 0.2f) << "iced hair is paler";
  rt.RunSeconds(2.0f);
  Look("15_done");
}

INSTANTIATE_TEST_SUITE_P(GirlAndBoy, SalonVisitTest,
                         ::testing::Values(Visitor{"char1", kCleanGirlMark, false, 0.3f},
                                           Visitor{"char5", kCleanBoyMark, true, 1.3f}),
                         [](const ::testing::TestParamInfo<Visitor>& test) {
                           return std::string(test.param.id);
                         });

}  // namespace
}  // namespace salon
