// Draws a polyline through world positions as one textured strip: width along the line, an
// 8-key colour gradient times the material's "_Color", texture "_MainTex" stretched along it
// (u from 0 at the first point to 1 at the last, by length; v across). "_MainTex_2", when set, is
// drawn over it on the same strip (a detail layer). Joins are mitred along the averaged direction
// so bends stay smooth; the whole strip is one indexed triangle list. Building it allocates nothing
// once the buffers have grown to the line's size.
#pragma once

#include <vector>

#include "platform/core/math.h"
#include "platform/render/gradient.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"

namespace platform {

struct WidthKey {
  float time = 0;   // 0..1 along the line
  float value = 1;  // multiplied by widthMultiplier
};

class LineRenderer : public Renderer {
 public:
  int positionCount() const { return static_cast<int>(positions_.size()); }
  // Growing keeps the existing points and adds zeros; shrinking drops the tail.
  void SetPositionCount(int n);
  void SetPosition(int index, Vector3 p) {
    if (index >= 0 && index < positionCount()) positions_[static_cast<size_t>(index)] = p;
  }
  Vector3 GetPosition(int index) const {
    return (index >= 0 && index < positionCount()) ? positions_[static_cast<size_t>(index)]
                                                   : Vector3{};
  }
  const std::vector<Vector3>& positions() const { return positions_; }
  // Direct access for callers that write every point each frame (no per-call checks).
  std::vector<Vector3>& mutablePositions() { return positions_; }

  float widthMultiplier = 0.1f;
  // Empty: constant width. Otherwise interpolated linearly between keys.
  std::vector<WidthKey> widthCurve;
  void SetWidth(float start, float end) {
    widthCurve = {{0, start}, {1, end}}, widthMultiplier = 1;
  }
  float WidthAt(float t) const;

  Gradient colorGradient;
  // Per-object material; set a shared one with SetSharedMaterial.
  MaterialRef material() const { return material_; }
  void SetMaterial(MaterialRef m) { material_ = std::move(m); }

  // Points closer than this many pixels on screen to the previous point drawn are left out of
  // the strip when leaving them out moves the line by under kMaxDropDeviation pixels, so bends
  // keep all the points they need. 0 draws every point.
  float minPointSpacing = 0;
  static constexpr float kMaxDropDeviation = 0.25f;

  // Screen pixels over which the strip fades to clear at both edges and past both ends: smooth
  // edges at any window size, without multisampling. 0 draws hard edges.
  float featherPixels = 0;

  // The part of the texture drawn along the line, u from uStart at the first point to uEnd at
  // the last: a piece cut off a longer line shows the texture it had there.
  float uStart = 0, uEnd = 1;

  bool useWorldSpace = true;
  // Corner/cap smoothing is done by the renderer; this many extra points are not needed.
  int numCapVertices = 0;

  void Submit(DrawList& list, const CameraView& view) override;
  Rect WorldBounds() const override;

 private:
  void AppendStrip(DrawList& list, const TextureRef& texture, BlendMode blend);
  std::vector<Vector2> pixels_;  // scratch, reused each frame
  std::vector<float> along_;
  std::vector<Vector2> dirs_;  // unit direction of each segment
  float pixelScale_ = 192;
  std::vector<Vector3> positions_;
  MaterialRef material_ = Material::Create("Line");
};

inline void LineRenderer::SetPositionCount(int n) {
  if (n < 0) n = 0;
  positions_.resize(static_cast<size_t>(n));
}

inline float LineRenderer::WidthAt(float t) const {
  if (widthCurve.empty()) return widthMultiplier;
  if (t <= widthCurve.front().time) return widthCurve.front().value * widthMultiplier;
  for (size_t i = 1; i < widthCurve.size(); ++i) {
    const auto& a = widthCurve[i - 1];
    const auto& b = widthCurve[i];
    if (t <= b.time) {
      float u = b.time > a.time ? (t - a.time) / (b.time - a.time) : 0;
      return (a.value + (b.value - a.value) * u) * widthMultiplier;
    }
  }
  return widthCurve.back().value * widthMultiplier;
}

}  // namespace platform
