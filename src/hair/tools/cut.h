// The length tools: thinning and straight scissors, trimmer, razor and the grow tool. Cutting
// hides the nodes below the cut and drops a burst of hair at the finger; a full trim leaves
// stubble on front strands; growing brings the nodes back one at a time.
#pragma once

#include "hair/tool_context.h"
#include "hair/touch_frame.h"
#include "platform/core/math.h"
#include "platform/core/prefab.h"
#include "platform/core/routine.h"

namespace salon {
class HairController;
}

namespace salon::hairtools {

// Nearest active node to the finger (sum distance) within `cut_Distance`, into the strand's
// `touchNodeIndex`; `tutorialStep` >= 0 goes to the cutting lesson every time a nearer node is
// found.
void SearchNodeToCut(HairController& strand, const TouchFrame& touch, const HairToolContext& tools,
                     int tutorialStep);
void CutThinning(HairController& strand, const TouchFrame& touch, const HairToolContext& tools);
void CutStraight(HairController& strand, const TouchFrame& touch, const HairToolContext& tools);
void Trim(HairController& strand, const TouchFrame& touch, const HairToolContext& tools);
void Shave(HairController& strand, const TouchFrame& touch, const HairToolContext& tools);
void Grow(HairController& strand, const TouchFrame& touch, const HairToolContext& tools);

// Keeps nodes 0 to cutIndex; the cut-off hair falls at `finger`.
void CutHair(HairController& strand, platform::Vector2 finger, int cutIndex);
// The whole strand goes; a front strand shows stubble at its root.
void TrimAllHair(HairController& strand);
// Shows the stubble at the root, in the root's colour, in front of the head for a front strand.
void ShowStubble(HairController& strand);
// Removes the stubble, if shown; it falls at `finger`.
void ShaveHair(HairController& strand, platform::Vector2 finger);
// Shows or hides node i of the strand's list (out of range: nothing).
void SetNodeActive(HairController& strand, int nodeIndex, bool active);

// A burst of falling hair at `at` in the strand's finish, gone after a second.
platform::Routine DropHair(HairController& strand, platform::PrefabRef dropTemplate,
                           const char* pictureKey, platform::Vector2 at);
// Draws the newest segment point by point over 0.3 s.
platform::Routine GrowSequence(HairController& strand);

}  // namespace salon::hairtools
