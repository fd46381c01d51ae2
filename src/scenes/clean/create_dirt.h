// A hair node that may come out dirty: a few nodes of the first strands get a smudge of dirt.
// The wash takes it away: the smudge goes when the soap reaches its node (the node gets a
// bubble) or the shower reaches its strand. Whatever is left is gone once the character reaches
// the cut scene. Hair grown later comes clean.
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

class HairController;

class CreateDirt : public platform::Component {
 public:
  // Out of 1000 draws, how many make a node dirty (8 %).
  static constexpr int kDirtChancePerMille = 80;
  // Only the first strands of a character get dirt.
  static constexpr size_t kMaxStrandsWithDirt = 38;
  static constexpr int kMaxChildren = 2;

  std::vector<platform::PrefabRef> dirt;
  platform::Ref<platform::Transform> currentTrans;
  // False for a node that was not part of the hair when the character appeared (it is grown
  // later): it never gets dirt.
  bool mayGetDirty = true;
  // The strand of this node; its shower wash takes the dirt away (may be empty).
  platform::Ref<HairController> strand;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // Takes the smudge away, if there is one.
  void WashOff();

 private:
  void OnSceneLoaded(platform::Scene* scene, platform::LoadSceneMode mode);

  bool subscribed_ = false;
};

}  // namespace salon
