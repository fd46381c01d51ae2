// Volume controls of the audio mixer, for binding to settings controls.
#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace salon {

class MusicController : public platform::Component {
 public:
  static inline platform::Ref<MusicController> instance;

  static constexpr float kSilentDecibels = -80.0f;
  static constexpr float kFullDecibels = 0.0f;

  void Start() override;
  void OnDestroy() override;

  void SetMusicVolume(float volume);
  void SetSFXVolume(float volume);
  // Both groups silent or both at full level; remembered in the settings store as "MUSIC".
  void OnDisableMusic();
  void OnEnableMusic();

 private:
  bool isInstance_ = false;
};

}  // namespace salon
