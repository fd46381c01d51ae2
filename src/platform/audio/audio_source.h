// Plays a clip at an object. isPlaying turns false when the clip ends, also with no audio
// device (then it follows the clip's length in game time).
#pragma once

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

  void Awake() override;
  void OnDisable() override;
  void Update() override;

 private:
  int channel_ = -1;
  float playedFor_ = 0;
  bool playing_ = false;
  bool paused_ = false;
};

}  // namespace platform
