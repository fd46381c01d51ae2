// Frame cost of the object model: many objects with a trivial Update.
#include <benchmark/benchmark.h>

#include "platform/core/engine.h"

namespace {

using namespace platform;

class Spin : public Component {
 public:
  void Update() override { transform()->RotateZ(1.0f); }
};

void BM_FrameWithObjects(benchmark::State& state) {
  Log::SetEcho(false);
  Runtime rt;
  for (int i = 0; i < state.range(0); ++i) GameObject::Create("o")->AddComponent<Spin>();
  for (auto _ : state) rt.Frame(1.0f / 60.0f);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithObjects)->Arg(100)->Arg(1200);

}  // namespace

BENCHMARK_MAIN();
