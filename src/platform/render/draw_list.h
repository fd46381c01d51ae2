// A renderer-independent list of triangles to draw: interleaved vertices (position, colour, uv),
// 32-bit indices and commands that share a texture, a blend mode and a clip rectangle.
//
// Coordinates are pixels of the target being drawn (the letterboxed game area of the window, or
// an offscreen target), origin at the TOP-LEFT corner, y growing downwards. UVs are 0..1 with v = 0
// at the top row of the texture. Colours are 8-bit, not premultiplied.
//
// Use: AddMesh reserves vertices and indices for one mesh under a state; write the vertices and
// write indices relative to the first vertex of the mesh plus `mesh.base`. Consecutive meshes with
// the same state share one command, so a backend draws them in one call. The list keeps its memory
// between frames: call Clear() and refill it.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/material.h"
#include "platform/render/texture.h"

namespace platform {

struct DrawVertex {
  float x = 0, y = 0;
  std::uint8_t r = 255, g = 255, b = 255, a = 255;
  float u = 0, v = 0;
};

// Pixels, top-left origin, like the vertices.
struct ClipRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const ClipRect&) const = default;
};

struct DrawState {
  TextureRef texture;  // null: untextured (vertex colours only)
  BlendMode blend = BlendMode::Alpha;
  bool clipped = false;
  ClipRect clip;
  bool SameAs(const DrawState& o) const {
    return texture == o.texture && blend == o.blend && clipped == o.clipped &&
           (!clipped || clip == o.clip);
  }
};

struct DrawCommand {
  DrawState state;
  std::uint32_t vertexOffset = 0, vertexCount = 0;
  std::uint32_t indexOffset = 0, indexCount = 0;
};

struct DrawMesh {
  DrawVertex* vertices = nullptr;
  std::uint32_t* indices = nullptr;
  std::uint32_t base = 0;  // add to indices: they count from the command's first vertex
};

// Packs a float colour into vertex bytes (clamped).
inline void SetVertexColor(DrawVertex& v, const Color& c) {
  auto byte = [](float f) {
    return static_cast<std::uint8_t>(std::clamp(f, 0.0f, 1.0f) * 255.0f + 0.5f);
  };
  v.r = byte(c.r), v.g = byte(c.g), v.b = byte(c.b), v.a = byte(c.a);
}

class DrawList {
 public:
  void Clear();
  // The returned pointers stay valid until the next AddMesh or Clear.
  DrawMesh AddMesh(const DrawState& state, int vertexCount, int indexCount);
  // An axis-free quad: corners in order top-left, top-right, bottom-right, bottom-left, with the
  // uv rectangle (u0, v0) top-left to (u1, v1) bottom-right.
  void AddQuad(const DrawState& state, const Vector2 corners[4], float u0, float v0, float u1,
               float v1, const Color& color);
  // Axis-aligned solid rectangle (no texture).
  void AddRect(float x, float y, float width, float height, const Color& color,
               BlendMode blend = BlendMode::Alpha);

  const std::vector<DrawVertex>& vertices() const { return vertices_; }
  const std::vector<std::uint32_t>& indices() const { return indices_; }
  const std::vector<DrawCommand>& commands() const { return commands_; }
  bool empty() const { return commands_.empty(); }

 private:
  std::vector<DrawVertex> vertices_;
  std::vector<std::uint32_t> indices_;
  std::vector<DrawCommand> commands_;
};

}  // namespace platform
