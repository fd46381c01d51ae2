// The first steps of a visit through the real scenes: title screen, play, character choice, a
// character picked, on to the clean scene; and back home from the choice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/global_value.h"
#include "app/recording_event_sink.h"
#include "app/scene_controller.h"
#include "app/sound_controller.h"
#include "character/choice/choose_char_controller.h"
#include "character/choice/choose_char_scene.h"
#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "scenes/home/home_scene.h"
#include "scenes/home/home_scripts.h"
#include "support/test_runtime.h"

namespace {

using namespace platform;
using flow_test::RecordingEventSink;
using testing_support::TestRuntime;

class HomeToChoiceFlowTest : public ::testing::Test {
 protected:
  // Home and the character choice are the real scenes, while the clean scene is empty because the
  // visit ends on reaching it.
  void SetUp() override {
    salon::RegisterHomeScene(rt.scenes());
    salon::RegisterChooseCharScene(rt.scenes());
    rt.scenes().RegisterScene("CleanScene", [](Scene&) {});
    sink = RecordingEventSink::Create();
    rt.settings().SetInt("Choose", 1);  // no hint hand in the way
  }
  // The chosen character is a static value that outlives the runtime, so it is emptied to keep
  // "char5" from reaching a later test.
  void TearDown() override { salon::GlobalValue::sttCHAR = ""; }

  // Home's buttons already stand in screen coordinates, so their position is used as it is. Those
  // of the choice scene stand in the world and must first go through the main camera. A wrong flag
  // would put the tap somewhere else.
  void TapAt(Vector3 world, bool cameraSpace) {
    Vector2 s{world.x, world.y};
    if (cameraSpace) {
      const Vector3 p = Camera::main()->WorldToScreenPoint(world);
      s = {p.x, p.y};
    }
    rt.PointerDown(s);
    rt.RunFrames(1);
    rt.PointerUp(s);
    rt.RunFrames(1);
  }
  std::string Active() { return rt.scenes().GetActiveScene()->name(); }

  TestRuntime rt;
  RecordingEventSink* sink = nullptr;
};

TEST_F(HomeToChoiceFlowTest, PlayThenPickACharacter) {
  rt.LoadScene("HomeScene");
  rt.RunFrames(1);
  salon::HomeScripts* home = salon::HomeScripts::instance.get();
  ASSERT_NE(home, nullptr);
  salon::SoundController* sound = salon::SoundController::instance.get();
  ASSERT_NE(sound, nullptr);
  // Kept as a copy and not a reference, so the later comparison is against the clip that played at
  // home even if the source is given another.
  const AudioClipRef music = sound->musicAudioSource->clip;

  TapAt(home->BtnPlay->transform()->position(), false);
  EXPECT_EQ(Active(), "ChooseCharScene");
  EXPECT_EQ(salon::SoundController::instance.get(), sound) << "one sound object for the visit";
  EXPECT_EQ(sound->musicAudioSource->clip, music) << "the music plays on";
  rt.RunFrames(1);  // the choice starts
  EXPECT_EQ(salon::GlobalValue::currentScene, salon::SceneType::CHOOSE_CHAR_SCENE);

  rt.RunSeconds(0.6f);
  auto* choice = FindObjectOfType<salon::ChooseCharController>();
  ASSERT_NE(choice, nullptr);
  // The list counts from zero, so index 4 is the fifth card and must yield "char5".
  TapAt(choice->listButton[4]->transform()->position(), true);
  // The card spins, the cover fades in, and the washing room loads.
  rt.RunSeconds(salon::ChooseCharController::kSpinTime +
                salon::ChooseCharController::kCoverFadeInTime + 0.05f);
  EXPECT_EQ(Active(), "CleanScene");
  EXPECT_EQ(salon::GlobalValue::sttCHAR, "char5");
  // Comparing the whole list fixes the order and also fails on an extra or repeated event.
  EXPECT_EQ(sink->events, (std::vector<std::string>{"Scene_ChooseCharScene", "Character_char5",
                                                    "Scene_CleanScene"}));
  EXPECT_EQ(FindObjectsOfType<salon::SceneController>(true).size(), 1u);
}

// Children mash play: the taps that land while the choice screen is being built fall on a card
// (the play button sits over the middle one) and must pick nobody.
TEST_F(HomeToChoiceFlowTest, MashingPlayPicksNoCharacter) {
  // The second tap of the mash arrives in the frame after the load: lifted at once, or held.
  for (int heldFrames : {0, 36}) {
    SCOPED_TRACE(heldFrames);
    rt.LoadScene("HomeScene");
    rt.RunFrames(1);
    salon::HomeScripts* home = salon::HomeScripts::instance.get();
    ASSERT_NE(home, nullptr);
    const Vector3 play = home->BtnPlay->transform()->position();
    const Vector2 at{play.x, play.y};
    rt.PointerDown(at);
    rt.RunFrames(1);
    rt.PointerUp(at);
    rt.RunFrames(1);
    ASSERT_EQ(Active(), "ChooseCharScene");
    rt.PointerDown(at);
    rt.RunFrames(heldFrames);
    rt.PointerUp(at);
    rt.RunSeconds(salon::ChooseCharController::kSpinTime +
                  salon::ChooseCharController::kCoverFadeInTime + 0.05f);
    EXPECT_EQ(Active(), "ChooseCharScene");
    EXPECT_EQ(salon::GlobalValue::sttCHAR, "");
  }
}

// Starts in the choice itself, without passing through home, so the only event expected is the one
// for going back.
TEST_F(HomeToChoiceFlowTest, BackHomeFromTheChoice) {
  rt.LoadScene("ChooseCharScene");
  rt.RunFrames(1);
  auto* choice = FindObjectOfType<salon::ChooseCharController>();
  ASSERT_NE(choice, nullptr);
  TapAt(choice->btnHome->transform()->position(), true);
  EXPECT_EQ(Active(), "HomeScene");
  EXPECT_EQ(sink->events, (std::vector<std::string>{"Scene_HomeScene"}));
  // The controller is looked for after one more frame, when home has had time to start.
  rt.RunFrames(1);
  EXPECT_TRUE(salon::HomeScripts::instance);
}

}  // namespace
