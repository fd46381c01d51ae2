/*
 * Start decides once whether a hair node carries a smudge, and Update then checks each frame
 * whether it has to go. currentTrans links the two: it is set only when a smudge was spawned, so
 * Update and WashOff do nothing on a node without one.
 */
#include "scenes/clean/create_dirt.h"

#include "character/char_scripts.h"
#include "hair/hair_controller.h"
#include "hair/hair_node.h"
#include "platform/core/random.h"
#include "platform/core/runtime.h"
#include "platform/core/scene.h"
#include "platform/core/transform.h"

namespace salon {

void CreateDirt::Start() {
  // mayGetDirty is read only here, so clearing it after Start has run no longer prevents a smudge.
  if (!mayGetDirty || transform()->childCount() > kMaxChildren) return;
  platform::Runtime* rt = platform::Runtime::Current();
  if (!rt) return;
  // A draw of 79 still makes the node dirty; 80 does not.
  if (platform::Random::Range(0, 1000) >= kDirtChancePerMille) return;
  // This is the length of the whole list when Start runs, not this strand's index: 38 strands
  // pass, 39 do not.
  const size_t strands = CharScripts::instance ? CharScripts::instance->ListMyRope.size() : 0;
  if (strands > kMaxStrandsWithDirt || dirt.empty()) return;
  const platform::PrefabRef& pick =
      dirt[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(dirt.size())))];
  if (!pick) return;
  platform::GameObject* smudge = platform::Instantiate(
      pick, transform()->position(), platform::Quaternion::identity(), transform());
  smudge->transform()->SetLocalPosition({0, 0, -1});
  currentTrans = smudge->transform();
  // Only nodes that got a smudge subscribe; subscribed_ lets OnDestroy skip the rest.
  rt->scenes().sceneLoaded.Add(this, &CreateDirt::OnSceneLoaded);
  subscribed_ = true;
}

void CreateDirt::Update() {
  if (!currentTrans) return;
  const HairNode* node = GetComponent<HairNode>();
  const bool soaped = node && node->hasBubble;
  const bool showered = strand && strand->previousHairState == HairState::Shower;
  if (soaped || showered) WashOff();
}

void CreateDirt::WashOff() {
  if (currentTrans) platform::Destroy(currentTrans->gameObject());
  currentTrans = nullptr;
}

void CreateDirt::OnDestroy() {
  if (!subscribed_) return;
  if (platform::Runtime* rt = platform::Runtime::Current())
    rt->scenes().sceneLoaded.Remove(this, &CreateDirt::OnSceneLoaded);
}

void CreateDirt::OnSceneLoaded(platform::Scene* scene, platform::LoadSceneMode) {
  if (!scene || scene->name() != "CutScene") return;
  WashOff();
}

}  // namespace salon
