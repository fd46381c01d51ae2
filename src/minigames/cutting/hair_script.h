// On every falling lock and tool. The scissors' cutting edge cuts it: a lock splits into its two
// halves and scores, a tool just goes (it costs a life only when it touches the scissors' body).
// The zone below the screen takes whatever falls into it.
#pragma once

#include "platform/core/component.h"
#include "platform/core/prefab.h"
#include "platform/core/ref.h"

namespace platform {
class Collider2D;
}

namespace salon {

class CuttingGameController;

class HairScript : public platform::Component {
 public:
  static constexpr float kHalfPush = 0.5f;

  // The two halves of a lock; none on tools.
  platform::PrefabRef cut1, cut2;
  platform::Ref<CuttingGameController> controller;

  void OnTriggerEnter2D(platform::Collider2D* other) override;

 private:
  void Cut();
};

}  // namespace salon
