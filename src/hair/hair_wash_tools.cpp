// The washing tools on one strand: soap bubbles, the shower that wets the hair and washes the
// bubbles away, and the dryer and spray that blow the hair away from the finger.
#include <algorithm>
#include <cmath>

#include "hair/hair_controller.h"
#include "hair/hair_math.h"
#include "hair/hair_node.h"
#include "hair/touch_controller.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/transform.h"
#include "platform/render/particle_system.h"

namespace salon {

using platform::Color;
using platform::Vector2;
using platform::Vector3;

namespace {

constexpr float kShowerFirstDelay = 0.25f;
constexpr float kBubbleStepSeconds = 0.05f;

}  // namespace

void HairController::SetLineTint(Color tint) {
  if (lineRenderer && lineRenderer->material()) lineRenderer->material()->SetColor("_Color", tint);
}

float HairController::SumDistanceToFinger(int nodeIndex) const {
  const TouchController* tc = TouchController::instance.get();
  if (!tc) return 1e9f;
  const Vector3 p = NodePosition(nodeIndex);
  return std::fabs(p.x - tc->currentPosX) + std::fabs(p.y - tc->currentPosY);
}

// ---- Soap. ------------------------------------------------------------------------------------

void HairController::UpdateHair_Soap() {
  previousHairState = HairState::Soap;
  TouchController* tc = TouchController::instance.get();
  if (!tc) return;
  const int q = std::min(currentHairNodeQty, static_cast<int>(hairNodeList.size()));
  for (int i = 0; i < q; ++i) {
    HairNode* node = hairNodeList[static_cast<size_t>(i)].get();
    if (!node || node->hasBubble || !(SumDistanceToFinger(i) < soapRadius)) continue;
    if (bubbleList.empty()) {
      // A strand without bubble pictures shows no foam; say so once.
      if (!reportedNoBubbles_)
        platform::Log::Error("Strand '" + name() + "' has no bubble templates");
      reportedNoBubbles_ = true;
      return;
    }
    Tutorial(HairSceneHooks::cleanSceneSetActiveTools, 2);
    tc->PlaySound();
    hasBubbleInHair = true;
    const int pick = platform::Random::Range(0, static_cast<int>(bubbleList.size()));
    node->SpawnBubble(bubbleList[static_cast<size_t>(pick)]);
    React(HairReaction::Soap);
  }
}

// ---- Shower. ----------------------------------------------------------------------------------

void HairController::UpdateHair_OnShower(Color newColor, float ShowerPosX) {
  const int q = std::min(currentHairNodeQty, static_cast<int>(hairNodeList.size()));
  if (q <= 0) return;
  if (std::fabs(transform()->position().x - ShowerPosX) > showerRadius) return;
  // One wash at a time: the strand waits for its sequence to finish.
  if (previousHairState == HairState::Shower) return;
  previousHairState = HairState::Shower;
  DisablePhysicOnHair();
  StartRoutine(Coroutine_OnShower(newColor));
  // Wet hair swings straight down and stays there.
  for (int i = 0; i < q; ++i)
    if (HairNode* node = hairNodeList[static_cast<size_t>(i)].get()) node->RotateHairToTarget(0);
}

platform::Routine HairController::Coroutine_OnShower(Color newColor) {
  co_await platform::Wait{kShowerFirstDelay};
  SetLineTint(newColor);
  hasBubbleInHair = false;
  // The water runs down the strand, taking the bubbles with it one node after the other.
  for (size_t i = 0; i < hairNodeList.size(); ++i) {
    if (HairNode* node = hairNodeList[i].get()) node->DespawnBubble();
    co_await platform::Wait{kBubbleStepSeconds};
  }
  previousHairState = HairState::None;
}

// ---- Dryer and spray. -------------------------------------------------------------------------

void HairController::UpdateHair_OnWind() {
  TouchController* tc = TouchController::instance.get();
  if (!tc) return;
  tc->PlaySound();
  AimWindEffect();
  // Every blowing frame starts its own clearing pass; they run side by side. A strand without
  // bubbles would end its pass after the first wait (only the soap adds bubbles, and not while
  // the dryer blows), so none is started for it.
  if (hasBubbleInHair) StartRoutine(Coroutine_DestroyBubble());
  SetLineTint(Color::white());
  previousHairState = HairState::WindOn;
  DisablePhysicOnHair();

  EmitWindPosition = {tc->currentPosX, tc->currentPosY, 0};
  const int q = std::min(currentHairNodeQty, static_cast<int>(hairNodeList.size()));
  if (q > 0 && hairNodeList[0]) {
    const Vector2 away = NodePosition(0).xy() - EmitWindPosition.xy();
    const float a = hairmath::SignedAngle(Vector2{0, -1}, away);
    if (a != lastEulerAngle) {
      lastEulerAngle = a;
      // Node 0 points away from the dryer; the nodes below bend back toward the vertical, at
      // most maxRotateInWindAngle each, so the blown lock curves like hair in the wind.
      hairNodeList[0]->RotateHairToTarget(a);
      const float w = maxRotateInWindAngle;
      const float fq = static_cast<float>(currentHairNodeQty);
      const float b = a < -w * fq ? w : (a > w * fq ? -w : -a / fq);
      for (int i = 1; i < q; ++i)
        if (HairNode* node = hairNodeList[static_cast<size_t>(i)].get())
          node->RotateHairToTarget(b);
    }
  }
  React(HairReaction::Wind);
}

void HairController::AimWindEffect() {
  if (!windPar) {
    windPar = platform::GameObject::Find("WindPar");
    if (!windPar) return;
    // Looked up once per wind object, not on every blowing frame.
    windStreams_.clear();
    for (auto* ps : windPar->GetComponentsInChildren<platform::ParticleSystem>(true))
      windStreams_.emplace_back(ps);
  }
  for (auto& ps : windStreams_)
    if (ps && !ps->isEmitting()) ps->Play();
  platform::Transform* wind = windPar->transform();
  const Vector3 at = wind->position();
  // Right in front of the face the wind blows toward the viewer; elsewhere it aims at the face.
  if (at.y > 0 && at.y < 1.5f && at.x > -0.5f && at.x < 0.5f)
    wind->SetRotation(platform::Quaternion::identity());
  else
    wind->SetRotation(hairmath::LookRotation(kWindLookTarget - at));
}

platform::Routine HairController::Coroutine_DestroyBubble() {
  co_await platform::Wait{kBubbleStepSeconds};
  if (!hasBubbleInHair) co_return;
  for (size_t i = 0; i < hairNodeList.size(); ++i) {
    if (HairNode* node = hairNodeList[i].get()) node->ReleaseBubble();
    co_await platform::Wait{kBubbleStepSeconds};
  }
  hasBubbleInHair = false;
}

}  // namespace salon
