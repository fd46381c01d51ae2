// The catch point at the tweezers' tips: a circle trigger and a bug skeleton that shows the bug
// being carried. Empty, its skeleton is drawn only inside a mask (so not at all); loaded, it
// wears the caught bug's skin and is drawn everywhere.
#pragma once

#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace platform {
class CircleCollider2D;
class SkeletonAnimation;
}  // namespace platform

namespace salon {

class Catch : public platform::Component {
 public:
  platform::Ref<platform::GameObject> catchPoint;
  // Everything tagged "Catch", gathered every physics step.
  std::vector<platform::Ref<platform::GameObject>> pr;
  // Played when a bug is picked up.
  platform::AudioClipRef clips;

  void FixedUpdate() override;
  void OnTriggerEnter2D(platform::Collider2D* other) override;

  // Whether a bug is being carried, and its skin.
  bool loaded() const;
  std::string carriedSkin() const;
  // Lets go of what it carries (lost, or dropped in the bin): hidden again, and bugs can be
  // picked up once more.
  void Empty();

  // Whether a bug as drawn can be picked up: tagged "Catch", drawn everywhere, at the live order.
  static bool CanBePickedUp(const platform::GameObject& bug);

 private:
  platform::SkeletonAnimation* Skeleton() const;
  platform::CircleCollider2D* Collider() const;
  void SetIgnoreBugs(bool ignore);
};

}  // namespace salon
