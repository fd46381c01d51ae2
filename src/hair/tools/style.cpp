/*
 * Changes the look of a strand under the finger. The style tools share one path and the magic
 * tools another: each takes the first node in reach, does nothing if there is none, and reports
 * the lesson step and plays the sound before it rewrites the strand's texture state. That state
 * packs a style and a finish into one number, so a tool splits it, swaps its own half and joins it
 * again. The colour tool walks the nodes itself.
 */
#include "hair/tools/style.h"

#include "hair/hair_controller.h"
#include "hair/hair_node.h"
#include "hair/simple_pool.h"
#include "hair/tools/reach.h"

namespace salon::hairtools {

using platform::Color;
using platform::Vector3;

bool SplitState(HairTextureState state, HairStyle& style, HairFinish& finish) {
  const int s = static_cast<int>(state);
  // Neither output is written on false, so callers use them only after a true result.
  if (s < 1 || s > 12) return false;
  // Styles run fastest: state 7 gives 6 % 4 = 2, Wavy, and 6 / 4 = 1, Ice; MakeState turns these
  // back into 1 + 2 + 4 = 7.
  style = static_cast<HairStyle>((s - 1) % 4);
  finish = static_cast<HairFinish>((s - 1) / 4);
  return true;
}

HairTextureState MakeState(HairStyle style, HairFinish finish) {
  return static_cast<HairTextureState>(1 + static_cast<int>(style) + 4 * static_cast<int>(finish));
}

namespace {

void ApplyStyle(HairController& strand, const TouchFrame& touch, const HairToolContext& tools,
                HairStyle style, float reach, int tutorialStep, bool react,
                void (HairNode::*effect)()) {
  // The lowest-numbered node in reach gets the effect, even if a later one is nearer; the texture
  // state below belongs to the whole strand.
  const int i = FirstNodeInReach(strand, touch.position, reach);
  if (i < 0) return;
  tools.CutLesson(tutorialStep);
  if (react) tools.React(HairReaction::Curl);
  tools.PlaySound();
  if (effect)
    if (HairNode* node = strand.hairNodeList[static_cast<size_t>(i)].get()) (node->*effect)();
  HairStyle oldStyle{};
  HairFinish finish{};
  // A state outside the twelve looks keeps its value; the texture update ignores it too.
  if (SplitState(strand.currentTextureState, oldStyle, finish)) {
    if (style == HairStyle::Wavy) {
      // Waving a wavy strand plays its sequence on; any other style starts it over.
      if (oldStyle != HairStyle::Wavy) {
        strand.currentTextureState = MakeState(HairStyle::Wavy, finish);
        strand.currentWavyIndex = 0;
      }
    } else {
      strand.currentTextureState = MakeState(style, finish);
    }
  }
  // Runs even when the state stayed the same, as it does for a strand that was already wavy.
  strand.UpdateTextureForHair();
}

void ApplyMagic(HairController& strand, const TouchFrame& touch, const HairToolContext& tools,
                HairFinish finish, int tutorialStep) {
  const int i = FirstNodeInReach(strand, touch.position, strand.magic_Distance);
  if (i < 0) return;
  tools.CutLesson(tutorialStep);
  tools.React(HairReaction::Magic);
  tools.PlaySound();
  // MagicEffect keeps this flag false while its effect shows. A stroke in that time still changes
  // the strand's look but starts no second effect.
  if (strand.canSpawnParticle)
    strand.StartRoutine(finish == HairFinish::Ice ? strand.Coroutine_SpawnSnowOnHair(i)
                                                  : strand.Coroutine_SpawnLightOnHair(i));
  // The finish textures carry the look, so the colours go to white.
  strand.gradientColorArray.fill(Color::white());
  strand.SetGradient();
  HairStyle style{};
  HairFinish oldFinish{};
  if (SplitState(strand.currentTextureState, style, oldFinish))
    strand.currentTextureState = MakeState(style, finish);
  strand.UpdateTextureForHair();
}

}  // namespace

void Wavy(HairController& strand, const TouchFrame& touch, const HairToolContext& tools) {
  ApplyStyle(strand, touch, tools, HairStyle::Wavy, strand.curl_Distance, 14, true,
             &HairNode::WavyHair);
}

void Straighten(HairController& strand, const TouchFrame& touch, const HairToolContext& tools) {
  ApplyStyle(strand, touch, tools, HairStyle::Straight, strand.curl_Distance, 15, true,
             &HairNode::StraightenHair);
}

void Curl(HairController& strand, const TouchFrame& touch, const HairToolContext& tools) {
  // Curl has its own reach, so changing curl_Distance affects only Wavy and Straighten here.
  ApplyStyle(strand, touch, tools, HairStyle::Curl, strand.magicCurl_Distance, 16, true,
             &HairNode::CurlHair);
}

void Braid(HairController& strand, const TouchFrame& touch, const HairToolContext& tools) {
  // Braiding shares its reach with the magic tools, and raises no reaction and no node effect.
  ApplyStyle(strand, touch, tools, HairStyle::Braid, strand.magic_Distance, 17, false, nullptr);
}

void Colour(HairController& strand, const TouchFrame& touch, const HairToolContext& tools) {
  if (!GlobalValue::HasPickedColor) return;
  const int q = ActiveNodeCount(strand);
  for (int i = 0; i < q; ++i) {
    if (!strand.hairNodeList[static_cast<size_t>(i)]) continue;
    // Unlike the style tools, this goes on past the first hit, so the lesson, reaction, sound and
    // texture update repeat for each node in reach.
    if (!(SumDistance(strand, i, touch.position) < strand.color_Distance)) continue;
    tools.CutLesson(18);
    tools.React(HairReaction::Color);
    tools.PlaySound();
    strand.SetColorForHair(i);
    HairStyle style{};
    HairFinish finish{};
    // The first painted node drops the finish, so state 7 (Wavy, Ice) becomes 3 (Wavy, Normal);
    // later nodes of the same pass find it Normal already.
    if (SplitState(strand.currentTextureState, style, finish) && finish != HairFinish::Normal)
      strand.currentTextureState = MakeState(style, HairFinish::Normal);
    strand.UpdateTextureForHair();
  }
}

void MagicIce(HairController& strand, const TouchFrame& touch, const HairToolContext& tools) {
  ApplyMagic(strand, touch, tools, HairFinish::Ice, 19);
}

void MagicSun(HairController& strand, const TouchFrame& touch, const HairToolContext& tools) {
  ApplyMagic(strand, touch, tools, HairFinish::Sun, 999);
}

platform::Routine MagicEffect(HairController& strand, platform::PrefabRef effect, int nodeIndex) {
  strand.canSpawnParticle = false;
  const Vector3 at = strand.NodePosition(nodeIndex) + Vector3{0, 0, -1};
  // Without an effect prefab nothing is spawned, but the second still passes and the flag still
  // comes back.
  strand.currentSmoke =
      effect ? SimplePool::Spawn(effect, at, platform::Quaternion::identity()) : nullptr;
  co_await platform::Wait{1.0f};
  strand.canSpawnParticle = true;
  if (strand.currentSmoke) SimplePool::Despawn(strand.currentSmoke.get());
  strand.currentSmoke.reset();
}

}  // namespace salon::hairtools
