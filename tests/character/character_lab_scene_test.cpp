/*
 * Checks how the character lab picks its character and that the loaded scene shows one with its
 * hair. The pick is tested as a plain function of a requested and a chosen id. The scene test sets
 * the chosen id before loading, waits for the hair, and then looks at the rig and at one drawn
 * pixel.
 */
#include "labs/character_lab_scene.h"

#include <gtest/gtest.h>

#include "character/char_scripts.h"
#include "character/character_reference_data.h"
#include "hair/simple_pool.h"
#include "hair/texture_manager.h"
#include "platform/core/engine.h"
#include "support/headless_render.h"
#include "support/test_runtime.h"

namespace salon {
namespace {

using testing_support::HeadlessRender;
using testing_support::TestRuntime;

TEST(CharacterLabSceneTest, PicksTheRequestedCharacterElseTheChosenOneElseTheFirst) {
  // An id counts only if it names a known character: char12 falls through to the chosen char2, and
  // with neither usable the answer is char1.
  EXPECT_EQ(CharacterLabScene::PickCharacter("char7", "char2"), "char7");
  EXPECT_EQ(CharacterLabScene::PickCharacter("char12", "char2"), "char2");
  EXPECT_EQ(CharacterLabScene::PickCharacter(nullptr, "char9"), "char9");
  EXPECT_EQ(CharacterLabScene::PickCharacter("", ""), "char1");
  EXPECT_EQ(CharacterLabScene::PickCharacter(nullptr, "nobody"), "char1");
}

TEST(CharacterLabSceneTest, ShowsTheCharacterStandingWithItsHair) {
  GlobalValue::ResetForTests();
  SimplePool::ClearPool();
  {
    // The inner block ends the runtime before the pool and the globals are cleared below.
    TestRuntime rt;
    HeadlessRender render(rt);
    ASSERT_TRUE(render.ok()) << render.error();
    RegisterCharacterLabScene(rt.scenes());
    GlobalValue::sttCHAR = "char6";
    rt.LoadScene(kCharacterLabSceneName);
    ASSERT_TRUE(rt.RunUntil(
        [] { return CharScripts::instance && CharScripts::instance->hasInitedHair; }, 400));
    CharScripts* rig = CharScripts::instance.get();
    ASSERT_TRUE(rig->myChar);
    EXPECT_EQ(rig->myChar->listNodeHairPos.size(), rig->ListMyRope.size());
    EXPECT_TRUE(rig->myChar->gameObject()->activeInHierarchy());
    rt.RunSeconds(3.2f);
    // Standing at the marker: the face colour is at the head's centre, hair above it.
    const platform::Image frame = render.RenderFrame();
    const platform::Vector2 face = rt.WorldToPixels({0, -0.3f + 1.52f});
    // World pixels count y from the bottom and image rows from the top, hence the flip.
    const std::uint8_t* px =
        frame.at(static_cast<int>(face.x), frame.height - 1 - static_cast<int>(face.y));
    EXPECT_FALSE(px[0] == 0xE0 && px[1] == 0xF7 && px[2] == 0xF1) << "something covers the face";
  }
  SimplePool::ClearPool();
  GlobalValue::ResetForTests();
}

}  // namespace
}  // namespace salon
