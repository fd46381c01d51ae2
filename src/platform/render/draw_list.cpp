/*
 * Gathers a frame's geometry in one vertex and one index array, with commands that each cover a
 * run of both. AddRect builds on AddQuad, which fills the space that AddMesh reserves.
 */
#include "platform/render/draw_list.h"

namespace platform {

void DrawList::Clear() {
  vertices_.clear();
  indices_.clear();
  // Commands hold texture references; dropping them here releases pictures nobody draws.
  commands_.clear();
}

// The returned pointers last only until the next AddMesh or Clear, as growing the arrays may move
// them; fill them first.
DrawMesh DrawList::AddMesh(const DrawState& state, int vertexCount, int indexCount) {
  if (vertexCount < 0) vertexCount = 0;
  if (indexCount < 0) indexCount = 0;
  // Only the last command can be extended, which preserves the drawing order.
  if (commands_.empty() || !commands_.back().state.SameAs(state)) {
    DrawCommand cmd;
    cmd.state = state;
    cmd.vertexOffset = static_cast<std::uint32_t>(vertices_.size());
    cmd.indexOffset = static_cast<std::uint32_t>(indices_.size());
    commands_.push_back(std::move(cmd));
  }
  DrawCommand& cmd = commands_.back();
  // Indices count from the command's first vertex: a second quad in the same command gets base 4
  // and indices 4, 5, 6, 4, 6, 7.
  const std::uint32_t base = cmd.vertexCount;
  const size_t v0 = vertices_.size(), i0 = indices_.size();
  vertices_.resize(v0 + static_cast<size_t>(vertexCount));
  indices_.resize(i0 + static_cast<size_t>(indexCount));
  cmd.vertexCount += static_cast<std::uint32_t>(vertexCount);
  cmd.indexCount += static_cast<std::uint32_t>(indexCount);
  return {vertices_.data() + v0, indices_.data() + i0, base};
}

void DrawList::AddQuad(const DrawState& state, const Vector2 corners[4], float u0, float v0,
                       float u1, float v1, const Color& color) {
  DrawMesh m = AddMesh(state, 4, 6);
  // Corners must go round the quad, starting at the one that takes (u0, v0).
  const float us[4] = {u0, u1, u1, u0}, vs[4] = {v0, v0, v1, v1};
  DrawVertex proto;
  SetVertexColor(proto, color);
  for (int i = 0; i < 4; ++i) {
    DrawVertex& v = m.vertices[i];
    v = proto;
    v.x = corners[i].x, v.y = corners[i].y, v.u = us[i], v.v = vs[i];
  }
  const std::uint32_t idx[6] = {0, 1, 2, 0, 2, 3};
  for (int i = 0; i < 6; ++i) m.indices[i] = m.base + idx[i];
}

void DrawList::AddRect(float x, float y, float width, float height, const Color& color,
                       BlendMode blend) {
  DrawState s;
  s.blend = blend;
  const Vector2 c[4] = {{x, y}, {x + width, y}, {x + width, y + height}, {x, y + height}};
  AddQuad(s, c, 0, 0, 1, 1, color);
}

}  // namespace platform
