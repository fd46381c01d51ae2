// Frame cost of tweens and skeletons: many live tweens (moves, punches, a path, sequences), and
// character-sized skeletons advanced, posed and turned into quads every frame.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/tween/tween.h"

namespace {

using namespace platform;

void BM_TweenFrame(benchmark::State& state) {
  Log::SetEcho(false);
  Runtime rt;
  const int n = static_cast<int>(state.range(0));
  // The index picks one of four kinds in turn, so 100 objects give 25 of each. The setup is done
  // before the timed loop and isn't measured.
  for (int i = 0; i < n; ++i) {
    Transform* t = GameObject::Create("t")->transform();
    switch (i % 4) {
      case 0:
        Tween::Move(t, {1, 2, 0}, 2).SetLoops(-1, LoopType::Yoyo);
        break;
      case 1:
        Tween::PunchScale(t, {0.1f, 0.1f, 0}, 1, 2, 1).SetLoops(-1);
        break;
      case 2:
        Tween::Path(t, {{1, 1, 0}, {2, 0, 0}, {3, 1, 0}}, 1).SetLoops(-1);
        break;
      default:
        Tween::Sequence()
            .Append(Tween::LocalMoveX(t, 1, 0.5f))
            .Join(Tween::Scale(t, 2, 0.5f))
            .AppendCallback([] {})
            .SetLoops(-1);
    }
  }
  for (auto _ : state) rt.Frame(1.0f / 60.0f);
  // One item is one object in one frame: 1,000 iterations with n = 100 report 100,000 items, so
  // the rates for both sizes can be compared.
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_TweenFrame)->Arg(100)->Arg(2000);

// A figure shaped like the game's characters: a spine of bones, a dozen slots, keyed idles.
std::string CharacterJson() {
  // The root bone opens the list, so each later bone can begin with a comma. The other three
  // strings start empty and leave the comma out for their first entry.
  std::string bones = R"({"name": "root"})", slots, skin, keys;
  const char* names[] = {"Body", "Neck", "Head", "Glasses", "L_Arm", "R_Arm", "L_Leg", "R_Leg"};
  // Pairs with names by index, so the two arrays must keep the same length and order. Each parent
  // comes before its children in the finished list: root, Body, Neck, Head, and so on.
  const char* parents[] = {"root", "Body", "Neck", "Head", "Body", "Body", "root", "root"};
  for (int i = 0; i < 8; ++i) {
    bones += std::string(R"(, {"name": ")") + names[i] + R"(", "parent": ")" + parents[i] +
             R"(", "y": 40})";
    // Rotation goes 0, 6, 0 over 2.4 seconds, and the first and last translate keys match too, so
    // the looped idle has no jump where it restarts.
    keys +=
        std::string(i ? "," : "") + "\"" + names[i] +
        R"(": {"rotate": [{"time": 0, "value": 0}, {"time": 1.2, "value": 6}, {"time": 2.4, "value": 0}],
                   "translate": [{"time": 0}, {"time": 1.2, "y": 3}, {"time": 2.4}]})";
  }
  for (int s = 0; s < 12; ++s) {
    // Twelve slots share eight bones: slots 0 to 7 take one each, then 8 to 11 go round again to
    // Body, Neck, Head and Glasses.
    std::string slot = "S" + std::to_string(s), bone = names[s % 8];
    slots += std::string(s ? "," : "") + R"({"name": ")" + slot + R"(", "bone": ")" + bone +
             R"(", "attachment": "a"})";
    skin += std::string(s ? "," : "") + "\"" + slot + R"(": {"a": {"width": 100, "height": 80}})";
  }
  return R"({"bones": [)" + bones + R"(], "slots": [)" + slots +
         R"(], "skins": [{"name": "default", "attachments": {)" + skin +
         R"(}}], "animations": {"Idle_1": {"bones": {)" + keys + "}}}}";
}

void BM_SkeletonFrame(benchmark::State& state) {
  Log::SetEcho(false);
  Runtime rt;
  SkeletonDataRef data = SkeletonData::Parse(CharacterJson(), "bench");
  if (!data) {
    state.SkipWithError("figure did not parse");
    return;
  }
  const int n = static_cast<int>(state.range(0));
  std::vector<SkeletonAnimation*> figures;
  // The figures are all initialised from the one data parsed above, so parsing stays out of the
  // timing.
  for (int i = 0; i < n; ++i) {
    auto* a = GameObject::Create("figure")->AddComponent<SkeletonAnimation>();
    a->Initialize(data);
    a->state()->SetAnimation(0, "Idle_1", true);
    figures.push_back(a);
  }
  // Lives outside the loop so that its storage can be reused from figure to figure and frame to
  // frame.
  std::vector<SkeletonQuad> quads;
  for (auto _ : state) {
    rt.Frame(1.0f / 60.0f);
    for (SkeletonAnimation* a : figures) a->skeleton()->ComputeQuads(quads);
    benchmark::DoNotOptimize(quads.data());
  }
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_SkeletonFrame)->Arg(1)->Arg(50);

void BM_SkeletonParse(benchmark::State& state) {
  Log::SetEcho(false);
  // Built once before the loop, so an iteration times the parse and the release of its result, not
  // the string building.
  const std::string json = CharacterJson();
  for (auto _ : state) benchmark::DoNotOptimize(SkeletonData::Parse(json, "bench"));
}
BENCHMARK(BM_SkeletonParse);

}  // namespace

BENCHMARK_MAIN();
