// The wheel's tick: the pointer carries a trigger, the wheel's rim a peg between every two slots
// (tagged "lucky"); each peg that passes the pointer restarts the tick on the effects source.
#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"

namespace platform {
class Collider2D;
}

namespace salon {

class LuckySound : public platform::Component {
 public:
  static constexpr const char* kPegTag = "lucky";
  platform::AudioClipRef clips;
  // Ticks played since the wheel was made.
  int ticks = 0;

  void OnTriggerEnter2D(platform::Collider2D* other) override;
};

}  // namespace salon
