// Plays a clip at an object. isPlaying turns false when the clip ends, also with no audio
// device (then it follows the clip's length in game time).
#pragma once

#include <cstdint>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"

namespace platform {

class AudioSource : public Component {
 public:
  ~AudioSource() override;
  AudioClipRef clip;
  bool loop = false;
  bool mute = false;
  bool playOnAwake = false;
  float volume = 1;
  // "musicVolume" or "sfxVolume": which mixer group sets the level.
  std::string outputGroup = "sfxVolume";

  void Play();
  void Stop();
  void Pause();
  void UnPause();
  void PlayOneShot(const AudioClipRef& oneShot, float volumeScale = 1);
  bool isPlaying() const;

  // Seconds into the clip (the main clip, not one-shots).
  float time() const { return playedFor_; }

  // playOnAwake plays at Start (fields are set after the component is added) and again each
  // time the component is enabled later.
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void Update() override;

 private:
  struct OneShot {
    int channel = -1;
    std::uint64_t token = 0;
    float remaining = 0;
    float volumeScale = 1;
  };
  float Gain(float scale) const;
  void Advance(float dt);

  std::uint64_t token_ = 0;
  bool loopPlaying_ = false;  // the channel was started looping
  bool startedOnce_ = false;
  std::vector<OneShot> oneShots_;
  int channel_ = -1;
  float playedFor_ = 0;
  bool playing_ = false;
  bool paused_ = false;
};

}  // namespace platform
