// Exposed mixer parameters in decibels ("musicVolume", "sfxVolume"); 0 dB is full level,
// -80 dB is silence.
#pragma once

#include <string>

namespace platform {

class AudioMixer {
 public:
  static bool SetFloat(const std::string& name, float decibels);
  static bool GetFloat(const std::string& name, float& decibels);
  // Linear gain of a group (0..1) from its decibels.
  static float Gain(const std::string& name);
  // The fixed level a group sits at in the mix, under the player's settings: the music a little
  // under the effects, both well under full scale (1 for a name that is no group).
  static float MixLevel(const std::string& name);
  static constexpr float kMusicMixDb = -6.0f;
  static constexpr float kEffectsMixDb = -3.0f;
};

}  // namespace platform
