// The character's short reactions: a random pick among a few animations per tool, one start per
// tool key, and a random idle loop whenever an animation completes.
#include <vector>

#include "character/char_scripts.h"
#include "platform/core/random.h"
#include "platform/skeleton/animation_state.h"
#include "platform/skeleton/skeleton_animation.h"

namespace salon {

void CharScripts::PlayAnim(AnimEnum animEnum, ToolEnum toolEnum) {
  PlayAnim(static_cast<int>(animEnum), toolEnum);
}

// Playing an animation is tied to a key held in currentToolEnum: a request whose key equals the
// stored one is dropped, whichever animation it names. The key changes when another tool asks or
// when a completed animation passes None.
void CharScripts::PlayAnim(int animEnum, ToolEnum toolEnum) {
  // A tool applied in every frame asks every frame; only its first request plays.
  if (toolEnum == currentToolEnum) return;
  // The key is stored before the range test, so a number outside 1..13 plays nothing but still
  // counts as that tool's request.
  currentToolEnum = toolEnum;
  if (animEnum < 1 || animEnum > 13) return;
  const AnimEnum anim = static_cast<AnimEnum>(animEnum);
  // Only the three idles loop; the other reactions play through once.
  const bool loop =
      anim == AnimEnum::Idle_1 || anim == AnimEnum::Idle_2 || anim == AnimEnum::Idle_3;
  if (skeletonAnimation && skeletonAnimation->state())
    skeletonAnimation->state()->SetAnimation(0, ToString(anim), loop);
}

// Passing None releases the tool's key, so the same tool can start a reaction again. If the key is
// already None, PlayAnim returns at once and the running idle is left alone.
void CharScripts::OnAnimationComplete(platform::TrackEntry& /*entry*/) {
  const int r = platform::Random::Range(0, 3);
  // Adding r to Idle_1 needs the idle enumerators to have consecutive values: r = 2 must land on
  // Idle_3.
  PlayAnim(static_cast<int>(AnimEnum::Idle_1) + r, ToolEnum::None);
}

// The choices must hold at least one entry, because the pick is used as an index without a check.
// The draw is made on every call, and PlayAnim then decides whether the key lets it play.
void CharScripts::PickAnim(std::initializer_list<AnimEnum> choices, ToolEnum toolEnum) {
  const std::vector<AnimEnum> list(choices);
  // The list size is passed as the upper bound, so Range must exclude it: two choices may give
  // only 0 or 1.
  const int r = platform::Random::Range(0, static_cast<int>(list.size()));
  PlayAnim(list[static_cast<size_t>(r)], toolEnum);
}

void CharScripts::PlaySelfieAnim() {
  // Selfies share the Click key, so a second one during the reaction to the first does not restart
  // it.
  PickAnim({AnimEnum::Blink_1, AnimEnum::Blink_2, AnimEnum::Wow_1, AnimEnum::Wow_2},
           ToolEnum::Click);
}

void CharScripts::PlaySoapAnim() {
  PickAnim({AnimEnum::Climax_2, AnimEnum::Climax_3}, ToolEnum::Tool_Soap);
}

void CharScripts::PlayShowerAnim() {
  // The shower shares the towel's key, so one of the two reactions plays until the next idle.
  PickAnim({AnimEnum::Idle_1, AnimEnum::Idle_2, AnimEnum::Idle_3}, ToolEnum::Tool_Towel);
}

void CharScripts::PlayTowelAnim() {
  PickAnim({AnimEnum::Idle_1, AnimEnum::Idle_2, AnimEnum::Idle_3}, ToolEnum::Tool_Towel);
}

void CharScripts::PlayWindAnim() {
  PickAnim({AnimEnum::Wow_1, AnimEnum::Wow_2, AnimEnum::Climax_1, AnimEnum::Climax_2,
            AnimEnum::Climax_3},
           ToolEnum::Tool_Wind);
}

void CharScripts::PlayCombAnim() {
  PickAnim({AnimEnum::Idle_1, AnimEnum::Idle_2, AnimEnum::Idle_3}, ToolEnum::Tool_Comb);
}

void CharScripts::PlayCurlAnim() {
  PickAnim({AnimEnum::Climax_1, AnimEnum::Climax_2, AnimEnum::Climax_3}, ToolEnum::Tool_Curl);
}

void CharScripts::PlayMagicAnim() {
  PickAnim({AnimEnum::Blink_1, AnimEnum::Blink_2, AnimEnum::Blink_3, AnimEnum::Blink_4,
            AnimEnum::Climax_1, AnimEnum::Climax_2, AnimEnum::Climax_3, AnimEnum::Wow_1,
            AnimEnum::Wow_2, AnimEnum::Wow_3},
           ToolEnum::Tool_Magic1);
}

// There is no default branch, so a value not listed here leaves the current animation running.
void CharScripts::React(HairReaction reaction) {
  switch (reaction) {
    case HairReaction::Soap:
      PlaySoapAnim();
      break;
    case HairReaction::Towel:
      PlayTowelAnim();
      break;
    case HairReaction::Comb:
      PlayCombAnim();
      break;
    case HairReaction::Wind:
      PlayWindAnim();
      break;
    case HairReaction::GrowHair:
      PlayGrowHairAnim();
      break;
    case HairReaction::Curl:
      PlayCurlAnim();
      break;
    case HairReaction::Color:
      PlayColorAnim();
      break;
    case HairReaction::Magic:
      PlayMagicAnim();
      break;
  }
}

}  // namespace salon
