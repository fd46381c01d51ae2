// The ice and sun looks on a whole head of hair, drawn by the real renderer: each must read at a
// glance (clearly blue, strongly gold), and the scalp cap must take the look with the strands.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "character/char_scripts.h"
#include "character/scalp_tint.h"
#include "hair/hair_controller.h"
#include "hair/simple_pool.h"
#include "hair/texture_manager.h"
#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/render/image.h"
#include "platform/skeleton/skeleton.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/storage/resources.h"
#include "support/headless_render.h"
#include "support/test_runtime.h"

namespace salon {
namespace {

using platform::Color;
using platform::GameObject;
using testing_support::HeadlessRender;
using testing_support::TestRuntime;

// The mean colour of the pixels the hair changed (drawn with and without the strands).
Color MeanHair(const platform::Image& with, const platform::Image& bare) {
  double r = 0, g = 0, b = 0;
  int n = 0;
  for (int y = 0; y < with.height; ++y)
    for (int x = 0; x < with.width; ++x) {
      const std::uint8_t* a = with.at(x, y);
      const std::uint8_t* c = bare.at(x, y);
      // Differences are summed over the three channels in steps of 255, so 20 + 20 + 19 = 59 is
      // skipped and 20 + 20 + 20 counts. Hair that nearly matches what lies behind it therefore
      // stays out of the mean. Both images must have the same size, as one pair of coordinates
      // reads both.
      if (std::abs(a[0] - c[0]) + std::abs(a[1] - c[1]) + std::abs(a[2] - c[2]) < 60) continue;
      r += a[0], g += a[1], b += a[2];
      ++n;
    }
  // No changed pixel would mean a division by zero below.
  if (n == 0) return {};
  return {float(r / n / 255), float(g / n / 255), float(b / n / 255), 1};
}

// Gives every strand a finish as the magic tools do: white colours, the finish's pictures.
void GiveFinish(CharScripts& rig, int finish) {
  for (auto& strand : rig.ListMyRope) {
    strand->gradientColorArray.fill(Color::white());
    strand->SetGradient();
    // States run from 1 in groups of four, one group per finish, so this strips any earlier finish
    // and keeps the style. State 6 gives style 1, and finish 2 then makes it 1 + 1 + 8 = 10. A
    // state of 0 would give -1 and land in the wrong group.
    const int style = (static_cast<int>(strand->currentTextureState) - 1) % 4;
    strand->currentTextureState = static_cast<HairTextureState>(style + 1 + 4 * finish);
    strand->UpdateTextureForHair();
  }
}

class HairLooksRenderTest : public ::testing::TestWithParam<const char*> {};

TEST_P(HairLooksRenderTest, IceIsClearlyBlueAndSunStronglyGold) {
  const char* shotDir = std::getenv("SALON_SCREENSHOT_DIR");
  const std::string id = GetParam();
  // Hair pool and game values are static and outlive a test. They are reset here as well as at the
  // end, because a failed ASSERT returns before the last lines.
  GlobalValue::ResetForTests();
  SimplePool::ClearPool();
  TestRuntime::Options options;
  options.screenWidth = 540;
  options.screenHeight = 960;
  TestRuntime rt(options);
  HeadlessRender render(rt);
  ASSERT_TRUE(render.ok()) << render.error();
  platform::Resources::SetRoot(SALON_CONTENT_DIR);
  platform::Resources::Rescan();
  GameObject* cam = GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  cam->transform()->SetPosition({0, 0, -10});
  // The mirror's pale sky, against which a weak ice look disappears.
  cam->AddComponent<platform::Camera>()->backgroundColor = Color::Hex("#E3F2FD");
  GameObject::Create("TextureManager")->AddComponent<TextureManager>();
  ASSERT_TRUE(rt.RunUntil([] { return !TextureManager::instance->texture_BraidSun.empty(); }));
  GameObject* rigObject = GameObject::Create("CharScripts");
  rigObject->transform()->SetPosition({0, -0.3f, 0});
  CharScripts* rig = rigObject->AddComponent<CharScripts>();
  GlobalValue::sttCHAR = id;
  rig->LoadDefaultData(rigObject->transform());
  // ListMyRope is used only after this flag is set, so the finishes reach a finished head of hair.
  ASSERT_TRUE(rt.RunUntil([&] { return rig->hasInitedHair; }, 200));
  rt.RunFrames(2);

  // Renders the same scene with and without the strands and returns the mean colour of the
  // difference. The cap is drawn in both frames, so bare cap pixels cancel out; that is why its
  // colour is checked separately through the slot.
  auto shot = [&](const std::string& step) {
    const platform::Image with = render.RenderFrame();
    if (shotDir)
      platform::WritePng(std::filesystem::path(shotDir) / (id + "_" + step + ".png"), with);
    for (auto& s : rig->ListMyRope) s->lineRenderer->SetEnabled(false);
    const platform::Image bare = render.RenderFrame();
    for (auto& s : rig->ListMyRope) s->lineRenderer->SetEnabled(true);
    return MeanHair(with, bare);
  };
  // Points at the live slot, so each check below must come after the shot that follows its finish.
  const platform::Slot* cap = rig->skeletonAnimation->skeleton()->FindSlot("Scalp");
  ASSERT_NE(cap, nullptr);
  shot("natural");

  GiveFinish(*rig, 1);
  const Color ice = shot("ice");
  EXPECT_GT(ice.b - ice.r, 0.25f) << "iced hair is clearly blue: " << ice.r << " " << ice.g << " "
                                  << ice.b;
  EXPECT_GT(cap->color.b - cap->color.r, 0.4f) << "and so is the cap";

  GiveFinish(*rig, 2);
  const Color sun = shot("sun");
  EXPECT_GT(sun.r - sun.b, 0.4f) << "sunny hair is strongly gold: " << sun.r << " " << sun.g << " "
                                 << sun.b;
  // Red over blue alone would let pink pass: (1, 0.5, 0.5) clears the check above but has no more
  // green than blue.
  EXPECT_GT(sun.g, sun.b + 0.2f) << "gold, not pink";
  EXPECT_GT(cap->color.r - cap->color.b, 0.4f) << "and so is the cap";
  SimplePool::ClearPool();
  GlobalValue::ResetForTests();
}

INSTANTIATE_TEST_SUITE_P(GirlAndBoy, HairLooksRenderTest, ::testing::Values("char1", "char5"));

}  // namespace
}  // namespace salon
