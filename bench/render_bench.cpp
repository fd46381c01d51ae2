// Frames per second of a hair-heavy scene at the reference size (1080 x 1920): 60 textured strips
// of 150 points, redrawn every frame like moving hair, and 200 sprites, drawn offscreen through
// SDL's OpenGL renderer (Mesa's software rasteriser here) and SDL's own software renderer.
// Each frame is waited for (a one-pixel read-back) so the rate is the real one.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/render_system.h"
#include "platform/render/sprite_renderer.h"

namespace {

using namespace platform;

struct BenchScene {
  std::vector<LineRenderer*> lines;
};

// Shading follows half a sine wave over the height, so the rows at the edges are darker and nearly
// transparent. Row 0 has across of about 0.05, which gives grey 155 and alpha 18; row 15 gives
// grey 254 and alpha 255. The factor 1.5 with the cap at 1 keeps rows 7 to 24 fully opaque,
// leaving a soft edge on both sides.
TextureRef StrandTexture() {
  // Near-white with soft shading across, like the hair pictures.
  const int w = 256, h = 32;
  std::vector<std::uint8_t> px(w * h * 4, 255);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      float across = std::sin(3.14159f * (y + 0.5f) / h);
      auto v = static_cast<std::uint8_t>(150 + 105 * across);
      std::uint8_t* p = px.data() + (y * w + x) * 4;
      p[0] = p[1] = p[2] = v;
      p[3] = static_cast<std::uint8_t>(255 * std::min(1.0f, across * 1.5f));
    }
  return std::make_shared<Texture>(w, h, std::move(px), "strand");
}

BenchScene Build() {
  BenchScene s;
  GameObject* camGo = GameObject::Create("Main Camera");
  camGo->transform()->SetPosition({0, 0, -10});
  camGo->AddComponent<Camera>();
  TextureRef spriteTex = Texture::Solid(96, 96, 0xFF8A65FF);
  for (int i = 0; i < 200; ++i) {
    GameObject* go = GameObject::Create("Sprite");
    // A grid of 20 columns and 10 rows: sprite 25 is in column 5, row 1, at x = -1.2, y = -3.6.
    go->transform()->SetPosition({-2.5f + (i % 20) * 0.26f, -4.5f + (i / 20) * 0.9f, 0});
    go->transform()->SetLocalZAngle(static_cast<float>(i * 7));
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->sprite = Sprite::Create(spriteTex, Rect(0, 0, 96, 96));
    // Neighbours cycle through orders 0 to 2, all below the strands' order of 5.
    sr->sortingOrder = i % 3;
  }
  TextureRef strand = StrandTexture();
  for (int i = 0; i < 60; ++i) {
    auto* line = GameObject::Create("Strand")->AddComponent<LineRenderer>();
    line->SetPositionCount(150);
    line->widthCurve = {{0, 1}, {1, 0.3f}};
    line->widthMultiplier = 0.25f;
    std::vector<GradientColorKey> ck;
    // Eight colour keys spread evenly from 0 to 1, as k / 7 reaches 1 at the last. Red falls from
    // 0.9 to 0.55 while blue rises from 0.3 to 0.65.
    for (int k = 0; k < 8; ++k)
      ck.push_back({Color(0.9f - k * 0.05f, 0.6f, 0.3f + k * 0.05f), k / 7.0f});
    line->colorGradient.SetKeys(ck, {{1, 0}, {1, 1}});
    line->material()->SetMainTexture(strand);
    line->sortingOrder = 5;
    s.lines.push_back(line);
  }
  return s;
}

// Writes the points in place, through the reference each line hands out. The constants follow
// Build: 150 points, with 149 and 59 as the last point and last strand index. Strand 0 is rooted
// at x = -2.5 and strand 59 at 2.5; each runs from y = 3 down to -3.5. Adding i to the phase makes
// neighbouring strands sway out of step.
void Animate(BenchScene& s, int frame) {
  for (size_t i = 0; i < s.lines.size(); ++i) {
    auto& p = s.lines[i]->mutablePositions();
    const float root = -2.5f + 5.0f * static_cast<float>(i) / 59.0f;
    for (int k = 0; k < 150; ++k) {
      float d = k / 149.0f;
      p[k] = {root + 0.4f * std::sin(d * 6 + frame * 0.1f + i), 3.0f - d * 6.5f, 0};
    }
  }
}

void RenderFrames(benchmark::State& state, const char* driver) {
  // With overwrite 0 a driver already chosen in the environment is kept. SDL reads the variable
  // when video starts, so this has to come before SDL_InitSubSystem.
  if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
  RenderSystem::PinDriverLibraries();
  // The hint is read when a renderer is created, so it must be set before SDL_CreateRenderer.
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, driver);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    state.SkipWithError(SDL_GetError());
    return;
  }
  SDL_Window* window = SDL_CreateWindow("bench", 0, 0, 1080, 1920, SDL_WINDOW_HIDDEN);
  SDL_Renderer* renderer =
      window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE) : nullptr;
  // SDL falls back to another driver when the asked one cannot start: that would measure the
  // wrong thing under the right name.
  SDL_RendererInfo info{};
  if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0 ||
      std::strcmp(info.name, driver) != 0) {
    state.SkipWithError(renderer ? (std::string("renderer is ") + info.name).c_str()
                                 : SDL_GetError());
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return;
  }
  state.SetLabel(info.name);
  {
    // The inner block ends the runtime, and the render system given to it, before the renderer
    // they draw with is destroyed below.
    Runtime runtime;
    RenderSystem* rs = runtime.AddSystem(std::make_unique<RenderSystem>(renderer));
    BenchScene scene = Build();
    int frame = 0;
    Uint32 pixel = 0;
    SDL_Rect one{0, 0, 1, 1};
    for (auto _ : state) {
      Animate(scene, frame++);
      runtime.Frame(1.0f / 60);
      // The read comes before the present because SDL leaves the back buffer's contents undefined
      // after presenting. The 4 is the pitch: one RGBA pixel of four bytes.
      SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
      SDL_RenderPresent(renderer);
    }
    benchmark::DoNotOptimize(pixel);
    // kIsRate divides the iteration count by the elapsed time, which is wall-clock time because
    // both scenes are registered with UseRealTime.
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["draws"] = rs->stats().drawCalls;
    state.counters["vertices"] = rs->stats().vertices;
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void BM_HairSceneOpenGL(benchmark::State& state) {
  // The string is both the hint and the name the created renderer must report, so it has to be
  // SDL's exact driver name.
  RenderFrames(state, "opengl");
}
void BM_HairSceneSoftware(benchmark::State& state) {
  RenderFrames(state, "software");
}
// The CPU side alone: one character's hair (56 strands of 190 points) built into a draw list,
// as every frame does before anything reaches the renderer.
void BM_BuildCharacterHair(benchmark::State& state) {
  Runtime runtime;
  std::vector<LineRenderer*> lines;
  TextureRef strand = StrandTexture();
  for (int i = 0; i < 56; ++i) {
    auto* line = GameObject::Create("Strand")->AddComponent<LineRenderer>();
    line->SetPositionCount(190);
    line->widthCurve = {{0, 1}, {1, 0.3f}};
    std::vector<GradientColorKey> ck;
    for (int k = 0; k < 8; ++k) ck.push_back({Color(0.9f - k * 0.05f, 0.6f, 0.3f), k / 7.0f});
    line->colorGradient.SetKeys(ck, {{1, 0}, {1, 1}});
    line->material()->SetMainTexture(strand);
    auto& p = line->mutablePositions();
    // The points are set once here and stay still, so the timed loop holds no animation cost.
    for (int k = 0; k < 190; ++k) p[k] = {i * 0.05f + 0.3f * std::sin(k * 0.05f), 3 - k * 0.03f, 0};
    lines.push_back(line);
  }
  CameraView view;
  DrawList list;
  for (auto _ : state) {
    // Emptied on every pass, so the list holds one frame's hair and doesn't grow with the
    // iteration count. The vertices counter below relies on this, as it reads what the last pass
    // left.
    list.Clear();
    for (LineRenderer* l : lines) l->Submit(list, view);
    benchmark::DoNotOptimize(list.vertices().data());
  }
  state.counters["vertices"] = static_cast<double>(list.vertices().size());
}
BENCHMARK(BM_BuildCharacterHair)->Unit(benchmark::kMicrosecond);

// Wall-clock time is used because a rasteriser may work on other threads, which the main thread's
// processor time would miss.
BENCHMARK(BM_HairSceneOpenGL)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_HairSceneSoftware)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
