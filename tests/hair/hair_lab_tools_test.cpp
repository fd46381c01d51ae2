// Every washing and length tool tried in the hair lab with a scripted stroke, the way a player
// would; each leaves a screenshot next to the test binary (or in SALON_SHOT_DIR) to look at.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "hair/hair_controller.h"
#include "hair/hair_node.h"
#include "hair/simple_pool.h"
#include "hair/touch_controller.h"
#include "hair_lab_shots.h"
#include "labs/hair_lab_scene.h"
#include "platform/core/engine.h"
#include "platform/render/image.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "support/headless_render.h"
#include "support/test_runtime.h"

namespace salon {
namespace {

using platform::Image;
using platform::Vector2;
using testing_support::HeadlessRender;
using testing_support::TestRuntime;

using salon::testing::LabScreen;
using salon::testing::LabShotPath;

class HairLabToolsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GlobalValue::ResetForTests();
    SimplePool::ClearPool();
    RegisterHairLabScene(rt.scenes());
    rt.LoadScene(kHairLabSceneName);
    lab = platform::FindObjectOfType<HairLabScene>();
    // The hair falls into place and the textures arrive.
    rt.RunSeconds(3.5f);
  }
  void TearDown() override {
    GlobalValue::ResetForTests();
    SimplePool::ClearPool();
  }
  void Pick(ToolEnum tool) { GlobalValue::CurrentPickedTool = tool; }
  // Press at `from`, move evenly to `to` over `frames` frames; the finger stays down.
  void Stroke(Vector2 from, Vector2 to, int frames) {
    rt.PointerDownWorld(from);
    rt.RunFrames(1);
    for (int f = 1; f <= frames; ++f) {
      rt.PointerMoveWorld(from + (to - from) * (static_cast<float>(f) / frames));
      rt.RunFrames(1);
    }
  }
  void Release() {
    const TouchController* tc = TouchController::instance.get();
    rt.PointerUpWorld({tc->currentPosX, tc->currentPosY});
    rt.RunFrames(1);
  }
  Image Shot(const std::string& name) {
    Image shot = render.RenderFrame();
    if (shot.width > 0) platform::WritePng(LabShotPath(name), shot);
    return shot;
  }
  // Screen pixels in a box of scene units that are not the room's blush background.
  int NonBackground(const Image& shot, Vector2 lo, Vector2 hi) {
    int n = 0;
    for (float y = lo.y; y <= hi.y; y += 0.1f)
      for (float x = lo.x; x <= hi.x; x += 0.1f) {
        const Vector2 p = rt.WorldToPixels({x, y});
        const std::uint8_t* c =
            shot.at(static_cast<int>(p.x), shot.height - 1 - static_cast<int>(p.y));
        const bool blush =
            std::abs(c[0] - 0xFC) < 6 && std::abs(c[1] - 0xE4) < 6 && std::abs(c[2] - 0xEC) < 6;
        n += blush ? 0 : 1;
      }
    return n;
  }
  int Count(bool (*pred)(const HairController&)) const {
    int n = 0;
    for (const auto& s : lab->strands) n += (s && pred(*s)) ? 1 : 0;
    return n;
  }

  TestRuntime rt{LabScreen()};
  HeadlessRender render{rt};
  HairLabScene* lab = nullptr;
};

TEST_F(HairLabToolsTest, SoapThenShower) {
  ASSERT_TRUE(render.ok()) << render.error();
  Pick(ToolEnum::Tool_Soap);
  // Foam down both sides of the face.
  Stroke({-1.1f, 1.0f}, {-1.0f, -1.6f}, 30);
  Release();
  Stroke({1.1f, 1.0f}, {1.0f, -1.6f}, 30);
  Release();
  const auto bubbles = [](const HairController& s) { return s.hasBubbleInHair; };
  EXPECT_GE(Count(bubbles), 4);
  Shot("hair_lab_soap.png");

  // The shower from the left side to the right: the strands under it go dark and hang down.
  Pick(ToolEnum::Tool_Shower);
  Stroke({-1.6f, 0.5f}, {1.6f, 0.5f}, 60);
  ASSERT_TRUE(lab->shower && lab->shower->activeSelf()) << "the shower head follows the finger";
  EXPECT_GT(lab->showerWater->particleCount(), 10) << "it rains";
  Shot("hair_lab_shower.png");
  rt.RunSeconds(1.0f);
  Release();
  EXPECT_FALSE(lab->shower->activeSelf());
  EXPECT_EQ(Count(bubbles), 0) << "washed off";
  const auto wet = [](const HairController& s) {
    return s.lineRenderer->material()->GetColor("_Color") == HairController::kWetHairColor;
  };
  EXPECT_GE(Count(wet), 10);
}

TEST_F(HairLabToolsTest, DryerBlowsAndReleases) {
  ASSERT_TRUE(render.ok()) << render.error();
  Pick(ToolEnum::Tool_Wind);
  const Image before = render.RenderFrame();
  // From low on the left: the hair on that side lifts away to the right.
  Stroke({-2.2f, -0.6f}, {-2.0f, -0.4f}, 40);
  platform::GameObject* wind = rt.FindAny("WindPar");
  ASSERT_TRUE(wind);
  auto* stream = wind->GetComponentInChildren<platform::ParticleSystem>();
  EXPECT_TRUE(stream->isEmitting());
  EXPECT_GT(stream->particleCount(), 5);
  const Image blowing = Shot("hair_lab_dryer.png");
  // The hair that hung low on the left is blown up and away.
  const int lowLeftBefore = NonBackground(before, {-1.4f, -1.1f}, {-0.9f, 0.2f});
  ASSERT_GT(lowLeftBefore, 20);
  EXPECT_LT(NonBackground(blowing, {-1.4f, -1.1f}, {-0.9f, 0.2f}), lowLeftBefore / 4);
  Release();
  EXPECT_FALSE(stream->isEmitting());
  rt.RunSeconds(3.2f);
  const auto resting = [](const HairController& s) { return s.isDisablePhysic; };
  EXPECT_EQ(Count(resting), static_cast<int>(lab->strands.size())) << "fallen back and still";
  Shot("hair_lab_dryer_released.png");
}

TEST_F(HairLabToolsTest, ScissorsCutAStraightLine) {
  ASSERT_TRUE(render.ok()) << render.error();
  const Image before = render.RenderFrame();
  // Long hair hangs to about y = -1.2, at the sides: the front hair falls round the face, not
  // over it.
  const int lowHairBefore = NonBackground(before, {-1.4f, -1.1f}, {1.4f, -0.6f});
  ASSERT_GT(lowHairBefore, 15) << "long hair hangs down to here first";
  Pick(ToolEnum::Tool_Scissors_Straight);
  Stroke({-2.4f, -0.3f}, {2.4f, -0.3f}, 48);
  const auto cut = [](const HairController& s) {
    return s.currentHairNodeQty < static_cast<int>(s.hairNodeList.size()) && !s.isThinningHair;
  };
  EXPECT_GE(Count(cut), 8);
  EXPECT_TRUE(rt.FindAny("HairDrop_Scissors(Clone)")) << "cut hair falls";
  rt.RunFrames(8);
  Shot("hair_lab_scissors.png");
  Release();
  rt.RunSeconds(1.2f);
  const Image after = Shot("hair_lab_scissors_after.png");
  EXPECT_LT(NonBackground(after, {-1.4f, -1.1f}, {1.4f, -0.6f}), lowHairBefore / 4)
      << "nothing hangs below the cut any more";
}

TEST_F(HairLabToolsTest, TrimmerRazorAndGrowOnTheRightSide) {
  ASSERT_TRUE(render.ok()) << render.error();
  // Along the right half of the hairline, where the front strands grow.
  const auto along = [&](ToolEnum tool, int frames) {
    Pick(tool);
    const Vector2 centre{0.0f, 1.5f};
    const float r = 1.15f;
    rt.PointerDownWorld(centre + Vector2{r * std::cos(0.3f), r * std::sin(0.3f)});
    rt.RunFrames(1);
    for (int f = 1; f <= frames; ++f) {
      const float a = 0.3f + 0.9f * static_cast<float>(f) / static_cast<float>(frames);
      rt.PointerMoveWorld(centre + Vector2{r * std::cos(a), r * std::sin(a)});
      rt.RunFrames(1);
    }
  };
  along(ToolEnum::Tool_Trimmer, 40);
  Release();
  const auto trimmed = [](const HairController& s) { return s.currentHairNodeQty == 0; };
  const auto stubble = [](const HairController& s) { return s.rootSpriteRenderer->enabled(); };
  const int gone = Count(trimmed);
  EXPECT_GE(gone, 3);
  EXPECT_GE(Count(stubble), 3);
  for (const auto& s : lab->strands) {
    if (s->isBackHair) {
      EXPECT_FALSE(s->rootSpriteRenderer->enabled());
    }
  }
  Shot("hair_lab_trimmer.png");
  rt.RunSeconds(1.1f);
  Shot("hair_lab_trimmed.png");

  along(ToolEnum::Tool_Razor, 40);
  Release();
  EXPECT_LT(Count(stubble), 2) << "shaved clean";
  EXPECT_EQ(Count(trimmed), gone);
  Shot("hair_lab_razor.png");

  along(ToolEnum::Tool_GrowHair, 90);
  Release();
  rt.RunSeconds(0.4f);
  EXPECT_LT(Count(trimmed), gone) << "hair grows back where the finger went";
  const auto growing = [](const HairController& s) { return s.isGrowing; };
  EXPECT_EQ(Count(growing), 0);
  Shot("hair_lab_grow.png");
}

}  // namespace
}  // namespace salon
