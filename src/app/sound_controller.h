// The one persistent sound object: an effects channel, the salon music and the mini-game music,
// and the two on/off switches of the home scene's settings. The switches are not saved, so
// every start of the app begins with sound and music on.
#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace salon {

class SoundController : public platform::Component {
 public:
  static inline platform::Ref<SoundController> instance;

  platform::Ref<platform::AudioSource> effectAudioSource;
  platform::Ref<platform::AudioSource> musicAudioSource;
  platform::Ref<platform::AudioSource> minigameBGAudioSource;
  bool isTurnOnEffect = true;
  bool isTurnOnBGMusic = true;

  void Awake() override;
  void OnDestroy() override;

  // Drops the clip while effects are off or another effect is still playing.
  void PlaySoundEffect(const platform::AudioClipRef& clip);

 private:
  bool isInstance_ = false;
};

}  // namespace salon
