/*
 * Checks the mixer's named volumes, which are set in decibels and read back either as stored or as
 * a linear gain. The values are shared by the whole process, so each test puts back 0 dB.
 */
#include "platform/audio/audio_mixer.h"

#include <gtest/gtest.h>

namespace {

using platform::AudioMixer;

TEST(AudioMixerTest, DecibelsMapToGainAndSilenceAtMinus80) {
  struct Case {
    float db;
    float stored;
    float gain;
  };
  // Gain is 10^(dB / 20), so -20 gives 0.1. Values below -80 are stored as -80.
  const Case cases[] = {
      {0, 0, 1.0f},     {-6.0206f, -6.0206f, 0.5f}, {-20, -20, 0.1f},
      {-80, -80, 0.0f}, {-200, -80, 0.0f},          {6.0206f, 6.0206f, 2.0f},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(AudioMixer::SetFloat("sfxVolume", c.db));
    float got = 1234;
    ASSERT_TRUE(AudioMixer::GetFloat("sfxVolume", got));
    EXPECT_NEAR(got, c.stored, 1e-4f) << c.db;
    EXPECT_NEAR(AudioMixer::Gain("sfxVolume"), c.gain, 1e-3f) << c.db;
  }
  AudioMixer::SetFloat("sfxVolume", 0);
}

TEST(AudioMixerTest, GroupsAreIndependentAndUnknownNamesAreRefused) {
  AudioMixer::SetFloat("musicVolume", -80);
  AudioMixer::SetFloat("sfxVolume", 0);
  // Exact, since the plain formula would give 0.0001 at -80 dB.
  EXPECT_EQ(AudioMixer::Gain("musicVolume"), 0.0f);
  EXPECT_EQ(AudioMixer::Gain("sfxVolume"), 1.0f);

  float v = 7;
  EXPECT_FALSE(AudioMixer::SetFloat("masterVolume", -10));
  EXPECT_FALSE(AudioMixer::GetFloat("masterVolume", v));
  // A refused read must leave the caller's variable alone.
  EXPECT_EQ(v, 7);
  AudioMixer::SetFloat("musicVolume", 0);
}

}  // namespace
