// The scissors' body and its lives: every tool it touches costs one, the last one ends the game
// (and the scissors go). Touching a lock plays the snip.
#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"

namespace platform {
class Collider2D;
}

namespace salon {

class CuttingGameController;

class HealthLost : public platform::Component {
 public:
  int curhealth = 0;
  int maxhealth = 5;
  // Played when the scissors touch a lock.
  platform::AudioClipRef clips;
  // Played when a tool takes a life, so the child hears what happened.
  platform::AudioClipRef bumpClip;
  platform::Ref<CuttingGameController> controller;
  // Fired after every life lost.
  platform::Event<> OnChangeHeart;

  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(platform::Collider2D* other) override;
};

}  // namespace salon
