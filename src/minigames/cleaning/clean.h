// A spot to clean. A hold-to-clean spot (a smudge) shrinks while the cloth is held on it and is
// gone after the room's time; a touch-to-clean spot (a stain) fades the moment the sprayer
// touches it and counts a second later. Only a tool a finger holds cleans, and nothing counts
// once the game is decided.
#pragma once

#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/skeleton/skeleton_animation.h"

namespace salon {

class CleanRoomController;
class CleaningScoreManager;

class Clean : public platform::Component {
 public:
  static constexpr const char* kSprayerTag = "TubeTool";
  // A smudge this small is gone: the steps of a held cloth never land on exactly 0.
  static constexpr float kGoneScale = 1e-3f;
  static constexpr float kFadeSeconds = 1.0f;
  static constexpr float kMistSeconds = 0.8f;

  std::string tagging;
  bool requireHolding = false;
  platform::Ref<platform::GameObject> sparkle;
  platform::Ref<platform::SkeletonAnimation> tool7, tool21;
  platform::AudioClipRef clips;
  platform::Vector3 curLocalScale;
  platform::Ref<CleanRoomController> control;
  platform::Ref<CleaningScoreManager> scoreManager;

  void Update() override;
  void OnTriggerEnter2D(platform::Collider2D* other) override;
  void OnTriggerStay2D(platform::Collider2D* other) override;

  bool cleaning() const { return finishing_; }

 private:
  // The collider belongs to this spot's tool, a finger holds that tool and the game goes on.
  bool Cleans(platform::Collider2D* other) const;
  void Finish();
  platform::Routine FadeAway(bool sprayed, platform::Ref<platform::GameObject> mist);
  bool finishing_ = false;
};

}  // namespace salon
