// Particles: emission over time and in bursts, random start values between a minimum and a
// maximum, gravity, size and colour over lifetime, drawn as rotated textured quads (the
// material's "_MainTex", or a soft round dot without one) with the material's blend mode
// (BlendMode::Additive for light and sparkles). Random values come from the runtime's seeded
// RandomSource, so tests replay exactly.
//
//   auto* ps = go->AddComponent<ParticleSystem>();
//   ps->rateOverTime = 0; ps->bursts = {{0, 30}}; ps->loop = false; ps->startSpeed = {2, 4};
//   ps->Play();
//
// The simulation advances in Update with the scaled frame time; Simulate(dt) does it by hand.
// With playOnAwake the system starts at its first update after being enabled (a pooled effect
// restarts each time it is taken out again).
#pragma once

#include <vector>

#include "platform/core/math.h"
#include "platform/core/random.h"
#include "platform/render/gradient.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"

namespace platform {

struct MinMax {
  float min = 0, max = 0;
  constexpr MinMax() = default;
  constexpr MinMax(float v) : min(v), max(v) {}  // NOLINT: a constant reads as a single number
  constexpr MinMax(float lo, float hi) : min(lo), max(hi) {}
  float Sample(RandomSource& r) const { return min == max ? min : r.Range(min, max); }
};

struct CurveKey {
  float time = 0;  // 0..1 of the particle's life
  float value = 1;
};

enum class ParticleSimulationSpace { World, Local };
enum class ParticleShape { Cone, Circle, Box };

struct Particle {
  Vector3 position;  // world or local, by simulation space
  Vector3 velocity;
  float age = 0, lifetime = 1;
  float size = 1;
  float rotation = 0, angularVelocity = 0;  // degrees, degrees per second
  Color color = Color::white();
};

class ParticleSystem : public Renderer {
 public:
  struct Burst {
    float time = 0;  // seconds into each cycle
    int count = 10;
  };

  // Main.
  float duration = 5;
  bool loop = true;
  bool playOnAwake = true;
  MinMax startLifetime{5};
  MinMax startSpeed{5};
  MinMax startSize{1};
  MinMax startRotation{0};    // degrees
  MinMax angularVelocity{0};  // degrees per second
  Color startColor = Color::white();
  // When set, each particle starts with a random mix of startColor and startColor2.
  bool randomBetweenTwoColors = false;
  Color startColor2 = Color::white();
  float gravityModifier = 0;  // times 9.81 units/s^2 downwards
  float drag = 0;             // velocity lost per second, as a fraction
  int maxParticles = 1000;
  ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::World;

  // Emission.
  float rateOverTime = 10;
  std::vector<Burst> bursts;

  // Shape: a cone of half-angle `shapeAngle` degrees around `direction` (object space), a circle
  // sending particles every way, or a box of `boxSize` sending them along `direction`; particles
  // start within `shapeRadius` of the object (cone, circle).
  ParticleShape shape = ParticleShape::Cone;
  float shapeAngle = 25;
  float shapeRadius = 0;
  Vector2 boxSize{1, 1};
  Vector2 direction{0, 1};

  // Over lifetime: empty size curve keeps the size; the gradient multiplies the colour when on.
  std::vector<CurveKey> sizeOverLifetime;
  bool useColorOverLifetime = false;
  Gradient colorOverLifetime;

  MaterialRef material = Material::Create("Particle");

  void Play();
  // Stops emitting; the living particles finish unless `clear`.
  void Stop(bool clear = false);
  void Clear() { particles_.clear(); }
  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return emitting_; }
  void Emit(int count);
  void Simulate(float dt);
  int particleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }
  float time() const { return time_; }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void Submit(DrawList& list, const CameraView& view) override;
  Rect WorldBounds() const override { return {}; }

 private:
  RandomSource& rng();
  void Spawn();
  static float EvalCurve(const std::vector<CurveKey>& keys, float t);

  std::vector<Particle> particles_;
  bool playing_ = false, emitting_ = false;
  bool autoPlayPending_ = false;
  float time_ = 0;       // within the current cycle
  float emitCarry_ = 0;  // fractional particles owed by the rate
  RandomSource fallback_{7};
};

}  // namespace platform
