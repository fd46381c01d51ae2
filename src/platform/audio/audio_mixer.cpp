#include "platform/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/core/log.h"

namespace platform {

namespace {

constexpr float kSilence = -80.0f;
constexpr float kMaxBoost = 20.0f;

// The exposed parameters and their current values; a parameter not listed here does not exist.
std::map<std::string, float>& Parameters() {
  static std::map<std::string, float> params{{"musicVolume", 0.0f}, {"sfxVolume", 0.0f}};
  return params;
}

}  // namespace

bool AudioMixer::SetFloat(const std::string& name, float decibels) {
  auto& p = Parameters();
  auto it = p.find(name);
  if (it == p.end()) {
    Log::Warning("AudioMixer: no exposed parameter '" + name + "'");
    return false;
  }
  if (std::isnan(decibels)) decibels = kSilence;
  it->second = std::clamp(decibels, kSilence, kMaxBoost);
  return true;
}

bool AudioMixer::GetFloat(const std::string& name, float& decibels) {
  auto& p = Parameters();
  auto it = p.find(name);
  if (it == p.end()) return false;
  decibels = it->second;
  return true;
}

float AudioMixer::Gain(const std::string& name) {
  float db = 0;
  if (!GetFloat(name, db)) return 1.0f;  // a source on no group plays at its own level
  if (db <= kSilence) return 0.0f;
  return std::pow(10.0f, db / 20.0f);
}

float AudioMixer::MixLevel(const std::string& name) {
  if (name == "musicVolume") return std::pow(10.0f, kMusicMixDb / 20.0f);
  if (name == "sfxVolume") return std::pow(10.0f, kEffectsMixDb / 20.0f);
  return 1.0f;
}

}  // namespace platform
