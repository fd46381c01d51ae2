// A hair node that may come out dirty: a few nodes of the first strands get a smudge of dirt,
// which stays through the washing and is gone once the character reaches the cut scene.
#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/prefab.h"
#include "platform/core/ref.h"
#include "platform/core/scene_manager.h"

namespace platform {
class Scene;
}

namespace salon {

class CreateDirt : public platform::Component {
 public:
  // Out of 1000 draws, how many make a node dirty (8 %).
  static constexpr int kDirtChancePerMille = 80;
  // Only the first strands of a character get dirt.
  static constexpr size_t kMaxStrandsWithDirt = 38;
  static constexpr int kMaxChildren = 2;

  std::vector<platform::PrefabRef> dirt;
  platform::Ref<platform::Transform> currentTrans;

  void Start() override;
  void OnDestroy() override;

 private:
  void OnSceneLoaded(platform::Scene* scene, platform::LoadSceneMode mode);

  bool subscribed_ = false;
};

}  // namespace salon
