// The two strand shapes, kept in code: long hair for the girls, short for the boys. Tuned by
// eye on rendered strands: a strand falls from sideways in about a second (well inside the
// 3-second gravity window), and small joint limits make a combed lock bend into a smooth arc;
// limits much above 12 degrees let the trailing tail fold into loops.
#pragma once

namespace salon {

struct StrandTemplate {
  const char* name = "";
  // Nodes in the chain (the longest the strand can grow); all start active.
  int nodeCount = 0;
  // Fixed offset of every node (and of the tip marker) below its parent, in scene units.
  float segmentLength = 0.0f;
  // Joint limits of the drag solver.
  float maxRotateAngle_HairMode = 0.0f;
  float maxRotateAngle_ChainMode = 0.0f;
  // Gain of the gravity motion, degrees per second per unit of motor force.
  float rotateSpeed = 0.0f;
  // Only read by the elastic drag variant.
  float maxDistanceToParent = 0.0f;
  float minDistanceToParent = 0.0f;

  float Length() const { return static_cast<float>(nodeCount) * segmentLength; }

  static const StrandTemplate& Long();
  static const StrandTemplate& Short();
  // Short hair for the boys, long for everyone else.
  static const StrandTemplate& ForCharacter(bool isMale) { return isMale ? Short() : Long(); }
};

}  // namespace salon
