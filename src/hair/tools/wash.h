// The washing tools: soap bubbles, the shower that wets the hair and washes the bubbles away,
// and the dryer and spray that blow the hair away from the finger.
#pragma once

#include "hair/tool_context.h"
#include "hair/touch_frame.h"
#include "platform/core/math.h"
#include "platform/core/routine.h"

namespace salon {
class HairController;
}

namespace salon::hairtools {

// Puts a bubble on every bubble-free active node in reach of the finger.
void Soap(HairController& strand, const TouchFrame& touch, const HairToolContext& tools);
// Wets a strand within reach of the shower's x, swings it straight down and starts the wash.
void Shower(HairController& strand, platform::Color newColor, float showerPosX);
// The wash: after a moment the hair darkens, then the bubbles go one node after the other.
platform::Routine ShowerSequence(HairController& strand, platform::Color newColor);
// Dryer and spray: blow the strand away from the finger, dry it and clear its bubbles.
void Wind(HairController& strand, const TouchFrame& touch, const HairToolContext& tools);
// One clearing pass of the dryer: each bubble floats off in turn.
platform::Routine ClearBubbles(HairController& strand);
// Release of the dryer: the held angles go and the hair falls back for a while.
void OffWind(HairController& strand);
// Release of the spray: the blown shape stays.
void OffWindAndFreeze(HairController& strand);
void SetLineTint(HairController& strand, platform::Color tint);

}  // namespace salon::hairtools
