// The memory match's right and wrong sounds, played on the game's effect channel. One per scene:
// the first one registers, a later one removes its object.
#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace salon {

class MemorySoundManager : public platform::Component {
 public:
  static inline platform::Ref<MemorySoundManager> instance;

  platform::AudioClipRef clipTrue;
  platform::AudioClipRef clipWrong;
  platform::Ref<platform::AudioSource> winEfxSource;
  float lowPitchRange = 0.95f;
  float highPitchRange = 1.05f;

  void Awake() override;
  void OnDestroy() override;

  void PlayCorrectSound();
  void PlayWrongSound();
  void PlaySound(const platform::AudioClipRef& clip);
  void PlayDelayedClip(float delay, platform::Ref<platform::AudioSource> source);

 private:
  platform::Routine Delayed(float delay, platform::Ref<platform::AudioSource> source);
  bool isInstance_ = false;
};

}  // namespace salon
