// Cost of the 2D world: a physics step with many moving trigger colliders (a mini game's bugs,
// items and tools), and a pointer press query among them.
#include <benchmark/benchmark.h>

#include <cmath>

#include "platform/core/engine.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_2d.h"
#include "platform/physics/physics_2d_system.h"
#include "platform/physics/rigidbody_2d.h"

namespace {

using namespace platform;

class Wander : public Component {
 public:
  explicit Wander(float phase) : phase_(phase) {}
  void Update() override {
    t_ += 1.0f / 60.0f;
    transform()->SetPosition({4 * std::sin(t_ + phase_), 4 * std::cos(1.3f * t_ + phase_), 0});
  }

 private:
  float phase_, t_ = 0;
};

// Half of the colliders are triggers moved by their transforms, a quarter fall as bodies.
void Populate(int n) {
  for (int i = 0; i < n; ++i) {
    GameObject* go = GameObject::Create(i % 2 == 0 ? "trigger" : "box");
    go->transform()->SetPosition({static_cast<float>(i % 20) * 0.4f - 4, (i / 20) * 0.4f - 4, 0});
    if (i % 2 == 0) {
      auto* c = go->AddComponent<CircleCollider2D>();
      c->SetRadius(0.2f);
      c->SetIsTrigger(true);
      go->AddComponent<Wander>(static_cast<float>(i));
    } else {
      go->AddComponent<BoxCollider2D>()->SetSize({0.3f, 0.3f});
      if (i % 4 == 1) go->AddComponent<Rigidbody2D>()->SetGravityScale(0.1f);
    }
  }
}

void BM_PhysicsFrame(benchmark::State& state) {
  Log::SetEcho(false);
  Runtime rt;
  Populate(static_cast<int>(state.range(0)));
  for (auto _ : state) rt.Frame(1.0f / 60.0f);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PhysicsFrame)->Arg(50)->Arg(400);

void BM_OverlapPoint(benchmark::State& state) {
  Log::SetEcho(false);
  Runtime rt;
  Populate(static_cast<int>(state.range(0)));
  rt.Frame(1.0f / 60.0f);
  float x = 0;
  for (auto _ : state) {
    x = x > 4 ? -4 : x + 0.01f;
    benchmark::DoNotOptimize(Physics2D::OverlapPoint({x, 0.3f}));
  }
}
BENCHMARK(BM_OverlapPoint)->Arg(50)->Arg(400);

}  // namespace

BENCHMARK_MAIN();
