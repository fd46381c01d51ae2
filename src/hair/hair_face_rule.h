// Front hair frames the face instead of hiding it. A character's face circle (round the eyes and
// the mouth) has a hard radius no node of a front strand may come inside, and a soft radius
// inside which freely falling hair is nudged outwards. Whatever a tool or the gravity motion did
// in a frame, the rule runs once after it, before the strand is drawn:
// - a node inside the hard radius is swung out onto it by turning the joint above it, and the
//   node itself is turned back by the same angle, so the hair below keeps hanging the way it hung
//   (a strand drapes round the face and falls on from its side, instead of lying along the circle
//   as a stiff line); while a tool drags the strand, the hair below stays where the drag left it
//   instead, so a comb pulling a lock in against the face slides it round the face rather than
//   carrying the tail a step further out on every frame until it winds out sideways;
// - while the gravity motion runs, the first node inside the soft radius is turned outwards a
//   little each frame, so a fringe falling onto the forehead parts to the sides.
#pragma once

#include "platform/core/math.h"

namespace salon {

class HairController;
class Strand;

struct FaceCircle {
  platform::Vector2 centre;
  float hardRadius = 0.0f;
  float softRadius = 0.0f;
};

// How fast the soft radius turns a freely falling node outwards at its deepest, degrees a second.
inline constexpr float kFaceSoftPushDegreesPerSecond = 90.0f;

// Keeps nodes 1 .. activeNodes of `strand` (the last one being the node below the last active
// node, which the line's end reaches for) out of the circle's hard radius, and when
// `softPushDegrees` > 0 turns the first node inside the soft radius outwards by up to that much.
// Node 0 is the scalp point and never moves. A node whose joint lies inside the hard radius
// itself is pointed straight away from the centre, as far out as it can get. Returns whether
// any node turned. With `tailStays` (the strand is being dragged) the nodes below a node pushed
// out keep their places instead of their way.
bool KeepStrandOffFace(Strand& strand, int activeNodes, const FaceCircle& face,
                       float softPushDegrees, bool tailStays = false);

// The rule on one strand of a character, as the strand's frame step calls it: front strands
// only, with the face circle the character gave it (scaled with the character). `deltaTime` is
// the frame's time; the soft push acts only while the strand's gravity window is open; `dragged`
// says a tool is dragging the strand this frame.
void KeepFrontStrandOffFace(HairController& strand, float deltaTime, bool dragged);

}  // namespace salon
