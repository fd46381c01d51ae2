#include "platform/render/line_renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/transform.h"

namespace platform {

namespace {
Vector2 Perp(Vector2 d) {
  return {-d.y, d.x};
}

// Drops, in place, the inner points closer than `spacing` pixels to the last point kept whose
// removal moves the line by less than `deviation` pixels (measured from the chord between the
// last kept point and the next point); returns the points kept. First and last always stay.
size_t DropClosePoints(Vector2* px, size_t n, float spacing, float deviation) {
  if (n < 3) return n;
  const float spacing2 = spacing * spacing;
  size_t out = 1;
  for (size_t i = 1; i + 1 < n; ++i) {
    const Vector2 a = px[out - 1], p = px[i], next = px[i + 1];
    const Vector2 chord = next - a;
    const float len2 = chord.sqrMagnitude();
    const Vector2 ap = p - a;
    if (ap.sqrMagnitude() < spacing2 && len2 > 1e-12f) {
      const float cross = chord.x * ap.y - chord.y * ap.x;
      // Distance of p from the chord, squared: cross^2 / |chord|^2.
      if (cross * cross < deviation * deviation * len2) continue;
    }
    px[out++] = p;
  }
  px[out++] = px[n - 1];
  return out;
}
}  // namespace

Rect LineRenderer::WorldBounds() const {
  if (positions_.empty()) return {};
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (const Vector3& p0 : positions_) {
    Vector3 p = useWorldSpace ? p0 : transform()->TransformPoint(p0);
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  }
  float pad = widthMultiplier;
  for (const WidthKey& k : widthCurve) pad = std::max(pad, k.value * widthMultiplier);
  return {x0 - pad, y0 - pad, x1 - x0 + 2 * pad, y1 - y0 + 2 * pad};
}

void LineRenderer::Submit(DrawList& list, const CameraView& view) {
  size_t n = positions_.size();
  if (n < 2) return;
  pixelScale_ = view.pixelsPerUnit;
  pixels_.resize(n);
  const Transform* tr = useWorldSpace ? nullptr : transform();
  for (size_t i = 0; i < n; ++i)
    pixels_[i] = view.ToPixels(tr ? tr->TransformPoint(positions_[i]) : positions_[i]);
  if (minPointSpacing > 0) {
    n = DropClosePoints(pixels_.data(), n, minPointSpacing, kMaxDropDeviation);
    pixels_.resize(n);
  }
  along_.resize(n);
  dirs_.resize(n - 1);
  float total = 0;
  bool anyDir = false;
  for (size_t i = 0; i < n; ++i) {
    if (i > 0) {
      Vector2 d = pixels_[i] - pixels_[i - 1];
      float len = d.magnitude();
      total += len;
      // Repeated points have no direction; they borrow their neighbour's below.
      dirs_[i - 1] = len > 1e-4f ? d / len : Vector2{};
      anyDir = anyDir || len > 1e-4f;
    }
    along_[i] = total;
  }
  {
    Vector2 last{};
    for (Vector2& d : dirs_) (d == Vector2{}) ? (d = last) : (last = d);
    Vector2 next = anyDir ? Vector2{} : Vector2{1, 0};
    for (size_t i = dirs_.size(); i-- > 0;)
      (dirs_[i] == Vector2{}) ? (dirs_[i] = next) : (next = dirs_[i]);
  }
  // Fractions along the line by length; an all-coincident line spreads them by index.
  for (size_t i = 0; i < n; ++i)
    along_[i] =
        total > 1e-6f ? along_[i] / total : static_cast<float>(i) / static_cast<float>(n - 1);
  along_.back() = 1.0f;

  const BlendMode blend = material_ ? material_->blend : BlendMode::Alpha;
  TextureRef main = material_ ? material_->mainTexture() : nullptr;
  AppendStrip(list, main, blend);
  if (material_) {
    TextureRef detail = material_->GetTexture("_MainTex_2");
    if (detail && detail != main) AppendStrip(list, detail, blend);
  }
}

void LineRenderer::AppendStrip(DrawList& list, const TextureRef& texture, BlendMode blend) {
  const size_t n = pixels_.size();
  const Color tint = material_ ? material_->color() : Color::white();
  const float ppu = pixelScale_;  // widths are in world units

  // Gradient key times inside the line: a strip vertex goes at each, so a line with few points
  // still shows every key (vertex colours are interpolated linearly between vertices).
  float keys[2 * Gradient::kMaxKeys];
  int keyCount = 0;
  for (const auto& k : colorGradient.colorKeys())
    if (k.time > 0 && k.time < 1) keys[keyCount++] = k.time;
  for (const auto& k : colorGradient.alphaKeys())
    if (k.time > 0 && k.time < 1 && keyCount < 2 * Gradient::kMaxKeys) keys[keyCount++] = k.time;
  std::sort(keys, keys + keyCount);
  keyCount = static_cast<int>(std::unique(keys, keys + keyCount) - keys);
  size_t extra = 0;
  for (size_t i = 0, k = 0; i + 1 < n && keyCount > 0; ++i)
    for (; k < static_cast<size_t>(keyCount) && keys[k] < along_[i + 1]; ++k)
      if (keys[k] > along_[i]) ++extra;

  // Feathered, each row across the line has four vertices (clear edge, inner edge, inner edge,
  // clear edge) and three quads per step instead of one, and a clear row `feather` pixels past
  // each end, so the ends fade out as the edges do.
  const float feather = std::max(0.0f, featherPixels);
  const size_t across = feather > 0 ? 4 : 2;
  const size_t points = n + extra + (feather > 0 ? 2 : 0);
  DrawState state;
  state.texture = texture;
  state.blend = blend;
  DrawMesh mesh = list.AddMesh(state, static_cast<int>(across * points),
                               static_cast<int>(3 * (across - 1) * 2 * (points - 1)));
  DrawVertex* out = mesh.vertices;
  // Points come in order along the line, so the gradient is read with cursors instead of a
  // search per vertex.
  // Plain pointers and counts: the vertex colour bytes written below may alias anything, so
  // values read through the member vectors would be loaded again after every vertex.
  const GradientColorKey* ck = colorGradient.colorKeys().data();
  const size_t ckn = colorGradient.colorKeys().size();
  const GradientAlphaKey* ak = colorGradient.alphaKeys().data();
  const size_t akn = colorGradient.alphaKeys().size();
  const WidthKey* wk = widthCurve.data();
  const size_t wkn = widthCurve.size();
  const float widthScale = widthMultiplier;
  const float uFrom = uStart, uSpan = uEnd - uStart;
  size_t ci = 0, ai = 0, wi = 0;
  // WidthAt with a cursor: the points come in order along the line.
  auto widthAt = [&](float t) {
    if (wkn == 0) return widthScale;
    if (t <= wk[0].time) return wk[0].value * widthScale;
    while (wi + 1 < wkn && wk[wi + 1].time < t) ++wi;
    if (wi + 1 == wkn) return wk[wkn - 1].value * widthScale;
    const WidthKey& a = wk[wi];
    const WidthKey& b = wk[wi + 1];
    const float u = b.time > a.time ? (t - a.time) / (b.time - a.time) : 0;
    return (a.value + (b.value - a.value) * u) * widthScale;
  };
  auto colorAt = [&](float t) {
    Color c = Color::white();
    if (ckn > 0) {
      while (ci + 1 < ckn && ck[ci + 1].time < t) ++ci;
      const auto& a = ck[ci];
      if (t <= a.time || ci + 1 == ckn) {
        c = a.color;
      } else {
        const auto& b = ck[ci + 1];
        float u = b.time > a.time ? (t - a.time) / (b.time - a.time) : 1.0f;
        c = a.color * (1 - u) + b.color * u;
      }
    }
    float alpha = 1;
    if (akn > 0) {
      while (ai + 1 < akn && ak[ai + 1].time < t) ++ai;
      const auto& a = ak[ai];
      if (t <= a.time || ai + 1 == akn) {
        alpha = a.alpha;
      } else {
        const auto& b = ak[ai + 1];
        float u = b.time > a.time ? (t - a.time) / (b.time - a.time) : 1.0f;
        alpha = a.alpha * (1 - u) + b.alpha * u;
      }
    }
    return Color(c.r, c.g, c.b, alpha);
  };
  auto emit = [&](Vector2 at, Vector2 normal, float half, float t, bool clearRow = false) {
    Color c = colorAt(t) * tint;
    const float u = uFrom + uSpan * std::clamp(t, 0.0f, 1.0f);
    if (across == 2) {
      DrawVertex& a = *out++;
      DrawVertex& b = *out++;
      SetVertexColor(a, c);
      b = a;
      a.x = at.x + normal.x * half, a.y = at.y + normal.y * half;
      b.x = at.x - normal.x * half, b.y = at.y - normal.y * half;
      a.u = b.u = u;
      a.v = 0, b.v = 1;
      return;
    }
    const float inner = std::max(0.0f, half - feather);
    const float vIn = half > 0 ? 0.5f * (1 - inner / half) : 0.5f;
    Color clear = c;
    clear.a = 0;
    const float offsets[4] = {half, inner, -inner, -half};
    const float vs[4] = {0, vIn, 1 - vIn, 1};
    for (int k = 0; k < 4; ++k) {
      DrawVertex& d = *out++;
      SetVertexColor(d, (clearRow || k == 0 || k == 3) ? clear : c);
      d.x = at.x + normal.x * offsets[k], d.y = at.y + normal.y * offsets[k];
      d.u = u;
      d.v = vs[k];
    }
  };

  const Vector2* dirs = dirs_.data();
  const Vector2* pixels = pixels_.data();
  const float* along = along_.data();
  size_t k = 0;  // next gradient key to place
  for (size_t i = 0; i < n; ++i) {
    const Vector2 in = dirs[i > 0 ? i - 1 : 0];
    const Vector2 outgoing = dirs[i + 1 < n ? i : n - 2];
    Vector2 tangent = (in + outgoing).normalized();
    if (tangent.sqrMagnitude() < 0.5f) tangent = in;  // a full turn back: use the incoming side
    const Vector2 normal = Perp(tangent);
    // Mitre: keep the strip's width across both segments, limited on sharp bends.
    const float cosHalf = Vector2::Dot(normal, Perp(in));
    const float miter = 1.0f / std::max(cosHalf, 0.5f);
    const float t = along[i];
    const float half = 0.5f * widthAt(t) * ppu * miter;
    if (feather > 0 && i == 0) emit(pixels[i] - tangent * feather, normal, half, t, true);
    emit(pixels[i], normal, half, t);
    if (feather > 0 && i + 1 == n) emit(pixels[i] + tangent * feather, normal, half, t, true);
    if (i + 1 < n) {
      const float t1 = along[i + 1];
      const Vector2 segNormal = Perp(outgoing);
      for (; k < static_cast<size_t>(keyCount) && keys[k] < t1; ++k) {
        if (keys[k] <= t) continue;
        float u = (keys[k] - t) / (t1 - t);
        emit(pixels[i] + (pixels[i + 1] - pixels[i]) * u, segNormal, 0.5f * widthAt(keys[k]) * ppu,
             keys[k]);
      }
    }
  }
  std::uint32_t* idx = mesh.indices;
  const auto w = static_cast<std::uint32_t>(across);
  for (std::uint32_t s = 0; s + 1 < points; ++s) {
    for (std::uint32_t c = 0; c + 1 < w; ++c) {
      const std::uint32_t v = mesh.base + w * s + c;
      *idx++ = v, *idx++ = v + 1, *idx++ = v + w;
      *idx++ = v + 1, *idx++ = v + w + 1, *idx++ = v + w;
    }
  }
}

}  // namespace platform
