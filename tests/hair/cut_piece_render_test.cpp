// Cut-off hair drawn by the real renderer: a row of strands in several looks, cut halfway with the
// scissors. The pieces must be seen falling below the cut, then be gone.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "hair/cut_piece.h"
#include "hair/texture_manager.h"
#include "hair_tool_stage.h"
#include "platform/render/camera.h"
#include "platform/render/image.h"
#include "support/headless_render.h"

namespace salon {
namespace {

using platform::Color;
using testing_support::HeadlessRender;
using testing_support::TestRuntime;

// Pixels that differ between two frames.
int Changed(const platform::Image& a, const platform::Image& b) {
  int n = 0;
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x) {
      const std::uint8_t* p = a.at(x, y);
      const std::uint8_t* q = b.at(x, y);
      n += std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 60;
    }
  return n;
}

TEST(CutPieceRenderTest, CutHairFallsInItsOwnLookAndIsGone) {
  TestRuntime::Options options;
  options.screenWidth = 540;
  options.screenHeight = 960;
  TestRuntime rt(options);
  HeadlessRender render(rt);
  ASSERT_TRUE(render.ok()) << render.error();
  salon::testing::HairToolStage stage(rt);
  platform::GameObject* cam = platform::GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  cam->transform()->SetPosition({0, 0, -10});
  cam->AddComponent<platform::Camera>()->backgroundColor = Color::Hex("#FCE4EC");
  platform::GameObject::Create("TextureManager")->AddComponent<TextureManager>();
  ASSERT_TRUE(rt.RunUntil([] { return !TextureManager::instance->texture_BraidSun.empty(); }));
  const HairTextureState looks[] = {HairTextureState::Straight_Normal,
                                    HairTextureState::Curl_Normal, HairTextureState::Braid_Normal,
                                    HairTextureState::Curl_Magic_Ice,
                                    HairTextureState::Wavy_Magic_Sun};
  std::vector<HairController*> strands;
  for (int i = 0; i < 5; ++i) {
    HairController* hc =
        i == 2 ? stage.strand : stage.NewStrand({-1.6f + 0.8f * static_cast<float>(i), 2.5f, 0});
    hc->currentTextureState = looks[i];
    if (i >= 3) {
      hc->gradientColorArray.fill(Color::white());
      hc->SetGradient();
    }
    hc->UpdateTextureForHair();
    strands.push_back(hc);
  }
  rt.RunFrames(2);
  const char* shotDir = std::getenv("SALON_SCREENSHOT_DIR");
  auto shot = [&](const char* name) {
    platform::Image f = render.RenderFrame();
    if (shotDir) platform::WritePng(std::filesystem::path(shotDir) / name, f);
    return f;
  };
  shot("cut_before.png");
  // Half of each strand stays.
  GlobalValue::CurrentPickedTool = ToolEnum::Tool_Scissors_Straight;
  for (HairController* hc : strands) hc->CutHair(9);
  const std::vector<CutPiece*> pieces = platform::FindObjectsOfType<CutPiece>();
  ASSERT_EQ(pieces.size(), 5u);
  // What is left on the heads, without the falling pieces.
  for (CutPiece* p : pieces) p->line()->SetEnabled(false);
  const platform::Image kept = render.RenderFrame();
  for (CutPiece* p : pieces) p->line()->SetEnabled(true);
  rt.RunSeconds(0.12f);
  const platform::Image falling = shot("cut_falling.png");
  rt.RunSeconds(0.5f);
  shot("cut_fading.png");
  rt.RunSeconds(CutPiece::kLifetime);
  const platform::Image after = shot("cut_after.png");
  // (The kept hair settles a little meanwhile: it is compared with what the pieces show.)
  const int seen = Changed(falling, kept);
  EXPECT_GT(seen, 3000) << "the pieces are seen";
  EXPECT_LT(Changed(after, kept), seen / 10) << "and then gone";
}

}  // namespace
}  // namespace salon
