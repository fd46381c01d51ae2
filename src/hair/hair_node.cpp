#include "hair/hair_node.h"

#include <cmath>
#include <utility>

#include "hair/floating_bubble.h"
#include "hair/hair_math.h"
#include "hair/hair_node_phys_simulator.h"
#include "hair/simple_pool.h"
#include "hair/strand.h"
#include "hair/strand_stepper.h"
#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"

namespace salon {

using platform::Vector2;
using platform::Vector3;

float HairNode::LocalAngle() const {
  return strand ? strand->Angle(strandIndex) : transform()->LocalZAngle();
}

void HairNode::SetLocalAngle(float degrees) {
  if (strand)
    strand->SetAngle(strandIndex, degrees);
  else
    transform()->SetLocalZAngle(degrees);
}

HairNode::~HairNode() {
  // The stepper asks node 0 whether its strand is due: it must not ask a node that is gone.
  if (strand && strandIndex == 0)
    if (StrandStepper* stepper = strand->stepper()) stepper->Remove(strand.get());
}

void HairNode::JoinStrand(std::shared_ptr<Strand> s, int index) {
  strand = std::move(s);
  strandIndex = index;
  const Strand::NodeState at = strand->StateOf(index);
  isOnUpdateHair.Bind(at.isOnUpdateHair);
  intialEulerAngle.Bind(at.intialEulerAngle);
  targetEulerAngle.Bind(at.targetEulerAngle);
  timer.Bind(at.timer);
  targetTimer_1.Bind(at.targetTimer_1);
  targetTimer_2.Bind(at.targetTimer_2);
  isEnablePhysic.Bind(at.isEnablePhysic);
  rotateSpeed.Bind(at.rotateSpeed);
  parentRotateAngle.Bind(at.parentRotateAngle);
  strand->SetNodeEnabled(index, isActiveAndEnabled());
  // The runtime's strands step side by side, from the first one's node 0.
  if (index == 0)
    if (platform::Runtime* rt = platform::Runtime::Current())
      StrandStepper::Of(*rt).Add(strand.get(), this);
}

void HairNode::OnEnable() {
  if (strand) strand->SetNodeEnabled(strandIndex, true);
  // A node brought back by growing or loading never shows a bubble from before.
  DespawnBubble();
}

void HairNode::OnDisable() {
  if (strand) strand->SetNodeEnabled(strandIndex, false);
  // The effect routine dies with the object; give its effect back and free the slot so a node
  // that is cut and grown again can show effects again.
  if (!canSpawnParticle) {
    if (currentSmoke) SimplePool::Despawn(currentSmoke.get());
    currentSmoke.reset();
    canSpawnParticle = true;
  }
}

void HairNode::Update() {
  const float dt = platform::Time::deltaTime();
  if (strand) {
    // The strand steps all its nodes from the root down, in the order the nodes would.
    if (strandIndex != 0) return;
    if (StrandStepper* stepper = strand->stepper())
      stepper->StepFrame(strand.get(), dt);
    else
      strand->Step(dt);
    return;
  }
  if (isOnUpdateHair) {
    if (timer > targetTimer_2) return;  // held after the turn
    timer += dt;
    if (timer <= targetTimer_1)
      SetLocalAngle(intialEulerAngle +
                    (targetEulerAngle - intialEulerAngle) * timer / targetTimer_1);
  }
  if (isEnablePhysic) {
    HairNode* parent = parentHairNode.get();
    if (!parent) return;  // only a node with a parent can pull one
    const float r = CalculateMotorForce() * dt * rotateSpeed;
    parentRotateAngle = r;
    parent->RotateWithMinimumValue(r);
  }
}

void HairNode::SpawnBubble(const platform::PrefabRef& bubbleTransform) {
  if (hasBubble) return;
  platform::GameObject* bubble =
      SimplePool::Spawn(bubbleTransform, transform()->position(), platform::Quaternion::identity());
  if (!bubble) {
    platform::Log::Error("HairNode: no bubble template to spawn on " + name());
    return;
  }
  hasBubble = true;
  currentBubble = bubble;
  bubble->transform()->SetParent(transform());
  bubble->transform()->SetLocalPosition({0, 0, -1});
}

void HairNode::DespawnBubble() {
  if (!hasBubble) return;
  hasBubble = false;
  if (currentBubble) SimplePool::Despawn(currentBubble.get());
}

void HairNode::ReleaseBubble() {
  if (!hasBubble) return;
  hasBubble = false;
  platform::GameObject* bubble = currentBubble.get();
  if (!bubble) return;
  // A bubble that cannot float (a template without the component) just goes back to the pool.
  if (auto* floating = bubble->GetComponent<FloatingBubble>())
    floating->Release();
  else
    SimplePool::Despawn(bubble);
}

void HairNode::RotateHairToTarget(float TargetEulerAngle) {
  const float a = LocalAngle();
  isOnUpdateHair = true;
  timer = 0.0f;
  targetTimer_1 = 0.5f;
  targetTimer_2 = 1.0f;
  intialEulerAngle = a;
  // Take the short way across 0/360.
  targetEulerAngle = (a - TargetEulerAngle > 180.0f) ? TargetEulerAngle + 360.0f : TargetEulerAngle;
}

void HairNode::EnablePhysic() {
  if (parentHairNode) isEnablePhysic = true;
}

float HairNode::CalculateMotorForce() {
  if (strand && strandIndex > 0 && parentHairNode && childHairNode) {
    // Both segments come straight from the strand's angles: the one from the parent down to this
    // node, and the one from this node down to its child (the tip marker below the last node).
    strand->FollowFrame();
    return strand->MotorForce(strandIndex, &directionVector);
  }
  platform::Transform* own = transform();
  HairNode* parentNode = parentHairNode.get();
  platform::Transform* parentT = parentNode ? parentNode->transform() : nullptr;
  platform::GameObject* child = childHairNode.get();
  platform::Transform* childT = child ? child->transform() : nullptr;
  // In the strand's own chain (parent object above, child object below) both segments follow
  // from the parent's world rotation and the fixed offsets, the way the transforms place the
  // nodes. Reading them so leaves this node and its child without a world update each frame: the
  // gravity steps of a strand then cost one update per node instead of three.
  if (parentT && own->parent() == parentT && (!childT || childT->parent() == own)) {
    const platform::Quaternion parentRotation = parentT->rotation();
    const Vector3 parentScale = parentT->lossyScale();
    directionVector = -(parentRotation * Vector3::Scale(parentScale, own->localPosition())).xy();
    const float g = hairmath::SinOfSignedAngle(directionVector, Vector2::down());
    if (!childT) return g;
    const platform::Quaternion ownRotation = parentRotation * own->localRotation();
    const Vector3 ownScale = Vector3::Scale(parentScale, own->localScale());
    const Vector2 toChild = (ownRotation * Vector3::Scale(ownScale, childT->localPosition())).xy();
    return g + hairmath::SinOfSignedAngle(directionVector, toChild);
  }
  const Vector2 ownPos = own->position().xy();
  const Vector2 parentPos = parentT ? parentT->position().xy() : ownPos;
  directionVector = parentPos - ownPos;
  const float g = hairmath::SinOfSignedAngle(directionVector, Vector2::down());
  if (!childT) return g;
  return g + hairmath::SinOfSignedAngle(directionVector, childT->position().xy() - ownPos);
}

namespace {

// World angle strictly between 175 and 185 degrees. A strand node turns only about z, so its
// world rotation is usually a pure z turn, whose cosine is w^2 - z^2: no trig needed per frame.
bool IsTransformUpsideDown(const platform::Transform* t) {
  const platform::Quaternion q = t->rotation();
  if (q.x == 0.0f && q.y == 0.0f) {
    const double w = q.w, z = q.z;
    const double n = w * w + z * z;
    constexpr double kCos175 = -0.99619469809174553;  // cos(175 degrees)
    return n > 0.0 && (w * w - z * z) / n < kCos175;
  }
  const float world = t->WorldZAngle();
  return world > 175.0f && world < 185.0f;
}

}  // namespace

bool HairNode::IsUpsideDown() {
  if (!strand) return IsTransformUpsideDown(transform());
  strand->FollowFrame();
  return strand->IsUpsideDown(strandIndex);
}

void HairNode::TurnBy(float degrees) {
  if (strand)
    strand->Turn(strandIndex, degrees);
  else
    transform()->RotateZ(degrees);
}

void HairNode::RotateWithMinimumValue(float RotateAngle) {
  // Upside down: a minimum push keeps the strand from balancing upright.
  if (std::fabs(RotateAngle) < 5.0f && IsUpsideDown())
    RotateAngle = RotateAngle >= 0.0f ? 5.0f : -5.0f;
  TurnBy(-(RotateAngle - parentRotateAngle));
}

void HairNode::RotateNode(float RotateAngle) {
  TurnBy(-(RotateAngle - parentRotateAngle));
}

void HairNode::PullHairNode(Vector2 dragVector, bool isChainMode) {
  if (hairPhysSimulator) hairPhysSimulator->PullHair(dragVector, isChainMode);
}

void HairNode::SpawnSmoke() {
  if (canSpawnParticle) StartRoutine(Coroutine_SpawnSmokeOnHair());
}

void HairNode::Magic_1_Hair() {
  if (canSpawnParticle) StartRoutine(Coroutine_SpawnSnowOnHair());
}

void HairNode::Magic_2_Hair() {
  if (canSpawnParticle) StartRoutine(Coroutine_SpawnLightOnHair());
}

platform::Routine HairNode::Coroutine_SpawnSmokeOnHair() {
  return ShowEffect(smokeParticle);
}
platform::Routine HairNode::Coroutine_SpawnSnowOnHair() {
  return ShowEffect(snowParticle);
}
platform::Routine HairNode::Coroutine_SpawnLightOnHair() {
  return ShowEffect(lightParticle);
}

platform::Routine HairNode::ShowEffect(platform::PrefabRef effect) {
  canSpawnParticle = false;
  currentSmoke = SimplePool::Spawn(effect, transform()->position() + Vector3{0, 0, -1},
                                   platform::Quaternion::identity());
  co_await platform::Wait{1.0f};
  if (currentSmoke) SimplePool::Despawn(currentSmoke.get());
  currentSmoke.reset();
  canSpawnParticle = true;
}

}  // namespace salon
