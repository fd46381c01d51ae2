/*
 * Checks the life of particles from emission to drawing: bursts, steady rates, stopping, gravity,
 * world space, repeatability and the quads submitted. Most tests take a one-shot burst from a
 * shared helper, alter a few settings, start it and let the runtime advance. The drawing test
 * steps the system by hand instead, to reach an exact age.
 */
#include "platform/render/particle_system.h"

#include <gtest/gtest.h>

#include "support/test_runtime.h"

namespace {

using namespace platform;
using testing_support::TestRuntime;

// The system neither loops nor starts by itself, and it has no steady rate, so after Play its
// particles come from the single burst at time 0.
ParticleSystem* MakeBurst(int count) {
  auto* ps = GameObject::Create("Burst")->AddComponent<ParticleSystem>();
  ps->playOnAwake = false;
  ps->loop = false;
  ps->duration = 1;
  ps->rateOverTime = 0;
  ps->bursts = {{0, count}};
  ps->startLifetime = {0.5f, 1.0f};
  ps->startSpeed = {1, 2};
  return ps;
}

TEST(ParticleSystemTest, BurstPlaysLivesAndEnds) {
  TestRuntime t;
  ParticleSystem* ps = MakeBurst(30);
  EXPECT_FALSE(ps->isPlaying());
  ps->Play();
  t.RunFrames(1);
  EXPECT_EQ(ps->particleCount(), 30);
  EXPECT_TRUE(ps->isPlaying());
  // With the first frame this stays below the shortest lifetime of 0.5. The further second passes
  // both the longest lifetime and the duration of 1.
  t.RunSeconds(0.3f);
  EXPECT_EQ(ps->particleCount(), 30) << "nothing dies before the shortest lifetime";
  t.RunSeconds(1.0f);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->isPlaying());
}

TEST(ParticleSystemTest, RateEmitsOverTimeAndStopLetsParticlesFinish) {
  TestRuntime t;
  auto* ps = GameObject::Create("Rain")->AddComponent<ParticleSystem>();
  ps->rateOverTime = 60;
  // Ten seconds outlast the whole test, so the count changes only through emission, Stop or the
  // particle limit.
  ps->startLifetime = 10;
  t.RunSeconds(1.0f);  // plays on awake
  EXPECT_NEAR(ps->particleCount(), 60, 2);
  ps->Stop();
  EXPECT_FALSE(ps->isPlaying());
  int n = ps->particleCount();
  t.RunSeconds(0.5f);
  EXPECT_EQ(ps->particleCount(), n);
  // A plain Stop ends emission and leaves live particles alone; passing true removes them as well.
  ps->Stop(true);
  EXPECT_EQ(ps->particleCount(), 0);
  ps->maxParticles = 5;
  // Emitting by hand works on a stopped system, but the limit of 5 still holds.
  ps->Emit(20);
  EXPECT_EQ(ps->particleCount(), 5);
}

TEST(ParticleSystemTest, GravityPullsDownAndWorldSpaceLeavesParticlesBehind) {
  TestRuntime t;
  ParticleSystem* ps = MakeBurst(10);
  ps->startSpeed = 0;
  ps->gravityModifier = 1;
  ps->Play();
  // The burst has to be released at the origin before the emitter moves, or the particles would
  // start at x = 3.
  t.RunFrames(1);
  ps->transform()->SetPosition({3, 0, 0});
  // Free fall for 0.4 seconds is about 0.78 units, past the 0.5 tested, and the shortest lifetime
  // has not yet run out.
  t.RunSeconds(0.4f);
  for (const Particle& p : ps->particles()) {
    EXPECT_LT(p.position.y, -0.5f);
    EXPECT_NEAR(p.position.x, 0, 1e-4) << "world space: the emitter moved, the particles did not";
  }
}

TEST(ParticleSystemTest, ReplaysExactlyWithTheSameSeed) {
  // Each run has its own runtime and system, gone before the next begins, so equal results must
  // come from the seed and not from shared state.
  auto run = [] {
    TestRuntime t;
    ParticleSystem* ps = MakeBurst(20);
    ps->shape = ParticleShape::Circle;
    ps->startRotation = {0, 360};
    ps->Play();
    t.RunFrames(10);
    std::vector<float> out;
    for (const Particle& p : ps->particles()) out.insert(out.end(), {p.position.x, p.rotation});
    return out;
  };
  auto a = run(), b = run();
  ASSERT_FALSE(a.empty());
  EXPECT_EQ(a, b);
}

TEST(ParticleSystemTest, DrawsOneQuadPerParticleWithLifetimeColourAndSize) {
  TestRuntime t;
  ParticleSystem* ps = MakeBurst(3);
  ps->startSpeed = 0;
  ps->startLifetime = 1;
  ps->startSize = 1;
  ps->sizeOverLifetime = {{0, 1}, {1, 0}};
  ps->useColorOverLifetime = true;
  // The single colour key keeps white throughout, so only alpha changes, falling from 1 to 0 over
  // the lifetime.
  ps->colorOverLifetime.SetKeys({{Color::white(), 0}}, {{1, 0}, {0, 1}});
  ps->material->blend = BlendMode::Additive;
  ps->Play();
  // The first tiny step releases the burst, so that the second can age it by half of its
  // one-second life.
  ps->Simulate(0.001f);  // the burst
  ps->Simulate(0.5f);
  ASSERT_EQ(ps->particleCount(), 3);
  DrawList list;
  CameraView view;
  ps->Submit(list, view);
  // Three particles share one draw command and have four vertices each.
  ASSERT_EQ(list.commands().size(), 1u);
  EXPECT_EQ(list.commands()[0].state.blend, BlendMode::Additive);
  ASSERT_EQ(list.vertices().size(), 12u);
  const auto& v = list.vertices();
  // Half way through life: half size (96 px) and half alpha.
  EXPECT_NEAR(std::hypot(v[0].x - v[1].x, v[0].y - v[1].y), 96, 1e-2);
  EXPECT_NEAR(v[0].a, 128, 1);
}

}  // namespace
