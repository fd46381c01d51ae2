/*
 * Simulates particles on the CPU and draws each as a textured quad. Update settles a pending
 * autoplay and passes the frame time to Simulate, which ages and moves living particles before
 * emitting new ones through Emit and Spawn, so a newborn first moves in the next step. When
 * emission ends by itself, emitting_ drops first and playing_ follows once the last particle has
 * died. Submit only reads this state and turns the living particles into one mesh.
 */
#include "platform/render/particle_system.h"

#include <cmath>

#include "platform/core/runtime.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"

namespace platform {

namespace {
// A soft round dot for systems without a picture: full in the middle, fading to the rim.
TextureRef DefaultDot() {
  // Built on first use and then shared by the systems that have no texture.
  static TextureRef dot = [] {
    const int n = 32;
    std::vector<std::uint8_t> px(n * n * 4, 255);
    for (int y = 0; y < n; ++y)
      for (int x = 0; x < n; ++x) {
        const float size = static_cast<float>(n);
        float dx = (static_cast<float>(x) + 0.5f) / size * 2 - 1,
              dy = (static_cast<float>(y) + 0.5f) / size * 2 - 1;
        float d = std::sqrt(dx * dx + dy * dy);
        // Opaque up to d = 0.6, then falling to zero at d = 1: d = 0.8 gives 0.5. The corners lie
        // beyond 1 and clamp to zero.
        float a = std::clamp((1.0f - d) * 2.5f, 0.0f, 1.0f);
        px[(y * n + x) * 4 + 3] = static_cast<std::uint8_t>(a * 255);
      }
    return std::make_shared<Texture>(n, n, std::move(px), "ParticleDot");
  }();
  return dot;
}
}  // namespace

RandomSource& ParticleSystem::rng() {
  Runtime* rt = Runtime::Current();
  return rt ? rt->random() : fallback_;
}

void ParticleSystem::Play() {
  // Otherwise the next Update would still run the autoplay and restart the effect.
  autoPlayPending_ = false;
  // Only a start from rest rewinds the clock, so calling Play on a running effect does not repeat
  // its opening bursts.
  if (!playing_) time_ = 0, emitCarry_ = 0;
  playing_ = emitting_ = true;
}

// Without clear, living particles stay and Update keeps moving them until they die.
void ParticleSystem::Stop(bool clear) {
  playing_ = emitting_ = false;
  if (clear) particles_.clear();
}

void ParticleSystem::OnEnable() {
  // Decided at the first update, so fields set right after AddComponent or activation count.
  autoPlayPending_ = true;
}

void ParticleSystem::OnDisable() {
  // A pooled effect comes back fresh.
  Stop(true);
}

void ParticleSystem::Update() {
  if (autoPlayPending_) {
    autoPlayPending_ = false;
    if (playOnAwake) {
      // Makes Play take its rewinding branch.
      playing_ = false;
      Play();
    }
  }
  Simulate(Time::deltaTime());
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) Spawn();
}

void ParticleSystem::Spawn() {
  // At the cap, requests are dropped, not queued for later.
  if (static_cast<int>(particles_.size()) >= maxParticles) return;
  RandomSource& r = rng();
  Particle p;
  Vector2 dir = direction.normalized();
  if (dir.sqrMagnitude() < 0.5f) dir = {0, 1};
  Vector2 offset;
  switch (shape) {
    case ParticleShape::Cone: {
      // shapeAngle is the half angle in degrees: 30 spreads particles over 60 degrees around dir.
      float a = r.Range(-shapeAngle, shapeAngle) * kDeg2Rad;
      dir = {dir.x * std::cos(a) - dir.y * std::sin(a), dir.x * std::sin(a) + dir.y * std::cos(a)};
      // The square root spreads points evenly by area: a draw of 0.25 lands at half the radius,
      // and the disc inside that holds a quarter of the area.
      float ang = r.Range(0.0f, 2 * kPi), rad = shapeRadius * std::sqrt(r.value());
      offset = {std::cos(ang) * rad, std::sin(ang) * rad};
      break;
    }
    case ParticleShape::Circle: {
      float a = r.Range(0.0f, 2 * kPi);
      dir = {std::cos(a), std::sin(a)};
      offset = dir * (shapeRadius * std::sqrt(r.value()));
      break;
    }
    case ParticleShape::Box:
      offset = {r.Range(-0.5f, 0.5f) * boxSize.x, r.Range(-0.5f, 0.5f) * boxSize.y};
      break;
  }
  const float speed = startSpeed.Sample(r);
  Vector3 localVel{dir.x * speed, dir.y * speed, 0};
  // World particles are placed once and stay behind when the object moves; local ones are
  // transformed in Submit each time and so follow it.
  if (simulationSpace == ParticleSimulationSpace::World) {
    p.position = transform()->TransformPoint(Vector3(offset));
    p.velocity = transform()->TransformDirection(localVel);
  } else {
    p.position = Vector3(offset);
    p.velocity = localVel;
  }
  // The lower limit keeps the division by lifetime in Submit finite.
  p.lifetime = std::max(0.01f, startLifetime.Sample(r));
  p.size = startSize.Sample(r);
  p.rotation = startRotation.Sample(r);
  p.angularVelocity = angularVelocity.Sample(r);
  p.color = randomBetweenTwoColors ? Color::Lerp(startColor, startColor2, r.value()) : startColor;
  particles_.push_back(p);
}

void ParticleSystem::Simulate(float dt) {
  if (dt < 0) dt = 0;
  // Age and move what exists; dead ones are swapped out (order does not matter for drawing).
  const float g = -9.81f * gravityModifier * dt;
  // Drag 4 with dt 0.1 keeps 0.6 of the velocity. The floor at 0 makes strong drag or a long step
  // stop a particle instead of reversing it.
  const float keep = std::max(0.0f, 1.0f - drag * dt);
  for (size_t i = 0; i < particles_.size();) {
    Particle& p = particles_[i];
    p.age += dt;
    if (p.age >= p.lifetime) {
      // The last particle takes this slot, so i stays put and the moved one is handled next.
      particles_[i] = particles_.back();
      particles_.pop_back();
      continue;
    }
    p.velocity.y += g;
    p.velocity *= keep;
    p.position += p.velocity * dt;
    p.rotation += p.angularVelocity * dt;
    ++i;
  }
  if (emitting_) {
    const float before = time_, after = time_ + dt;
    for (const Burst& b : bursts) {
      const float bt = std::max(0.0f, b.time);
      // The half-open window fires a burst on a step boundary once: at 0.1 with steps of 0.1, it
      // belongs to the second step.
      if (bt >= before && bt < after) Emit(b.count);
    }
    // The carry keeps fractions of a particle: at 2.5 per step, the first step emits 2 and the
    // next 3.
    emitCarry_ += rateOverTime * dt;
    int n = static_cast<int>(emitCarry_);
    emitCarry_ -= static_cast<float>(n);
    Emit(n);
    time_ = after;
    if (time_ >= duration) {
      if (loop && duration > 0) {
        // With duration 1, a time of 1.05 wraps to 0.05. The next window opens there, so bursts
        // before it must fire now.
        time_ = std::fmod(time_, duration);
        // Bursts at the start of the next cycle.
        for (const Burst& b : bursts)
          if (std::max(0.0f, b.time) < time_) Emit(b.count);
      } else {
        emitting_ = false;
      }
    }
  }
  if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

// Keys must already be in time order. No keys give 1, which leaves the size unscaled, and t
// outside the keys takes the nearest end value.
float ParticleSystem::EvalCurve(const std::vector<CurveKey>& keys, float t) {
  if (keys.empty()) return 1;
  if (t <= keys.front().time) return keys.front().value;
  for (size_t i = 1; i < keys.size(); ++i)
    if (t <= keys[i].time) {
      const CurveKey &a = keys[i - 1], &b = keys[i];
      float u = b.time > a.time ? (t - a.time) / (b.time - a.time) : 1;
      return a.value + (b.value - a.value) * u;
    }
  return keys.back().value;
}

void ParticleSystem::Submit(DrawList& list, const CameraView& view) {
  if (particles_.empty()) return;
  DrawState state;
  state.texture = material ? material->mainTexture() : nullptr;
  if (!state.texture) state.texture = DefaultDot();
  state.blend = material ? material->blend : BlendMode::Alpha;
  const Color tint = material ? material->color() : Color::white();
  const bool local = simulationSpace == ParticleSimulationSpace::Local;
  DrawMesh mesh = list.AddMesh(state, static_cast<int>(4 * particles_.size()),
                               static_cast<int>(6 * particles_.size()));
  for (size_t i = 0; i < particles_.size(); ++i) {
    const Particle& p = particles_[i];
    // Stays below 1, since Simulate removes particles that reach their lifetime.
    const float life = p.age / p.lifetime;
    Color c = p.color * tint;
    if (useColorOverLifetime) c = c * colorOverLifetime.Evaluate(life);
    const float half = 0.5f * p.size * EvalCurve(sizeOverLifetime, life) * view.pixelsPerUnit;
    Vector2 centre = view.ToPixels(local ? transform()->TransformPoint(p.position) : p.position);
    // Screen y points down, so a counter-clockwise world turn is clockwise here.
    const float a = -p.rotation * kDeg2Rad, cs = std::cos(a) * half, sn = std::sin(a) * half;
    // Half-axes of the quad in pixels. Unrotated, they point right and down, so centre - ex - ey
    // is the top-left corner and gets uv (0, 0).
    const Vector2 ex{cs, sn}, ey{-sn, cs};
    const Vector2 corners[4] = {centre - ex - ey, centre + ex - ey, centre + ex + ey,
                                centre - ex + ey};
    const float us[4] = {0, 1, 1, 0}, vs[4] = {0, 0, 1, 1};
    DrawVertex* v = mesh.vertices + 4 * i;
    for (int k = 0; k < 4; ++k) {
      SetVertexColor(v[k], c);
      v[k].x = corners[k].x, v[k].y = corners[k].y, v[k].u = us[k], v[k].v = vs[k];
    }
    std::uint32_t* idx = mesh.indices + 6 * i;
    const std::uint32_t b = mesh.base + static_cast<std::uint32_t>(4 * i);
    // Two triangles sharing the diagonal from corner 0 to corner 2.
    idx[0] = b, idx[1] = b + 1, idx[2] = b + 2, idx[3] = b, idx[4] = b + 2, idx[5] = b + 3;
  }
}

}  // namespace platform
