// Cost of the washing and length tools over a full head (56 strands of the real long prefab): one
// whole runtime frame with the finger held down and the dryer, the soap or the scissors picked.
// The finger moves every frame, so the dryer re-aims every node and the searches run in full.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "allocation_counter.h"
#include "app/global_value.h"
#include "hair/hair_controller.h"
#include "hair/simple_pool.h"
#include "hair/strand_prefab.h"
#include "hair/touch_controller.h"
#include "hair/wind_effect.h"
#include "platform/core/engine.h"

namespace {

using namespace platform;
using salon::GlobalValue;
using salon::HairController;
using salon::ToolEnum;
using salon::TouchController;

constexpr int kStrands = 56;
constexpr float kDt = 1.0f / 60.0f;

struct Stage {
  TouchController* tc = nullptr;
  std::vector<HairController*> strands;
  Stage() {
    Log::SetEcho(false);
    salon::SimplePool::ClearPool();
    tc = GameObject::Create("TouchController")->AddComponent<TouchController>();
    salon::CreateWindPar();
    for (int a = 0; a < kStrands; ++a) {
      const float u = static_cast<float>(a) / (kStrands - 1);
      const Vector3 at{-1.2f + 2.4f * u, 2.0f + 0.3f * std::sin(u * 3.14159f), 0};
      GameObject* go = Instantiate(salon::LongStrandPrefab(), at, Quaternion::identity());
      strands.push_back(go->GetComponent<HairController>());
    }
  }
  // The finger held down at `at`, as the touch controller leaves it between frames.
  void Finger(Vector2 at) {
    tc->isTouching = true;
    tc->intialTouchPos = tc->currentTouchPos;
    tc->deltaVector = at - tc->currentTouchPos;
    tc->currentPosX = at.x;
    tc->currentPosY = at.y;
    tc->currentTouchPos = at;
  }
};

void Prepare(Runtime& rt, ToolEnum tool) {
  GlobalValue::ResetForTests();
  GlobalValue::CurrentPickedTool = tool;
  rt.Frame(kDt);  // starts the components
}

void RunToolFrames(benchmark::State& state, ToolEnum tool, Vector2 centre, float radius) {
  Runtime rt;
  Stage stage;
  Prepare(rt, tool);
  long long frame = 0;
  const bench::AllocationsPerFrame allocations;
  for (auto _ : state) {
    const float a = 0.05f * static_cast<float>(frame++);
    stage.Finger(centre + Vector2{radius * std::cos(a), radius * std::sin(a)});
    rt.Frame(kDt);
  }
  allocations.Report(state);
  salon::SimplePool::ClearPool();
}

// Every strand re-aims every node each frame and starts its bubble-clearing pass.
void BM_FullHead_DryerFrame(benchmark::State& state) {
  RunToolFrames(state, ToolEnum::Tool_Wind, {-2.0f, -0.5f}, 0.3f);
}
BENCHMARK(BM_FullHead_DryerFrame);

// The soap circles over the hair: after the first rounds every node in reach has its bubble, so
// this is mostly the search.
void BM_FullHead_SoapFrame(benchmark::State& state) {
  RunToolFrames(state, ToolEnum::Tool_Soap, {0.0f, 0.5f}, 0.8f);
}
BENCHMARK(BM_FullHead_SoapFrame);

// Scissors circling below the hair: every strand searches its nodes and finds none in reach.
void BM_FullHead_ScissorsSearchFrame(benchmark::State& state) {
  RunToolFrames(state, ToolEnum::Tool_Scissors_Straight, {0.0f, -3.0f}, 0.5f);
}
BENCHMARK(BM_FullHead_ScissorsSearchFrame);

// The same frame with nothing picked, for what the tools add.
void BM_FullHead_IdleTouchFrame(benchmark::State& state) {
  RunToolFrames(state, ToolEnum::None, {0.0f, -3.0f}, 0.5f);
}
BENCHMARK(BM_FullHead_IdleTouchFrame);

}  // namespace

BENCHMARK_MAIN();
