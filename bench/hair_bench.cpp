// Cost of the hair: one strand under the comb, and a full head (56 strands x 20 nodes) with the
// gravity window open and a comb on one strand, stepped (side by side as the game does, and one
// strand at a time) and drawn (line points) every frame.
// The same head built as Box2D chains (boxes of the same segment length, revolute joints with
// the same limits) gives the reference the strand step is compared against. The executable
// counts heap allocations so a frame that allocates shows up at once.
#include <benchmark/benchmark.h>

#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "allocation_counter.h"
#include "hair/hair_controller.h"
#include "hair/hair_node.h"
#include "hair/hair_node_phys_simulator.h"
#include "hair/hair_strand_builder.h"
#include "hair/strand.h"
#include "hair/strand_stepper.h"
#include "platform/core/engine.h"
#include "platform/render/line_renderer.h"

namespace {

using namespace platform;
using salon::BuildHairStrand;
using salon::HairNode;
using salon::HairStrandPieces;
using salon::StrandTemplate;

constexpr int kStrands = 56;
constexpr int kBackStrands = 26;
constexpr float kDt = 1.0f / 60.0f;

// Mean seconds per frame of the two simulation steps, for the ratio printed at the end.
double gHairStepSeconds = 0;
double gBox2DStepSeconds = 0;

// A character's head of hair: anchors on an arc, front strands starting sideways the way the
// character sets them up, every node but node 0 under gravity. Each strand carries the strand
// controller and its line, which draws the 10q - 8 curve points.
struct Head {
  std::vector<HairStrandPieces> strands;
  std::vector<salon::HairController*> controllers;
  explicit Head(const StrandTemplate& t) {
    strands.reserve(kStrands);
    for (int a = 0; a < kStrands; ++a) {
      GameObject* go = GameObject::Create("Strand");
      const float u = static_cast<float>(a) / (kStrands - 1);
      go->transform()->SetPosition({-1.2f + 2.4f * u, 2.0f + 0.3f * std::sin(u * 3.14159f), 0});
      auto* line = go->AddComponent<LineRenderer>();
      strands.push_back(BuildHairStrand(*go, t));
      auto* hc = go->AddComponent<salon::HairController>();
      hc->hairRoot = strands.back().hairRoot;
      for (HairNode* n : strands.back().hairNodeList) hc->hairNodeList.emplace_back(n);
      hc->lineRenderer = line;
      hc->maxHairNodeQty = t.nodeCount;
      hc->currentHairNodeQty = t.nodeCount;
      line->SetPositionCount(salon::HairController::PointCountFor(t.nodeCount));
      controllers.push_back(hc);
      if (a < kStrands - kBackStrands)
        strands.back().hairNodeList[0]->SetLocalAngle(a % 2 ? -90.0f : 90.0f);
      for (size_t i = 1; i < strands.back().hairNodeList.size(); ++i)
        strands.back().hairNodeList[i]->EnablePhysic();
    }
  }
  // Destroys the head's objects at the end of the next frame (the runtime's own teardown
  // destroys them otherwise).
  void Destroy() {
    for (salon::HairController* hc : controllers) platform::Destroy(hc->gameObject());
  }
  Head(const Head&) = delete;
  Head& operator=(const Head&) = delete;
  HairStrandPieces& combed() { return strands[kStrands / 2]; }
  // The comb holds one strand: its gravity is off and it gets one drag step per frame.
  void StartComb() {
    for (HairNode* n : combed().hairNodeList) n->DisablePhysic();
  }
  void CombStep(long long frame) {
    const float dir = (frame / 40) % 2 ? -1.0f : 1.0f;
    combed().hairNodeList[12]->PullHairNode({0.03f * dir, -0.005f}, true);
  }
  // Every strand's step, side by side as the runtime runs them, then the comb.
  void Step(long long frame) {
    salon::StrandStepper::Of(*platform::Runtime::Current()).StepAll(kDt);
    CombStep(frame);
  }
  // The same, one strand after the other.
  void StepOneAtATime(long long frame) {
    for (auto& s : strands) s.strand->Step(kDt);
    CombStep(frame);
  }
  float Draw() {
    float sum = 0;
    for (salon::HairController* hc : controllers) {
      hc->UpdateHair_LineRenderer();
      sum += hc->lineRenderer->GetPosition(hc->lineRenderer->positionCount() - 1).x;
    }
    return sum;
  }
};

void PrepareRuntime(Runtime& rt) {
  Log::SetEcho(false);
  rt.Frame(kDt);  // starts the components
  rt.time().deltaTime = kDt;
  rt.time().unscaledDeltaTime = kDt;
}

void BM_HairStrandComb(benchmark::State& state) {
  Runtime rt;
  GameObject* go = GameObject::Create("Strand");
  HairStrandPieces s = BuildHairStrand(*go, StrandTemplate::Long());
  PrepareRuntime(rt);
  long long frame = 0;
  const bench::AllocationsPerFrame allocations;
  for (auto _ : state) {
    const float dir = (frame++ / 40) % 2 ? -1.0f : 1.0f;
    s.hairNodeList[12]->PullHairNode({0.03f * dir, -0.005f}, true);
    benchmark::DoNotOptimize(s.simulators.back()->rotateAngle);
  }
  allocations.Report(state);
}
BENCHMARK(BM_HairStrandComb);

void BM_FullHead_HairStep(benchmark::State& state) {
  Runtime rt;
  Head head(StrandTemplate::Long());
  PrepareRuntime(rt);
  head.StartComb();
  long long frame = 0;
  const bench::AllocationsPerFrame allocations;
  const auto t0 = std::chrono::steady_clock::now();
  for (auto _ : state) head.Step(frame++);
  const auto t1 = std::chrono::steady_clock::now();
  gHairStepSeconds = std::chrono::duration<double>(t1 - t0).count() / static_cast<double>(frame);
  allocations.Report(state);
  state.counters["nodes"] = kStrands * StrandTemplate::Long().nodeCount;
}
BENCHMARK(BM_FullHead_HairStep);

void BM_FullHead_HairStepOneAtATime(benchmark::State& state) {
  Runtime rt;
  Head head(StrandTemplate::Long());
  PrepareRuntime(rt);
  head.StartComb();
  long long frame = 0;
  const bench::AllocationsPerFrame allocations;
  for (auto _ : state) head.StepOneAtATime(frame++);
  allocations.Report(state);
}
BENCHMARK(BM_FullHead_HairStepOneAtATime);

// The head in its first three seconds (the gravity window a new character opens): the front
// strands fall from sideways, so every node turns every frame. Argument 0 steps side by side,
// 1 one strand at a time; the head is built again (untimed) every 180 frames.
void BM_FullHead_HairFalling(benchmark::State& state) {
  Runtime rt;
  PrepareRuntime(rt);
  const bool alone = state.range(0) != 0;
  auto head = std::make_unique<Head>(StrandTemplate::Long());
  long long frame = 0;
  for (auto _ : state) {
    if (frame > 0 && frame % 180 == 0) {
      state.PauseTiming();
      head->Destroy();
      head.reset();
      rt.Frame(kDt);  // the old head's objects go
      head = std::make_unique<Head>(StrandTemplate::Long());
      state.ResumeTiming();
    }
    if (alone)
      for (auto& s : head->strands) s.strand->Step(kDt);
    else
      salon::StrandStepper::Of(rt).StepAll(kDt);
    ++frame;
  }
  state.SetLabel(alone ? "one at a time" : "side by side");
}
BENCHMARK(BM_FullHead_HairFalling)->Arg(0)->Arg(1);

void BM_FullHead_HairStepAndLines(benchmark::State& state) {
  Runtime rt;
  Head head(StrandTemplate::Long());
  PrepareRuntime(rt);
  head.StartComb();
  long long frame = 0;
  const bench::AllocationsPerFrame allocations;
  for (auto _ : state) {
    head.Step(frame++);
    benchmark::DoNotOptimize(head.Draw());
  }
  allocations.Report(state);
}
BENCHMARK(BM_FullHead_HairStepAndLines);

// The whole runtime frame around the same work, for what a real frame adds on top.
void BM_FullHead_RuntimeFrameAndLines(benchmark::State& state) {
  Runtime rt;
  Head head(StrandTemplate::Long());
  PrepareRuntime(rt);
  head.StartComb();
  long long frame = 0;
  const bench::AllocationsPerFrame allocations;
  // The controllers draw their lines in their own after-update step.
  for (auto _ : state) {
    rt.Frame(kDt);
    head.CombStep(frame++);
  }
  allocations.Report(state);
}
BENCHMARK(BM_FullHead_RuntimeFrameAndLines);

void BM_FullHead_Box2DStep(benchmark::State& state) {
  const StrandTemplate& t = StrandTemplate::Long();
  b2World world(b2Vec2(0.0f, -9.81f));
  world.SetAllowSleeping(false);
  b2BodyDef anchorDef;
  b2Body* anchor = world.CreateBody(&anchorDef);
  b2PolygonShape box;
  box.SetAsBox(0.02f, t.segmentLength * 0.5f);
  const float limit = t.maxRotateAngle_HairMode * b2_pi / 180.0f;
  for (int a = 0; a < kStrands; ++a) {
    const float u = static_cast<float>(a) / (kStrands - 1);
    const b2Vec2 root(-1.2f + 2.4f * u, 2.0f + 0.3f * std::sin(u * 3.14159f));
    const float side = a < kStrands - kBackStrands ? (a % 2 ? 1.0f : -1.0f) : 0.0f;
    b2Body* prev = anchor;
    for (int i = 0; i < t.nodeCount; ++i) {
      b2BodyDef def;
      def.type = b2_dynamicBody;
      // Front strands start sideways like the hair strands do.
      const float along = (static_cast<float>(i) + 0.5f) * t.segmentLength;
      def.position =
          side != 0 ? b2Vec2(root.x + side * along, root.y) : b2Vec2(root.x, root.y - along);
      def.angle = side * b2_pi * 0.5f;
      b2Body* body = world.CreateBody(&def);
      // Strands pass through each other, as the hair strands do.
      b2FixtureDef fixture;
      fixture.shape = &box;
      fixture.density = 1.0f;
      fixture.filter.groupIndex = -1;
      body->CreateFixture(&fixture);
      b2RevoluteJointDef joint;
      const b2Vec2 pivot = side != 0 ? b2Vec2(root.x + side * i * t.segmentLength, root.y)
                                     : b2Vec2(root.x, root.y - i * t.segmentLength);
      joint.Initialize(prev, body, pivot);
      joint.collideConnected = false;
      // The top joint turns freely, like the top of the strand's drag chain.
      joint.enableLimit = i > 0;
      joint.lowerAngle = -limit;
      joint.upperAngle = limit;
      world.CreateJoint(&joint);
      prev = body;
    }
  }
  long long frames = 0;
  const auto t0 = std::chrono::steady_clock::now();
  for (auto _ : state) {
    world.Step(kDt, 8, 3);
    ++frames;
  }
  const auto t1 = std::chrono::steady_clock::now();
  gBox2DStepSeconds = std::chrono::duration<double>(t1 - t0).count() / static_cast<double>(frames);
  state.counters["bodies"] = world.GetBodyCount();
}
BENCHMARK(BM_FullHead_Box2DStep);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (gHairStepSeconds > 0 && gBox2DStepSeconds > 0)
    std::printf("FullHead step: hair %.1f us, Box2D %.1f us, Box2D / hair = %.1fx\n",
                gHairStepSeconds * 1e6, gBox2DStepSeconds * 1e6,
                gBox2DStepSeconds / gHairStepSeconds);
  return 0;
}
