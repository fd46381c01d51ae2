/*
 * Makes the falling copy of a cut strand and animates it. Drop copies the points, width, colours
 * and texture range below the cut into a new object, and Update then moves, turns and fades that
 * object until its lifetime ends and it destroys itself. The piece draws with its own clone of the
 * strand's material, so its fade leaves the strand's look alone.
 */
#include "hair/cut_piece.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "platform/core/transform.h"

namespace salon {

using platform::Color;
using platform::Vector3;

namespace {

// Fraction of the line's length at each point.
std::vector<float> AlongLine(const std::vector<Vector3>& p) {
  // Points at distances 0, 1 and 3 give 0, 1/3 and 1. A line with no length gives zeros, which
  // avoids a division by zero.
  std::vector<float> along(p.size(), 0.0f);
  for (size_t i = 1; i < p.size(); ++i) along[i] = along[i - 1] + (p[i] - p[i - 1]).magnitude();
  const float total = along.empty() ? 0.0f : along.back();
  for (float& a : along) a = total > 1e-6f ? a / total : 0.0f;
  return along;
}

}  // namespace

CutPiece* CutPiece::Drop(const platform::LineRenderer& line, int fromPoint, float sway) {
  const std::vector<Vector3>& all = line.positions();
  const int n = static_cast<int>(all.size());
  // With five points, a cut at point 3 leaves two and is accepted; a cut at point 4 leaves one and
  // is refused before any object is made.
  if (fromPoint < 0 || n - fromPoint < 2) return nullptr;
  const std::vector<float> along = AlongLine(all);
  const float t0 = along[static_cast<size_t>(fromPoint)];

  // The piece turns about its middle, so its points are kept about there.
  Vector3 centre{};
  for (int i = fromPoint; i < n; ++i) centre += all[static_cast<size_t>(i)];
  centre = centre / static_cast<float>(n - fromPoint);

  platform::GameObject* go = platform::GameObject::Create("CutPiece");
  // The object stands at the centre and its points are stored relative to it, so the piece first
  // appears exactly where the strand was and later turns in place.
  go->transform()->SetPosition(centre);
  auto* piece = go->AddComponent<CutPiece>();
  auto* l = go->AddComponent<platform::LineRenderer>();
  piece->line_ = l;
  l->useWorldSpace = false;
  l->SetPositionCount(n - fromPoint);
  for (int i = fromPoint; i < n; ++i)
    l->SetPosition(i - fromPoint, all[static_cast<size_t>(i)] - centre);
  l->minPointSpacing = line.minPointSpacing;
  l->featherPixels = line.featherPixels;
  l->sortingLayer = line.sortingLayer;
  l->sortingOrder = line.sortingOrder + 1;

  // The texture, the colours and the width the line had from the cut down.
  const float span = 1.0f - t0;
  // With a texture range of 0 to 1 and a cut at 0.4 of the length, the piece starts at 0.4, so the
  // picture does not slide or stretch.
  l->uStart = line.uStart + (line.uEnd - line.uStart) * t0;
  l->uEnd = line.uEnd;
  constexpr int kKeys = 8;
  std::vector<platform::GradientColorKey> colours;
  std::vector<platform::GradientAlphaKey> alphas;
  l->widthMultiplier = 1.0f;
  l->widthCurve.clear();
  // Samples the old line at eight even steps of the remaining part: u runs from 0 to 1 along the
  // piece while t runs from the cut to the old tip. Alpha goes into its own keys, as the gradient
  // stores it apart from colour.
  for (int k = 0; k < kKeys; ++k) {
    const float u = static_cast<float>(k) / (kKeys - 1);
    const float t = t0 + span * u;
    const Color c = line.colorGradient.Evaluate(t);
    colours.push_back({Color(c.r, c.g, c.b, 1), u});
    alphas.push_back({c.a, u});
    l->widthCurve.push_back({u, line.WidthAt(t)});
  }
  l->colorGradient.SetKeys(std::move(colours), std::move(alphas));
  if (platform::MaterialRef m = line.material()) {
    l->SetMaterial(m->Clone());
    piece->tint_ = m->color();
  }

  // Sway scales drift and turn together: -0.5 gives -0.175 units and -20 degrees a second.
  piece->velocity_ = {0.35f * sway, 0.6f};  // a small hop off the scissors, then down
  piece->spin_ = kMaxTurnDegrees * sway;
  return piece;
}

// Full until 0.6 seconds, then linear: at 0.9 seconds the opacity is 0.5.
float CutPiece::opacity() const {
  const float fadeFrom = kLifetime - kFadeSeconds;
  if (age_ <= fadeFrom) return 1.0f;
  return std::clamp(1.0f - (age_ - fadeFrom) / kFadeSeconds, 0.0f, 1.0f);
}

void CutPiece::Update() {
  platform::Runtime* rt = platform::Runtime::Current();
  // Without a runtime no time passes, and the piece hangs still.
  const float dt = rt ? rt->time().deltaTime : 0.0f;
  age_ += dt;
  if (age_ >= kLifetime) {
    platform::Destroy(gameObject());
    return;
  }
  // Velocity changes before the position uses it. The drag below is capped at 1, so a frame longer
  // than two thirds of a second stops the piece instead of throwing it backwards.
  velocity_.y -= kGravity * dt;
  // Hair is light: the air holds the fall back a little.
  velocity_ = velocity_ * (1.0f - std::min(1.0f, 1.5f * dt));
  angle_ += spin_ * dt;
  platform::Transform* tr = transform();
  tr->SetPosition(tr->position() + Vector3{velocity_.x * dt, velocity_.y * dt, 0});
  tr->SetRotation(platform::Quaternion::Euler(0, 0, angle_));
  if (line_ && line_->material()) {
    // Starts from the stored tint each frame; scaling the material's current colour would compound
    // the fade.
    Color c = tint_;
    c.a *= opacity();
    line_->material()->SetColor(c);
  }
}

}  // namespace salon
