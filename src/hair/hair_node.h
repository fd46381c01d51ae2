// One node of a hair strand. Node objects form a parent-child chain with fixed offsets, so a
// node moves only by turning; turning a node swings everything below it. A built strand's node
// keeps its angle in the strand's plain data (hair/strand.h), which writes the node object. A node
// carries the gravity motion, a timed turn (dryer, shower), a bubble slot and a short-lived effect
// slot.
#pragma once

#include <memory>

#include "hair/node_field.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/prefab.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace salon {

class HairNodePhysSimulator;
class Strand;

class HairNode : public platform::Component {
 public:
  // Slot and timed-turn state.
  bool hasBubble = false;
  platform::Ref<platform::GameObject> currentBubble;
  // The timed turn and the gravity motion: kept in the strand's arrays once the node joins it.
  NodeField<bool> isOnUpdateHair{false};
  NodeField<float> intialEulerAngle{0.0f};
  NodeField<float> targetEulerAngle{0.0f};
  NodeField<bool> isEnablePhysic{false};
  platform::Vector2 directionVector;
  NodeField<float> timer{0.0f};
  NodeField<float> targetTimer_1{0.5f};
  NodeField<float> targetTimer_2{1.0f};
  NodeField<float> parentRotateAngle{0.0f};
  platform::Ref<platform::GameObject> currentSmoke;
  bool canSpawnParticle = true;

  // Template links and tuning, set when the strand is built.
  platform::Ref<HairNode> parentHairNode;
  // The next node's object; for the last node, the tip marker below it.
  platform::Ref<platform::GameObject> childHairNode;
  platform::Ref<HairNodePhysSimulator> hairPhysSimulator;
  // Gain of the gravity motion: degrees per second per unit of motor force.
  NodeField<float> rotateSpeed{0.0f};
  platform::PrefabRef smokeParticle;
  platform::PrefabRef snowParticle;
  platform::PrefabRef lightParticle;
  // The strand this node is node `strandIndex` of; empty for a node on its own (whose angle
  // then lives in its transform and whose fields in itself).
  std::shared_ptr<Strand> strand;
  int strandIndex = -1;
  // Makes this node node `index` of `s`: its fields move into the strand's arrays, and node 0's
  // per-frame step steps the whole strand.
  void JoinStrand(std::shared_ptr<Strand> s, int index);

  // The node's local angle about z in degrees, in [0, 360), and setting it.
  float LocalAngle() const;
  void SetLocalAngle(float degrees);

  HairNode() = default;
  ~HairNode() override;
  HairNode(const HairNode&) = delete;
  HairNode& operator=(const HairNode&) = delete;

  void Start() override { started_ = true; }
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  bool hasStarted() const { return started_; }

  void SpawnBubble(const platform::PrefabRef& bubbleTransform);
  void DespawnBubble();
  // The dryer lets the bubble go instead: it floats off from where it is and fades (the node is
  // free of it at once).
  void ReleaseBubble();
  void RotateHairToTarget(float TargetEulerAngle);
  void StopUpdateHair() { isOnUpdateHair = false; }
  void EnablePhysic();
  void DisablePhysic() { isEnablePhysic = false; }
  float CalculateMotorForce();
  void RotateWithMinimumValue(float RotateAngle);
  void RotateNode(float RotateAngle);
  void PullHairNode(platform::Vector2 dragVector, bool isChainMode);

  void CurlHair() { SpawnSmoke(); }
  void WavyHair() { SpawnSmoke(); }
  void StraightenHair() { SpawnSmoke(); }
  void Magic_1_Hair();
  void Magic_2_Hair();
  void BraidHair() {}
  void ColorHair() {}
  void SetFaceCircleCollider(platform::Vector3 /*CirclePos*/, float /*CircleHardRadius*/,
                             float /*CircleSoftRadius*/) {}

  platform::Routine Coroutine_SpawnSmokeOnHair();
  platform::Routine Coroutine_SpawnSnowOnHair();
  platform::Routine Coroutine_SpawnLightOnHair();

 private:
  // World angle strictly between 175 and 185 degrees.
  bool IsUpsideDown();
  void TurnBy(float degrees);
  void SpawnSmoke();
  platform::Routine ShowEffect(platform::PrefabRef effect);
  bool started_ = false;
};

}  // namespace salon
