// The style tools change a strand's style and keep its finish; the colour tool paints every node
// in reach and removes a magic finish; the magic tools whiten the strand and give it their finish.
#pragma once

#include "app/global_value.h"
#include "hair/tool_context.h"
#include "hair/touch_frame.h"
#include "platform/core/prefab.h"
#include "platform/core/routine.h"

namespace salon {
class HairController;
}

namespace salon::hairtools {

// Styles and finishes a texture state is made of.
enum class HairStyle { Straight = 0, Curl = 1, Wavy = 2, Braid = 3 };
enum class HairFinish { Normal = 0, Ice = 1, Sun = 2 };
// False for a state outside the twelve looks.
bool SplitState(HairTextureState state, HairStyle& style, HairFinish& finish);
HairTextureState MakeState(HairStyle style, HairFinish finish);

void Wavy(HairController& strand, const TouchFrame& touch, const HairToolContext& tools);
void Straighten(HairController& strand, const TouchFrame& touch, const HairToolContext& tools);
void Curl(HairController& strand, const TouchFrame& touch, const HairToolContext& tools);
void Braid(HairController& strand, const TouchFrame& touch, const HairToolContext& tools);
void Colour(HairController& strand, const TouchFrame& touch, const HairToolContext& tools);
void MagicIce(HairController& strand, const TouchFrame& touch, const HairToolContext& tools);
void MagicSun(HairController& strand, const TouchFrame& touch, const HairToolContext& tools);

// Shows the strand's magic effect at node i for a second; one at a time per strand.
platform::Routine MagicEffect(HairController& strand, platform::PrefabRef effect, int nodeIndex);

}  // namespace salon::hairtools
