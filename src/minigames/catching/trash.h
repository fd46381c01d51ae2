// The bin: while it is open (the tweezers are held) the loaded catch point dropping into it bins
// the carried bug: a sound, a point, and a little icon of the bug's colour in the row of binned
// bugs.
#pragma once

#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/core/prefab.h"
#include "platform/render/sprite.h"

namespace salon {

class Catch;
class CatchingScore;

class Trash : public platform::Component {
 public:
  // Icons by skin: 0 green, 1 yellow, 2 red.
  std::vector<platform::SpriteRef> sp;
  // A UI picture; one copy per binned bug under `trashPos`.
  platform::PrefabRef trash;
  platform::Ref<platform::Transform> trashPos;
  platform::Ref<Catch> stopIgnore;
  platform::AudioClipRef clips;
  platform::Ref<CatchingScore> score;
  // The bin drawn shut, and open while its collider is on.
  platform::SpriteRef closedSprite, openSprite;

  void Update() override;
  void OnTriggerEnter2D(platform::Collider2D* other) override;
  // Tips that caught a bug while already over the open bin drop it there too (no new entry).
  void OnTriggerStay2D(platform::Collider2D* other) override { OnTriggerEnter2D(other); }

  // The icon entry of `sp` for a skin; -1 for none.
  static int IconIndex(const std::string& skin);
};

}  // namespace salon
