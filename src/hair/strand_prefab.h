// The long and short strand templates as prefabs: a strand object with its HairController,
// LineRenderer and node chain, the stubble picture at its root, and the effect templates the
// tools use (bubbles, smoke, snow, light, falling hair).
#pragma once

#include <string>

#include "hair/strand_template.h"
#include "platform/core/component.h"
#include "platform/core/prefab.h"

namespace salon {

class HairController;

// Gives a pooled effect back to its pool a while after it was shown: the finger effects are
// taken from the pool every few frames and nobody else returns them.
class EffectLifetime : public platform::Component {
 public:
  float seconds = 1.0f;
  // The first showing starts in Start, once the builder has set `seconds`; every later one
  // (a reuse from the pool) when the object is shown again.
  void Start() override;
  void OnEnable() override;

 private:
  platform::Routine ReturnLater();
  bool started_ = false;
};

// Effect templates that show one picture by resource path. A missing picture is logged once and
// the effect stays empty. With `lifetimeSeconds` > 0 an instance goes back to the pool by itself.
platform::PrefabRef MakePictureEffectPrefab(const std::string& name, const std::string& picturePath,
                                            int sortingOrder = 20, float lifetimeSeconds = 0.0f);

// The strand prefab for a template; the character instantiates one per hair anchor.
platform::PrefabRef MakeStrandPrefab(const StrandTemplate& tmpl);
const platform::PrefabRef& LongStrandPrefab();
const platform::PrefabRef& ShortStrandPrefab();

// Width of the drawn line, scene units: a strand is drawn as a lock of hair, wider than a node
// segment is long so that neighbouring strands overlap into one head of hair.
inline constexpr float kStrandLineWidth = 0.42f;
// Drawing order of the strands relative to the character's art: back strands go behind the head.
inline constexpr int kFrontHairSortingOrder = 10;

}  // namespace salon
