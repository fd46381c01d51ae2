#include "hair/tools/drag.h"

#include <algorithm>
#include <cmath>

#include "hair/hair_controller.h"
#include "hair/hair_math.h"
#include "hair/hair_node.h"
#include "hair/strand.h"
#include "hair/tools/reach.h"
#include "platform/core/transform.h"

namespace salon::hairtools {

using platform::Vector2;

void SearchNodeToPull(HairController& strand, const TouchFrame& touch, float touchRadius,
                      bool aheadOnly) {
  strand.distanceToTouch = 100;
  strand.isBeingPulled = false;
  strand.touchNodeIndex = -1;
  const Vector2 previous = touch.previous;
  const int q = ActiveNodeCount(strand);
  for (int i = 0; i < q; ++i) {
    HairNode* node = strand.hairNodeList[static_cast<size_t>(i)].get();
    if (!node) continue;
    const Vector2 at = strand.NodePosition(i).xy();
    const float d = Vector2::Distance(at, previous);
    strand.nodeToTouchDistance = d;
    strand.currentDistanceToTouch = d;
    if (!(d < touchRadius)) continue;
    // Dragging wipes bubbles off every node it passes.
    if (node->hasBubble) node->DespawnBubble();
    if (strand.isBackHair && strand.circlePos &&
        Vector2::Distance(at, strand.circlePos->position().xy()) <= touchRadius)
      continue;
    if (aheadOnly && !(std::fabs(hairmath::SignedAngle(touch.drag, at - previous)) < 90.0f))
      continue;
    strand.isBeingPulled = true;
    if (d < strand.distanceToTouch) {
      // Node 0 is never pulled: nothing may turn the root, so its child takes the pull.
      strand.touchNodeIndex = i == 0 ? 1 : i;
      strand.distanceToTouch = d;
    }
  }
}

void PullNode(HairController& strand, int index, Vector2 pull, bool chainMode) {
  if (index < 0 || index >= static_cast<int>(strand.hairNodeList.size())) return;
  if (HairNode* n = strand.hairNodeList[static_cast<size_t>(index)].get())
    n->PullHairNode(pull, chainMode);
}

namespace {

// The finger moved onto a node of the strand: the node to pull is found and the gravity motion
// goes off, so the shape the stroke gives stays.
bool Grab(HairController& strand, const TouchFrame& touch, float radius, bool aheadOnly) {
  if (!touch.moved()) return false;
  SearchNodeToPull(strand, touch, radius, aheadOnly);
  if (!strand.isBeingPulled) return false;
  strand.DisablePhysicOnHair();
  return true;
}

}  // namespace

void LayAlongCombDown(HairController& strand, int heldNode, Vector2 drag) {
  // Only a stroke heading down (within 45 degrees of straight down) lays the hair along it.
  if (!(drag.y < 0.0f) || std::fabs(drag.x) > -drag.y) return;
  if (strand.hairNodeList.empty() || !strand.hairNodeList[0]) return;
  Strand* s = strand.hairNodeList[0]->strand.get();
  const int q = std::min(ActiveNodeCount(strand), s ? s->size() : 0);
  if (q <= 0 || heldNode < 0) return;
  const float most = kCombLayDegreesPerUnit * drag.magnitude();
  s->FollowFrame();
  s->BeginPass();
  // From the scalp down to the held node, each joint turns its segment towards the stroke until
  // it lies within kCombLayWithinDegrees of it; the hair below swings along, so a lock combed
  // from its tip comes down from the scalp.
  for (int j = 0; j <= std::min(heldNode, q - 1); ++j) {
    const float off = hairmath::SignedAngle(s->Position2(j + 1) - s->Position2(j), drag);
    // Hair already running roughly along the comb is the drag solver's to shape.
    if (std::fabs(off) <= kCombLayWithinDegrees) continue;
    const float excess = off - std::copysign(kCombLayWithinDegrees, off);
    s->Turn(j, std::clamp(excess, -most, most));
  }
  s->EndPass();
}

void Towel(HairController& strand, const TouchFrame& touch, const HairToolContext& tools) {
  if (!Grab(strand, touch, strand.towelRadius, false)) return;
  tools.WashLesson(4);
  tools.React(HairReaction::Towel);
  // The towel dries the hair; it plays no sound of its own.
  if (strand.lineRenderer && strand.lineRenderer->material())
    strand.lineRenderer->material()->SetColor("_Color", platform::Color::white());
  PullNode(strand, strand.touchNodeIndex, touch.drag, false);
}

void Comb(HairController& strand, const TouchFrame& touch, const HairToolContext& tools) {
  if (!Grab(strand, touch, strand.combRadius, false)) return;
  tools.WashLesson(6);
  tools.React(HairReaction::Comb);
  tools.PlaySound();
  PullNode(strand, strand.touchNodeIndex, touch.drag, true);
  LayAlongCombDown(strand, strand.touchNodeIndex, touch.drag);
}

void Brush(HairController& strand, const TouchFrame& touch, const HairToolContext& tools) {
  if (!Grab(strand, touch, strand.brushRadius, true)) return;
  tools.CutLesson(11);
  tools.React(HairReaction::Comb);
  tools.PlaySound();
  PullNode(strand, strand.touchNodeIndex, touch.drag, false);
}

}  // namespace salon::hairtools
