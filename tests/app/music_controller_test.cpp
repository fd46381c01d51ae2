/*
 * Checks that MusicController keeps a single instance, switches the music and effects groups of
 * the mixer together, and stores the choice under "MUSIC".
 */
#include "app/music_controller.h"

#include <gtest/gtest.h>

#include "platform/audio/audio_mixer.h"
#include "platform/core/engine.h"
#include "platform/storage/settings_store.h"
#include "support/test_runtime.h"

namespace salon {
namespace {

using platform::AudioMixer;
using platform::GameObject;
using testing_support::TestRuntime;

float Level(const char* group) {
  // A value no check expects, so a failed read cannot pass for a real level.
  float db = 1234;
  EXPECT_TRUE(AudioMixer::GetFloat(group, db)) << group;
  return db;
}

TEST(MusicControllerTest, SwitchesBothGroupsAndRemembersTheChoice) {
  TestRuntime rt;
  auto* mc = GameObject::Create("Music")->AddComponent<MusicController>();
  // The later controller must give way, and its whole object goes with it.
  GameObject::Create("Music2")->AddComponent<MusicController>();
  rt.RunFrames(2);
  EXPECT_EQ(MusicController::instance.get(), mc);
  EXPECT_FALSE(rt.FindAny("Music2"));

  mc->OnDisableMusic();
  EXPECT_FLOAT_EQ(Level("musicVolume"), -80.0f);
  EXPECT_FLOAT_EQ(Level("sfxVolume"), -80.0f);
  EXPECT_EQ(rt.settings().GetString("MUSIC"), "OFF");
  mc->OnEnableMusic();
  EXPECT_FLOAT_EQ(Level("musicVolume"), 0.0f);
  EXPECT_FLOAT_EQ(Level("sfxVolume"), 0.0f);
  EXPECT_EQ(rt.settings().GetString("MUSIC"), "ON");
  // Two different levels show that each setter reaches its own group and not both.
  mc->SetMusicVolume(-12);
  mc->SetSFXVolume(-6);
  EXPECT_FLOAT_EQ(Level("musicVolume"), -12.0f);
  EXPECT_FLOAT_EQ(Level("sfxVolume"), -6.0f);
}

}  // namespace
}  // namespace salon
