/*
 * Tests the sound controller and the background music keeper, both of which keep their first
 * object as a persistent single instance. Effects are checked through the audio source's clip and
 * playing state, with half-second clips and simulated time. The on/off switches are plain fields
 * on the controller that the tests set directly.
 */
#include "app/sound_controller.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/dont_destroy_sound_bg.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "support/test_runtime.h"

namespace salon {
namespace {

using platform::AudioClip;
using platform::GameObject;
using testing_support::TestRuntime;

class SoundControllerTest : public ::testing::Test {
 protected:
  // The audio source is attached after the controller is added, so the controller has to become
  // the instance without it. The returned pointer may belong to a duplicate, which is removed once
  // a frame has run.
  SoundController* Make(const char* name) {
    GameObject* go = GameObject::Create(name);
    auto* src = go->AddComponent<platform::AudioSource>();
    auto* sc = go->AddComponent<SoundController>();
    sc->effectAudioSource = src;
    return sc;
  }
  TestRuntime rt;
  platform::AudioClipRef click = std::make_shared<AudioClip>("click", 0.5f);
  platform::AudioClipRef pop = std::make_shared<AudioClip>("pop", 0.5f);
};

TEST_F(SoundControllerTest, FirstOneStaysAndBothSwitchesStartOn) {
  SoundController* first = Make("Sound");
  Make("Sound2");
  // Checked before any frame: the instance is settled while the component is being added, so
  // creation order decides which one stays.
  EXPECT_EQ(SoundController::instance.get(), first);
  EXPECT_TRUE(first->isTurnOnEffect);
  EXPECT_TRUE(first->isTurnOnBGMusic);
  EXPECT_EQ(first->gameObject()->scene(), rt.scenes().persistentScene());
  rt.RunFrames(1);
  EXPECT_FALSE(rt.FindAny("Sound2"));
  EXPECT_TRUE(rt.FindAny("Sound"));
}

TEST_F(SoundControllerTest, EffectWhilePlayingIsDropped) {
  SoundController* sc = Make("Sound");
  sc->PlaySoundEffect(click);
  ASSERT_TRUE(sc->effectAudioSource->isPlaying());
  sc->PlaySoundEffect(pop);
  // The source keeps the click, so the later effect neither interrupts it nor waits in a queue.
  EXPECT_EQ(sc->effectAudioSource->clip, click);
  rt.RunSeconds(0.6f);  // the click has ended
  EXPECT_FALSE(sc->effectAudioSource->isPlaying());
  sc->PlaySoundEffect(pop);
  EXPECT_EQ(sc->effectAudioSource->clip, pop);
}

TEST_F(SoundControllerTest, EffectsSwitchedOffPlayNothing) {
  SoundController* sc = Make("Sound");
  sc->isTurnOnEffect = false;
  sc->PlaySoundEffect(click);
  EXPECT_FALSE(sc->effectAudioSource->isPlaying());
  // An empty clip shows that the switch is tested before the source is touched.
  EXPECT_FALSE(sc->effectAudioSource->clip);
}

TEST_F(SoundControllerTest, EachRunStartsWithSoundOn) {
  {
    SoundController* sc = Make("Sound");
    sc->isTurnOnEffect = false;
    sc->isTurnOnBGMusic = false;
  }
  // A second runtime plays the part of a new launch. The switches turned off above must not carry
  // over to it.
  TestRuntime restarted;
  SoundController* again = Make("Sound");
  EXPECT_TRUE(again->isTurnOnEffect);
  EXPECT_TRUE(again->isTurnOnBGMusic);
}

TEST_F(SoundControllerTest, BackgroundKeeperIsPersistentAndSingle) {
  GameObject* a = GameObject::Create("SoundBG");
  auto* keeper = a->AddComponent<DontDestroySoundBG>();
  GameObject::Create("SoundBG2")->AddComponent<DontDestroySoundBG>();
  EXPECT_EQ(DontDestroySoundBG::instance.get(), keeper);
  EXPECT_EQ(a->scene(), rt.scenes().persistentScene());
  // The duplicate keeper takes its whole game object with it, not just the component.
  rt.RunFrames(1);
  EXPECT_FALSE(rt.FindAny("SoundBG2"));
}

}  // namespace
}  // namespace salon
