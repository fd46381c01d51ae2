#include "hair/hair_face_rule.h"

#include <algorithm>
#include <cmath>

#include "hair/hair_controller.h"
#include "hair/hair_node.h"
#include "hair/strand.h"
#include "platform/core/transform.h"

namespace salon {

using platform::Vector2;

namespace {

// A node this close inside a radius counts as on it, so a node the rule has just placed is not
// turned again every frame by rounding.
constexpr float kOnCircle = 1e-4f;

float Cross(Vector2 a, Vector2 b) {
  return a.x * b.y - a.y * b.x;
}

// The turn, in degrees counter-clockwise, of the joint at `pivot` that brings the segment's end
// `end` onto the circle of `radius` about `centre` by the shorter way out; when no turn reaches
// the circle, the turn that points the segment straight away from the centre.
float TurnOntoRadius(Vector2 centre, float radius, Vector2 pivot, Vector2 end) {
  const Vector2 u = pivot - centre;
  const Vector2 v = end - pivot;
  const float d = u.magnitude(), l = v.magnitude();
  if (d < 1e-6f || l < 1e-6f) return 0.0f;
  // Angle of the segment from the outward direction at the pivot.
  float alpha = std::atan2(Cross(u, v), Vector2::Dot(u, v));
  // Straight in towards the centre: swing out on the side the pivot is on (a fringe strand
  // right of the parting goes right).
  if (std::fabs(alpha) > 3.14159f) alpha = u.x >= 0.0f ? -3.1415927f : 3.1415927f;
  // |pivot + v turned to angle a| = radius  <=>  cos(a) = (radius^2 - d^2 - l^2) / (2 d l).
  const float c = (radius * radius - d * d - l * l) / (2.0f * d * l);
  const float target = c >= 1.0f ? 0.0f : std::acos(std::max(-1.0f, c));
  return (std::copysign(target, alpha) - alpha) * platform::kRad2Deg;
}

}  // namespace

bool KeepStrandOffFace(Strand& strand, int activeNodes, const FaceCircle& face,
                       float softPushDegrees, bool tailStays) {
  const int last = std::min(activeNodes, strand.size());
  if (last < 1 || face.hardRadius <= 0.0f) return false;
  strand.FollowFrame();
  bool turned = false;

  // The gentle push: one nudge per strand and frame, on the first node inside the soft radius.
  const float soft = std::max(face.softRadius, face.hardRadius);
  if (softPushDegrees > 0.0f && soft > face.hardRadius) {
    for (int k = 1; k <= last; ++k) {
      const Vector2 at = strand.Position2(k);
      const float d = Vector2::Distance(at, face.centre);
      if (d >= soft - kOnCircle) continue;
      const float depth = std::min(1.0f, (soft - d) / (soft - face.hardRadius));
      const float wanted = TurnOntoRadius(face.centre, soft, strand.Position2(k - 1), at);
      const float most = softPushDegrees * depth;
      const float turn = std::clamp(wanted, -most, most);
      if (turn != 0.0f) {
        strand.Turn(k - 1, turn);
        turned = true;
      }
      break;
    }
  }

  // The limit, from the scalp down: each node pushed out takes the hair below along unturned.
  for (int k = 1; k <= last; ++k) {
    const Vector2 at = strand.Position2(k);
    if (Vector2::Distance(at, face.centre) >= face.hardRadius - kOnCircle) continue;
    const float turn = TurnOntoRadius(face.centre, face.hardRadius, strand.Position2(k - 1), at);
    if (turn == 0.0f) continue;
    const Vector2 below = k < last ? strand.Position2(k + 1) : Vector2{};
    strand.Turn(k - 1, turn);
    turned = true;
    if (k >= last) continue;
    if (!tailStays || k + 1 >= last) {
      strand.Turn(k, -turn);
      continue;
    }
    // Under a drag the hair below stays where the drag left it: the next node is turned back
    // to its place and the rest keep their way. Carried along unturned instead, the tail would
    // step outwards each frame the drag pulls it in again, and wind out past the face.
    const Vector2 pivot = strand.Position2(k);
    const float back = std::atan2(Cross(strand.Position2(k + 1) - pivot, below - pivot),
                                  Vector2::Dot(strand.Position2(k + 1) - pivot, below - pivot)) *
                       platform::kRad2Deg;
    strand.Turn(k, back);
    strand.Turn(k + 1, -(turn + back));
  }
  return turned;
}

void KeepFrontStrandOffFace(HairController& hc, float deltaTime, bool dragged) {
  if (hc.isBackHair || !hc.circlePos || hc.circleHardRadius <= 0.0f) return;
  if (hc.hairNodeList.empty() || !hc.hairNodeList[0]) return;
  Strand* strand = hc.hairNodeList[0]->strand.get();
  if (!strand) return;
  platform::Transform* circle = hc.circlePos.get();
  const float scale = std::fabs(circle->lossyScale().x);
  const FaceCircle face{circle->position().xy(), hc.circleHardRadius * scale,
                        hc.circleRadius * scale};
  const float push = hc.isDisablePhysic ? 0.0f : kFaceSoftPushDegreesPerSecond * deltaTime;
  KeepStrandOffFace(*strand, hc.currentHairNodeQty, face, push, dragged);
}

}  // namespace salon
