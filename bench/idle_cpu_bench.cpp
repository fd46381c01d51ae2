// Whole-process processor use of the game while nobody plays, per state: the home scene left
// alone, the styling room left alone, the window without focus (paused) and minimised. The game
// runs in this process through its desktop host, on SDL's offscreen video driver unless a
// display is set; a state's window event is sent after a warm-up, and the process's processor
// time (every thread: the GL rasteriser's too) is taken over the measured seconds.
//
// Counter `cores`: processor seconds per wall second (1 = one core busy all the time).
// Usage: bench_idle_cpu [--benchmark_filter=...]
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <time.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/game_scenes.h"
#include "platform/core/engine.h"
#include "platform/host/app_host.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/resources.h"
#include "platform/storage/settings_store.h"

namespace {

constexpr Uint32 kWarmUpMs = 2000;
constexpr Uint32 kMeasureMs = 4000;

double Seconds(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

struct Window {
  Uint8 event = 0;  // the window event that starts the state; 0 for none
  std::atomic<double> cpu0{0}, wall0{0}, cpu1{0}, wall1{0};
};

Uint32 StartState(Uint32, void* param) {
  auto* w = static_cast<Window*>(param);
  if (w->event != 0) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = w->event;
    SDL_PushEvent(&e);
  }
  w->cpu0 = Seconds(CLOCK_PROCESS_CPUTIME_ID);
  w->wall0 = Seconds(CLOCK_MONOTONIC);
  return 0;
}

Uint32 EndState(Uint32, void* param) {
  auto* w = static_cast<Window*>(param);
  w->cpu1 = Seconds(CLOCK_PROCESS_CPUTIME_ID);
  w->wall1 = Seconds(CLOCK_MONOTONIC);
  SDL_Event e{};
  e.type = SDL_QUIT;
  SDL_PushEvent(&e);
  return 0;
}

void IdleState(benchmark::State& state, const char* scene, Uint8 windowEvent) {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  const auto data = std::filesystem::temp_directory_path() / "salon_bench_idle_cpu";
  std::filesystem::remove_all(data);
  platform::DataFolder::Set(data);
  platform::Resources::SetRoot(SALON_CONTENT_DIR);
  double cores = 0;
  for (auto _ : state) {
    platform::SettingsStore settings(data / "settings.json");
    platform::SettingsStore::SetCurrent(&settings);
    Window w;
    w.event = windowEvent;
    {
      platform::AppHost host(platform::HostOptions{});
      platform::Runtime runtime;
      salon::RegisterGameScenes(runtime.scenes());
      if (!host.Start(runtime) || SDL_InitSubSystem(SDL_INIT_TIMER) != 0) {
        state.SkipWithError("the host did not start");
        break;
      }
      runtime.scenes().LoadScene(scene);
      SDL_AddTimer(kWarmUpMs, StartState, &w);
      SDL_AddTimer(kWarmUpMs + kMeasureMs, EndState, &w);
      host.Run(runtime);
    }
    platform::SettingsStore::SetCurrent(nullptr);
    cores = (w.cpu1 - w.cpu0) / std::max(1e-9, w.wall1 - w.wall0);
    state.SetIterationTime(w.wall1 - w.wall0);
  }
  state.counters["cores"] = cores;
}

BENCHMARK_CAPTURE(IdleState, home, "HomeScene", 0)->UseManualTime()->Iterations(1);
BENCHMARK_CAPTURE(IdleState, cut_scene, "CutScene", 0)->UseManualTime()->Iterations(1);
BENCHMARK_CAPTURE(IdleState, paused, "HomeScene", SDL_WINDOWEVENT_FOCUS_LOST)
    ->UseManualTime()
    ->Iterations(1);
BENCHMARK_CAPTURE(IdleState, minimised, "HomeScene", SDL_WINDOWEVENT_MINIMIZED)
    ->UseManualTime()
    ->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
