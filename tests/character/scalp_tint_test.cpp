/*
 * Checks that the scalp cap takes its colour from the strands, first as a plain calculation and
 * then on a loaded character. The first test hands lists of root looks to ScalpCapColor; the
 * second recolours a rig's strands, runs a frame and reads the skeleton's slots. Both compare
 * against Shaded within the tolerance of ExpectNear. The second also changes static game state,
 * which it resets before and after.
 */
#include "character/scalp_tint.h"

#include <gtest/gtest.h>

#include "character/char_scripts.h"
#include "hair/hair_controller.h"
#include "hair/simple_pool.h"
#include "platform/core/engine.h"
#include "platform/skeleton/skeleton.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/storage/resources.h"
#include "support/test_runtime.h"

namespace salon {
namespace {

using platform::Color;

// Alpha is not compared.
void ExpectNear(Color a, Color b) {
  EXPECT_NEAR(a.r, b.r, 0.01f);
  EXPECT_NEAR(a.g, b.g, 0.01f);
  EXPECT_NEAR(a.b, b.b, 0.01f);
}

Color Shaded(Color c) {
  return {c.r * kScalpCapShade, c.g * kScalpCapShade, c.b * kScalpCapShade, 1};
}

TEST(ScalpTintTest, CapIsTheRootColourAShadeDarkerOrTheMagicLook) {
  const Color green{0.2f, 0.8f, 0.3f, 1}, orange{0.9f, 0.45f, 0.1f, 1}, white = Color::white();
  struct Case {
    const char* what;
    std::vector<StrandRootLook> strands;
    Color cap;
  };
  // Roots are averaged before shading: green and orange meet at (0.55, 0.625, 0.2). For ice and
  // sun the look's own root colour replaces the strand's white. Black stays 0 however it is
  // shaded, so only a lower limit can give charcoal.
  const Case cases[] = {
      {"one colour", {{green}, {green}}, Shaded(green)},
      {"two colours meet half way",
       {{green}, {orange}},
       Shaded({(0.2f + 0.9f) / 2, (0.8f + 0.45f) / 2, (0.3f + 0.1f) / 2, 1})},
      {"ice", {{white, StrandFinish::Ice}}, Shaded(kIceRootColor)},
      {"sun", {{white, StrandFinish::Sun}}, Shaded(kSunRootColor)},
      {"black hair gets charcoal", {{{0, 0, 0, 1}}}, kDarkestScalpCap},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto cap = ScalpCapColor(c.strands);
    ASSERT_TRUE(cap.has_value());
    ExpectNear(*cap, c.cap);
  }
  EXPECT_FALSE(ScalpCapColor({}).has_value()) << "no strand shown: the cap keeps its colour";
  // The looks must read at a glance on the cap too.
  const Color ice = *ScalpCapColor({{white, StrandFinish::Ice}});
  const Color sun = *ScalpCapColor({{white, StrandFinish::Sun}});
  // The table compares with the look constants themselves, so it would still pass if those turned
  // pale; these limits would not.
  EXPECT_GT(ice.b - ice.r, 0.4f);
  EXPECT_GT(sun.r - sun.b, 0.4f);
}

// The real first character: its cap follows the hair when the hair turns green, then icy.
TEST(ScalpTintTest, CharactersCapFollowsItsHair) {
  testing_support::TestRuntime rt;
  platform::Resources::SetRoot(SALON_CONTENT_DIR);
  platform::Resources::Rescan();
  GlobalValue::ResetForTests();
  SimplePool::ClearPool();
  GlobalValue::sttCHAR = "char1";
  CharScripts* rig = platform::GameObject::Create("CharScripts")->AddComponent<CharScripts>();
  rig->CreateCHAR(platform::GameObject::Create("MyCharPos")->transform());
  ASSERT_TRUE(rt.RunUntil([&] { return rig->hasInitedHair; }, 200));
  platform::Skeleton* skeleton = rig->skeletonAnimation->skeleton();
  ASSERT_NE(skeleton, nullptr);
  platform::Slot* cap = skeleton->FindSlot("Scalp");
  platform::Slot* back = skeleton->FindSlot("ScalpBack");
  ASSERT_TRUE(cap && back);
  rt.RunFrames(1);
  const Color start = cap->color;
  EXPECT_GT(start.r, start.b + 0.3f) << "char1's orange hair gives an orange-brown cap";

  const Color green{0.1f, 0.75f, 0.3f, 1};
  for (auto& strand : rig->ListMyRope) {
    strand->gradientColorArray.fill(green);
    strand->SetGradient();
  }
  rt.RunFrames(1);
  // Front and back slots must both follow, or the two parts of the scalp would differ in colour.
  ExpectNear(cap->color, Shaded(green));
  ExpectNear(back->color, Shaded(green));

  for (auto& strand : rig->ListMyRope) {
    strand->gradientColorArray.fill(Color::white());
    strand->SetGradient();
    // With the gradient white, the blue can come only from this state. The strand pictures are not
    // updated, since just the cap colour is read.
    strand->currentTextureState = HairTextureState::Curl_Magic_Ice;
  }
  rt.RunFrames(1);
  ExpectNear(cap->color, Shaded(kIceRootColor));
  // The rig is destroyed and a frame run before the pool is emptied.
  platform::Destroy(rig->gameObject());
  rt.RunFrames(1);
  SimplePool::ClearPool();
  GlobalValue::ResetForTests();
}

}  // namespace
}  // namespace salon
