// The character's hair as drawn, for checking that a mini game leaves it as it found it: every
// strand's root, and every other point of its line relative to that root.
#pragma once

#include <algorithm>
#include <vector>

#include "character/char_scripts.h"
#include "hair/hair_controller.h"
#include "platform/core/math.h"
#include "platform/render/line_renderer.h"

namespace minigame_hair {

struct DrawnHair {
  std::vector<platform::Vector3> roots;
  std::vector<std::vector<platform::Vector3>> shapes;
  size_t points() const {
    size_t n = 0;
    for (const auto& shape : shapes) n += shape.size();
    return n;
  }
};

inline DrawnHair Drawn() {
  DrawnHair d;
  for (auto& strand : salon::CharScripts::instance->ListMyRope) {
    const platform::LineRenderer* line = strand->lineRenderer.get();
    const platform::Vector3 root = line->GetPosition(0);
    d.roots.push_back(root);
    std::vector<platform::Vector3> shape;
    for (int i = 1; i < line->positionCount(); ++i) shape.push_back(line->GetPosition(i) - root);
    d.shapes.push_back(shape);
  }
  return d;
}

// How far the drawn hair moved: the worst root and the worst point of a shape. A strand whose
// number of points changed counts as moved without end.
struct HairChange {
  bool sameStrands = false;
  float worstRoot = 0, worstShape = 0;
};

inline HairChange Compare(const DrawnHair& before, const DrawnHair& after) {
  HairChange c;
  c.sameStrands = after.shapes.size() == before.shapes.size();
  if (!c.sameStrands) return c;
  for (size_t s = 0; s < before.shapes.size(); ++s) {
    if (after.shapes[s].size() != before.shapes[s].size()) {
      c.sameStrands = false;
      return c;
    }
    c.worstRoot = std::max(c.worstRoot, (after.roots[s] - before.roots[s]).magnitude());
    for (size_t i = 0; i < before.shapes[s].size(); ++i)
      c.worstShape = std::max(c.worstShape, (after.shapes[s][i] - before.shapes[s][i]).magnitude());
  }
  return c;
}

}  // namespace minigame_hair
