#include "hair/tools/wash.h"

#include <cmath>

#include "hair/hair_controller.h"
#include "hair/hair_math.h"
#include "hair/hair_node.h"
#include "hair/tools/reach.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/transform.h"
#include "platform/render/particle_system.h"

namespace salon::hairtools {

using platform::Color;
using platform::Vector2;
using platform::Vector3;

namespace {

constexpr float kShowerFirstDelay = 0.25f;
constexpr float kBubbleStepSeconds = 0.05f;

// Finds "WindPar", starts its particles and aims it at the face.
void AimWindEffect(HairController& strand) {
  if (!strand.windPar) {
    strand.windPar = platform::GameObject::Find("WindPar");
    if (!strand.windPar) return;
    // Looked up once per wind object, not on every blowing frame.
    strand.windStreams.clear();
    for (auto* ps : strand.windPar->GetComponentsInChildren<platform::ParticleSystem>(true))
      strand.windStreams.emplace_back(ps);
  }
  for (auto& ps : strand.windStreams)
    if (ps && !ps->isEmitting()) ps->Play();
  platform::Transform* wind = strand.windPar->transform();
  const Vector3 at = wind->position();
  // Right in front of the face the wind blows toward the viewer; elsewhere it aims at the face.
  if (at.y > 0 && at.y < 1.5f && at.x > -0.5f && at.x < 0.5f)
    wind->SetRotation(platform::Quaternion::identity());
  else
    wind->SetRotation(hairmath::LookRotation(HairController::kWindLookTarget - at));
}

void StopWindEffect(HairController& strand) {
  if (!strand.windPar) return;
  for (auto* ps : strand.windPar->GetComponentsInChildren<platform::ParticleSystem>(true))
    ps->Stop();
}

// Lets go of every held angle of the active nodes.
void ReleaseHeldAngles(HairController& strand) {
  const int q = ActiveNodeCount(strand);
  for (int i = 0; i < q; ++i)
    if (strand.hairNodeList[static_cast<size_t>(i)])
      strand.hairNodeList[static_cast<size_t>(i)]->isOnUpdateHair = false;
}

}  // namespace

void SetLineTint(HairController& strand, Color tint) {
  if (strand.lineRenderer && strand.lineRenderer->material())
    strand.lineRenderer->material()->SetColor("_Color", tint);
}

// ---- Soap. ------------------------------------------------------------------------------------

void Soap(HairController& strand, const TouchFrame& touch, const HairToolContext& tools) {
  strand.previousHairState = HairState::Soap;
  const int q = ActiveNodeCount(strand);
  for (int i = 0; i < q; ++i) {
    HairNode* node = strand.hairNodeList[static_cast<size_t>(i)].get();
    if (!node || node->hasBubble || !(SumDistance(strand, i, touch.position) < strand.soapRadius))
      continue;
    if (strand.bubbleList.empty()) {
      // A strand without bubble pictures shows no foam; say so once.
      if (!strand.reportedNoBubbles)
        platform::Log::Error("Strand '" + strand.name() + "' has no bubble templates");
      strand.reportedNoBubbles = true;
      return;
    }
    tools.WashLesson(2);
    tools.PlaySound();
    strand.hasBubbleInHair = true;
    const int pick = platform::Random::Range(0, static_cast<int>(strand.bubbleList.size()));
    node->SpawnBubble(strand.bubbleList[static_cast<size_t>(pick)]);
    tools.React(HairReaction::Soap);
  }
}

// ---- Shower. ----------------------------------------------------------------------------------

void Shower(HairController& strand, Color newColor, float showerPosX) {
  const int q = ActiveNodeCount(strand);
  if (q <= 0) return;
  if (std::fabs(strand.transform()->position().x - showerPosX) > strand.showerRadius) return;
  // One wash at a time: the strand waits for its sequence to finish.
  if (strand.previousHairState == HairState::Shower) return;
  strand.previousHairState = HairState::Shower;
  strand.DisablePhysicOnHair();
  strand.StartRoutine(strand.Coroutine_OnShower(newColor));
  // Wet hair swings straight down and stays there.
  for (int i = 0; i < q; ++i)
    if (HairNode* node = strand.hairNodeList[static_cast<size_t>(i)].get())
      node->RotateHairToTarget(0);
}

platform::Routine ShowerSequence(HairController& strand, Color newColor) {
  co_await platform::Wait{kShowerFirstDelay};
  SetLineTint(strand, newColor);
  strand.hasBubbleInHair = false;
  // The water runs down the strand, taking the bubbles with it one node after the other.
  for (size_t i = 0; i < strand.hairNodeList.size(); ++i) {
    if (HairNode* node = strand.hairNodeList[i].get()) node->DespawnBubble();
    co_await platform::Wait{kBubbleStepSeconds};
  }
  strand.previousHairState = HairState::None;
}

// ---- Dryer and spray. -------------------------------------------------------------------------

void Wind(HairController& strand, const TouchFrame& touch, const HairToolContext& tools) {
  tools.PlaySound();
  AimWindEffect(strand);
  // Every blowing frame starts its own clearing pass; they run side by side. A strand without
  // bubbles would end its pass after the first wait (only the soap adds bubbles, and not while
  // the dryer blows), so none is started for it.
  if (strand.hasBubbleInHair) strand.StartRoutine(strand.Coroutine_DestroyBubble());
  SetLineTint(strand, Color::white());
  strand.previousHairState = HairState::WindOn;
  strand.DisablePhysicOnHair();

  strand.EmitWindPosition = {touch.position.x, touch.position.y, 0};
  const int q = ActiveNodeCount(strand);
  if (q > 0 && strand.hairNodeList[0]) {
    const Vector2 away = strand.NodePosition(0).xy() - strand.EmitWindPosition.xy();
    const float a = hairmath::SignedAngle(Vector2{0, -1}, away);
    if (a != strand.lastEulerAngle) {
      strand.lastEulerAngle = a;
      // Node 0 points away from the dryer; the nodes below bend back toward the vertical, at
      // most maxRotateInWindAngle each, so the blown lock curves like hair in the wind.
      strand.hairNodeList[0]->RotateHairToTarget(a);
      const float w = strand.maxRotateInWindAngle;
      const float fq = static_cast<float>(strand.currentHairNodeQty);
      const float b = a < -w * fq ? w : (a > w * fq ? -w : -a / fq);
      for (int i = 1; i < q; ++i)
        if (HairNode* node = strand.hairNodeList[static_cast<size_t>(i)].get())
          node->RotateHairToTarget(b);
    }
  }
  tools.React(HairReaction::Wind);
}

platform::Routine ClearBubbles(HairController& strand) {
  co_await platform::Wait{kBubbleStepSeconds};
  if (!strand.hasBubbleInHair) co_return;
  for (size_t i = 0; i < strand.hairNodeList.size(); ++i) {
    if (HairNode* node = strand.hairNodeList[i].get()) node->ReleaseBubble();
    co_await platform::Wait{kBubbleStepSeconds};
  }
  strand.hasBubbleInHair = false;
}

void OffWind(HairController& strand) {
  ReleaseHeldAngles(strand);
  strand.EnablePhysicOnHair();
  StopWindEffect(strand);
}

void OffWindAndFreeze(HairController& strand) {
  if (strand.hairRoot) strand.hairRoot->isOnUpdateHair = false;
  ReleaseHeldAngles(strand);
  strand.UpdateHair_LineRenderer();
  StopWindEffect(strand);
}

}  // namespace salon::hairtools
