// Whole-process benchmark: the game against a minimal SDL2 program (window, renderer, one
// presented frame, quit), both measured in the same run and alternated so that they share the
// machine's state.
//
//  - start-up: wall time from spawning the process until it reports its first drawn frame on
//    standard error (the game: the home scene's "first frame drawn" line; the minimal program:
//    its own line after the first present). Every game run starts with a fresh data folder, as
//    on a first launch. Processor time and exit are taken when the process has ended.
//  - memory: peak resident set of the process while the clean scene plays for a few seconds of
//    frames, against the minimal program's peak.
//
// Usage: bench_startup [runs] (default 11). Exit status 1 when a budget is exceeded.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr double kStartBudgetMs = 100;
constexpr double kMemoryBudgetMb = 60;
constexpr int kCleanFrames = 300;
// Both programs print this on standard error once their first frame is drawn.
constexpr const char* kFirstFrameMarker = "first frame drawn";

struct Sample {
  double ms = 0;  // to the first-frame line, or to the exit when there is none
  double exitMs = 0;
  double cpuMs = 0;  // user + system time of the process, steadier than wall time on a busy machine
  double peakMb = 0;
  int status = -1;
};

double NowMs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

Sample Run(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  int pipeFds[2];
  Sample s;
  if (pipe(pipeFds) != 0) return s;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
  pid_t pid = 0;
  const double start = NowMs();
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipeFds[1]);
  if (spawned != 0) {
    std::fprintf(stderr, "cannot start %s\n", argv[0]);
    close(pipeFds[0]);
    return s;
  }
  // Read standard error as it comes; the first-frame line stamps the start-up time.
  std::string pending;
  char buf[4096];
  bool seen = false;
  for (;;) {
    const ssize_t n = read(pipeFds[0], buf, sizeof buf);
    if (n <= 0) break;
    if (seen) continue;
    pending.append(buf, static_cast<size_t>(n));
    if (pending.find(kFirstFrameMarker) != std::string::npos) {
      s.ms = NowMs() - start;
      seen = true;
    }
  }
  close(pipeFds[0]);
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  s.exitMs = NowMs() - start;
  if (!seen) s.ms = s.exitMs;
  s.peakMb = static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
  auto ms = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
  };
  s.cpuMs = ms(usage.ru_utime) + ms(usage.ru_stime);
  s.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  if (!seen && s.status == 0) s.status = -2;  // ran, but never said it drew
  return s;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

double Min(const std::vector<double>& v) {
  return v.empty() ? 0 : *std::min_element(v.begin(), v.end());
}

void SetDefault(const char* name, const char* value) {
  if (!std::getenv(name)) setenv(name, value, 0);
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 11;
  // Without a display both programs draw through SDL's offscreen driver.
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
    SetDefault("SDL_VIDEODRIVER", "offscreen");
  SetDefault("SDL_AUDIODRIVER", "dummy");
  SetDefault("SALON_CONTENT", SALON_CONTENT_DIR);

  const std::filesystem::path scratch =
      std::filesystem::temp_directory_path() / ("salon_startup_" + std::to_string(getpid()));
  std::filesystem::create_directories(scratch);

  std::vector<double> minimalExit, gameExit;
  std::vector<double> minimalMs, gameMs, minimalCpu, gameCpu, minimalMb, homeMb, cleanMb;
  bool failed = false;
  auto check = [&](const Sample& s, const char* what) {
    if (s.status != 0) {
      std::fprintf(stderr, "%s exited with status %d\n", what, s.status);
      failed = true;
    }
  };
  for (int i = 0; i < runs; ++i) {
    Sample m = Run({SALON_MINIMAL_EXE});
    check(m, "minimal program");
    minimalMs.push_back(m.ms);
    minimalExit.push_back(m.exitMs);
    minimalCpu.push_back(m.cpuMs);
    minimalMb.push_back(m.peakMb);

    const std::string data = (scratch / ("home" + std::to_string(i))).string();
    Sample g = Run({SALON_GAME_EXE, "--mute", "--frames", "2", "--data-dir", data});
    check(g, "game (home scene)");
    gameMs.push_back(g.ms);
    gameExit.push_back(g.exitMs);
    gameCpu.push_back(g.cpuMs);
    homeMb.push_back(g.peakMb);
  }
  for (int i = 0; i < std::max(1, runs / 4); ++i) {
    const std::string data = (scratch / ("clean" + std::to_string(i))).string();
    Sample c = Run({SALON_GAME_EXE, "--mute", "--scene", "CleanScene", "--frames",
                    std::to_string(kCleanFrames), "--data-dir", data});
    if (c.status == -2) c.status = 0;  // the clean scene has no first-frame line
    check(c, "game (clean scene)");
    cleanMb.push_back(c.peakMb);
  }
  std::filesystem::remove_all(scratch);

  const double startDiff = Median(gameMs) - Median(minimalMs);
  const double memDiff = Median(cleanMb) - Median(minimalMb);
  std::printf("runs: %d (video driver: %s)\n", runs,
              std::getenv("SDL_VIDEODRIVER") ? std::getenv("SDL_VIDEODRIVER") : "default");
  std::printf("start to first drawn frame, ms      median   min\n");
  std::printf("  minimal SDL2 program             %7.1f %7.1f\n", Median(minimalMs),
              Min(minimalMs));
  std::printf("  game, home scene                 %7.1f %7.1f\n", Median(gameMs), Min(gameMs));
  std::printf("  difference                       %7.1f          (budget %.0f)\n", startDiff,
              kStartBudgetMs);
  std::printf("start to exit, ms                   median\n");
  std::printf("  minimal SDL2 program             %7.1f\n", Median(minimalExit));
  std::printf("  game, home scene                 %7.1f\n", Median(gameExit));
  std::printf("processor time (user + system), ms\n");
  std::printf("  minimal SDL2 program             %7.1f %7.1f\n", Median(minimalCpu),
              Min(minimalCpu));
  std::printf("  game, home scene                 %7.1f %7.1f\n", Median(gameCpu), Min(gameCpu));
  std::printf("peak resident memory, MB           median\n");
  std::printf("  minimal SDL2 program             %7.1f\n", Median(minimalMb));
  std::printf("  game, home scene                 %7.1f\n", Median(homeMb));
  std::printf("  game, clean scene, %d frames    %7.1f\n", kCleanFrames, Median(cleanMb));
  std::printf("  difference                       %7.1f          (budget %.0f)\n", memDiff,
              kMemoryBudgetMb);
  const bool ok = !failed && startDiff <= kStartBudgetMs && memDiff <= kMemoryBudgetMb;
  std::printf("%s\n", ok ? "within budget" : "OVER BUDGET or a run failed");
  return ok ? 0 : 1;
}
