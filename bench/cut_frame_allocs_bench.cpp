// Heap allocations of the cut scene's whole runtime frame (scripts, hair, interface, drawing)
// as the game runs it: the real scene through the desktop host under the offscreen video
// driver, 600 frames of warm-up, then the allocations of the next 120 frames are counted. An
// idle frame should allocate nothing. With SALON_ALLOC_TRACE=N the call stacks of the first N
// counted allocations are printed, to find where one comes from.
//
// Usage: bench_cut_frame_allocs [warm-up frames] [counted frames]
#include <execinfo.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "allocation_counter.h"
#include "app/game_scenes.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/host/app_host.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/resources.h"
#include "platform/storage/settings_store.h"

namespace {

int gTraced = 0;
int gTraceLimit = 0;

void Trace(std::size_t bytes) {
  if (gTraced >= gTraceLimit) return;
  ++gTraced;
  char line[64];
  const int n = std::snprintf(line, sizeof line, "--- allocation of %zu bytes\n", bytes);
  if (n > 0) (void)!write(STDERR_FILENO, line, static_cast<size_t>(n));
  void* frames[24];
  const int depth = backtrace(frames, 24);
  backtrace_symbols_fd(frames, depth, STDERR_FILENO);
}

}  // namespace

int main(int argc, char** argv) {
  const int warmUp = argc > 1 ? std::atoi(argv[1]) : 600;
  const int counted = argc > 2 ? std::atoi(argv[2]) : 120;
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const char* traceCount = std::getenv("SALON_ALLOC_TRACE");
  gTraceLimit = traceCount ? std::atoi(traceCount) : 0;
  const bool trace = gTraceLimit > 0;
  using namespace platform;
  Log::SetEcho(false);
  const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                    ("bench_cut_frame_allocs_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  DataFolder::Set(dir.string());
  Resources::SetRoot(SALON_CONTENT_DIR);
  SettingsStore settings(dir / "settings.json");
  SettingsStore::SetCurrent(&settings);

  HostOptions options;
  options.frames = warmUp + counted;
  options.fps = 0;
  AppHost host(options);
  long long before = 0, after = 0;
  {
    Runtime runtime;
    salon::RegisterGameScenes(runtime.scenes());
    if (!host.Start(runtime)) return 1;
    runtime.scenes().LoadScene("CutScene");
    host.frameStarted = [&](int frame) {
      if (frame != warmUp + 1) return;
      before = bench::Allocations();
      if (trace) bench::SetAllocationHook(Trace);
    };
    host.frameEnded = [&](int frame) {
      if (frame != warmUp + counted) return;
      after = bench::Allocations();
      bench::SetAllocationHook(nullptr);
    };
    host.Run(runtime);
  }
  SettingsStore::SetCurrent(nullptr);
  std::filesystem::remove_all(dir);
  const double perFrame = static_cast<double>(after - before) / counted;
  std::printf("cut scene: %lld allocations over %d frames after %d of warm-up: %.2f per frame\n",
              after - before, counted, warmUp, perFrame);
  return 0;
}
