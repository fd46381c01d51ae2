// The strand's line: the root, the midpoint of the first two nodes, then one quadratic curve
// through each node from the midpoint before it to the midpoint after it.
#include "hair/strand_line.h"

#include <algorithm>
#include <array>

#include "hair/hair_controller.h"
#include "hair/hair_node.h"
#include "hair/strand.h"
#include "platform/core/transform.h"

namespace salon {

using platform::Vector3;

namespace {

Vector3 Mid(Vector3 a, Vector3 b) {
  return (a + b) * 0.5f;
}

}  // namespace

int StrandLinePointCount(int q) {
  if (q <= 0) return 0;
  if (q == 1) return 2;
  return kStrandLinePointsPerNode * q - 8;
}

void WriteStrandCurves(const Vector3* node, int q, float pointStep, int lastSegmentPoints,
                       Vector3* out, int count, StrandCurve& curve) {
  constexpr int kPoints = kStrandLinePointsPerNode;
  // The curve's weights at each step are the same for every segment.
  std::array<float, kPoints> w0{}, w1{}, w2{};
  for (int j = 0; j < kPoints; ++j) {
    const float s = pointStep * static_cast<float>(j);
    const float u = 1.0f - s;
    w0[static_cast<size_t>(j)] = u * u;
    w1[static_cast<size_t>(j)] = 2.0f * s * u;
    w2[static_cast<size_t>(j)] = s * s;
  }
  auto segment = [&](int firstIndex, int points) {
    // Locals, so the stores into the line cannot make the compiler read the curve again.
    const Vector3 a = curve.p0, b = curve.p1, c = curve.p2;
    const int n = std::min(points, count - firstIndex);
    for (int j = 0; j < n; ++j) {
      const auto k = static_cast<size_t>(j);
      out[firstIndex + j] = a * w0[k] + b * w1[k] + c * w2[k];
    }
    if (points > 0) {
      // The last point worked out stays readable, as the step-by-step drawing leaves it.
      const auto k = static_cast<size_t>(points - 1);
      curve.t = pointStep * static_cast<float>(points - 1);
      curve.position = a * w0[k] + b * w1[k] + c * w2[k];
    }
  };
  for (int i = 1; i <= q - 1; ++i) {
    curve.p0 = Mid(node[i - 1], node[i]);
    curve.p1 = node[i];
    curve.p2 = Mid(node[i], node[i + 1]);
    segment(2 + kPoints * (i - 1), i == q - 1 ? lastSegmentPoints : kPoints);
  }
}

int HairController::PointCountFor(int q) {
  return StrandLinePointCount(q);
}

Vector3 HairController::NodePosition(int i) const {
  const int n = static_cast<int>(hairNodeList.size());
  if (i >= 0 && i < n && hairNodeList[static_cast<size_t>(i)]) {
    const HairNode* node = hairNodeList[static_cast<size_t>(i)].get();
    if (node->strand) {
      node->strand->FollowFrame();
      return node->strand->Position(node->strandIndex);
    }
    return node->transform()->position();
  }
  // Past the end of the list stands the tip marker below the last node.
  return TipPosition(n - 1);
}

Vector3 HairController::TipPosition(int lastActive) const {
  const int n = static_cast<int>(hairNodeList.size());
  if (lastActive < 0 || lastActive >= n || !hairNodeList[static_cast<size_t>(lastActive)])
    return transform()->position();
  const HairNode* last = hairNodeList[static_cast<size_t>(lastActive)].get();
  if (last->childHairNode && last->strand) {
    // The child is the next node's object, or the tip marker below the last node.
    last->strand->FollowFrame();
    return last->strand->Position(last->strandIndex + 1);
  }
  if (last->childHairNode) return last->childHairNode->transform()->position();
  return last->transform()->position();
}

void HairController::UpdateHair_LineRenderer() {
  if (isGrowing) {
    UpdateHair_LineRenderer_WhileGrowing();
    return;
  }
  DrawLine(false);
}

void HairController::UpdateHair_LineRenderer_WhileGrowing() {
  DrawLine(true);
}

void HairController::DrawLine(bool growing) {
  const int q = currentHairNodeQty;
  if (q <= 0 || !lineRenderer) return;
  platform::LineRenderer* line = lineRenderer.get();
  const int lastSegmentPoints =
      growing ? std::clamp(currentGrowPoint, 0, numberOfPoint) : numberOfPoint;
  const Vector3 root = hairRoot ? hairRoot->transform()->position() : transform()->position();
  // A strand built as one chain hands out its positions (and the tip's) straight from its data,
  // and says whether anything moved since the line was drawn.
  Strand* strand =
      !hairNodeList.empty() && hairNodeList[0] ? hairNodeList[0]->strand.get() : nullptr;
  const bool fromStrand =
      strand && strand->size() == static_cast<int>(hairNodeList.size()) && q <= strand->size();
  if (fromStrand) {
    strand->FollowFrame();
    const StrandLineKey key{
        strand, strand->changeCount(), q, lastSegmentPoints, line->positionCount(), pointStep,
        root};
    if (key == drawnFrom_) return;
    drawnFrom_ = key;
  } else {
    drawnFrom_ = {};
  }
  // Points past the line's count are skipped: the count is owned by whatever changed q.
  line->SetPosition(0, root);
  line->SetPosition(1, Mid(NodePosition(0), NodePosition(1)));
  if (q == 1) return;
  // Each node's world position is read once, the tip marker after the last active node last.
  // The buffer grows to the list's size once and is reused on every later frame.
  const size_t needed = std::max(static_cast<size_t>(q), hairNodeList.size()) + 1;
  if (nodePositions_.size() < needed) nodePositions_.resize(needed);
  Vector3* node = nodePositions_.data();
  if (fromStrand) {
    for (int i = 0; i <= q; ++i) node[i] = strand->Position(i);
  } else {
    for (int i = 0; i < q; ++i) node[i] = NodePosition(i);
    node[q] = TipPosition(q - 1);
  }

  StrandCurve curve{p0, p1, p2, position, t};
  WriteStrandCurves(node, q, pointStep, lastSegmentPoints, line->mutablePositions().data(),
                    line->positionCount(), curve);
  p0 = curve.p0;
  p1 = curve.p1;
  p2 = curve.p2;
  position = curve.position;
  t = curve.t;
}

}  // namespace salon
