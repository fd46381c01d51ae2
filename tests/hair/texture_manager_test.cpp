/*
 * Tests the texture manager's single instance, its gradual loading of texture sets and its colour
 * conversion. The first manager registers itself in a static pointer and moves to the persistent
 * scene; later ones remove themselves. Sets are filled by a routine over several frames, so their
 * sizes can be checked only after enough time has run. The conversion functions are static and
 * need neither a runtime nor a manager.
 */
#include "hair/texture_manager.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/engine.h"
#include "support/test_runtime.h"

namespace salon {
namespace {

using platform::Color;
using platform::GameObject;
using testing_support::TestRuntime;

TEST(TextureManagerTest, OneManagerSurvivesAndLoadsItsSetsOnePerFrame) {
  TestRuntime rt;  // 1/60 s frames
  auto* tm = GameObject::Create("TextureManager")->AddComponent<TextureManager>();
  GameObject* second = GameObject::Create("TextureManager2");
  second->AddComponent<TextureManager>();
  EXPECT_EQ(TextureManager::instance.get(), tm);
  EXPECT_EQ(tm->gameObject()->scene(), rt.scenes().persistentScene());
  // The surplus manager is gone only after a frame has run.
  rt.RunFrames(1);
  EXPECT_FALSE(rt.FindAny("TextureManager2")) << "a second manager removes itself";

  EXPECT_EQ(tm->colorForColorTouch, (Color{1, 0, 0, 1}));
  EXPECT_TRUE(tm->texture_ThiningNormal.empty()) << "nothing before the first 0.25 s";
  rt.RunSeconds(0.25f);
  // Loading starts after the 0.25 s wait; the extra frames give the sets time to arrive one by
  // one.
  rt.RunFrames(20);
  ASSERT_EQ(tm->texture_ThiningNormal.size(), 4u);
  ASSERT_EQ(tm->texture_WavyStraightSun.size(), 22u);
  ASSERT_EQ(tm->texture_BraidSun.size(), 4u);
  // Straight and thinned hair use one picture at every length.
  EXPECT_EQ(tm->texture_StraightIce[0], tm->texture_StraightIce[3]);
}

TEST(TextureManagerTest, SetsComeFromTheirResourceFolders) {
  TestRuntime rt;
  auto* tm = GameObject::Create("TextureManager")->AddComponent<TextureManager>();
  // Stops the background loading and empties the log, so what is checked below comes from the
  // direct LoadSet call.
  tm->StopAllRoutines();
  rt.ClearLogs();
  tm->LoadSet("CurlSun");
  ASSERT_EQ(tm->texture_CurlSun.size(), 4u);
  // The test passes with or without built content; one entry decides which expectation applies.
  const bool haveContent = tm->texture_CurlSun[2] != nullptr;
  if (!haveContent) {
    // Without built content every entry stays empty and the missing path is named.
    EXPECT_TRUE(rt.Logged("MakeUp/HairTexture/CurlSun/2"));
  } else {
    EXPECT_NE(tm->texture_CurlSun[1], tm->texture_CurlSun[2]);
  }
  EXPECT_EQ(tm->SetByName("NoSuchSet"), nullptr);
}

TEST(TextureManagerTest, HsvConversionRoundTrips) {
  struct Case {
    Color rgb;
    float h, s, v;
  };
  // Hue is a fraction of a full turn. For (0.4, 0.2, 0.8) the spread is 0.6, so s = 0.6 / 0.8 =
  // 0.75 and h = (4 + 0.2 / 0.6) / 6 = 0.7222. Grey has no hue and is expected to give 0.
  const Case cases[] = {
      {{1, 0, 0, 1}, 0, 1, 1},
      {{0, 1, 0, 1}, 1.0f / 3, 1, 1},
      {{0, 0, 1, 1}, 2.0f / 3, 1, 1},
      {{0.5f, 0.5f, 0.5f, 1}, 0, 0, 0.5f},
      {{1, 0.5f, 0, 1}, 1.0f / 12, 1, 1},
      {{0.4f, 0.2f, 0.8f, 1}, 0.7222222f, 0.75f, 0.8f},
  };
  for (const Case& c : cases) {
    HSV hsv = TextureManager::RGBToHSV(c.rgb);
    EXPECT_NEAR(hsv.h, c.h, 1e-5f);
    EXPECT_NEAR(hsv.s, c.s, 1e-5f);
    EXPECT_NEAR(hsv.v, c.v, 1e-5f);
    Color back = TextureManager::HSVToRGB(hsv);
    EXPECT_NEAR(back.r, c.rgb.r, 1e-5f);
    EXPECT_NEAR(back.g, c.rgb.g, 1e-5f);
    EXPECT_NEAR(back.b, c.rgb.b, 1e-5f);
  }
}

}  // namespace
}  // namespace salon
