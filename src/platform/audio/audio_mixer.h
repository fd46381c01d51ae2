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
};

}  // namespace platform
